// The installer's dialogs: the list choice, the target path, the abort
// question, the progress window, and the painted background of the main window.

#include "setup/setup_dialogs.h"

#include <algorithm>
#include <optional>

#include "common/trim.h"
#include "common/utf8.h"
#include "platform/file_services.h"
#include "platform/input_box.h"
#include "platform/message_queue.h"
#include "platform/screen.h"
#include "setup/messages.h"

namespace setup {

namespace {

// Shows the installer's windows and turns the user's answers into results and changes of the
// shared SetupState. The path step reports through setup_step and abort_requested, which the step
// loop reads after it returns. The progress window is kept in progress_window between calls: the
// first show_progress opens it, later ones update it, and close_progress clears the handle.
// show_progress also takes pending events itself, so it notes a closed main window in
// main_window_closed for the loop.
constexpr int progress_client_width = 379;
constexpr int progress_client_height = 163;
constexpr int progress_message_passes = 5000;

constexpr std::size_t max_path_characters = 249;
constexpr std::size_t progress_line_characters = 43;

platform::ControlSpec control(int id, platform::ControlKind kind, platform::Rect rect,
                              std::string caption = {}, bool tab_stop = false)
{
    platform::ControlSpec definition;
    definition.id = id;
    definition.kind = kind;
    definition.rect = rect;
    definition.caption = std::move(caption);
    definition.tab_stop = tab_stop;
    return definition;
}

std::string default_install_dir()
{
    std::string home = platform::home_directory();
    ensure_trailing_separator(home);
    return home + "3d";
}

}  // namespace

platform::MessageAnswer setup_message(const SetupState& state, std::string_view text,
                                      std::string_view caption, platform::MessageButtons buttons)
{
    return platform::message_box(state.main_window, text, caption, buttons);
}

std::uint8_t choose_from_list(SetupState& state, std::string_view title,
                              const std::vector<std::string>& items, std::uint8_t shown)
{
    // A caller may ask for more items than there are; the smaller number wins, so the loops below
    // do not index past the end.
    const int count = std::min<int>(shown, static_cast<int>(items.size()));
    std::size_t longest = common::utf8_length(title);
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, common::utf8_length(items[static_cast<std::size_t>(i)]));
    // Eight for each character plus 26, held between 240 and 620. The title "Select language /
    // Sprache auswählen" has 35 characters, which gives 8 * 35 + 26 = 306. Capping the length at
    // 1000 first keeps the conversion to int and the product from overflowing.
    const int w = std::clamp(8 * static_cast<int>(std::min<std::size_t>(longest, 1000)) + 26, 240, 620);
    const int h = std::clamp(16 * count + 64, 200, 424);
    const platform::Size screen = platform::screen_size();
    const platform::Rect outer{(screen.width - w) / 2, (screen.height - h) / 2, w, h};

    using platform::ControlKind;
    const platform::WindowHandle dialog =
        platform::create_window(list_dialog_number, platform::WindowStyle::Dialog, title, outer);
    const platform::WindowHandle list = platform::create_control(
        dialog, control(list_box_id, ControlKind::ListBox, {5, 5, w - 21, h - 64}, {}, true));
    platform::create_control(dialog,
                             control(cancel_button_id, ControlKind::PushButton, {w - 201, h - 59, 185, 25},
                                     message(Message::CancelButton, state.setup_language), true));
    platform::create_control(dialog, control(ok_button_id, ControlKind::PushButton, {w - 301, h - 59, 95, 25},
                                             message(Message::OkButton, state.setup_language), true));
    for (int i = 0; i < count; ++i)
        platform::add_item(list, items[static_cast<std::size_t>(i)]);
    platform::set_parent(dialog, state.main_window);
    platform::show_window(dialog);

    int result = 0;
    for (;;) {
        const platform::Event event = platform::next_event(platform::Wait::UntilEvent);
        // Closing the main window while the list is open is taken as Cancel,
        // so the user is asked whether to end instead of being ignored.
        const bool main_closed = event.kind == platform::EventKind::CloseRequest &&
                                 event.window == state.main_window && state.main_window;
        // Events for other windows are taken off the queue and dropped, so nothing else is handled
        // until the list is answered.
        if (event.window != dialog && !main_closed)
            continue;
        if (event.kind == platform::EventKind::CloseRequest) {
            result = 0;
            break;
        }
        if (event.kind != platform::EventKind::ControlNotification)
            continue;
        if (event.control_id == cancel_button_id) {
            result = 0;
            break;
        }
        if (event.control_id == ok_button_id) {
            // Stands for OK without a selection; the loop replaces it with the 1-based number of
            // the first selected item. With two items OK gives 1, 2 or 3. The result leaves as
            // eight bits, so count may be at most 254 for this value to fit.
            result = count + 1;
            for (int i = 0; i < count; ++i)
                if (platform::is_item_selected(list, i)) {
                    result = i + 1;
                    break;
                }
            break;
        }
    }
    platform::destroy_window(dialog);
    return static_cast<std::uint8_t>(result);
}

