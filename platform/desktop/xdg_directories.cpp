/*
 * Reads the environment afresh on each call, caching nothing and not checking that a path exists.
 * The two home folders share one lookup with a default below the home directory; the two search
 * lists share a splitter that keeps the order of entries and drops relative ones.
 */
#include "platform/desktop/xdg_directories.h"

#include <cstdlib>
#include <string_view>

namespace platform::desktop {

namespace {

namespace fs = std::filesystem;

fs::path home_based(const char* variable, const char* below_home)
{
    const char* value = std::getenv(variable);
    // An empty value fails here too, its first character being the terminating zero.
    if (value && *value == '/')
        return fs::path(value);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / below_home;
}

// The absolute entries of a ":"-separated list.
std::vector<fs::path> absolute_entries(std::string_view list)
{
    std::vector<fs::path> paths;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view part = list.substr(0, colon);
        if (!part.empty() && part.front() == '/')
            paths.emplace_back(part);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return paths;
}

// The variable's list; its default when it names no absolute path.
std::vector<fs::path> path_list(const char* variable, std::string_view fallback)
{
    const char* value = std::getenv(variable);
    std::vector<fs::path> paths = absolute_entries(value ? value : "");
    // "data:/opt" gives just /opt, while "data:share" leaves nothing and so falls back to the
    // default list.
    return paths.empty() ? absolute_entries(fallback) : paths;
}

}  // namespace

fs::path data_home() { return home_based("XDG_DATA_HOME", ".local/share"); }
fs::path config_home() { return home_based("XDG_CONFIG_HOME", ".config"); }
std::vector<fs::path> data_directories() { return path_list("XDG_DATA_DIRS", "/usr/local/share:/usr/share"); }
std::vector<fs::path> config_directories() { return path_list("XDG_CONFIG_DIRS", "/etc/xdg"); }

}  // namespace platform::desktop
