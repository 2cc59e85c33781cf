// The help window's widgets and its stepping through the pages of a topic.

#include "platform/help_program/help_window.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace help {

namespace {

// Builds the help window and steps through its topics and pages. The document and the two indices
// topic_ and page_ decide what is shown: the list, the buttons and the shortcuts lead to
// show_topic or show_page, which check an index, store it and call refresh. Refresh then rewrites
// the widgets from those indices, so a change of position needs no other update. The note line
// stands apart and is changed through set_note.
QString to_qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

HelpWindow::HelpWindow(HelpDocument document, QWidget* parent)
    : QWidget(parent), document_(std::move(document))
{
    setWindowTitle(document_.title.empty() ? QStringLiteral("Help") : to_qt(document_.title));
    resize(760, 520);

    auto* splitter = new QSplitter(this);
    // Made without a parent; the splitter takes ownership when the widget is added to it.
    auto* left = new QWidget;
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    auto* list_caption = new QLabel(to_qt(document_.labels.contents));
    left_layout->addWidget(list_caption);
    topics_ = new QListWidget;
    topics_->setObjectName(QStringLiteral("topics"));
    // Rows are added in document order, so a row number is also the topic's index, which the row
    // handler below relies on.
    for (const HelpTopic& topic : document_.topics)
        topics_->addItem(to_qt(topic.title));
    list_caption->setBuddy(topics_);
    left_layout->addWidget(topics_);
    splitter->addWidget(left);

    auto* right = new QWidget;
    auto* right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel;
    heading_->setObjectName(QStringLiteral("heading"));
    // Without this, a heading that looks like markup would be shown as formatted text.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    QFont heading_font = heading_->font();
    heading_font.setBold(true);
    // Relative to the default font: 10 points become 14.
    heading_font.setPointSizeF(heading_font.pointSizeF() * 1.4);
    heading_->setFont(heading_font);
    right_layout->addWidget(heading_);
    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("text"));
    // A click on a link must not make the browser load something in place of the page set by
    // refresh.
    text_->setOpenLinks(false);
    right_layout->addWidget(text_, 1);

    stepper_ = new QWidget;
    auto* stepper_layout = new QHBoxLayout(stepper_);
    stepper_layout->setContentsMargins(0, 0, 0, 0);
    back_ = new QPushButton(to_qt(document_.labels.back));
    back_->setObjectName(QStringLiteral("back"));
    next_ = new QPushButton(to_qt(document_.labels.next));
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
    // The two widths add up to the 760 of the window; when it grows, the stretch factor gives the
    // extra room to the page side.
    splitter->setSizes({200, 560});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when no row is current, and the cast would turn that into a huge
        // index.
        if (row >= 0)
            show_topic(static_cast<std::size_t>(row));
    });
    connect(back_, &QPushButton::clicked, this, &HelpWindow::previous_page);
    connect(next_, &QPushButton::clicked, this, &HelpWindow::next_page);
    // A slide show is stepped through with the keyboard as well.
    auto* forward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(forward, &QShortcut::activated, this, &HelpWindow::next_page);
    auto* backward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(backward, &QShortcut::activated, this, &HelpWindow::previous_page);

    // Comes last because refresh writes to widgets that must all exist by then.
    show_topic(0);
}

// Clears the note as well, so a caller that wants one must call set_note afterwards.
void HelpWindow::show_topic(std::size_t topic)
{
    if (topic >= document_.topics.size())
        return;
    topic_ = topic;
    page_ = 0;
    set_note(QString());
    refresh();
}

void HelpWindow::show_page(std::size_t page)
{
    // This is what stops next_page at the end: on the last of 3 pages page_ is 2, and the request
    // for 3 changes nothing. The shortcuts need it, as they work while the button is disabled.
    if (page >= document_.topics[topic_].pages.size())
        return;
    page_ = page;
    refresh();
}

void HelpWindow::next_page() { show_page(page_ + 1); }

void HelpWindow::previous_page()
{
    // page_ is unsigned, so 0 - 1 would wrap to a huge number.
    if (page_ > 0)
        show_page(page_ - 1);
}

void HelpWindow::set_note(const QString& note)
{
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

void HelpWindow::refresh()
{
    const HelpTopic& topic = document_.topics[topic_];
    const HelpPage& page = topic.pages[page_];
    {
        // Moving the mark to another row would otherwise signal a row change and call show_topic
        // again from inside refresh. The block ends with the braces.
        const QSignalBlocker quiet(topics_);
        topics_->setCurrentRow(static_cast<int>(topic_));
    }
    heading_->setText(to_qt(page.heading));
    text_->setHtml(to_qt(page_html(page.text)));
    const std::size_t count = topic.pages.size();
    stepper_->setVisible(count > 1);
    // With 3 pages, the first enables only Next, the second both and the third only Back.
    back_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    // Pages count from 0 inside and from 1 on screen, so page_ 1 of 3 reads 2 / 3.
    page_number_->setText(
        QStringLiteral("%1 %2 / %3").arg(to_qt(document_.labels.page)).arg(page_ + 1).arg(count));
    // Stepping to the first or last page disables the button just pressed;
    // the focus goes to the other one, so the keyboard can step on.
    if (back_->hasFocus() && !back_->isEnabled())
        next_->setFocus();
    else if (next_->hasFocus() && !next_->isEnabled())
        back_->setFocus();
}

}  // namespace help
