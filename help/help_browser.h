#pragma once
// Which topic and page of a help document the window shows, and stepping
// through the pages of a topic with Back and Next.

#include <cstddef>
#include <string>

#include "help/help_file.h"

namespace help {

class HelpBrowser {
public:
    // Opens the help window at the first topic (the contents).
    explicit HelpBrowser(HelpDocument document);

    // Shows the first page of the topic with this index (into the topics) and clears the note.
    void show_topic(std::size_t topic);
    void show_page(std::size_t page);
    void next_page();
    void previous_page();
    // A note under the page, for example about a topic the file does not have.
    void set_note(const std::string& note);

    std::size_t current_topic() const { return topic_; }
    std::size_t current_page() const { return page_; }

private:
    void refresh();

    HelpDocument document_;
    std::size_t topic_ = 0;
    std::size_t page_ = 0;
};

}  // namespace help
