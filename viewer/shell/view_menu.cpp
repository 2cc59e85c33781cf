// The View menu of the last mouse mode and its bitmap export: the last frame
// of the view as a bitmap file, handed to the paint program for printing.

#include "viewer/shell/view_menu.h"

#include <string>

#include "platform/event.h"
#include "platform/program_start.h"
#include "platform/window.h"
#include "viewer/export/bmp_file.h"
#include "viewer/export/metafile_export.h"
#include "viewer/scene/saved_views.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/show_message.h"
#include "viewer/shell/user_questions.h"

namespace viewer {

namespace {

// A start result below this is a failure.
constexpr int first_started_result = 32;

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

void export_bitmap(Program& program)
{
    const std::string export_path =
        choose_export_path(program, messages::bitmap_chooser_title, "*.BMP", "NONAME.BMP");
    if (export_path.empty())
        return;

    const BmpError bmp_error =
        program.view_bitmap ? write_bmp_file(export_path, *program.view_bitmap) : BmpError::no_pixels;
    if (bmp_error != BmpError::written) {
        show_message_pair(program, messages::bitmap_not_saved);
        return;
    }

    const int started = platform::start_program("pbrush.exe " + export_path);
    if (started < first_started_result) {
        const std::string code = std::to_string(started);
        show_message_pair(program, messages::paint_program_not_started, {code});
        return;
    }

    // The loader and the view saver read the model file again when they need it.
    program.model_text.clear();
    wait_for_mouse_event(program);
}

void view_menu(Program& program, int cursor_x, int cursor_y)
{
    platform::enable_window(program.view_window, false);
    build_dialog(program, DialogKind::ViewMenu, "");
    show_dialog(program, DialogKind::ViewMenu);

    bool open = true;
    while (open) {
        // The menu's own close box is ignored: it closes through its buttons only.
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind != platform::EventKind::ControlNotification || event.dialog != window_id::view_menu)
            continue;
        switch (event.control_id) {
        case menu::save_for_find:
            save_view_under_keyword(program, ask_view_keyword(program), cursor_x, cursor_y);
            break;
        case menu::bitmap:
            export_bitmap(program);
            open = false;
            break;
        case menu::metafile: {
            const std::string export_path =
                choose_export_path(program, messages::metafile_chooser_title, "*.WMF", "NONAME.WMF");
            if (!export_path.empty()) {
                export_metafile(program, export_path);
                open = false;
            }
            break;
        }
        case menu::cancel: open = false; break;
        default: break;
        }
    }

    platform::enable_window(program.view_window, true);
    destroy_dialog(program, DialogKind::ViewMenu);
}

}  // namespace viewer
