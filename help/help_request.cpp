// The help viewer's command line and the search for its file.

#include "help/help_request.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/shipped_files.h"

namespace help {

namespace {

namespace fs = std::filesystem;

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

bool is_regular(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path find_in(const fs::path& directory, const std::string& file_name)
{
    const fs::path exact = directory / file_name;
    if (is_regular(exact))
        return exact;
    std::error_code error;
    fs::directory_iterator entries(directory.empty() ? fs::path(".") : directory, error);
    if (error)
        return {};
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : entries) {
        const std::string candidate = entry.path().filename().string();
        if (same_ignoring_case(candidate, file_name) && is_regular(directory / candidate))
            matches.push_back(candidate);
    }
    if (matches.empty())
        return {};
    return directory / *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::optional<HelpRequest> parse_help_arguments(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 2 && arguments[1] == "contents" && !arguments[0].empty())
        return HelpRequest{arguments[0], HelpStart::Contents, 0};
    if (arguments.size() != 3 || arguments[1] != "context" || arguments[0].empty())
        return std::nullopt;
    const std::string& digits = arguments[2];
    unsigned long number = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || status != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return HelpRequest{arguments[0], HelpStart::Context, number};
}

fs::path find_help_file(const std::string& name, const fs::path& program_directory)
{
    const fs::path requested(name);
    const std::string file_name = requested.filename().string();
    if (file_name.empty() || file_name == "." || file_name == "..")
        return {};
    if (requested.has_parent_path())
        return find_in(requested.parent_path(), file_name);
    if (fs::path found = find_in(fs::path(), file_name); !found.empty())
        return found;
    for (const std::string& folder : platform::shipped_file_folders(program_directory.string()))
        if (fs::path found = find_in(folder, file_name); !found.empty())
            return found;
    return {};
}

}  // namespace help
