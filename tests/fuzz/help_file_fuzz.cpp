// Feeds arbitrary bytes to the help viewer's file reader, as a file's content,
// and renders every page it yields. A parsed document keeps the promises the
// viewer relies on: a contents topic, and at least one page in every topic.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "help/help_file.h"
#include "tests/fuzz/fuzz_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text =
        help::decode_help_bytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const help::HelpParseResult result = help::parse_help_text(text);
    if (!result.document) {
        fuzz::require(!result.error.empty(), "help reader", "a refused file says why");
        return 0;
    }
    const help::HelpDocument& document = *result.document;
    fuzz::require(!document.topics.empty(), "help reader", "a document without topics");
    for (const help::HelpTopic& topic : document.topics) {
        fuzz::require(!topic.pages.empty(), "help reader", "a topic without pages");
        fuzz::require(help::find_topic(document, topic.number).has_value(), "help reader",
                      "a topic not found by its own number");
        for (const help::HelpPage& page : topic.pages)
            (void)help::page_html(page.text);
    }
    return 0;
}
