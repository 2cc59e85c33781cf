// Parsing of orbelo-render's command line. Every option takes its value as
// the next argument or after "=".

#include "batch/batch_options.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace batch {

namespace {

// The largest picture side: a bitmap of this size still fits the formats'
// 32-bit sizes, twice as wide for a side-by-side pair.
constexpr int largest_side = 16384;
constexpr int most_jobs = 256;

bool parse_int(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end;
}

bool parse_size(std::string_view text, int& width, int& height)
{
    const std::size_t x = text.find_first_of("xX");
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
    for (const auto& [name, choice] : choices)
        if (value == name) {
            target = choice;
            return true;
        }
    return false;
}

std::string bad_choice(const char* what, const std::string& value, const char* choices)
{
    return std::string("bad ") + what + " \"" + value + "\": give " + choices;
}

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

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

std::string picture_in_dir(const std::string& dir, const std::string& model)
{
    std::filesystem::path name = std::filesystem::path(model).filename();
    name.replace_extension(".png");
    return (std::filesystem::path(dir) / name).string();
}

ParsedOptions parse_options(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    BatchOptions& o = parsed.options;
    const auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    bool only_models = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (only_models || argument.empty() || argument[0] != '-' || argument == "-") {
            o.models.push_back(argument);
            continue;
        }
        if (argument == "--") {
            only_models = true;
            continue;
        }
        std::optional<std::string> inline_value;
        if (argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            if (equals != std::string::npos) {
                inline_value = argument.substr(equals + 1);
                argument.resize(equals);
            }
        }
        std::string value;
        const auto take_value = [&]() {
            if (inline_value) {
                value = *inline_value;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            value = arguments[++i];
            return true;
        };
        const auto flag = [&](bool& target) {
            if (inline_value)
                return false;
            target = true;
            return true;
        };

        if (argument == "--help" || argument == "-h") {
            if (!flag(o.help))
                return fail("option " + argument + " takes no value");
        } else if (argument == "--version") {
            if (!flag(o.version))
                return fail("option --version takes no value");
        } else if (argument == "--mono") {
            if (!flag(o.mono))
                return fail("option --mono takes no value");
        } else if (argument == "--dump-scene") {
            if (!flag(o.dump_scene))
                return fail("option --dump-scene takes no value");
        } else if (argument == "--quiet" || argument == "-q") {
            if (!flag(o.quiet))
                return fail("option " + argument + " takes no value");
        } else if (argument == "-o" || argument == "--output" || argument == "--out-dir" ||
                   argument == "--size" || argument == "--settings" || argument == "--view" ||
                   argument == "--glasses" || argument == "--background" || argument == "--layout" ||
                   argument == "--language" || argument == "-j" || argument == "--jobs") {
            if (!take_value())
                return fail("option " + argument + " needs a value");
            if (argument == "-o" || argument == "--output") {
                o.output_file = value;
            } else if (argument == "--out-dir") {
                o.output_dir = value;
            } else if (argument == "--size") {
                if (!parse_size(value, o.width, o.height))
                    return fail("bad size \"" + value + "\": give WIDTHxHEIGHT, each 1 to " +
                                std::to_string(largest_side));
            } else if (argument == "--settings") {
                o.settings_file = value;
            } else if (argument == "--view") {
                if (value.empty())
                    return fail("option --view needs a keyword");
                o.view_keyword = value;
            } else if (argument == "--glasses") {
                if (!pick(value, {{"red-green", Glasses::RedGreen}, {"red-blue", Glasses::RedBlue}},
                          o.glasses))
                    return fail(bad_choice("glasses", value, "red-green or red-blue"));
            } else if (argument == "--background") {
                if (!pick(value, {{"black", Background::Black}, {"white", Background::White}}, o.background))
                    return fail(bad_choice("background", value, "black or white"));
            } else if (argument == "--layout") {
                std::optional<Layout> layout;
                if (!pick(value,
                          {{"anaglyph", Layout::Anaglyph},
                           {"cross", Layout::Cross},
                           {"parallel", Layout::Parallel}},
                          layout))
                    return fail(bad_choice("layout", value, "anaglyph, cross or parallel"));
                o.layout = *layout;
            } else if (argument == "--language") {
                if (!pick(value, {{"en", false}, {"de", true}}, o.german))
                    return fail(bad_choice("language", value, "en or de"));
            } else {
                if (!parse_int(value, o.jobs) || o.jobs < 1 || o.jobs > most_jobs)
                    return fail("bad job count \"" + value + "\": give 1 to " + std::to_string(most_jobs));
            }
        } else if (argument.size() > 2 && argument[0] == '-' && argument[1] == 'j' &&
                   argument.find_first_not_of("0123456789", 2) == std::string::npos) {
            if (!parse_int(std::string_view(argument).substr(2), o.jobs) || o.jobs < 1 || o.jobs > most_jobs)
                return fail("bad job count \"" + argument.substr(2) + "\": give 1 to " +
                            std::to_string(most_jobs));
        } else {
            return fail("unknown option " + argument);
        }
    }
    if (o.help || o.version)
        return parsed;
    if (o.models.empty())
        return fail("no model given");
    if (!o.output_file.empty() && !o.output_dir.empty())
        return fail("give either -o or --out-dir, not both");
    if (!o.output_file.empty() && o.models.size() > 1)
        return fail("-o names one picture; use --out-dir for several models");
    if (o.output_file.empty() && o.output_dir.empty() && !o.dump_scene)
        return fail("no output: give -o FILE, --out-dir DIR or --dump-scene");
    if (!o.output_file.empty()) {
        const std::optional<PictureFormat> format = format_of(o.output_file);
        if (!format)
            return fail("unknown picture format of \"" + o.output_file + "\": use .png, .bmp, .wmf or .svg");
        // A metafile records one rendering at the view's own coordinates.
        if (o.layout != Layout::Anaglyph && *format == PictureFormat::Wmf)
            return fail("a side-by-side layout is written as .png, .bmp or .svg, not as .wmf");
    }
    return parsed;
}

std::string help_text()
{
    return R"(Usage: orbelo-render [options] MODEL...
Draws 3DL models as Orbelo's view draws them and writes one picture per model.

  -o FILE              the picture of the one model given; its extension picks the format:
                         .png, .bmp (the view's 24-bit bitmap), .wmf (the view's metafile), .svg
  --out-dir DIR        one PNG per model in DIR (made when missing), named after the model
  --size WxH           picture size in pixels (default 1920x1080); twice as wide for a pair
  --settings FILE      view parameters, colours, 3d-vision, glasses, background and radius
                         option from a 3d_ini.dat file (default: Orbelo's first-run settings
                         with 3d-vision on)
  --view KEYWORD       apply the model's saved views that begin with KEYWORD, as FIND does
                         (the pointer stands where the view was saved)
  --glasses red-green|red-blue
  --background black|white
  --mono               3d-vision off: one image in the presentation colour
  --layout anaglyph|cross|parallel
                       cross and parallel: a side-by-side pair, each eye drawn alone in the
                         presentation colour, the left eye's image on the right (cross) or on the
                         left (parallel); written as .png, .bmp or .svg
  --dump-scene         the loaded scene as JSON on stdout, one line per model
  --language en|de     language of the model reader's messages, which go to stderr
  -j N                 render N models at a time (default 1)
  --quiet              no progress line and no reader's messages
  --help, --version

The angles: without a saved view those of the settings; a saved view turns the model as the
pointer at its saved position would.

The SVG draws each eye image as a group and combines the two by an arithmetic composite: added
on a black background, by linear burn on a white one. It equals the raster picture (up to the
smoothing of lines by the program that shows it) when, in every colour channel, the two eye
colours share no bits, or on a white background together set all eight bits; this holds for
the four default colour pairs. With --mono the SVG equals the raster picture except where
search hits cross other lines.

Exit status: 0 when every model rendered, 1 when any model failed to load (no picture is
written for it; the others still render), 2 for a usage error.
)";
}

}  // namespace batch
