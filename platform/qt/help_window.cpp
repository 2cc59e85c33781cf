// The help viewer's window on Qt Widgets. The help viewer is a program of its
// own with the toolkit's standard look; it makes its application itself and
// uses nothing else of the desktop backend.

#include "platform/help_window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/backend.h"
#include "platform/qt/display_server.h"

namespace platform {
namespace {

using qt::to_qt;

// The frame of the window the help was opened from ("x,y,width,height" in
// screen pixels), as the program that starts the help viewer hands it over.
constexpr const char* caller_frame_variable = "ORBELO_HELP_CALLER_FRAME";

std::optional<QRect> caller_frame()
{
    const char* value = std::getenv(caller_frame_variable);
    if (!value)
        return std::nullopt;
    const QStringList parts = QString::fromLatin1(value).split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect frame(numbers[0], numbers[1], numbers[2], numbers[3]);
    return frame.isValid() ? std::optional<QRect>(frame) : std::nullopt;
}

// `frame` moved into `area` as far as it fits.
QPoint kept_inside(const QRect& frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

class HelpWindowWidget : public QWidget {
public:
    HelpWindowWidget(const HelpWindowTexts& texts, HelpWindowActions actions);

    void show_page(const HelpPageView& page);
    void set_note(const QString& note);
    // Widens the window until the page needs no horizontal scroll bar, as far
    // as the screen allows.
    void fit_page_width();

private:
    void centre_on_caller();

    HelpWindowActions actions_;
    QListWidget* topics_ = nullptr;
    QLabel* heading_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QWidget* stepper_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* page_number_ = nullptr;
    QLabel* note_ = nullptr;
};

HelpWindowWidget::HelpWindowWidget(const HelpWindowTexts& texts, HelpWindowActions actions)
    : actions_(std::move(actions))
{
    setObjectName(QStringLiteral("help-window"));
    setWindowTitle(to_qt(texts.title));
    resize(760, 520);

    auto* splitter = new QSplitter(this);
    auto* left = new QWidget;
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    auto* list_caption = new QLabel(to_qt(texts.contents_caption));
    left_layout->addWidget(list_caption);
    topics_ = new QListWidget;
    topics_->setObjectName(QStringLiteral("topics"));
    for (const std::string& topic : texts.topics)
        topics_->addItem(to_qt(topic));
    list_caption->setBuddy(topics_);
    left_layout->addWidget(topics_);
    splitter->addWidget(left);

    auto* right = new QWidget;
    auto* right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel;
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    QFont heading_font = heading_->font();
    heading_font.setBold(true);
    heading_font.setPointSizeF(heading_font.pointSizeF() * 1.4);
    heading_->setFont(heading_font);
    right_layout->addWidget(heading_);
    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("text"));
    text_->setOpenLinks(false);
    right_layout->addWidget(text_, 1);

    stepper_ = new QWidget;
    auto* stepper_layout = new QHBoxLayout(stepper_);
    stepper_layout->setContentsMargins(0, 0, 0, 0);
    back_ = new QPushButton(to_qt(texts.back_caption));
    back_->setObjectName(QStringLiteral("back"));
    next_ = new QPushButton(to_qt(texts.next_caption));
    next_->setObjectName(QStringLiteral("next"));
    page_number_ = new QLabel;
    page_number_->setObjectName(QStringLiteral("page-number"));
    page_number_->setAlignment(Qt::AlignCenter);
    stepper_layout->addWidget(back_);
    stepper_layout->addWidget(page_number_, 1);
    stepper_layout->addWidget(next_);
    right_layout->addWidget(stepper_);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->hide();
    right_layout->addWidget(note_);

    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 560});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && actions_.choose_topic)
            actions_.choose_topic(static_cast<std::size_t>(row));
    });
    const auto previous = [this] {
        if (actions_.previous_page)
            actions_.previous_page();
    };
    const auto next = [this] {
        if (actions_.next_page)
            actions_.next_page();
    };
    connect(back_, &QPushButton::clicked, this, previous);
    connect(next_, &QPushButton::clicked, this, next);
    // A slide show is stepped through with the keyboard as well.
    auto* forward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(forward, &QShortcut::activated, this, next);
    auto* backward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(backward, &QShortcut::activated, this, previous);
    centre_on_caller();
}

