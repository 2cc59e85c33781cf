/*
 * Holds the program's English texts in two forms: constants for fixed wording and functions for
 * wording that needs a value. The option table in batch/batch_options.cpp takes one help constant
 * per row, and help_text sets help_head before and help_tail after the described options. The
 * checks there return the usage errors as bare text, to be completed by usage_line. Several
 * constants repeat limits and defaults that are set in code elsewhere, so the two have to be
 * changed together.
 */
#pragma once
// Every text orbelo-render shows the user: its --help, its usage errors and
// its reports on stderr. The model reader's own messages come from the viewer
// in the language of --language; these are English only, as the program's
// options are.

#include <cstddef>
#include <string>
#include <string_view>

namespace batch::msg {

// Stands in front of usage errors, progress and most model reports. The usage line in help_head
// spells the name out again and does not follow a change here.
inline constexpr std::string_view program = "orbelo-render";

// --help: the head, one line per option (declared with the option), the tail.
inline constexpr std::string_view help_head =
    "Usage: orbelo-render [options] MODEL...\n"
    "Draws 3DL models as Orbelo's view draws them and writes one picture per model.\n"
    "\n";
// A longer option text breaks its lines with \n but does not end in one, unlike help_head and
// help_tail. The extensions listed are those format_of knows, and unknown_format lists them too.
inline constexpr std::string_view help_output =
    "the picture of the one model given; its extension picks the format:\n"
    ".png, .bmp (the view's 24-bit bitmap), .wmf (the view's metafile), .svg";
// The name comes from picture_in_dir, which drops the model's directory and swaps its extension:
// parts/cube.3dl becomes DIR/cube.png.
inline constexpr std::string_view help_out_dir =
    "one PNG per model in DIR (made when missing), named after the model";
// The default repeats the initial width and height of BatchOptions. The size is that of one eye's
// image, so 1920x1080 gives a pair 3840 pixels wide.
inline constexpr std::string_view help_size =
    "picture size in pixels (default 1920x1080); twice as wide for a pair";
inline constexpr std::string_view help_settings =
    "view parameters, colours, 3d-vision, glasses, background and radius\n"
    "option from a 3d_ini.dat file (default: Orbelo's first-run settings\n"
    "with 3d-vision on)";
inline constexpr std::string_view help_view =
    "apply the model's saved views that begin with KEYWORD, as FIND does\n"
    "(the pointer stands where the view was saved); a warning when none does";
// Both coordinates count from 0, so a width of 1920 admits X from 0 to 1919; check_together
// enforces this for pictures.
inline constexpr std::string_view help_pointer =
    "the view with the pointer at X,Y of the picture's client area (0,0 at\n"
    "its top left, X below the width, Y below the height), as the view reads\n"
    "it: its height turns alpha and its horizontal position gamma; it stands\n"
    "there also after a saved view";
inline constexpr std::string_view help_glasses = "the glasses' colours";
inline constexpr std::string_view help_background = "the background";
inline constexpr std::string_view help_mono = "3d-vision off: one image in the presentation colour";
// The missing .wmf is a rule that check_together keeps, with pair_not_as_metafile as its error.
inline constexpr std::string_view help_layout =
    "cross and parallel: a side-by-side pair, each eye drawn alone in the\n"
    "presentation colour, the left eye's image on the right (cross) or on the\n"
    "left (parallel); written as .png, .bmp or .svg";
inline constexpr std::string_view help_dump_scene =
    "the loaded scene as JSON on stdout, one line per model; bytes of a path\n"
    "or text that are not UTF-8 are replaced by U+FFFD";
// With -o the path has to end in .3DL in any case of letters, or convert_not_3dl is reported.
inline constexpr std::string_view help_convert =
    "write each model as a 3DL file (-o OUT.3DL, or NAME.3DL under --out-dir)\n"
    "instead of a picture; a model whose file would pass 32760 bytes is refused";
inline constexpr std::string_view help_edges =
    "the edges of a mesh: feature (the default) keeps the boundary and the creases,\n"
    "all keeps every edge";
// Both ends of the range are accepted by the option's reading, and bad_crease repeats them.
inline constexpr std::string_view help_crease =
    "the crease angle of feature edges: faces meeting at more than DEG degrees\n"
    "(0 to 180, default 30)";
inline constexpr std::string_view help_simplify =
    "a mesh or molecule too large for the scene loads simplified (a larger crease\n"
    "angle; without hydrogen, or only the backbone) instead of failing";
// Without the option the language flag of the settings stays in force.
inline constexpr std::string_view help_language =
    "language of the model reader's messages, which go to stderr";
// Both numbers are written out by hand: 1 is the initial value of BatchOptions::jobs and 256 is
// most_jobs. The usage error gets its limit as an argument instead.
inline constexpr std::string_view help_jobs = "render N models at a time (default 1, at most 256)";
inline constexpr std::string_view help_quiet = "no progress line, no warnings and no reader's messages";
// Opens with an empty line to set it off from the option list and brings its own final newline. On
// the rule about shared bits: channel values without a common bit add up without a carry, so 240
// and 15 give 255, the same as their bitwise OR.
inline constexpr std::string_view help_tail =
    "\n"
    "The angles: as the view shows the model with the pointer at its saved position when a saved\n"
    "view applies, else at the centre of the client area (alpha and gamma pi: positive x to the\n"
    "right, positive z upwards); --pointer puts the pointer elsewhere.\n"
    "\n"
    "The SVG draws each eye image as a group and combines the two by an arithmetic composite: added\n"
    "on a black background, by linear burn on a white one. It equals the raster picture (up to the\n"
    "smoothing of lines by the program that shows it) when, in every colour channel, the two eye\n"
    "colours share no bits, or on a white background together set all eight bits; this holds for\n"
    "the four default colour pairs. With --mono the SVG equals the raster picture except where\n"
    "search hits cross other lines.\n"
    "\n"
    "Exit status: 0 when every model rendered, 1 when any model failed to load or its picture could\n"
    "not be written (the others still render), 2 for a usage error.\n";

// Usage errors, each one line after "orbelo-render: ".
inline constexpr std::string_view convert_needs_output = "--convert needs -o FILE.3DL or --out-dir DIR";
// Takes the output path as the user gave it, since the text quotes it back.
std::string convert_not_3dl(std::string_view path);
std::string bad_crease(std::string_view value);
// The second argument has to be the bound that the size was checked against, as the text names it
// as the limit.
std::string bad_size(std::string_view value, int largest_side);
inline constexpr std::string_view view_needs_keyword = "option --view needs a keyword";
// "what" names the kind of value and "choices" is the wording that follows "give", such as "black
// or white". The choices are not derived from the table, so a new choice has to be added to both.
std::string bad_choice(std::string_view what, std::string_view value, std::string_view choices);
std::string bad_job_count(std::string_view value, int most_jobs);
std::string bad_pointer(std::string_view value);
// Takes the size of one eye's image, not the doubled width of a pair, because the pointer is
// checked against that.
std::string pointer_outside(int x, int y, int width, int height);
inline constexpr std::string_view no_model = "no model given";
inline constexpr std::string_view output_twice = "give either -o or --out-dir, not both";
inline constexpr std::string_view one_picture_only = "-o names one picture; use --out-dir for several models";
// --dump-scene alone counts as an output, but not together with --convert, which has
// convert_needs_output for that case.
inline constexpr std::string_view no_output = "no output: give -o FILE, --out-dir DIR or --dump-scene";
std::string unknown_format(std::string_view path);
inline constexpr std::string_view pair_not_as_metafile =
    "a side-by-side layout is written as .png, .bmp or .svg, not as .wmf";
std::string settings_unreadable(std::string_view path, std::string_view reason);
std::string directory_not_made(std::string_view directory, std::string_view reason);
// Two models can meet in one picture under --out-dir, since a/cube.3dl and b/cube.3dl both become
// cube.png there.
std::string same_picture(std::string_view first_model, std::string_view second_model,
                         std::string_view picture);
// The whole line of a usage error.
std::string usage_line(std::string_view error);

// Reports of one model, each the whole line.
std::string no_such_model(std::string_view model, std::string_view reason);
// Pass true when the reader's messages have already given the reason; the text then adds that no
// picture was written.
std::string not_loaded(std::string_view model, bool reader_said_why);
std::string not_written(std::string_view model, std::string_view picture, std::string_view reason);
// A warning and not a failure: the text says that the picture is drawn all the same.
std::string no_saved_view(std::string_view model, std::string_view keyword);
// The message is expected to bring its own title, as load_for_view stores it in the form "title:
// text".
std::string reader_message(std::string_view model, std::string_view message);
std::string progress(std::size_t finished, std::size_t models);

// The reason of a picture that could not even be made, before any file.
inline constexpr std::string_view picture_not_made = "the picture does not fit in memory or in its format";

}  // namespace batch::msg
