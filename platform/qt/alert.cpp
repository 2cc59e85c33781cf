// The alert box: a modal window without caption, above every other window,
// with its icon, one line per text part and a row of push buttons.

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/alert.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

QStyle::StandardPixmap icon_pixmap(AlertIcon icon)
{
    switch (icon) {
    case AlertIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case AlertIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case AlertIcon::Stop: return QStyle::SP_MessageBoxCritical;
    case AlertIcon::Information: return QStyle::SP_MessageBoxInformation;
    case AlertIcon::None: break;
    }
    return QStyle::SP_CustomBase;
}

// Without a caption there is no close box; Escape is the only way out that
// is not a button, and it answers the default button.
class AlertDialog : public QDialog {
public:
    explicit AlertDialog(int default_button)
        : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          default_button_(default_button)
    {
    }
    int answer() const { return answer_; }
    void answer_with(int button)
    {
        answer_ = button;
        accept();
    }

protected:
    void reject() override { answer_with(default_button_); }

private:
    int default_button_;
    int answer_ = 0;
};

}  // namespace

int ask_alert(AlertIcon icon, std::string_view text, int default_button, std::string_view buttons)
{
    application();
    const AlertParts parts = alert_parts(icon, text, default_button, buttons);

    AlertDialog box(parts.default_button);
    box.setObjectName(QStringLiteral("orbelo-alert"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(dialog_font());
    // A frameless window has no border of its own; the frame shows where it ends.
    box.setStyleSheet(QStringLiteral("#orbelo-alert { border: 2px solid palette(dark); }"));

    auto* outer = new QVBoxLayout(&box);
    outer->setContentsMargins(16, 16, 16, 12);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    if (parts.icon != AlertIcon::None) {
        auto* picture = new QLabel;
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        picture->setPixmap(
            box.style()->standardIcon(icon_pixmap(parts.icon), nullptr, &box).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        body->addWidget(picture);
        body->addSpacing(12);
    }
    auto* lines = new QVBoxLayout;
    body->addLayout(lines);
    for (const std::string& line : parts.lines) {
        auto* label = new QLabel(to_qt(line));
        label->setTextFormat(Qt::PlainText);
        lines->addWidget(label);
    }

    auto* row = new QHBoxLayout;
    outer->addSpacing(12);
    outer->addLayout(row);
    row->addStretch();
    QPushButton* initial = nullptr;
    for (std::size_t i = 0; i < parts.buttons.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto* button = new QPushButton(to_qt(parts.buttons[i]));
        button->setObjectName(QStringLiteral("alert-button-%1").arg(number));
        QObject::connect(button, &QPushButton::clicked, &box, [&box, number] { box.answer_with(number); });
        row->addWidget(button);
        if (number == parts.default_button)
            initial = button;
    }
    row->addStretch();
    if (initial) {
        initial->setDefault(true);
        initial->setFocus();
    }

    box.adjustSize();
    // Without a caption the user could not drag it into view; place it in the middle.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
    box.raise();
    box.activateWindow();
    box.exec();
    return box.answer() != 0 ? box.answer() : parts.default_button;
}

}  // namespace platform
