/*
 * Builds the command lines that can open a file, best choice first. For each MIME type it gathers
 * desktop file ids from the association lists, then from the caches, then from the entries' own
 * declarations; the order of gathering is the order of preference. Only then is an id resolved to
 * its entry, and it falls out if it is removed, hidden, in need of a terminal or without its
 * program. Nothing is started here, and an empty result means that no usable application was
 * found.
 */
#include "platform/desktop/default_application.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/key_file.h"
#include "platform/desktop/xdg_directories.h"

namespace platform::desktop {

namespace {

namespace fs = std::filesystem;

// The config directories, then the data directories' "applications", in
// the order the freedesktop rules for mimeapps.list give.
std::vector<fs::path> mimeapps_lists()
{
    // The order here ranks the results, so the user's own file stands before the system's in each
    // group.
    std::vector<fs::path> lists;
    lists.push_back(config_home() / "mimeapps.list");
    for (const fs::path& dir : config_directories())
        lists.push_back(dir / "mimeapps.list");
    lists.push_back(data_home() / "applications" / "mimeapps.list");
    for (const fs::path& dir : data_directories())
        lists.push_back(dir / "applications" / "mimeapps.list");
    return lists;
}

std::vector<fs::path> application_directories()
{
    // The user's directory comes first, so find_entry meets the user's entry before a system entry
    // of the same id.
    std::vector<fs::path> dirs;
    dirs.push_back(data_home() / "applications");
    for (const fs::path& dir : data_directories())
        dirs.push_back(dir / "applications");
    return dirs;
}

// The desktop entry file of a desktop file id ("a-b.desktop" may be a/b.desktop).
fs::path find_entry(const std::string& id)
{
    for (const fs::path& dir : application_directories()) {
        if (is_plain_file(dir / id))
            return dir / id;
        // Tries one dash at a time as a directory separator: a-b-c.desktop is looked for as
        // a/b-c.desktop, then as a-b/c.desktop.
        for (std::size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1)) {
            std::string candidate = id;
            candidate[dash] = '/';
            if (is_plain_file(dir / candidate))
                return dir / candidate;
        }
    }
    return {};
}

bool installed(const std::string& program)
{
    // A name with a slash is taken as a path and not looked up on PATH. It need only be a regular
    // file, while the PATH search also asks for the right to execute.
    if (program.find('/') != std::string::npos)
        return is_plain_file(program);
    return !find_on_path(program).empty();
}

// Without a cache (update-desktop-database never ran) the entries say it themselves.
void add_entries_declaring(const std::string& type, std::vector<std::string>& ids)
{
    for (const fs::path& dir : application_directories()) {
        std::error_code error;
        // A missing or unreadable directory sets error and ends only its own walk; the next
        // directory starts with a fresh error code.
        for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
            if (it->path().extension() != ".desktop" || !is_plain_file(it->path()))
                continue;
            for (const std::string& listed : list_values(it->path(), "Desktop Entry", "MimeType")) {
                if (listed != type)
                    continue;
                // The id is written as the lists write it, a/b.desktop as a-b.desktop, so that
                // repeats are recognised later.
                std::string id = it->path().lexically_relative(dir).string();
                std::replace(id.begin(), id.end(), '/', '-');
                ids.push_back(id);
            }
        }
    }
}

}  // namespace

std::vector<std::vector<std::string>> default_applications(const std::vector<std::string>& mime_types,
                                                           const std::string& file)
{
    std::vector<std::string> ids;
    std::set<std::string> removed;
    // The types form the outer loop, so whatever is found for the first type ranks before the
    // finds of the next.
    for (const std::string& type : mime_types) {
        for (const fs::path& list : mimeapps_lists()) {
            for (const std::string& id : list_values(list, "Removed Associations", type))
                removed.insert(id);
            for (const std::string& id : list_values(list, "Default Applications", type))
                ids.push_back(id);
            for (const std::string& id : list_values(list, "Added Associations", type))
                ids.push_back(id);
        }
        for (const fs::path& dir : application_directories())
            for (const std::string& id : list_values(dir / "mimeinfo.cache", "MIME Cache", type))
                ids.push_back(id);
        add_entries_declaring(type, ids);
    }
    std::vector<std::vector<std::string>> commands;
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        // The first mention decides the rank: a, b, a gives a, b. An id that fails a check below
        // is not tried again.
        if (removed.contains(id) || !seen.insert(id).second)
            continue;
        // Only the first match counts, so a user's entry marked Hidden also hides the system's
        // entry of that id.
        const fs::path entry = find_entry(id);
        if (entry.empty() || entry_key(entry, "Hidden") == "true" || entry_key(entry, "Terminal") == "true")
            continue;
        const std::string try_exec = unescape_value(entry_key(entry, "TryExec"));
        if (!try_exec.empty() && !installed(try_exec))
            continue;
        std::vector<std::string> command = expand_exec(entry_key(entry, "Exec"), file);
        // Checked apart from TryExec, which may be absent or name another program. The test for
        // empty must come first, as front() needs an element.
        if (command.empty() || !installed(command.front()))
            continue;
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace platform::desktop
