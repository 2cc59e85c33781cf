// Windows metafile records, written little-endian into one byte buffer. Every
// record is RecordSize (32 bits, in 16-bit words, the record itself
// included), RecordFunction (16 bits), then its parameters; sizes are patched
// in end_record only.

#include "platform/surface/metafile_surface.h"

#include <algorithm>
#include <limits>

#include "common/little_endian.h"
#include "common/saturate.h"

namespace platform {

namespace {

using common::patch_u16;
using common::patch_u32;
using common::put_u16;
using common::put_u32;

// Record functions.
constexpr std::uint16_t meta_eof = 0x0000;
constexpr std::uint16_t meta_setbkmode = 0x0102;
constexpr std::uint16_t meta_setrop2 = 0x0104;
constexpr std::uint16_t meta_selectobject = 0x012D;
constexpr std::uint16_t meta_dibcreatepatternbrush = 0x0142;
constexpr std::uint16_t meta_deleteobject = 0x01F0;
constexpr std::uint16_t meta_setbkcolor = 0x0201;
constexpr std::uint16_t meta_settextcolor = 0x0209;
constexpr std::uint16_t meta_lineto = 0x0213;
constexpr std::uint16_t meta_moveto = 0x0214;
constexpr std::uint16_t meta_createpenindirect = 0x02FA;
constexpr std::uint16_t meta_createbrushindirect = 0x02FC;
constexpr std::uint16_t meta_ellipse = 0x0418;
constexpr std::uint16_t meta_patblt = 0x061D;

// Header fields.
constexpr std::size_t header_bytes = 18;
constexpr std::uint16_t header_words = 9;
// Type 1 is what files in this format carry; players read either value.
constexpr std::uint16_t metafile_type = 1;
constexpr std::uint16_t metafile_version = 0x0300;  // with device-independent bitmaps

// Ternary raster operations of PatBlt.
constexpr std::uint32_t rop_patcopy = 0x00F00021;
constexpr std::uint32_t rop_whiteness = 0x00FF0062;

// Styles.
constexpr std::uint16_t bs_solid = 0;
constexpr std::uint16_t bs_pattern = 3;
constexpr std::uint16_t ps_solid = 0;
constexpr std::uint16_t dib_rgb_colors = 0;

// Palette entry 0 of the system palette is black; the format's colour
// reference holds plain RGB only, so the brush is recorded as black.
constexpr ColourValue palette_entry_0 = 0x000000;
constexpr ColourValue stock_brush_colour = 0xFFFFFF;

// Coordinates are signed 16-bit in the format; anything beyond is kept at
// the nearest limit rather than wrapped to the other side of the picture.
void put_i16(std::vector<std::uint8_t>& out, int value)
{
    const int clamped = std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                   static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped)));
}

// A colour reference: red, green, blue, and a zero byte.
void put_colour(std::vector<std::uint8_t>& out, ColourValue colour) { put_u32(out, colour & 0x00FFFFFFu); }

}  // namespace

MetafileSurface::MetafileSurface() : bytes_(header_bytes, 0) {}

std::size_t MetafileSurface::begin_record(std::uint16_t function)
{
    const std::size_t start = bytes_.size();
    put_u32(bytes_, 0);
    put_u16(bytes_, function);
    return start;
}

void MetafileSurface::end_record(std::size_t start)
{
    const std::uint32_t words = common::saturate_to_uint32((bytes_.size() - start) / 2);
    patch_u32(bytes_, start, words);
    largest_record_words_ = std::max(largest_record_words_, words);
    ++record_count_;
}

int MetafileSurface::take_object_slot()
{
    const auto free = std::find(object_slots_.begin(), object_slots_.end(), false);
    if (free != object_slots_.end()) {
        *free = true;
        return static_cast<int>(free - object_slots_.begin());
    }
    object_slots_.push_back(true);
    return static_cast<int>(object_slots_.size()) - 1;
}

void MetafileSurface::free_object_slot(int index) { object_slots_[static_cast<std::size_t>(index)] = false; }

