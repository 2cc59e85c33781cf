#pragma once
// The help slide-show launcher: opens the viewer's help at its slide show in
// the language of the viewer's settings, or of the user's answer without them.

#include <cstdint>
#include <string>

namespace slideshow {

inline constexpr const char* settings_file_name = "3d_ini.dat";
inline constexpr std::int32_t german_flag = 16;
inline constexpr const char* german_help_file = "VODUVUD.ERU";
inline constexpr const char* english_help_file = "VUVIDIV.AVU";
inline constexpr unsigned long slide_show_topic = 13;

// Error numbers of a settings file that cannot be read, as the report names them.
enum class ReadError {
    None = 0,
    NotANumber = 13,  // the first field does not begin with a number
    PastEnd = 62,     // the file is empty
    Access = 75,      // the file exists but cannot be opened or read
};

struct OptionWordResult {
    ReadError error = ReadError::None;
    std::int32_t option_flags = 0;  // only without error
};

// The first value of the settings file at `path`, read as the viewer's option word.
OptionWordResult read_option_word(const std::string& path);

// The whole program: picks the help file, starts the help viewer at the slide
// show and returns the exit status (0, or 1 after a read error).
int run_slideshow();

}  // namespace slideshow
