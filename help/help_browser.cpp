// The help document's topics and pages, shown through the help window.

#include "help/help_browser.h"

#include <utility>

#include "help/messages.h"
#include "platform/help_window.h"

namespace help {

HelpBrowser::HelpBrowser(HelpDocument document) : document_(std::move(document))
{
    platform::HelpWindowTexts texts;
    texts.title =
        document_.title.empty() ? message(Message::DefaultTitle, Language::English) : document_.title;
    texts.contents_caption = document_.labels.contents;
    texts.back_caption = document_.labels.back;
    texts.next_caption = document_.labels.next;
    for (const HelpTopic& topic : document_.topics)
        texts.topics.push_back(topic.title);
    platform::open_help_window(texts, {[this](std::size_t topic) { show_topic(topic); },
                                       [this] { next_page(); }, [this] { previous_page(); }});
    show_topic(0);
}

void HelpBrowser::show_topic(std::size_t topic)
{
    if (topic >= document_.topics.size())
        return;
    topic_ = topic;
    page_ = 0;
    set_note({});
    refresh();
}

void HelpBrowser::show_page(std::size_t page)
{
    if (page >= document_.topics[topic_].pages.size())
        return;
    page_ = page;
    refresh();
}

void HelpBrowser::next_page() { show_page(page_ + 1); }

void HelpBrowser::previous_page()
{
    if (page_ > 0)
        show_page(page_ - 1);
}

void HelpBrowser::set_note(const std::string& note) { platform::set_help_note(note); }

void HelpBrowser::refresh()
{
    const HelpTopic& topic = document_.topics[topic_];
    const HelpPage& page = topic.pages[page_];
    const std::size_t count = topic.pages.size();
    platform::HelpPageView view;
    view.topic = topic_;
    view.heading = page.heading;
    view.html = page_html(page.text);
    view.stepper_visible = count > 1;
    view.back_enabled = page_ > 0;
    view.next_enabled = page_ + 1 < count;
    view.page_number =
        document_.labels.page + " " + std::to_string(page_ + 1) + " / " + std::to_string(count);
    platform::show_help_page(view);
}

}  // namespace help
