// The settings file "3d_ini.dat": 45 lines, one value each, in the current
// directory (or the configuration folder of an installed program).

#include <cstdint>
#include <string>
#include <vector>

#include "common/file_exists.h"
#include "common/format_number.h"
#include "common/message_table.h"
#include "common/parse_number.h"
#include "common/saturate.h"
#include "common/text_file.h"
#include "viewer/report.h"
#include "viewer/settings_file.h"

namespace viewer {

namespace {

constexpr int settings_lines = 45;
// A settings file is a few hundred bytes; anything near this is not one.
constexpr std::size_t settings_byte_limit = 1 << 20;
// The longest line of a settings file: a file name may be that long.
constexpr std::size_t longest_settings_line = 4096;

// The colours in file order: lines 12 to 44.
std::vector<Rgb*> colours_in_file_order(ColourSettings& c)
{
    return {&c.search_colour,
            &c.presentation_colour_black,
            &c.presentation_colour_white,
            &c.eye_colours_black_red_blue.left,
            &c.eye_colours_black_red_blue.right,
            &c.eye_colours_black_red_green.left,
            &c.eye_colours_black_red_green.right,
            &c.eye_colours_white_red_blue.left,
            &c.eye_colours_white_red_blue.right,
            &c.eye_colours_white_red_green.left,
            &c.eye_colours_white_red_green.right};
}

// The view parameters of lines 2 to 10, in the file's own order.
std::vector<double*> view_values_in_file_order(ViewState& v)
{
    return {&v.object_size,      &v.penetration_depth, &v.alpha_deg,     &v.beta_deg,      &v.gamma_deg,
            &v.shift_right_left, &v.distance,          &v.shift_up_down, &v.focal_distance};
}

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::uint8_t low_byte(const std::string& line)
{
    return static_cast<std::uint8_t>(common::truncate_to_integer(common::parse_number(line)) & 0xFF);
}

std::int32_t option_word(const std::string& line)
{
    return common::saturate_to_int32(common::truncate_to_integer(common::parse_number(line)));
}

void set_defaults(Model& program)
{
    ViewState defaults;
    const std::vector<double*> from = view_values_in_file_order(defaults);
    const std::vector<double*> to = view_values_in_file_order(program.view);
    for (std::size_t i = 0; i < from.size(); ++i)
        *to[i] = *from[i];
    program.search_keyword.clear();
    program.colours = ColourSettings{};
    program.current_file_name = "3DLOGO.3DL";
}

// Why the lines read are not a settings file; no reason when they are one.
struct NotSettings {
    const Text* reason = nullptr;
    std::string value;        // the reason's %1
    bool read_lines = false;  // the lines there are still settings
};

NotSettings why_not_settings(const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size() && i < settings_lines; ++i)
        if (lines[i].size() > longest_settings_line)
            return {&messages::settings_line_too_long, std::to_string(i + 1)};
    if (lines.empty() || !common::starts_with_number(lines[0]))
        return {&messages::settings_first_line_no_number, ""};
    if (lines.size() < settings_lines)
        return {lines.size() == 1 ? &messages::settings_one_line : &messages::settings_too_few_lines,
                std::to_string(lines.size()), true};
    return {};
}

// Reads the values of the lines there; a missing line, and a line without
// the number it should hold, keep the first-run value. The numbers of the
// lines without their number.
std::vector<int> read_settings_lines(Model& program, const std::vector<std::string>& lines)
{
    std::vector<int> damaged;
    const auto line = [&](int number) -> const std::string* {
        return number <= static_cast<int>(lines.size()) ? &lines[static_cast<std::size_t>(number - 1)]
                                                        : nullptr;
    };
    const auto number_line = [&](int number) -> const std::string* {
        const std::string* l = line(number);
        if (l != nullptr && !common::starts_with_number(*l)) {
            damaged.push_back(number);
            return nullptr;
        }
        return l;
    };
    if (const std::string* first = number_line(1))
        program.option_flags.value = option_word(*first);
    const std::vector<double*> view_values = view_values_in_file_order(program.view);
    for (int i = 0; i < 9; ++i)
        if (const std::string* l = number_line(2 + i))
            *view_values[static_cast<std::size_t>(i)] = common::parse_number(*l);
    if (const std::string* keyword = line(11))
        program.search_keyword = *keyword;
    const std::vector<Rgb*> colours = colours_in_file_order(program.colours);
    for (int i = 0; i < 11; ++i) {
        Rgb& c = *colours[static_cast<std::size_t>(i)];
        const int at = 12 + 3 * i;
        if (const std::string* l = number_line(at))
            c.red = low_byte(*l);
        if (const std::string* l = number_line(at + 1))
            c.green = low_byte(*l);
        if (const std::string* l = number_line(at + 2))
            c.blue = low_byte(*l);
    }
    if (const std::string* name = line(settings_lines))
        program.current_file_name = *name;
    return damaged;
}

}  // namespace