namespace {

bool holds_install_list(const std::string& directory)
{
    // No attributes means that no such file was found, and a directory that happens to be called
    // install.inf does not count either.
    const std::optional<unsigned> attributes = platform::file_attributes(directory + "/install.inf");
    return attributes && (*attributes & platform::attribute_directory) == 0;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool holds_control_character(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // The range is tested only after C2, because 80 to 9F are also ordinary trailing bytes: Ü
        // is C3 9C and must pass. The length test keeps a C2 at the very end from reading past the
        // text.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// The whole step runs again with the default path offered anew.
void report_wrong_pathname(SetupState& state, SetupLanguage language)
{
    setup_message(state, message(Message::WrongPathnameCreating, language, {state.install_dir}),
                  message(Message::WrongPathnameCreatingCaption, language));
    // run_steps moves one step forward after the path step returns, so going one back here lands
    // on the path step again.
    state.setup_step = previous_step(state.setup_step);
}

}  // namespace

std::string source_directory()
{
    const std::string current = platform::current_directory();
    if (holds_install_list(current))
        return current;
    // Started by its path from elsewhere (build/dist/setup): its own directory.
    const std::string own = platform::program_directory();
    // The current directory is returned even when neither place holds the list, so the result is
    // no proof that install.inf exists.
    return !own.empty() && holds_install_list(own) ? own : current;
}

void choose_install_path(SetupState& state, SetupLanguage language)
{
    state.source_dir = source_directory();
    state.install_dir = default_install_dir();

    const std::string title = message(Message::PathTitle, language, {state.product_name});
    const std::string prompt = message(Message::PathPrompt, language, {state.product_name});
    // The main window takes no input while the box is open, and it must be enabled again before
    // any of the returns below.
    platform::enable_window(state.main_window, false);
    std::string typed = platform::input_box(state.main_window, title, prompt, state.install_dir);
    platform::enable_window(state.main_window, true);
    // Cuts to 249 characters, not bytes, so a UTF-8 sequence is not split. The checks below see
    // the shortened path, which is the one used.
    typed.resize(common::utf8_prefix_bytes(typed, max_path_characters));
    state.install_dir = typed;

    if (state.install_dir.empty()) {
        // An empty answer counts as a wish to abort. The step loop then asks, and No brings the
        // path question back.
        state.abort_requested = true;
        return;
    }

    // A pasted line end or tab would become part of the directory's name and
    // of every menu entry that names it.
    if (holds_control_character(state.install_dir)) {
        report_wrong_pathname(state, language);
        return;
    }

    using platform::MessageButtons;
    const std::optional<unsigned> attributes = platform::file_attributes(state.install_dir);
    if (!attributes) {
        if (setup_message(state, message(Message::PathDoesNotExist, language),
                          message(Message::InformationCaption, language),
                          MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
            // Declining to create the directory is no abort: the step is set back so that the path
            // is asked for again.
            state.setup_step = previous_step(state.setup_step);
            return;
        }
        if (!platform::create_directory(state.install_dir))
            report_wrong_pathname(state, language);
        return;
    }
    // An exact comparison, not a test of one bit: a directory that carries any further attribute
    // falls through to the error below, as an ordinary file does.
    if (*attributes == platform::attribute_directory)
        return;
    setup_message(state, message(Message::WrongPathname, language, {state.install_dir}),
                  message(Message::ErrorCaption, language));
    state.setup_step = previous_step(state.setup_step);
}

bool confirm_abort(const SetupState& state, SetupLanguage language)
{
    // Without a chosen language the two-language texts are taken, and as their columns are equal
    // it does not matter that message() falls back to German.
    const bool chosen = language == SetupLanguage::English || language == SetupLanguage::German;
    const std::string text =
        message(chosen ? Message::AbortQuestion : Message::AbortQuestionBothLanguages, language);
    const std::string caption = message(
        chosen ? Message::AbortQuestionCaption : Message::AbortQuestionBothLanguagesCaption, language);
    return setup_message(state, text, caption, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

std::string wrap_progress_text(std::string_view text)
{
    // Each pass moves one output line over and shortens the input, so the loop ends. A line of 100
    // characters comes out as pieces of 43, 43 and 14.
    std::string wrapped;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (common::utf8_length(line) > progress_line_characters) {
            // The rest of an overlong line is the next line, blanks and all.
            const std::size_t cut = common::utf8_prefix_bytes(line, progress_line_characters);
            wrapped.append(line.substr(0, cut)).append("\r\n");
            text.remove_prefix(cut);
            continue;
        }
        wrapped.append(line).append("\r\n");
        // Only the text after a real line break is trimmed. Without a further break the input is
        // used up.
        text = end == std::string_view::npos ? std::string_view{} : common::trim(text.substr(end + 2));
    }
    // Takes off the line break added after the last line; an empty text has none and stays empty.
    if (wrapped.size() >= 2)
        wrapped.resize(wrapped.size() - 2);
    return wrapped;
}

int progress_segments(std::int16_t percent)
{
    // Fractions are dropped by the comparison below: 50 percent is 16 of 32 segments, 49 percent
    // is 15.68 and shows 15, 3 percent is 0.96 and shows none. Negative values show none, and
    // values above 100 stay at the full count.
    const double filled = percent * static_cast<double>(progress_segment_count) / 100.0;
    int shown = 0;
    for (int k = 1; k <= progress_segment_count; ++k)
        if (k <= filled)
            shown = k;
    return shown;
}

void show_progress(SetupState& state, std::string_view title, std::string_view text, std::int16_t percent)
{
    using platform::ControlKind;
    // Goes by whether the window exists, not by percent, so even a call above 100 opens the window
    // when there is none.
    if (!platform::window_exists(state.progress_window)) {
        // The first call only opens the window with its caption.
        const platform::Size screen = platform::screen_size();
        const int x = (screen.width - progress_client_width) / 2;
        const int y = std::max(0, static_cast<int>((screen.height - 263) * 0.5));
        const platform::FrameInsets f = platform::dialog_frame;
        // The frame is added on the outside, so the client area keeps its 379 by 163 and the fixed
        // control positions fit.
        const platform::Rect outer{x, y, progress_client_width + f.left + f.right,
                                   progress_client_height + f.top + f.bottom};
        const platform::WindowHandle window =
            platform::create_window(progress_window_number, platform::WindowStyle::Dialog, title, outer);
        platform::create_control(window,
                                 control(progress_frame_id, ControlKind::BlackFrame, {10, 54, 350, 72}));
        const platform::WindowHandle field =
            platform::create_control(window, control(progress_text_id, ControlKind::Text, {10, 5, 350, 45}));
        platform::show_control(field, false);
        for (int k = 1; k <= progress_segment_count; ++k) {
            // Segment k starts at 15 + 10 * k: the first at 25, the thirty-second at 335, ending
            // at 345. That leaves 15 free on either side within the black frame, which spans 10 to
            // 360.
            const platform::WindowHandle segment = platform::create_control(
                window, control(progress_segment_id(k), ControlKind::BlackRect, {15 + 10 * k, 72, 10, 36}));
            platform::show_control(segment, false);
        }
        platform::set_parent(window, state.main_window);
        platform::show_window(window);
        state.progress_window = window;
        return;
    }
    if (percent > 100) {
        close_progress(state);
        return;
    }
    const platform::WindowHandle window = state.progress_window;
    const platform::WindowHandle field = platform::find_control(window, progress_text_id);
    platform::set_window_text(field, wrap_progress_text(text));
    platform::set_window_text(window, title);
    platform::show_control(field, true);
    const int shown = progress_segments(percent);
    for (int k = 1; k <= progress_segment_count; ++k)
        platform::show_control(platform::find_control(window, progress_segment_id(k)), k <= shown);
    // Lets the window repaint and the desktop stay responsive between files.
    for (int pass = 0; pass < progress_message_passes; ++pass) {
        const platform::Event event = platform::next_event(platform::Wait::No);
        // Events taken here never reach the step loop, so a close request for the main window has
        // to be remembered or it would be lost.
        if (event.kind == platform::EventKind::CloseRequest && event.window == state.main_window)
            state.main_window_closed = true;
    }
}

void close_progress(SetupState& state)
{
    if (platform::window_exists(state.progress_window))
        platform::destroy_window(state.progress_window);
    // The cleared handle lets the next show_progress open a new window.
    state.progress_window = {};
}

void paint_background(const SetupState& state, platform::SetupPainter& painter, platform::Size client)
{
    const std::int32_t w = client.width;
    const std::int32_t h = client.height;
    // A window without height has no gradient to draw (and nothing to divide by).
    if (h > 0) {
        for (std::int32_t y = h; y >= -4; y -= 4) {
            // The colour runs from black at the bottom to full blue at the top: with h = 400, y =
            // 400 gives 0, y = 200 gives 127 and y = 0 gives 255. The last line at y = -4 would
            // give 257, and the mask keeps it within one byte as 1.
            const std::int32_t blue = (((h - y) * 255) / h) & 0xFF;
            painter.line({0, y}, {w, y}, static_cast<platform::ColourValue>(blue) << 16, 4);
        }
    }
    // The black copy goes first, five further right and down, so that the white one drawn over it
    // seems to cast a shadow.
    painter.title_text({15, 15}, state.product_name, 0x000000);
    painter.title_text({10, 10}, state.product_name, 0xFFFFFF);
}

}  // namespace setup