void MetafileSurface::record_word(std::uint16_t function, std::uint16_t value)
{
    if (finished_)
        return;
    const std::size_t start = begin_record(function);
    put_u16(bytes_, value);
    end_record(start);
}

void MetafileSurface::record_colour(std::uint16_t function, ColourValue colour)
{
    if (finished_)
        return;
    const std::size_t start = begin_record(function);
    put_colour(bytes_, colour);
    end_record(start);
}

void MetafileSurface::record_select_object(int index)
{
    record_word(meta_selectobject, static_cast<std::uint16_t>(index));
}

void MetafileSurface::record_delete_object(int index)
{
    record_word(meta_deleteobject, static_cast<std::uint16_t>(index));
    free_object_slot(index);
}

int MetafileSurface::record_create_solid_brush(ColourValue colour)
{
    // LogBrush: style, colour, hatch (unused for a solid brush).
    const std::size_t start = begin_record(meta_createbrushindirect);
    put_u16(bytes_, bs_solid);
    put_colour(bytes_, colour);
    put_u16(bytes_, 0);
    end_record(start);
    return take_object_slot();
}

int MetafileSurface::record_create_pattern_brush(const PatternRows& rows)
{
    const std::size_t start = begin_record(meta_dibcreatepatternbrush);
    // A pattern from a monochrome bitmap: drawn in the text and background
    // colours when played, whatever the colour table says.
    put_u16(bytes_, bs_pattern);
    put_u16(bytes_, dib_rgb_colors);
    // BITMAPINFOHEADER of an 8 x 8 one-bit bitmap.
    constexpr std::uint32_t row_bytes = 4;  // one byte of pixels, padded to 32 bits
    put_u32(bytes_, 40);
    put_u32(bytes_, 8);
    put_u32(bytes_, 8);
    put_u16(bytes_, 1);  // planes
    put_u16(bytes_, 1);  // bits per pixel
    put_u32(bytes_, 0);  // no compression
    put_u32(bytes_, row_bytes * 8);
    put_u32(bytes_, 0);  // horizontal resolution
    put_u32(bytes_, 0);  // vertical resolution
    put_u32(bytes_, 0);  // colours used: all two
    put_u32(bytes_, 0);  // important colours: all
    // Colour table, blue green red zero: black for 0, white for 1.
    put_u32(bytes_, 0x00000000);
    put_u32(bytes_, 0x00FFFFFF);
    // Rows bottom-up.
    for (std::size_t row = rows.size(); row-- > 0;) {
        bytes_.push_back(rows[row]);
        for (std::uint32_t pad = 1; pad < row_bytes; ++pad)
            bytes_.push_back(0);
    }
    end_record(start);
    return take_object_slot();
}

int MetafileSurface::record_create_pen(ColourValue colour)
{
    // LogPen: style, width as a point (x is the width, y unused), colour.
    const std::size_t start = begin_record(meta_createpenindirect);
    put_u16(bytes_, ps_solid);
    put_u16(bytes_, 1);
    put_u16(bytes_, 0);
    put_colour(bytes_, colour);
    end_record(start);
    return take_object_slot();
}

void MetafileSurface::record_pat_blt(std::uint32_t raster_operation, int x, int y, int width, int height)
{
    // The parameters stand in reverse order: operation, height, width, y, x.
    const std::size_t start = begin_record(meta_patblt);
    put_u32(bytes_, raster_operation);
    put_i16(bytes_, height);
    put_i16(bytes_, width);
    put_i16(bytes_, y);
    put_i16(bytes_, x);
    end_record(start);
}

void MetafileSurface::record_point(std::uint16_t function, int x, int y)
{
    if (finished_)
        return;
    // y before x, as in every record of the format.
    const std::size_t start = begin_record(function);
    put_i16(bytes_, y);
    put_i16(bytes_, x);
    end_record(start);
}

