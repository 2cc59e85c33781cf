// The launcher's one run: the language from the first value of "3d_ini.dat"
// in the current directory (where the viewer keeps it: platform/shipped_files.h),
// or from a question, then the help at topic 13.

#include "slideshow/run_slideshow.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "common/cp1252.h"
#include "common/file_exists.h"
#include "common/parse_number.h"
#include "common/read_field.h"
#include "common/saturate.h"
#include "platform/alert.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/shipped_files.h"
#include "slideshow/messages.h"

namespace slideshow {

namespace {

// The first field keeps at most 255 bytes and ends at the first LF or comma,
// so the start of the file decides it; a huge or endless file is never read whole.
constexpr std::size_t bytes_needed = 4096;

void report_read_error(ReadError error)
{
    const std::string number = std::to_string(static_cast<int>(error));
    // The language is not known yet: both at once.
    platform::message_box(platform::WindowHandle{},
                          message(Message::ReadError, Language::English, {number, settings_file_name}),
                          message(Message::ReadErrorCaption, Language::English),
                          platform::MessageButtons::Ok);
}

std::string ask_language()
{
    const int button =
        platform::ask_alert(platform::AlertIcon::Stop, message(Message::LanguageQuestion, Language::English),
                            1, message(Message::LanguageButtons, Language::English));
    return button == 1 ? english_help_file : german_help_file;
}

}  // namespace

OptionWordResult read_option_word(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {ReadError::Access};
    std::string bytes(bytes_needed, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return {ReadError::Access};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.empty())
        return {ReadError::PastEnd};

    const std::string text = common::cp1252_to_utf8(bytes);
    common::FieldReader reader{text};
    const std::optional<double> value = common::read_field(reader);
    if (!value)
        return {ReadError::NotANumber};
    return {ReadError::None, common::saturate_to_int32(common::truncate_to_integer(*value))};
}

int run_slideshow()
{
    // The viewer's own settings file, wherever it keeps it.
    const std::string settings =
        platform::settings_file_path(platform::this_program_settings_place(), platform::MakeFolder::No);
    std::string slideshow_help_file;
    if (common::file_exists(settings)) {
        const OptionWordResult word = read_option_word(settings);
        if (word.error != ReadError::None) {
            report_read_error(word.error);
            return 1;
        }
        slideshow_help_file = (word.option_flags & german_flag) != 0 ? german_help_file : english_help_file;
    } else {
        slideshow_help_file = ask_language();
    }
    // The launcher has no window; the help viewer outlives it.
    if (!platform::start_help_viewer(platform::WindowHandle{}, slideshow_help_file,
                                     platform::HelpCommand::Context, slide_show_topic)) {
        const Language language =
            slideshow_help_file == german_help_file ? Language::German : Language::English;
        platform::message_box(platform::WindowHandle{}, message(Message::ViewerMissing, language),
                              message(Message::ViewerMissingCaption, language), platform::MessageButtons::Ok);
        return 1;
    }
    return 0;
}

}  // namespace slideshow
