// Fields of comma-separated text files. The reader works on the whole text in
// memory; each call consumes one field and its terminator.

#include "common/read_field.h"

#include "common/parse_number.h"
#include "common/utf8.h"

namespace common {
namespace {

struct RawField {
    std::string_view bytes;    // the field as it stands in the text
    bool ended_by_lf = false;  // rather than by a comma or the end of the text
};

RawField take_raw_field(FieldReader& reader)
{
    if (reader.at_end())
        return {};
    const std::string_view rest = reader.text.substr(reader.position);
    const bool quoted = !rest.empty() && rest.front() == '"';
    std::size_t at = quoted ? 1 : 0;
    for (; at < rest.size(); ++at) {
        const char c = rest[at];
        if (c == '\n')
            break;
        // Inside quotes only a comma right after a quote ends the field.
        if (c == ',' && (!quoted || (at >= 2 && rest[at - 1] == '"')))
            break;
    }
    RawField field{rest.substr(0, at), at < rest.size() && rest[at] == '\n'};
    reader.position += at < rest.size() ? at + 1 : at;  // the terminator is consumed
    return field;
}

}  // namespace

std::string read_field_text(FieldReader& reader)
{
    const RawField raw = take_raw_field(reader);
    std::string_view field = raw.bytes;
    // A lone CR is kept: it is the whole field, not a line end.
    if (raw.ended_by_lf && field.size() > 1 && field.back() == '\r')
        field.remove_suffix(1);
    if (!field.empty() && field.front() == '"') {
        field.remove_prefix(1);
        // The quote before the ending comma, or the one that ends the line.
        if (!field.empty() && field.back() == '"')
            field.remove_suffix(1);
    }
    // The text is UTF-8, and every character stands for one byte of the file.
    return std::string(common::utf8_prefix(field, max_field_bytes));
}

std::optional<double> read_field(FieldReader& reader)
{
    const std::string text = read_field_text(reader);
    if (!starts_with_number(text))
        return std::nullopt;
    return parse_number(text);
}

}  // namespace common