// Opened from a window of the viewer, the help stands over its middle, as a
// dialog of that window would; otherwise the window system places it.
void HelpWindowWidget::centre_on_caller()
{
    const std::optional<QRect> caller = caller_frame();
    if (!caller)
        return;
    QScreen* screen = QGuiApplication::screenAt(caller->center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(caller->center());
    move(screen ? kept_inside(frame, screen->availableGeometry()) : frame.topLeft());
}

void HelpWindowWidget::fit_page_width()
{
    const int overflow = text_->horizontalScrollBar()->maximum();
    if (overflow <= 0 || !isVisible())
        return;
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    const int border = frameGeometry().width() - width();
    int wanted = width() + overflow + text_->verticalScrollBar()->sizeHint().width();
    if (area.isValid())
        wanted = std::min(wanted, area.width() - border);
    if (wanted <= width())
        return;
    resize(wanted, height());
    if (area.isValid())
        move(kept_inside(QRect(frameGeometry().topLeft(), QSize(wanted + border, frameGeometry().height())),
                         area));
}

void HelpWindowWidget::show_page(const HelpPageView& page)
{
    {
        const QSignalBlocker quiet(topics_);
        topics_->setCurrentRow(static_cast<int>(page.topic));
    }
    heading_->setText(to_qt(page.heading));
    text_->setHtml(to_qt(page.html));
    // Stepping to the first or last page disables the button just pressed;
    // the focus goes to the other one, so the keyboard can step on. Qt moves
    // the focus of a disabled button on by itself, so it is noted before.
    const bool back_had_focus = back_->hasFocus();
    const bool next_had_focus = next_->hasFocus();
    stepper_->setVisible(page.stepper_visible);
    back_->setEnabled(page.back_enabled);
    next_->setEnabled(page.next_enabled);
    page_number_->setText(to_qt(page.page_number));
    fit_page_width();
    if (back_had_focus && !back_->isEnabled() && next_->isEnabled())
        next_->setFocus();
    else if (next_had_focus && !next_->isEnabled() && back_->isEnabled())
        back_->setFocus();
}

void HelpWindowWidget::set_note(const QString& note)
{
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

// Not destroyed with the program's statics, when the toolkit's own storage
// may be gone already: run_help_window closes it.
HelpWindowWidget*& help_window()
{
    static HelpWindowWidget* window = nullptr;
    return window;
}

}  // namespace

HelpSession start_help_session(int& argc, char** argv)
{
    qt::use_display_server("orbelo-help");
    // Never destroyed: the program ends with it.
    static QApplication* app = new QApplication(argc, argv);
    qt::use_program_icon();
    QApplication::setApplicationName(QStringLiteral("orbelo-help"));
    HelpSession session;
    for (const QString& argument : QApplication::arguments().mid(1))
        session.arguments.push_back(argument.toStdString());
    session.program_directory = app->applicationDirPath().toStdString();
    return session;
}

void show_help_problem(std::string_view title, std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, to_qt(title), to_qt(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void open_help_window(const HelpWindowTexts& texts, HelpWindowActions actions)
{
    delete help_window();
    help_window() = new HelpWindowWidget(texts, std::move(actions));
}

void show_help_page(const HelpPageView& page)
{
    if (help_window())
        help_window()->show_page(page);
}

void set_help_note(std::string_view note)
{
    if (help_window())
        help_window()->set_note(to_qt(note));
}

int run_help_window()
{
    if (!help_window())
        return 1;
    help_window()->show();
    // The first page is laid out once the window has its size.
    QTimer::singleShot(0, help_window(), [] { help_window()->fit_page_width(); });
    const int status = QApplication::exec();
    delete help_window();
    help_window() = nullptr;
    return status;
}

}  // namespace platform
