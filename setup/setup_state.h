#pragma once
// The installer's program-wide state: one record for the whole run.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace setup {

enum class SetupStep : std::int16_t {
    ChooseLanguage = 1,
    ChoosePath = 2,
    InstallFiles = 3,
    CreateProgramGroup = 4,
    Finished = 5,
};

// A step moves on or back by one; "Finished" and beyond end the loop.
constexpr SetupStep next_step(SetupStep step)
{
    return static_cast<SetupStep>(static_cast<std::int16_t>(step) + 1);
}
constexpr SetupStep previous_step(SetupStep step)
{
    return static_cast<SetupStep>(static_cast<std::int16_t>(step) - 1);
}

// Window numbers of the installer's windows.
inline constexpr int main_window_number = 1;
inline constexpr int list_dialog_number = 2;
inline constexpr int progress_window_number = 3;
inline constexpr int dde_client_window_number = 4;

// The controls of the list dialog.
inline constexpr int list_box_id = 100;
inline constexpr int cancel_button_id = 101;
inline constexpr int ok_button_id = 102;

// The controls of the progress window: bar segment k (1 to 32) is
// progress_text_id + k.
inline constexpr int progress_frame_id = 100;
inline constexpr int progress_text_id = 101;
inline constexpr int progress_segment_count = 32;
constexpr int progress_segment_id(int k) { return progress_text_id + k; }

// The language chosen in step 1; its number is the one the install files
// mark their language-specific lines and files with.
enum class SetupLanguage : std::uint8_t { None = 0, English = 1, German = 2 };

inline constexpr char separator = '/';

struct SetupState {
    std::string product_name = "Orbelo";
    SetupLanguage setup_language = SetupLanguage::None;
    SetupStep setup_step = SetupStep::ChooseLanguage;
    bool abort_requested = false;
    // The main window's close box was used where no loop asks at once (while
    // files are being installed); the step loop asks the abort question.
    bool main_window_closed = false;
    std::string source_dir;
    std::string install_dir;
    std::string windows_dir;
    std::string system_dir;
    bool missing_files = false;
    std::vector<std::string> languages;

    platform::WindowHandle main_window;
    platform::WindowHandle progress_window;
};

// Appends the separator unless the path already ends with it, so that a
// repeated step leaves exactly one.
inline void ensure_trailing_separator(std::string& path)
{
    if (path.empty() || path.back() != separator)
        path += separator;
}

}  // namespace setup
