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

// Window numbers of the installer's windows.
inline constexpr int main_window_number = 1;
inline constexpr int list_dialog_number = 2;
inline constexpr int progress_window_number = 3;
inline constexpr int dde_client_window_number = 4;

inline constexpr std::uint8_t language_none = 0;
inline constexpr std::uint8_t language_english = 1;
inline constexpr std::uint8_t language_german = 2;

inline constexpr char separator = '/';

struct SetupState {
    std::string product_name = "Orbelo";
    std::uint8_t setup_language = language_none;
    std::int16_t setup_step = 1;
    bool abort_requested = false;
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