void MetafileSurface::select_stock_brush()
{
    if (!stock_brush_slot_)
        stock_brush_slot_ = record_create_solid_brush(stock_brush_colour);
    record_select_object(*stock_brush_slot_);
    selected_brush_.reset();
}

void MetafileSurface::set_raster_op(RasterOp op)
{
    record_word(meta_setrop2, static_cast<std::uint16_t>(op));
}

void MetafileSurface::set_background_mode(BackgroundMode mode)
{
    record_word(meta_setbkmode, static_cast<std::uint16_t>(mode));
}

void MetafileSurface::fill_background(BackgroundFill fill, int width, int height)
{
    if (finished_)
        return;
    if (fill == BackgroundFill::White) {
        record_pat_blt(rop_whiteness, 0, 0, width, height);
        return;
    }
    const std::optional<int> previous = selected_brush_;
    const int brush = record_create_solid_brush(palette_entry_0);
    record_select_object(brush);
    record_pat_blt(rop_patcopy, 0, 0, width, height);
    if (previous) {
        record_select_object(*previous);
        selected_brush_ = previous;
    } else {
        select_stock_brush();
    }
    record_delete_object(brush);
}

void MetafileSurface::select_pen(ColourValue colour)
{
    if (finished_)
        return;
    const std::optional<int> previous = selected_pen_;
    selected_pen_ = record_create_pen(colour);
    record_select_object(*selected_pen_);
    // The stock pen is never deleted.
    if (previous)
        record_delete_object(*previous);
}

void MetafileSurface::set_text_colour(ColourValue colour) { record_colour(meta_settextcolor, colour); }

void MetafileSurface::set_background_colour(ColourValue colour) { record_colour(meta_setbkcolor, colour); }

void MetafileSurface::select_pattern_brush(const PatternRows& rows)
{
    if (finished_)
        return;
    const std::optional<int> previous = selected_brush_;
    selected_brush_ = record_create_pattern_brush(rows);
    record_select_object(*selected_brush_);
    // The stock brush is never deleted, also where it had to be recorded.
    if (previous)
        record_delete_object(*previous);
}

void MetafileSurface::move_to(int x, int y) { record_point(meta_moveto, x, y); }

void MetafileSurface::line_to(int x, int y) { record_point(meta_lineto, x, y); }

void MetafileSurface::ellipse(int left, int top, int right, int bottom)
{
    if (finished_)
        return;
    const std::size_t start = begin_record(meta_ellipse);
    put_i16(bytes_, bottom);
    put_i16(bytes_, right);
    put_i16(bytes_, top);
    put_i16(bytes_, left);
    end_record(start);
}

std::span<const std::uint8_t> MetafileSurface::finish()
{
    if (finished_)
        return bytes_;
    const std::size_t eof = begin_record(meta_eof);
    end_record(eof);
    --record_count_;  // the end record is no recorded operation
    finished_ = true;

    patch_u16(bytes_, 0, metafile_type);
    patch_u16(bytes_, 2, header_words);
    patch_u16(bytes_, 4, metafile_version);
    patch_u32(bytes_, 6, common::saturate_to_uint32(bytes_.size() / 2));
    patch_u16(bytes_, 10, static_cast<std::uint16_t>(object_slots_.size()));
    patch_u32(bytes_, 12, largest_record_words_);
    patch_u16(bytes_, 16, 0);  // number of members, unused
    return bytes_;
}

std::unique_ptr<MetafileRecorder> create_metafile(const std::string& path)
{
    auto recorder = std::make_unique<MetafileRecorder>();
    if (!recorder->file.open(path).ok())
        return nullptr;
    return recorder;
}

bool close_metafile(MetafileRecorder& recorder)
{
    const std::span<const std::uint8_t> bytes = recorder.surface.finish();
    // A file too large for the header's size field would be unreadable.
    if (bytes.size() / 2 > std::numeric_limits<std::uint32_t>::max()) {
        recorder.file.discard();
        return false;
    }
    return recorder.file.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()}).ok() &&
           recorder.file.commit().ok();
}

}  // namespace platform
