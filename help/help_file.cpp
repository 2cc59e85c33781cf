// Reading a help file into its topics and pages.

#include "help/help_file.h"

#include <charconv>
#include <fstream>

#include "common/cp1252.h"
#include "common/trim.h"
#include "common/utf8.h"

namespace help {

namespace {

std::string_view trim_blanks(std::string_view text) { return common::trim(text, common::blank_or_tab); }

// A reason the file cannot be shown, written for its author.
std::string reason(Message id, std::initializer_list<std::string_view> values = {})
{
    return message(id, Language::English, values);
}

// The directive word after "#" and the rest of the line after one blank.
struct Directive {
    std::string_view word;
    std::string_view rest;
};

Directive split_directive(std::string_view line)
{
    line.remove_prefix(1);
    const std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, blank), trim_blanks(line.substr(blank + 1))};
}

std::vector<std::string> split_bars(std::string_view text)
{
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t bar = text.find('|');
        parts.emplace_back(trim_blanks(text.substr(0, bar)));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

// Lines of a page being collected, before the blank ones at its ends go.
struct PageBuilder {
    std::string heading;
    std::vector<std::string_view> lines;
    bool started = false;  // by a #PAGE line, so it stays even when empty
};

HelpPage finish_page(const PageBuilder& builder)
{
    std::size_t first = 0;
    std::size_t last = builder.lines.size();
    while (first < last && trim_blanks(builder.lines[first]).empty())
        ++first;
    while (last > first && trim_blanks(builder.lines[last - 1]).empty())
        --last;
    HelpPage page{builder.heading, {}};
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            page.text += '\n';
        page.text += builder.lines[i];
    }
    return page;
}

class Reader {
public:
    HelpParseResult run(std::string_view text)
    {
        int number = 0;
        while (!text.empty()) {
            ++number;
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (!take_line(line))
                return fail(number);
        }
        if (document_.topics.empty()) {
            error_ = reason(Message::NoTopic);
            return fail(0);
        }
        close_topic();
        return {std::move(document_), 0, {}};
    }

private:
    bool take_line(std::string_view line)
    {
        if (line.starts_with("##"))
            return add_text(line.substr(1));
        if (!line.starts_with("#"))
            return add_text(line);
        const Directive d = split_directive(line);
        if (d.word == "-")
            return true;
        if (d.word == "TITLE")
            return set_title(d.rest);
        if (d.word == "LABELS")
            return set_labels(d.rest);
        if (d.word == "TOPIC")
            return open_topic(d.rest);
        if (d.word == "PAGE")
            return open_page(d.rest);
        error_ = reason(Message::UnknownDirective, {d.word});
        return false;
    }

    bool add_text(std::string_view line)
    {
        if (document_.topics.empty()) {
            if (trim_blanks(line).empty())
                return true;
            error_ = reason(Message::TextBeforeTopic);
            return false;
        }
        page_.lines.push_back(line);
        return true;
    }

    bool set_title(std::string_view rest)
    {
        if (!document_.topics.empty()) {
            error_ = reason(Message::TitleAfterTopic);
            return false;
        }
        document_.title = std::string(rest);
        return true;
    }

    bool set_labels(std::string_view rest)
    {
        const std::vector<std::string> parts = split_bars(rest);
        if (parts.size() != 4) {
            error_ = reason(Message::LabelsNeedFour);
            return false;
        }
        document_.labels = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }

    bool open_topic(std::string_view rest)
    {
        const std::size_t blank = rest.find_first_of(" \t");
        const std::string_view digits = rest.substr(0, blank);
        unsigned long number = 0;
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size()) {
            error_ = reason(Message::TopicNeedsNumber);
            return false;
        }
        if (find_topic(document_, number)) {
            error_ = reason(Message::TopicTwice, {std::to_string(number)});
            return false;
        }
        const std::string_view title =
            blank == std::string_view::npos ? std::string_view{} : trim_blanks(rest.substr(blank));
        if (title.empty()) {
            error_ = reason(Message::TopicWithoutTitle, {std::to_string(number)});
            return false;
        }
        if (!document_.topics.empty())
            close_topic();
        document_.topics.push_back({number, std::string(title), {}});
        page_ = PageBuilder{std::string(title), {}, false};
        return true;
    }

    bool open_page(std::string_view rest)
    {
        if (document_.topics.empty()) {
            error_ = reason(Message::PageBeforeTopic);
            return false;
        }
        close_page();
        page_ = PageBuilder{rest.empty() ? document_.topics.back().title : std::string(rest), {}, true};
        return true;
    }

    // A page that only holds blank lines before the first #PAGE is no page.
    void close_page()
    {
        HelpPage page = finish_page(page_);
        if (page_.started || !page.text.empty())
            document_.topics.back().pages.push_back(std::move(page));
    }

    void close_topic()
    {
        close_page();
        HelpTopic& topic = document_.topics.back();
        if (topic.pages.empty())
            topic.pages.push_back({topic.title, {}});
    }

    HelpParseResult fail(int line) { return {std::nullopt, line, std::move(error_)}; }

    HelpDocument document_;
    PageBuilder page_;
    std::string error_;
};

}  // namespace

HelpParseResult parse_help_text(std::string_view text) { return Reader{}.run(text); }

std::string decode_help_bytes(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (common::is_valid_utf8(bytes))
        return std::string(bytes);
    return common::cp1252_to_utf8(bytes);
}

HelpParseResult read_help_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt, 0, reason(Message::CannotOpen)};
    // One byte more than allowed tells a file that is too large.
    std::string bytes(max_help_file_bytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return {std::nullopt, 0, reason(Message::CannotRead)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > max_help_file_bytes)
        return {std::nullopt, 0, reason(Message::TooLarge)};
    return parse_help_text(decode_help_bytes(bytes));
}

std::string page_html(std::string_view text)
{
    enum class Block { None, Paragraph, Fixed };
    std::string html;
    Block block = Block::None;
    const auto close = [&] {
        if (block == Block::Paragraph)
            html += "</p>";
        else if (block == Block::Fixed)
            html += "</pre>";
        block = Block::None;
    };
    const auto escape = [&](std::string_view line) {
        for (const char c : line) {
            switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
            }
        }
    };
    while (!text.empty() || block != Block::None) {
        if (text.empty()) {
            close();
            break;
        }
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (trim_blanks(line).empty()) {
            close();
            continue;
        }
        const Block wanted = line.front() == ' ' || line.front() == '\t' ? Block::Fixed : Block::Paragraph;
        if (wanted != block) {
            close();
            html += wanted == Block::Fixed ? "<pre>" : "<p>";
            block = wanted;
        } else {
            html += wanted == Block::Fixed ? "\n" : " ";
        }
        escape(line);
    }
    return html;
}

std::optional<std::size_t> find_topic(const HelpDocument& document, unsigned long number)
{
    for (std::size_t i = 0; i < document.topics.size(); ++i)
        if (document.topics[i].number == number)
            return i;
    return std::nullopt;
}

}  // namespace help
