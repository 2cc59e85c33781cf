#pragma once
// The view export: the bitmap and the metafile of the picture on the screen.
// The View menu that offers them, `view_menu`, is declared with the other
// entry points in viewer/shell/entry_points.h.

#include <cstdint>
#include <string>

#include "platform/surface/raster_surface.h"
#include "viewer/shell/program.h"

namespace viewer {

// The result of write_bmp_file.
enum BmpError : std::int16_t {
    bmp_written = 0,
    bmp_no_memory = 1,    // no memory for the header or the pixel data
    bmp_no_pixels = 2,    // the bitmap has no scan lines to give
    bmp_file_failed = 3,  // the file could not be created or written completely
};

// The View menu's bitmap action: asks for a path, writes the last frame
// there and hands the file to the paint program.
void export_bitmap(Program& program);

// Writes `bitmap` as a 24-bit bitmap file (no colour table, rows bottom-up,
// each padded to 4 bytes). An existing file is replaced only once the new
// one is complete.
BmpError write_bmp_file(const std::string& path, const platform::RasterSurface& bitmap);

// Error numbers of the metafile export, named in its error report.
inline constexpr int metafile_error_out_of_memory = 7;
inline constexpr int metafile_error_not_written = 57;
inline constexpr int metafile_error_not_created = 78;

// Records one more rendering of the current view into a metafile at `path`
// (used as given: no extension is added) and reports the outcome.
void export_metafile(Program& program, const std::string& path);

}  // namespace viewer
