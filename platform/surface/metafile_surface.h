#pragma once
// A drawing surface that records every operation as a Windows metafile (the
// published WMF format, standard header, no placeable header in front). The
// records go into a byte buffer; a recorder made for a path writes that
// buffer to the file when it is closed.
//
// Objects follow the format's object table: a created pen or brush takes the
// lowest free index, a deleted one frees it. The device context a player
// starts with has a stock pen and brush that are not in the table; deleting
// them records nothing, and selecting the stock brush again records it once
// as a solid white brush.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "platform/surface/drawing_surface.h"

namespace platform {

class MetafileSurface final : public DrawingSurface {
public:
    MetafileSurface();

    void set_raster_op(RasterOp op) override;
    void set_background_mode(BackgroundMode mode) override;
    // Black: a solid brush of palette entry 0 (black) is created, selected,
    // used for a pattern copy, the previous brush selected again and the new
    // one deleted. White: a WHITENESS fill, which uses no brush.
    void fill_background(BackgroundFill fill, int width, int height) override;
    // Created, selected, and the previous pen deleted.
    void select_pen(ColourValue colour) override;
    void set_text_colour(ColourValue colour) override;
    void set_background_colour(ColourValue colour) override;
    // Created, selected, and the previous brush deleted.
    void select_pattern_brush(const PatternRows& rows) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // Completes the file: appends the end record and fills in the header
    // (object table size, largest record, file size in words). Drawing calls
    // after it record nothing; calling it again gives the same bytes.
    std::span<const std::uint8_t> finish();

    // Records so far, the end record not counted.
    std::size_t record_count() const { return record_count_; }

private:
    std::size_t begin_record(std::uint16_t function);
    void end_record(std::size_t start);
    int take_object_slot();
    void free_object_slot(int index);

    void record_word(std::uint16_t function, std::uint16_t value);
    void record_colour(std::uint16_t function, ColourValue colour);
    void record_select_object(int index);
    void record_delete_object(int index);
    int record_create_solid_brush(ColourValue colour);
    int record_create_pattern_brush(const PatternRows& rows);
    int record_create_pen(ColourValue colour);
    void record_pat_blt(std::uint32_t raster_operation, int x, int y, int width, int height);
    void record_point(std::uint16_t function, int x, int y);
    void select_stock_brush();

    std::vector<std::uint8_t> bytes_;  // header space, then the records
    std::size_t record_count_ = 0;
    std::uint32_t largest_record_words_ = 0;
    bool finished_ = false;

    std::vector<bool> object_slots_;       // in use, by table index
    std::optional<int> selected_pen_;      // nullopt: the stock pen
    std::optional<int> selected_brush_;    // nullopt: the stock brush
    std::optional<int> stock_brush_slot_;  // the stock brush once it had to be recorded
};

// A metafile recorder for a file, made by create_metafile.
struct MetafileRecorder {
    MetafileSurface surface;
    common::ReplacingFile file;
};

// A recorder whose file will replace `path` (an existing file of that name
// is replaced; no extension is added). Nullptr when the file cannot be
// created there.
std::unique_ptr<MetafileRecorder> create_metafile(const std::string& path);

// Completes the metafile and writes it. False when the file could not be
// written completely; `path` is then left as it was.
bool close_metafile(MetafileRecorder& recorder);

}  // namespace platform
