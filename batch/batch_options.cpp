// orbelo-render's command line, declared as one table of options; adding an
// option is one row and, where it takes a value, its reading.

#include "batch/batch_options.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "batch/batch_messages.h"
#include "common/command_line.h"

namespace batch {

namespace {

// The largest picture side: a bitmap of this size still fits the formats'
// 32-bit sizes, twice as wide for a side-by-side pair.
constexpr int largest_side = 16384;
// Bounds --jobs and goes into its error text; help_jobs states the same number by hand.
constexpr int most_jobs = 256;

// Reads a whole text as a decimal int. from_chars takes a minus sign but no plus sign or leading
// space, and reports a number too large for int as an error. On false the value may already have
// been overwritten, as with 12a, so use it only after true.
bool parse_int(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Reaching the end matters as much as the missing error: 12a reads as 12 without an error but
    // stops at the a.
    return error == std::errc{} && at == end;
}

// Splits at the first x: 1920x1080 has it at index 4, giving 1920 and 1080. A second x, as in
// 800x600x2, leaves 600x2 for the height, which parse_int refuses. A false result can leave the
// width already changed.
bool parse_size(std::string_view text, int& width, int& height)
{
    const std::size_t x = text.find_first_of("xX");
    // Without this test npos + 1 would wrap to 0 and a plain 800 would be read as both width and
    // height.
    if (x == std::string_view::npos)
        return false;
    return parse_int(text.substr(0, x), width) && parse_int(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= largest_side && height <= largest_side;
}

// The value among the named choices; false when it is none of them.
template <class T>
bool pick(const std::string& value, std::initializer_list<std::pair<std::string_view, T>> choices,
          std::optional<T>& target)
{
    // The comparison is exact, so Red-Blue does not match red-blue. The target keeps its old value
    // when nothing matches.
    for (const auto& [name, choice] : choices)
        if (value == name) {
            target = choice;
            return true;
        }
    return false;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// byte above 127 has where char is signed.
std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Only the part from the last dot counts, so a.b.PNG is a PNG. A path without an extension gives
// nothing, and so does a file named just .png, since a leading dot does not start an extension.
std::optional<PictureFormat> format_of(const std::string& path)
{
    const std::string extension = lower(std::filesystem::path(path).extension().string());
    if (extension == ".png")
        return PictureFormat::Png;
    if (extension == ".bmp")
        return PictureFormat::Bmp;
    if (extension == ".wmf")
        return PictureFormat::Wmf;
    if (extension == ".svg")
        return PictureFormat::Svg;
    return std::nullopt;
}

bool is_3dl_path(const std::string& path)
{
    return lower(std::filesystem::path(path).extension().string()) == ".3dl";
}

std::string picture_in_dir(const std::string& dir, const std::string& model, bool convert)
{
    std::filesystem::path name = std::filesystem::path(model).filename();
    name.replace_extension(convert ? ".3DL" : ".png");
    return (std::filesystem::path(dir) / name).string();
}

namespace {

// Reads into a local position, so the option stays unset unless the whole text is good. The upper
// bounds wait for check_together, because a --size may still follow on the command line.
std::string parse_pointer(std::string_view text, std::optional<PointerPosition>& pointer)
{
    const std::size_t comma = text.find(',');
    PointerPosition at;
    if (comma == std::string_view::npos || !parse_int(text.substr(0, comma), at.x) ||
        !parse_int(text.substr(comma + 1), at.y) || at.x < 0 || at.y < 0)
        return msg::bad_pointer(text);
    pointer = at;
    return {};
}

// The options in the order --help lists them. Each reads its value into `o`
// and returns the usage error, or nothing.
std::vector<common::CommandOption> declare_options(BatchOptions& o)
{
    using Take = std::function<std::string(const std::string&)>;
    // The returned action holds a reference to the target, not a copy, so the BatchOptions given
    // to declare_options must outlive the table and stay where it is.
    const auto set = [](std::string& target) -> Take {
        return [&target](const std::string& value) {
            target = value;
            return std::string();
        };
    };
    // Ignores the value it is handed; it takes one only to share the signature of the other
    // actions.
    const auto flag = [](bool& target) -> Take {
        return [&target](const std::string&) {
            target = true;
            return std::string();
        };
    };
    // A row holds the long name, the short letter or 0, the value's name or an empty text for a
    // plain switch, the help text and the action.
    std::vector<common::CommandOption> options = {
        {"output", 'o', "FILE", msg::help_output, set(o.output_file)},
        {"out-dir", 0, "DIR", msg::help_out_dir, set(o.output_dir)},
        {"size", 0, "WxH", msg::help_size,
         [&o](const std::string& value) {
             return parse_size(value, o.width, o.height) ? std::string() : msg::bad_size(value, largest_side);
         }},
        {"settings", 0, "FILE", msg::help_settings, set(o.settings_file)},
        {"view", 0, "KEYWORD", msg::help_view,
         [&o](const std::string& value) {
             // Refusing the empty keyword here means that a view_keyword that is set is never
             // empty.
             if (value.empty())
                 return std::string(msg::view_needs_keyword);
             o.view_keyword = value;
             return std::string();
         }},
        {"pointer", 0, "X,Y", msg::help_pointer,
         [&o](const std::string& value) { return parse_pointer(value, o.pointer); }},
        {"glasses", 0, "red-green|red-blue", msg::help_glasses,
         [&o](const std::string& value) {
             return pick(value, {{"red-green", Glasses::RedGreen}, {"red-blue", Glasses::RedBlue}}, o.glasses)
                        ? std::string()
                        : msg::bad_choice("glasses", value, "red-green or red-blue");
         }},
        {"background", 0, "black|white", msg::help_background,
         [&o](const std::string& value) {
             return pick(value, {{"black", Background::Black}, {"white", Background::White}}, o.background)
                        ? std::string()
                        : msg::bad_choice("background", value, "black or white");
         }},
        {"mono", 0, "", msg::help_mono, flag(o.mono)},
        {"layout", 0, "anaglyph|cross|parallel", msg::help_layout,
         [&o](const std::string& value) {
             // pick writes to an optional, while the layout is a plain field with a default, so
             // the choice passes through a local and the default survives a bad value.
             std::optional<Layout> layout;
             if (!pick(value,
                       {{"anaglyph", Layout::Anaglyph},
                        {"cross", Layout::Cross},
                        {"parallel", Layout::Parallel}},
                       layout))
                 return msg::bad_choice("layout", value, "anaglyph, cross or parallel");
             o.layout = *layout;
             return std::string();
         }},
        {"dump-scene", 0, "", msg::help_dump_scene, flag(o.dump_scene)},
        {"convert", 0, "", msg::help_convert, flag(o.convert)},
        {"edges", 0, "feature|all", msg::help_edges,
         [&o](const std::string& value) {
             std::optional<importer::EdgeChoice> edges;
             if (!pick(value,
                       {{"feature", importer::EdgeChoice::feature}, {"all", importer::EdgeChoice::all}},
                       edges))
                 return msg::bad_choice("edges", value, "feature or all");
             o.import.edges = *edges;
             return std::string();
         }},
        {"crease", 0, "DEG", msg::help_crease,
         [&o](const std::string& value) {
             double degrees = 0;
             const char* end = value.data() + value.size();
             const auto [at, error] = std::from_chars(value.data(), end, degrees);
             // The range is written as a negated "inside" test so that it also refuses nan:
             // from_chars reads that word, and both comparisons with it are false.
             if (value.empty() || error != std::errc{} || at != end || !(degrees >= 0 && degrees <= 180))
                 return msg::bad_crease(value);
             o.import.crease_degrees = degrees;
             return std::string();
         }},
        {"simplify", 0, "", msg::help_simplify,
         [&o](const std::string&) {
             o.import.simplify = true;
             return std::string();
         }},
        {"language", 0, "en|de", msg::help_language,
         [&o](const std::string& value) {
             // Left unset, the option lets the settings' language stand, which is why a plain bool
             // would not do.
             return pick(value, {{"en", false}, {"de", true}}, o.german)
                        ? std::string()
                        : msg::bad_choice("language", value, "en or de");
         }},
        {"jobs", 'j', "N", msg::help_jobs,
         [&o](const std::string& value) {
             // The number is stored before its range is tested, so 300 does reach o.jobs; the
             // returned error is what marks it as unusable.
             return parse_int(value, o.jobs) && o.jobs >= 1 && o.jobs <= most_jobs
                        ? std::string()
                        : msg::bad_job_count(value, most_jobs);
         }},
        {"quiet", 'q', "", msg::help_quiet, flag(o.quiet)},
    };
    for (common::CommandOption& standard : common::help_and_version(o.help, o.version))
        options.push_back(std::move(standard));
    return options;
}

// What the options ask for together.
std::string check_together(const BatchOptions& o)
{
    // The first rule broken is the one reported, so the order of these tests decides which message
    // the user sees.
    if (o.models.empty())
        return std::string(msg::no_model);
    if (!o.output_file.empty() && !o.output_dir.empty())
        return std::string(msg::output_twice);
    if (!o.output_file.empty() && o.models.size() > 1)
        return std::string(msg::one_picture_only);
    if (o.output_file.empty() && o.output_dir.empty() && !o.dump_scene)
        return std::string(msg::no_output);
    // Conversion returns from this block, so the picture format, the layout and the pointer
    // position are not checked for it.
    if (o.convert) {
        // --dump-scene satisfied the output test above without any path, but a conversion needs
        // somewhere to write.
        if (o.dump_scene && o.output_file.empty() && o.output_dir.empty())
            return std::string(msg::convert_needs_output);
        if (!o.output_file.empty() && !is_3dl_path(o.output_file))
            return msg::convert_not_3dl(o.output_file);
        return {};
    }
    if (!o.output_file.empty()) {
        const std::optional<PictureFormat> format = format_of(o.output_file);
        if (!format)
            return msg::unknown_format(o.output_file);
        // A metafile records one rendering at the view's own coordinates.
        if (o.layout != Layout::Anaglyph && *format == PictureFormat::Wmf)
            return std::string(msg::pair_not_as_metafile);
    }
    // Positions count from 0, so at 1920x1080 the last one allowed is 1919,1079. Testing here,
    // after all options are read, makes the order of --pointer and --size irrelevant.
    if (o.pointer && (o.pointer->x >= o.width || o.pointer->y >= o.height))
        return msg::pointer_outside(o.pointer->x, o.pointer->y, o.width, o.height);
    return {};
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    // The table's actions write straight into parsed.options, so that object has to exist before
    // the table is declared.
    const common::CommandLine line = common::parse_command_line(declare_options(parsed.options), arguments);
    parsed.options.models = line.operands;
    // An error of the command line itself goes first. --help and --version skip the joint check,
    // as they would otherwise fail for want of a model.
    if (!line.ok())
        parsed.error = common::usage_error_text(line);
    else if (!parsed.options.help && !parsed.options.version)
        parsed.error = check_together(parsed.options);
    return parsed;
}

std::string help_text()
{
    // Gives the table's actions something to refer to; its values are not read.
    BatchOptions unused;
    return std::string(msg::help_head) + common::describe_options(declare_options(unused)) +
           std::string(msg::help_tail);
}

}  // namespace batch
