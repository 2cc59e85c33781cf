/*
 * Decodes the bytes of a metafile into records and turns those into lines of text. read_metafile
 * copies the header, then cuts the rest into Record entries until the end record, and describes a
 * fault in the error field. play_metafile takes that result and walks the records in file order;
 * its object table and its current pen and brush live for one call only. It does not look at the
 * error field, so a caller should check that first, because the records may stop short of the
 * fault.
 */
#pragma once
// A small reader and player of Windows metafiles for the tests, written from
// the format alone. read_metafile checks the header against the records;
// play_metafile runs the records against an object table the way a player
// does and writes down the drawing calls they amount to, in the words of the
// renderer tests' RecordingSurface, so that a file can be compared with the
// calls that made it. A record a player could not follow becomes an
// "error: ..." line.

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace metafile_test {

// One record without its size and function words: a record of 5 words in the file has 2 entries
// here.
struct Record {
    std::uint16_t function = 0;
    std::vector<std::uint16_t> words;  // the parameters
};

// The fields from type to members are the header as it stands in the file, in its order. Only the
// sizes are compared with the records; the other values are left for the tests to check.
struct Metafile {
    std::string error;  // empty when the file is well formed
    std::uint16_t type = 0;
    std::uint16_t header_words = 0;
    std::uint16_t version = 0;
    std::uint32_t size_words = 0;
    std::uint16_t objects = 0;
    // Counted in 16-bit words and with the three words of size and function, so a LineTo counts as
    // 5.
    std::uint32_t largest_record = 0;
    std::uint16_t members = 0;
    std::vector<Record> records;  // the end record not included
};

// Little-endian and without a bounds check: the caller must know that at + 1 is inside the bytes.
inline std::uint16_t u16_at(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The low word comes first, so the bytes 1A 00 00 00 give 26.
inline std::uint32_t u32_at(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return u16_at(bytes, at) | (static_cast<std::uint32_t>(u16_at(bytes, at + 2)) << 16);
}

inline Metafile read_metafile(std::span<const std::uint8_t> bytes)
{
    Metafile file;
    // The header is 9 words, 18 bytes, and a file made of 16-bit words cannot have an odd length.
    if (bytes.size() < 18 || bytes.size() % 2 != 0) {
        file.error = "no header";
        return file;
    }
    file.type = u16_at(bytes, 0);
    file.header_words = u16_at(bytes, 2);
    file.version = u16_at(bytes, 4);
    file.size_words = u32_at(bytes, 6);
    file.objects = u16_at(bytes, 10);
    file.largest_record = u32_at(bytes, 12);
    file.members = u16_at(bytes, 16);
    // The factor 2ull makes the product 64 bits wide; in 32 bits a size of 0x80000000 words would
    // wrap to 0.
    if (file.size_words * 2ull != bytes.size()) {
        file.error = "the header's size is not the file's";
        return file;
    }
    std::uint32_t largest = 0;
    std::size_t at = 18;
    for (;;) {
        // Six bytes, the size and the function, are the least a record can have, and both are read
        // below without a further check.
        if (at + 6 > bytes.size()) {
            file.error = "no end record";
            return file;
        }
        const std::uint32_t words = u32_at(bytes, at);
        // A size under 3 could not cover the record's own head, and a size of 0 would keep the
        // loop at the same place for ever.
        if (words < 3 || at + words * 2ull > bytes.size()) {
            file.error = "a record size runs past the end";
            return file;
        }
        // Taken before the test for the end record, so that one counts too: a file with no other
        // record has a largest of 3.
        largest = std::max(largest, words);
        Record record;
        record.function = u16_at(bytes, at + 4);
        // Words 0 to 2 are the size and the function, so the parameters start at word 3.
        for (std::uint32_t w = 3; w < words; ++w)
            record.words.push_back(u16_at(bytes, at + w * 2));
        at += words * 2;
        // Function 0 is the end record, which has to finish exactly at the last byte.
        if (record.function == 0) {
            if (at != bytes.size())
                file.error = "bytes after the end record";
            break;
        }
        file.records.push_back(std::move(record));
    }
    if (largest != file.largest_record)
        file.error = "the largest record is " + std::to_string(largest) + " words, the header says " +
                     std::to_string(file.largest_record);
    return file;
}

// Pads with zeros to the given number of digits; a longer value keeps all of its digits.
inline std::string hex(unsigned value, int digits = 6)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Coordinates are stored as 16-bit two's complement, so 0xFFFE is -2.
inline int signed_word(std::uint16_t value) { return static_cast<std::int16_t>(value); }

// Joins two words, low one first: 2233 0011 gives 0x00112233. The PatBlt operation is stored the
// same way and is read with this too.
inline std::uint32_t colour_at(const Record& record, std::size_t word)
{
    return record.words[word] | (static_cast<std::uint32_t>(record.words[word + 1]) << 16);
}

struct Played {
    std::vector<std::string> calls;
    int table_size = 0;  // object slots the records needed
};

// Plays the records with a table whose slots are taken lowest first.
inline Played play_metafile(const Metafile& file)
{
    struct Object {
        enum Kind { Pen, SolidBrush, PatternBrush } kind;
        std::uint32_t colour = 0;
        std::string pattern;
    };
    Played played;
    std::map<int, Object> table;
    // Slots of the selected objects, empty until the first select. An empty optional equals no
    // index, so deleting an object is no error while nothing has been selected.
    std::optional<int> pen, brush;
    bool black_brush = false;  // the brush in use: solid black
    // Records name objects by slot number alone, so the player must give out the same slots as the
    // recorder. With 0 and 1 taken the next object gets 2; once 0 is deleted, the next gets 0
    // again.
    const auto add = [&](Object object) {
        int slot = 0;
        while (table.count(slot) != 0)
            ++slot;
        table.emplace(slot, std::move(object));
        // The highest slot ever used plus one, which is what the header has to announce, and not
        // the number of objects created.
        played.table_size = std::max(played.table_size, slot + 1);
    };
    const auto fail = [&](const std::string& why) { played.calls.push_back("error: " + why); };

    for (const Record& r : file.records) {
        const std::size_t n = r.words.size();
        switch (r.function) {
        case 0x0104:  // SetROP2
            played.calls.push_back(r.words.at(0) == 15  ? "rop or"
                                   : r.words.at(0) == 9 ? "rop and"
                                                        : "rop " + std::to_string(r.words.at(0)));
            break;
        case 0x0102:  // SetBkMode
            played.calls.push_back(r.words.at(0) == 1 ? "transparent" : "opaque");
            break;
        case 0x02FC:  // CreateBrushIndirect
            if (n != 4 || r.words[0] != 0)
                fail("not a solid brush");
            add({Object::SolidBrush, colour_at(r, 1), {}});
            break;
        case 0x0142: {  // DIBCreatePatternBrush of an 8 x 8 one-bit bitmap
            // 42 words are the style and usage (2), the bitmap header (20), two colours (4) and
            // eight rows of two words (16).
            if (n != 42 || r.words[0] != 3 || r.words[2] != 40 || r.words[4] != 8 || r.words[6] != 8 ||
                r.words[8] != 1 || r.words[9] != 1) {
                fail("not an 8 x 8 monochrome pattern");
                break;
            }
            // The top row is stored last, at word 26 + 2 * 7 = 40, and its eight pixels are in the
            // low byte.
            std::string rows = "pattern";
            // The rows after header (20 words) and two colours (4 words), bottom-up.
            for (int row = 7; row >= 0; --row)
                rows += " " + hex(r.words[2 + 20 + 4 + 2 * static_cast<std::size_t>(row)] & 0xFF, 2);
            add({Object::PatternBrush, 0, rows});
            break;
        }
        case 0x02FA:  // CreatePenIndirect
            if (n != 5 || r.words[0] != 0 || r.words[1] != 1)
                fail("not a one-pixel solid pen");
            // The colour starts at word 3 because the pen's width takes two words after the style.
            add({Object::Pen, colour_at(r, 3), {}});
            break;
        case 0x012D: {  // SelectObject
            // at() throws on a record that is too short instead of reading past its words.
            const auto found = table.find(r.words.at(0));
            if (found == table.end()) {
                fail("select of a missing object");
                break;
            }
            const Object& object = found->second;
            // A pen is written down when it is selected, not when it is created, because only the
            // selection affects the drawing.
            if (object.kind == Object::Pen) {
                pen = found->first;
                played.calls.push_back("pen " + hex(object.colour));
            } else {
                brush = found->first;
                // A solid brush gives no line of its own; whether it is black is remembered so
                // that a later PatBlt can be named.
                black_brush = object.kind == Object::SolidBrush && object.colour == 0;
                if (object.kind == Object::PatternBrush)
                    played.calls.push_back(object.pattern);
            }
            break;
        }
        case 0x01F0: {  // DeleteObject
            const int index = r.words.at(0);
            // The slot is freed even when the deletion is reported as an error, so the slots given
            // out afterwards still follow the records.
            if (table.erase(index) == 0)
                fail("delete of a missing object");
            else if (index == pen || index == brush)
                fail("delete of the object in use");
            break;
        }
        case 0x061D: {  // PatBlt: operation, height, width, y, x
            const std::uint32_t rop = colour_at(r, 0);
            if (signed_word(r.words.at(4)) != 0 || signed_word(r.words.at(5)) != 0)
                fail("a fill not from the origin");
            // The at(5) above has shown that six words are there, so plain indexing is enough. The
            // text gives the width first, the file the height.
            const std::string size =
                std::to_string(signed_word(r.words[3])) + " " + std::to_string(signed_word(r.words[2]));
            // 0x00F00021 copies the brush, so it is a black fill only with the black brush
            // selected; 0x00FF0062 writes white whatever the brush.
            if (rop == 0x00F00021 && black_brush)
                played.calls.push_back("fill black " + size);
            else if (rop == 0x00FF0062)
                played.calls.push_back("fill white " + size);
            else
                fail("a fill of operation " + hex(rop, 8));
            break;
        }
        case 0x0209:  // SetTextColor
            played.calls.push_back("text " + hex(colour_at(r, 0)));
            break;
        case 0x0201:  // SetBkColor
            played.calls.push_back("background " + hex(colour_at(r, 0)));
            break;
        case 0x0214:  // MoveTo: y, x
            played.calls.push_back("move " + std::to_string(signed_word(r.words.at(1))) + " " +
                                   std::to_string(signed_word(r.words.at(0))));
            break;
        case 0x0213:  // LineTo: y, x
            played.calls.push_back("line " + std::to_string(signed_word(r.words.at(1))) + " " +
                                   std::to_string(signed_word(r.words.at(0))));
            break;
        case 0x0418:  // Ellipse: bottom, right, top, left
            // The file has the box in reverse, so the words are read from 3 down to 0 to print
            // left, top, right, bottom.
            played.calls.push_back("ellipse " + std::to_string(signed_word(r.words.at(3))) + " " +
                                   std::to_string(signed_word(r.words.at(2))) + " " +
                                   std::to_string(signed_word(r.words.at(1))) + " " +
                                   std::to_string(signed_word(r.words.at(0))));
            break;
        default: fail("record " + hex(r.function, 4)); break;
        }
    }
    return played;
}

}  // namespace metafile_test
