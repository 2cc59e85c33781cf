// The View menu of the last mouse mode and its bitmap export: the last frame
// of the view as a bitmap file, handed to the paint program for printing.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/file_chooser.h"
#include "platform/program_start.h"
#include "platform/surface/replacing_file.h"
#include "platform/window.h"
#include "viewer/export/export.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/entry_points.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/show_message.h"

namespace viewer {

namespace {

// The buttons of the View menu.
constexpr int button_save_for_find = 100;
constexpr int button_bitmap = 101;
constexpr int button_metafile = 102;
constexpr int button_cancel = 103;

// A start result below this is a failure.
constexpr int first_started_result = 32;

// The bitmap file: a 14-byte file header and a 40-byte information header;
// 24 bits per pixel need no colour table.
constexpr std::uint32_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
constexpr std::uint32_t pixel_data_offset = file_header_bytes + info_header_bytes;
// The view bitmap as the bitmap query reports it: one plane of 24 bits.
constexpr std::uint16_t bitmap_planes = 1;
constexpr std::uint16_t bitmap_bits_per_pixel = 24;

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put_u16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put_u16(out, static_cast<std::uint16_t>(value >> 16));
}

std::string choose_export_path(Program& program, const char* german_title, const char* english_title,
                               const char* pattern, const char* proposed_name)
{
    platform::FileChooserRequest request;
    request.owner = program.current_output_window;
    request.title = is_german(program) ? german_title : english_title;
    request.filter = pattern;
    request.proposed_name = proposed_name;
    return platform::choose_file(request);
}

// The paint program takes the screen for a while; the menu goes only once
// the pointer is back over a window of the program (in practice the menu's
// own client area, since the view window and the panel are disabled).
void wait_for_mouse_event(Program& program)
{
    for (;;) {
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind == platform::EventKind::MouseEvent)
            return;
    }
}

}  // namespace

BmpError write_bmp_file(const std::string& path, const platform::RasterSurface& bitmap)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Without scan lines there are no pixel data to query.
    if (width <= 0 || height <= 0)
        return bmp_no_pixels;
    const std::uint16_t bpp = bitmap_planes * bitmap_bits_per_pixel;
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * (bpp / 8) + 3) / 4 * 4;
    const std::uint64_t image_size = row_bytes * static_cast<std::uint64_t>(height);
    const std::uint64_t file_size = pixel_data_offset + image_size;
    if (file_size > std::numeric_limits<std::uint32_t>::max())
        return bmp_no_memory;

    std::vector<std::uint8_t> file;
    try {
        file.reserve(static_cast<std::size_t>(file_size));
    } catch (const std::bad_alloc&) {
        return bmp_no_memory;
    }
    // File header.
    file.push_back('B');
    file.push_back('M');
    put_u32(file, static_cast<std::uint32_t>(file_size));
    put_u32(file, 0);  // reserved
    put_u32(file, pixel_data_offset);
    // Information header.
    put_u32(file, info_header_bytes);
    put_u32(file, static_cast<std::uint32_t>(width));
    put_u32(file, static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
    put_u16(file, 1);                                   // planes
    put_u16(file, bpp);
    put_u32(file, 0);  // no compression
    put_u32(file, static_cast<std::uint32_t>(image_size));
    put_u32(file, 0);  // horizontal resolution
    put_u32(file, 0);  // vertical resolution
    put_u32(file, 0);  // colours used
    put_u32(file, 0);  // important colours: all
    // Pixel rows, bottom row first, each pixel blue, green, red.
    const std::size_t padding = static_cast<std::size_t>(row_bytes) - static_cast<std::size_t>(width) * 3;
    for (int y = height - 1; y >= 0; --y) {
        const platform::Pixel* row = bitmap.pixels() + static_cast<std::size_t>(y) * bitmap.stride();
        for (int x = 0; x < width; ++x) {
            const platform::Pixel pixel = row[x];
            file.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            file.push_back(static_cast<std::uint8_t>((pixel >> 8) & 0xFF));
            file.push_back(static_cast<std::uint8_t>((pixel >> 16) & 0xFF));
        }
        file.insert(file.end(), padding, 0);
    }

    if (!platform::write_binary_file(path, file))
        return bmp_file_failed;
    return bmp_written;
}

void export_bitmap(Program& program)
{
    const std::string export_path = choose_export_path(program, "Ansicht als Bitmap speichern",
                                                       "Save view as bitmap", "*.BMP", "NONAME.BMP");
    if (export_path.empty())
        return;

    const BmpError bmp_error =
        program.view_bitmap ? write_bmp_file(export_path, *program.view_bitmap) : bmp_no_pixels;
    if (bmp_error != bmp_written) {
        show_message_pair(program, "Error while saving bitmap. Disk full / write protected?", "Error",
                          "Fehler beim Abspeichern der Bitmap. Disk voll/schreibgeschützt?", "Fehler");
        return;
    }

    const int started = platform::start_program("pbrush.exe " + export_path);
    if (started < first_started_result) {
        const std::string code = std::to_string(started);
        show_message_pair(
            program,
            "Could not start 'pbrush.exe'. Print graphics using any available and appropriate "
            "program. WinExec Error = " +
                code,
            "Error",
            "Grafikeditor 'pbrush.exe' konnte nicht gestartet werden. Drucken Sie die Bitmap-Datei "
            "mit einem geeigneten Grafikprogramm. WinExec Error = " +
                code,
            "Fehler");
        return;
    }

    // The loader and the view saver read the model file again when they need it.
    program.model_text.clear();
    wait_for_mouse_event(program);
}

void view_menu(Program& program, int cursor_x, int cursor_y)
{
    platform::enable_window(program.view_window, false);
    build_dialog(program, ViewMenu, "");
    show_dialog(program, ViewMenu);

    bool open = true;
    while (open) {
        // The menu's own close box is ignored: it closes through its buttons only.
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind != platform::EventKind::ControlNotification || event.dialog != ViewMenu)
            continue;
        switch (event.control_id) {
        case button_save_for_find: save_view_under_keyword(program, cursor_x, cursor_y); break;
        case button_bitmap:
            export_bitmap(program);
            open = false;
            break;
        case button_metafile: {
            const std::string export_path = choose_export_path(
                program, "Ansicht als Metafile speichern", "Save view as metafile", "*.WMF", "NONAME.WMF");
            if (!export_path.empty()) {
                export_metafile(program, export_path);
                open = false;
            }
            break;
        }
        case button_cancel: open = false; break;
        default: break;
        }
    }

    platform::enable_window(program.view_window, true);
    destroy_dialog(program, ViewMenu);
}

}  // namespace viewer
