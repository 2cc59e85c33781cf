#pragma once
// The help viewer's window: the list of topics beside the page shown, and
// Back and Next for topics of several pages (the slide show).

#include <cstddef>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

#include "platform/help_program/help_file.h"

namespace help {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(HelpDocument document, QWidget* parent = nullptr);

    // Shows the first page of the topic with this index (into the topics) and clears the note.
    void show_topic(std::size_t topic);
    void show_page(std::size_t page);
    void next_page();
    void previous_page();
    // A note under the page, for example about a topic the file does not have.
    void set_note(const QString& note);

    std::size_t current_topic() const { return topic_; }
    std::size_t current_page() const { return page_; }

private:
    void refresh();

    HelpDocument document_;
    std::size_t topic_ = 0;
    std::size_t page_ = 0;
    QListWidget* topics_ = nullptr;
    QLabel* heading_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QWidget* stepper_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* page_number_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace help
