// The peer of the view benchmark: the least a Qt Widgets program needs to
// show a full-screen picture that follows the pointer. One top-level window
// the size of the screen, repainted from a QImage of its size, which is
// redrawn (a plain fill) whenever the pointer moves. bench/view-fps measures
// its start-up and its peak memory beside Orbelo's.
//
//   orbelo_bench_bare_window      the window's title is "Bare window"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
public:
    BareWindow()
    {
        setWindowTitle("Bare window");
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QSize size = this->size() * devicePixelRatio();
        if (frame_.size() != size)
            frame_ = QImage(size, QImage::Format_RGB32);
        // A new picture per move, as a view that turns its model draws one.
        frame_.fill(QColor::fromRgb(static_cast<int>(event->position().x()) & 0xFF,
                                    static_cast<int>(event->position().y()) & 0xFF, 64));
        frame_.setDevicePixelRatio(devicePixelRatio());
        repaint();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (frame_.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(0, 0, frame_);
    }

private:
    QImage frame_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
