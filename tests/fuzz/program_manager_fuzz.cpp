// Feeds arbitrary bytes to the program manager's stand-in the way setup does:
// the first line is the target folder, the rest the content of pm_ini.inf.
// The markers are applied for both languages and the commands run over menu
// folders inside the fuzz sandbox. Every file written must lie in its menu
// folder and be a well-formed key file; every desktop entry has exactly one
// Exec line, which the desktop can take apart into a program to run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/desktop/key_file.h"
#include "platform/desktop/program_manager_stand_in.h"
#include "setup/group_markers.h"
#include "tests/fuzz/fuzz_sandbox.h"

namespace {

namespace fs = std::filesystem;
using platform::desktop::MenuFolders;

const char* const target = "program manager";

// What setup installs into the target folder before the group is made.
const std::pair<const char*, const char*> shipped[] = {
    {"Orbelo", "#!/bin/sh\n"},
    {"slideshow", "#!/bin/sh\n"},
    {"orbelo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
    {"orbelo-3dl-mime.xml", "<mime-info><mime-type type=\"application/x-orbelo-3dl\">"
                            "<glob pattern=\"*.3DL\"/></mime-type></mime-info>"},
};

// mimeapps.list has MIME types for keys.
bool is_type_name(std::string_view key)
{
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == key.size())
        return false;
    for (const char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '+' || c == '.' || c == '_' || c == '/'))
            return false;
    return key.find('/', slash + 1) == std::string_view::npos;
}

bool is_key_name(std::string_view key)
{
    const std::size_t locale = key.find('[');
    const std::string_view name = key.substr(0, locale);
    if (name.empty())
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return locale == std::string_view::npos || (key.back() == ']' && key.size() > locale + 2);
}

// Headers and Key=value lines only, the first group [Desktop Entry], no
// control character but the line ends; returns the number of Exec lines.
enum class Keys { Entry, Types };

int check_key_file(const std::string& text, Keys keys = Keys::Entry)
{
    fuzz::require(!text.empty() && text.back() == '\n', target, "a key file ends with a line end");
    bool first_group = true;
    int exec_lines = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        for (const char c : line)
            fuzz::require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, target,
                          "a control character inside a key-file line");
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            fuzz::require(line.back() == ']', target, "a group header without its bracket");
            fuzz::require(!first_group || line == "[Desktop Entry]" || line == "[Default Applications]",
                          target, "the first group of a key file");
            first_group = false;
            continue;
        }
        fuzz::require(!first_group, target, "a key before the first group");
        const std::size_t equals = line.find('=');
        fuzz::require(equals != std::string_view::npos, target, "a line that is no key");
        const std::string key = platform::desktop::trimmed(line.substr(0, equals));
        fuzz::require(keys == Keys::Types ? is_type_name(key) : is_key_name(key), target, "a malformed key");
        if (line.starts_with("Exec=")) {
            ++exec_lines;
            const std::vector<std::string> command =
                platform::desktop::expand_exec(line.substr(5), "/some file.3DL");
            fuzz::require(!command.empty() && !command.front().empty(), target,
                          "an Exec line names no program");
        }
    }
    return exec_lines;
}

bool directly_in(const fs::path& file, const fs::path& folder, std::string_view extension)
{
    return file.parent_path() == folder && file.extension() == extension;
}

// Every file the stand-in wrote, where it may lie and what it holds.
void check_written(const fs::path& menu, const MenuFolders& folders)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(menu, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (it->is_directory(error))
            continue;
        fuzz::require(it->is_regular_file(error), target, "something other than a file was made");
        std::ifstream in(file, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        if (file.parent_path().parent_path() == folders.applications && file.extension() == ".desktop") {
            fuzz::require(check_key_file(text) == 1, target, "a desktop entry without exactly one Exec line");
        } else if (directly_in(file, folders.directories, ".directory")) {
            fuzz::require(check_key_file(text) == 0, target, "an Exec line outside a desktop entry");
        } else if (file == folders.config_home / "mimeapps.list") {
            check_key_file(text, Keys::Types);
        } else {
            const bool menu_file = directly_in(file, folders.menus, ".menu");
            const bool package = directly_in(file, folders.data_home / "mime" / "packages", ".xml");
            const fs::path theme = folders.data_home / "icons" / "hicolor";
            const bool icon = file.parent_path().filename() == "apps" &&
                              file.parent_path().parent_path().parent_path() == theme;
            fuzz::require(menu_file || package || icon, target, "a file outside the menu folders");
        }
    }
    fuzz::require(!error, target, "the menu folders cannot be read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    const std::string folder(input.substr(0, line_end));
    const std::string_view group_file = line_end == std::string_view::npos ? "" : input.substr(line_end + 1);

    const fs::path& root = fuzz::sandbox();
    static const bool prepared = [&] {
        // No helper program is found and nothing is started.
        fs::create_directories(root / "bin");
        ::setenv("PATH", (root / "bin").c_str(), 1);
        return true;
    }();
    (void)prepared;
    const fs::path menu = root / "menu";
    const fs::path installed = root / "t";
    std::error_code ignored;
    fs::remove_all(menu, ignored);
    fs::remove_all(installed, ignored);
    fs::create_directories(installed, ignored);
    fs::current_path(installed, ignored);
    // A relative folder that stays below the current directory holds the
    // installed programs, so that the items name files that exist.
    const fs::path folder_path(folder);
    bool stays_below = folder_path.is_relative();
    for (const fs::path& part : folder_path)
        stays_below = stays_below && part != "..";
    if (stays_below && fs::create_directories(installed / folder_path, ignored))
        for (const auto& [name, content] : shipped)
            fuzz::write_file(installed / folder_path / name, content);
    MenuFolders folders;
    folders.data_home = menu / "data";
    folders.config_home = menu / "config";
    folders.applications = folders.data_home / "applications";
    folders.directories = folders.data_home / "desktop-directories";
    folders.menus = folders.config_home / "menus" / "applications-merged";

    for (const setup::SetupLanguage language :
         {setup::SetupLanguage::English, setup::SetupLanguage::German}) {
        std::optional<platform::desktop::StandIn> stand_in = platform::desktop::open_stand_in(folders);
        fuzz::require(stand_in.has_value(), target, "the sandbox's menu folder cannot be made");
        const platform::CommandText commands = setup::apply_group_markers(group_file, folder + "/", language);
        for (const platform::CommandPiece& piece : commands)
            if (piece.is_data)
                fuzz::require(piece.text == folder + "/", target, "the folder changed on its way in");
        platform::desktop::run_commands(*stand_in, commands);
        check_written(menu, folders);
    }
    return 0;
}
