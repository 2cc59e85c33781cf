#pragma once
// What the help viewer is asked to show and where it finds the file; free of
// Qt so it is tested headless.
//
// The command line is one of
//   orbelo-help FILE contents
//   orbelo-help FILE context NUMBER

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace help {

enum class HelpStart { Contents, Context };

struct HelpRequest {
    std::string file;
    HelpStart start = HelpStart::Contents;
    unsigned long context = 0;
};

// The request of the arguments after the program name (its options taken
// out), or nullopt when they are not one of the two forms.
std::optional<HelpRequest> parse_help_arguments(const std::vector<std::string>& arguments);

// The usage error of arguments that are neither form.
inline constexpr std::string_view usage_problem = "give FILE contents or FILE context NUMBER";

// The help file to open for `name`. The callers spell the names in upper or
// mixed case and the files are shipped in one spelling, so a name matches
// regardless of ASCII case when no file has its exact spelling (the first
// such name in byte order wins). A name without a directory is looked up in
// the current directory, then where the help files are shipped: beside the
// program (`program_directory`) or in the share folder of an installed one
// (platform/shipped_files.h); a name with a directory only there.
// Only regular files count. Empty when none is found.
std::filesystem::path find_help_file(const std::string& name, const std::filesystem::path& program_directory);

}  // namespace help