void load_settings(Model& program) { load_settings_file(program, program.settings_file); }

bool load_settings_file(Model& program, const std::string& path)
{
    set_defaults(program);
    if (!common::file_exists(path))
        return false;
    const common::TextReadResult file = common::read_text_file(path, settings_byte_limit);
    if (file.status != common::ReadStatus::Ok) {
        // Said once, at the start; the file itself stays as the user left it.
        if (!program.settings_file_unreadable) {
            program.settings_file_unreadable = true;
            const std::string reason = common::error_reason(file.error);
            report(program, messages::settings_unreadable, {reason});
        }
        return false;
    }
    program.settings_file_unreadable = false;
    const std::vector<std::string> lines = split_lines(file.text);
    const NotSettings not_settings = why_not_settings(lines);
    if (not_settings.reason) {
        // Some other file of that name, or a link to one: it is never
        // overwritten with the settings. A short file may be a settings file
        // cut off; its lines are still read.
        program.settings_file_unreadable = true;
        // The reason fills the message in each language.
        const MessageText& message = messages::not_a_settings_file;
        const Text& reason = *not_settings.reason;
        report(program,
               common::fill_places(message.text.english,
                                   {common::fill_places(reason.english, {not_settings.value})}),
               message.title.english,
               common::fill_places(message.text.german,
                                   {common::fill_places(reason.german, {not_settings.value})}),
               message.title.german);
        if (!not_settings.read_lines)
            return false;
    }
    const std::vector<int> damaged = read_settings_lines(program, lines);
    if (!damaged.empty() && !not_settings.reason) {
        std::string numbers;
        for (const int number : damaged)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
        report(program,
               damaged.size() == 1 ? messages::settings_line_damaged : messages::settings_lines_damaged,
               {numbers});
    }
    return true;
}

std::string settings_text(const Model& program)
{
    ViewState view = program.view;
    ColourSettings colours = program.colours;
    std::string text;
    const auto put = [&](const std::string& value) { text += value + "\r\n"; };
    put(common::format_integer(program.option_flags.value));
    for (double* value : view_values_in_file_order(view))
        put(common::format_number(*value));
    put(program.search_keyword);
    for (Rgb* c : colours_in_file_order(colours)) {
        put(common::format_integer(c->red));
        put(common::format_integer(c->green));
        put(common::format_integer(c->blue));
    }
    put(program.current_file_name);
    return text;
}

bool write_settings_file(const Model& program)
{
    if (program.settings_file_unreadable)
        return false;
    return common::write_text_file(program.settings_file, settings_text(program)).ok();
}

bool save_settings(Model& program)
{
    if (program.settings_file_unreadable)
        return false;  // the user was told at the start
    const common::WriteResult written =
        common::write_text_file(program.settings_file, settings_text(program));
    if (written.ok())
        return true;
    if (written.damaged())
        report(program, messages::settings_may_be_damaged, {written.reason(), written.kept_copy});
    else
        report(program, messages::settings_not_written, {written.reason()});
    return false;
}

}  // namespace viewer
