/*
 * Registers the MIME packages found beside a program for the user and writes default-application
 * lines for types that have none. register_file_types has declared_types pull the type names out
 * of each package and sorts them into all types and the program's own. offer_as_default takes such
 * a list and merges it into mimeapps.list, adding only lines that are missing. Both report
 * failures through the caller's Problems, and offer_as_default also reads its line count to learn
 * whether the list could be read.
 */
#include "platform/desktop/file_types.h"

#include <algorithm>

#include "platform/desktop/key_file.h"

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

// Far more than a package of a few types needs.
constexpr std::size_t max_package_bytes = 1 << 20;
constexpr std::size_t max_list_bytes = 1 << 20;

// "media/subtype" of the letters, digits and signs MIME allows: nothing that
// could end a key-file value or line.
bool is_type_name(std::string_view type)
{
    // Both halves must be non-empty and there is exactly one slash: "model/stl" passes, while
    // "/stl", "model/" and "a/b/c" do not.
    const std::size_t slash = type.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == type.size())
        return false;
    return std::all_of(type.begin(), type.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '/' || c == '+' || c == '-' || c == '.' ||
                                  c == '_';
                       }) &&
           type.find('/', slash + 1) == std::string_view::npos;
}

}  // namespace

// A text search for the exact opening, not an XML parse, so a tag counts only with type as its
// first attribute in double quotes. Names come back in document order, repeats included; one that
// fails is_type_name is skipped and the search goes on.
std::vector<std::string> declared_types(const std::string& package_xml)
{
    std::vector<std::string> types;
    constexpr std::string_view opening = "<mime-type type=\"";
    for (std::size_t at = package_xml.find(opening); at != std::string::npos;
         at = package_xml.find(opening, at + 1)) {
        const std::size_t begin = at + opening.size();
        const std::size_t end = package_xml.find('"', begin);
        if (end != std::string::npos &&
            is_type_name(std::string_view(package_xml).substr(begin, end - begin)))
            types.push_back(package_xml.substr(begin, end - begin));
    }
    return types;
}

RegisteredTypes register_file_types(Problems& problems, const MenuFolders& folders,
                                    const fs::path& program_directory)
{
    RegisteredTypes types;
    const fs::path packages = folders.data_home / "mime" / "packages";
    // In name order, so that the entry lists the program's own format first.
    std::vector<fs::path> packages_beside = directory_entries(problems, program_directory);
    std::sort(packages_beside.begin(), packages_beside.end());
    for (const fs::path& package : packages_beside) {
        if (!package.filename().string().ends_with("-mime.xml") || !is_plain_file(package))
            continue;
        const std::vector<std::string> declared =
            declared_types(read_small_file(problems, package, max_package_bytes));
        // A package counts only once its copy is in place. Without a valid type it is not copied,
        // and after a failed copy its types enter neither list.
        if (declared.empty() || !copy_regular_file(problems, package, packages / package.filename()))
            continue;
        types.all.insert(types.all.end(), declared.begin(), declared.end());
        // A name ending in "-imports-mime.xml" also ends in "-mime.xml", so it passes the filter
        // above and has to be told apart here.
        if (!package.filename().string().ends_with("-imports-mime.xml"))
            types.own.insert(types.own.end(), declared.begin(), declared.end());
    }
    if (!types.all.empty())
        run_quietly({"update-mime-database", (folders.data_home / "mime").string()});
    return types;
}

void offer_as_default(Problems& problems, const MenuFolders& folders, const std::vector<std::string>& types,
                      const std::string& desktop_id)
{
    const fs::path list = folders.config_home / "mimeapps.list";
    // Problems may already hold lines from earlier steps, so a growing count, not a non-empty
    // list, shows that this read failed.
    const std::size_t known_problems = problems.lines.size();
    const std::string text = read_small_file(problems, list, max_list_bytes);
    // A list that cannot be read is not replaced: the user's choices in it would go.
    if (problems.lines.size() != known_problems)
        return;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final newline find returns npos, which min turns into the text's length:
        // "a\nb" gives "a" and "b", then start is 4 and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string section = "[Default Applications]";
    auto header = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return trimmed(line) == section; });
    if (header == lines.end()) {
        lines.push_back(section);
        // push_back may move the lines, so the iterator is taken anew.
        header = lines.end() - 1;
    }
    auto section_end = std::find_if(header + 1, lines.end(), [](const std::string& line) {
        return !trimmed(line).empty() && trimmed(line).front() == '[';
    });
    // New lines go after the section's last line, before the blank ones.
    while (section_end - 1 != header && trimmed(*(section_end - 1)).empty())
        --section_end;
    // Collected apart, because inserting into lines here would invalidate header and section_end.
    std::vector<std::string> added;
    for (const std::string& type : types) {
        const bool chosen = std::any_of(header + 1, section_end, [&](const std::string& line) {
            const std::size_t equals = line.find('=');
            return equals != std::string::npos && trimmed(std::string_view(line).substr(0, equals)) == type;
        });
        if (!chosen)
            added.push_back(type + "=" + desktop_id);
    }
    // The file stays untouched when nothing is added; a section header appended above exists only
    // in memory.
    if (added.empty())
        return;
    lines.insert(section_end, added.begin(), added.end());
    std::string written;
    for (const std::string& line : lines)
        written += line + "\n";
    write_text_file(problems, list, written);
}

}  // namespace platform::desktop
