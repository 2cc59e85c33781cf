#pragma once
// Reading comma-separated values from a text held in memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct FieldReader {
    std::string_view text;
    std::size_t position = 0;
    bool at_end() const { return position >= text.size(); }
};

inline constexpr std::size_t max_field_bytes = 255;

// One field: up to a LF (consumed) or, unquoted, up to a comma (consumed). A
// CR directly before the LF is dropped unless it is the field's only byte. A
// field beginning with a double quote keeps commas and ends at a comma that
// directly follows a double quote; a double quote that ends the line is
// dropped. Leading blanks stay; at most 255 file bytes are kept, that is 255
// characters of the UTF-8 text (each stands for one Windows-1252 byte).
std::string read_field_text(FieldReader& reader);

// A field read as a number; nullopt (a read error) when it does not begin with one.
std::optional<double> read_field(FieldReader& reader);

}  // namespace common
