/*
 * Holds orbelo-render's pictures against those of the interactive viewer and checks its messages,
 * exit statuses and scene dumps. For a comparison the headless screen is reset, a settings file is
 * written, and the viewer runs in this process on input queued beforehand; then the program draws
 * the same model at the same size, and pixels or metafile bytes must be equal. SVG pictures go
 * through rsvg-convert first and are compared with the PNG, one pixel of play allowed. The
 * headless screen is shared by the whole process, so the reset has to come before the input is
 * queued.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/batch/png_reader.h"
#include "tests/batch/render_program.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/dialog_kind.h"
#include "viewer/settings_file.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using batch_test::Picture;

const std::string fixtures = std::string(ORBELO_FIXTURES) + "/batch/";
// A model of five points with one saved view, which its FIND word "edge" selects and which puts
// the pointer at 70,200.
const std::string pyramid = fixtures + "pyramid.3DL";

struct ViewCase {
    const char* name;
    // The sum of the bits listed below: 1 | 2 | 8 is 11, an anaglyph on black with radii.
    std::int32_t flags;
};
// stereo 1, black background 2, red/blue 4, radii 8.
const ViewCase view_cases[] = {
    {"anaglyph on black, red/green, radii", 1 | 2 | 8},
    {"anaglyph on white, red/blue, search hits in black", 1 | 4},
    {"single image on black with radii", 2 | 8},
};

// The client area the headless screen gives the view window.
constexpr int view_width = 320;
constexpr int view_height = 240;

// Where the pyramid's saved view puts the pointer, in client pixels.
constexpr platform::Point saved_view_pointer{70, 200};

// One view of the model the settings name, started from the panel (with the
// saved view its FIND line selects, if any), the pointer resting at `pointer`;
// from the View menu its metafile goes to `metafile`.
Picture view_frame(const std::string& metafile, platform::Point pointer = saved_view_pointer)
{
    // The screen is larger than the wanted client area by what the window's frame and title take:
    // 322 x 261 leaves 320 x 240. The pixel comparison needs exactly the size that is later given
    // to the program.
    hl::set_screen_size({view_width + 2, view_height + 21});
    // Queues one frame with the given buttons held and the pointer at rest. The pointer turns the
    // model, so it must be the same in every frame.
    const auto frame = [&](platform::MouseButtons buttons) {
        hl::hold_mouse(window_id::view, pointer, buttons, 1);
    };
    // From here to the quit click the calls only queue input; nothing is drawn until run_viewer
    // takes it in this order.
    hl::click(window_id::panel, panel::orbelo);
    frame({});
    for (int mode = 0; mode < 5; ++mode) {  // the right button walks to the View menu's mode
        frame({false, true, false});
        // A frame without buttons ends each press. Otherwise the five presses would arrive as one
        // long one and the mode would not move on five times.
        frame({});
    }
    // The chooser's answer has to be waiting before the menu's metafile item asks for a file name,
    // as nobody can answer during the run.
    hl::answer_file_chooser(metafile);
    // In the View menu's mode the left button brings up the menu, whose metafile item is clicked
    // next.
    frame({true, false, false});
    hl::click(window_id::view_menu, menu::metafile);
    frame({});
    // Closing the view leads back to the panel, and quitting there lets run_viewer return. The
    // script must end the program itself.
    hl::close_box(window_id::view);
    hl::click(window_id::panel, panel::quit);
    Program program;
    run_viewer(program);
    Picture picture;
    const platform::RasterSurface* last = hl::last_frame();
    // When no frame was drawn, a Picture without pixels goes back, so the caller's comparison
    // fails and no null surface is read.
    if (last == nullptr)
        return picture;
    picture.width = last->width();
    picture.height = last->height();
    // Copies the pixels, so the picture does not depend on the surface any longer. The width is
    // widened before the multiplication, which is then done in std::size_t.
    picture.pixels.assign(last->pixels(),
                          last->pixels() + static_cast<std::size_t>(last->width()) * last->height());
    return picture;
}

TEST_F(Render, PicturesEqualTheViewsBitmapAndMetafile)
{
    for (const ViewCase& c : view_cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // Viewer and program read the same settings file, so background, glasses and radii cannot
        // differ between the two pictures.
        write_settings(c.flags, pyramid);
        const Picture view = view_frame(path("view.wmf"));
        ASSERT_EQ(view.width, view_width);
        ASSERT_EQ(view.height, view_height);
        // More than two colours means a background and at least two kinds of line. Without this,
        // two blank pictures would pass as equal.
        EXPECT_GT(std::set<std::uint32_t>(view.pixels.begin(), view.pixels.end()).size(), 2u)
            << "the frame shows lines";

        const std::string size = std::to_string(view_width) + "x" + std::to_string(view_height);
        for (const char* name : {"out.png", "out.bmp", "out.wmf"}) {
            // No pointer is given to the program: it has to take 70,200 from the saved view, which
            // is where view_frame rests the mouse by default.
            const Outcome run =
                render({"--settings", path("3d_ini.dat"), "--size", size, "-o", path(name), pyramid});
            EXPECT_EQ(run.status, 0) << run.err;
        }
        const Picture png = batch_test::read_png(read_bytes("out.png"));
        const Picture bmp = batch_test::read_bmp(read_bytes("out.bmp"));
        EXPECT_EQ(png.pixels, view.pixels) << "PNG";
        EXPECT_EQ(bmp.pixels, view.pixels) << "BMP";
        // The metafiles are compared byte for byte, so order and form of the drawing records
        // count, not just the look.
        EXPECT_EQ(read_bytes("out.wmf"), read_bytes("view.wmf")) << "WMF";
        // Two missing or empty files could compare equal above; this rules that out.
        EXPECT_FALSE(read_bytes("view.wmf").empty());
    }
}

// Before, a model without a saved view was drawn at the settings' angles
// (0 on a first run), which the view shows only with the pointer in the
// client area's top-right corner: upside down.
TEST_F(Render, WithoutASavedViewThePictureIsTheViewsWithThePointerAtTheCentre)
{
    const std::string text = read_bytes(pyramid);
    // Cutting at the first BEGINOBJECT drops the options before it, and with them the FIND line
    // and the saved view. If the word were missing, substr would throw and end the test.
    write_bytes("plain.3DL", text.substr(text.find("BEGINOBJECT")));
    // Only the three angles are set; the other fields keep the defaults that the first case uses
    // throughout.
    ViewState stored;
    stored.alpha_deg = 45;
    stored.beta_deg = 30;
    stored.gamma_deg = 90;
    struct Case {
        const char* name;
        ViewState view;
    };
    const Case cases[] = {
        {"first-run angles", ViewState{}},
        {"stored angles: beta turns, alpha and gamma follow the pointer", stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        write_settings(1 | 2 | 8, path("plain.3DL"), c.view);
        // The mouse rests at 160,120, the middle of the client area. The program below gets no
        // --pointer and must arrive at the same place by itself.
        const Picture view = view_frame(path("view.wmf"), {view_width / 2, view_height / 2});
        ASSERT_EQ(view.width, view_width);
        const std::string size = std::to_string(view_width) + "x" + std::to_string(view_height);
        const Outcome run = render(
            {"--settings", path("3d_ini.dat"), "--size", size, "-o", path("out.png"), path("plain.3DL")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(batch_test::read_png(read_bytes("out.png")).pixels, view.pixels);
        EXPECT_EQ(read_bytes("view.wmf").empty(), false);
    }
}

// --pointer X,Y: the picture the view shows with the pointer at client
// (X, Y), over the saved view of the FIND line, or over none.
TEST_F(Render, PointerTurnsTheModelAsTheViewDoes)
{
    const std::string text = read_bytes(pyramid);
    write_bytes("plain.3DL", text.substr(text.find("BEGINOBJECT")));
    struct Case {
        const char* name;
        std::string model;
        platform::Point pointer;
    };
    // The corner cases are the outermost positions inside the picture: 0,0 and 319,239. A pointer
    // at y = 240 is already outside a picture 240 high and is refused.
    const Case cases[] = {
        {"over a saved view", pyramid, {150, 40}},
        {"at the top left corner", pyramid, {0, 0}},
        {"at the bottom right corner", pyramid, {view_width - 1, view_height - 1}},
        {"without a saved view", path("plain.3DL"), {200, 90}},
    };
    const std::string size = std::to_string(view_width) + "x" + std::to_string(view_height);
    // Holds the preceding case's PNG. It starts empty, so the first case only has to give a file
    // with something in it.
    std::string previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        write_settings(1 | 2, c.model);
        const Picture view = view_frame(path("view.wmf"), c.pointer);
        // Writes the position as the option wants it, for example "150,40", from the same point
        // the mouse rests at.
        const std::string at = std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y);
        const Outcome run = render({"--settings", path("3d_ini.dat"), "--size", size, "--pointer", at, "-o",
                                    path("out.png"), c.model});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(batch_test::read_png(read_bytes("out.png")).pixels, view.pixels);
        // Guards against a pointer that both sides ignore: the pictures would still equal the
        // view's, but neighbouring cases would then look alike.
        EXPECT_TRUE(read_bytes("out.png") != previous) << "the pointer turns the model";
        previous = read_bytes("out.png");
    }
}

// Where one eye's image has a pixel: all of its colour's bits set on black
// (OR), none but its bits left on white (AND).
std::vector<bool> eye_mask(const Picture& picture, std::uint32_t colour, bool black)
{
    std::vector<bool> mask;
    // On black with the eyes 0x402000 and 0x004000, an overlap is 0x406000 and counts for both,
    // while a pixel of 0x004000 counts for the right eye alone. On white with 0x00C000 and
    // 0xC00000 an overlap is 0 and again counts for both; the white background, 0xFFFFFF, counts
    // for neither. White circles on black and black search hits on white belong to both eyes too.
    for (const std::uint32_t pixel : picture.pixels)
        mask.push_back(black ? (pixel & colour) == colour : (pixel | colour) == colour);
    return mask;
}

// Every pixel set in `a` has one set in `b` within one pixel of its place.
bool near_everywhere(const std::vector<bool>& a, const std::vector<bool>& b, int width, int height)
{
    // The masks are stored row by row, so the pixel at x, y is element y * width + x. Both masks
    // must have this width and height.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!a[static_cast<std::size_t>(y * width + x)])
                continue;
            // Looks through the 3 x 3 pixels around the place and stops at the first hit. A pixel
            // at 5,5 is matched by one at 6,4 but not by one at 7,5.
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The bounds are tested before the mask is read; at the picture's edge the
                    // neighbours outside would otherwise be read beyond a row or the whole mask.
                    found = u >= 0 && v >= 0 && u < width && v < height &&
                            b[static_cast<std::size_t>(v * width + u)];
                }
            if (!found)
                return false;
        }
    // This is also reached when `a` has no pixel set, and it says nothing about extra pixels in
    // `b`. Callers therefore ask in both directions, and a mask must be known not to be empty for
    // the answer to mean much.
    return true;
}

// The SVG, drawn by librsvg, shows the same colours as the PNG, and each
// eye's image at the same places: the eyes combine as OR (AND) does for the
// default pairs. Lines may fall a pixel apart where the two rasterisers
// round differently.
TEST_F(Render, SvgDrawnByAnotherProgramMatchesThePng)
{
    const std::string torus = std::string(ORBELO_DIST_SOURCE) + "/TORUS.3DL";
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string model;
        bool black;
        // These serve only to take the picture apart afterwards; the program gets the colours
        // through the options, so the two must agree.
        std::uint32_t left, right;  // the default pair, as pixels
    };
    // The last two cases name no glasses and expect the colours of the red/green cases, so they
    // also hold the program to that default.
    const Case cases[] = {
        {"black background, red/green",
         {"--background", "black", "--glasses", "red-green"},
         torus,
         true,
         0x402000,
         0x004000},
        {"black background, red/blue",
         {"--background", "black", "--glasses", "red-blue"},
         torus,
         true,
         0x402000,
         0x000040},
        {"white background, red/green",
         {"--background", "white", "--glasses", "red-green"},
         torus,
         false,
         0x00C000,
         0xC00000},
        {"white background, red/blue",
         {"--background", "white", "--glasses", "red-blue"},
         torus,
         false,
         0x00C0C0,
         0xC00000},
        {"radius circles and search hits on black",
         {"--background", "black"},
         pyramid,
         true,
         0x402000,
         0x004000},
        {"radius circles and search hits on white",
         {"--background", "white"},
         pyramid,
         false,
         0x00C000,
         0xC00000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"out.png", "out.svg"}) {
            std::vector<std::string> arguments = c.options;
            // The case's options come first and the model last; only the output name differs
            // between the two runs, and its ending picks the format.
            arguments.insert(arguments.end(), {"--size", "200x150", "-o", path(name), c.model});
            const Outcome run = render(arguments);
            ASSERT_EQ(run.status, 0) << run.err;
        }
        // The command goes through a shell, so both paths are quoted.
        const std::string command =
            "rsvg-convert " + quoted(path("out.svg")) + " -o " + quoted(path("svg.png"));
        ASSERT_EQ(std::system(command.c_str()), 0) << "rsvg-convert (Debian librsvg2-bin) is needed";
        const Picture png = batch_test::read_png(read_bytes("out.png"));
        const Picture svg = batch_test::read_png(read_bytes("svg.png"));
        ASSERT_EQ(svg.width, png.width);
        ASSERT_EQ(svg.height, png.height);
        // The whole sets must be equal, so a single blended colour from smoothed edges in the
        // SVG's drawing would fail here.
        EXPECT_EQ(std::set<std::uint32_t>(svg.pixels.begin(), svg.pixels.end()),
                  std::set<std::uint32_t>(png.pixels.begin(), png.pixels.end()))
            << "the same colours: background, two eyes, their overlap";
        for (const std::uint32_t eye : {c.left, c.right}) {
            SCOPED_TRACE(eye == c.left ? "left eye" : "right eye");
            const std::vector<bool> in_png = eye_mask(png, eye, c.black);
            const std::vector<bool> in_svg = eye_mask(svg, eye, c.black);
            // An empty mask would pass the next check without comparing anything.
            EXPECT_TRUE(std::find(in_png.begin(), in_png.end(), true) != in_png.end());
            // This direction finds lines the SVG lacks; the next one finds lines it has too many.
            EXPECT_TRUE(near_everywhere(in_png, in_svg, png.width, png.height));
            EXPECT_TRUE(near_everywhere(in_svg, in_png, png.width, png.height));
        }
    }
}

TEST_F(Render, BadInputsGiveTheirExitStatusAndMessage)
{
    write_bytes("not3dl.3DL", "Hello\r\nworld\r\n");
    // The text is 15 + 33000 + 9 = 33024 bytes, over the limit of 32760. It begins and ends as a
    // model should, so its length is what is wrong with it.
    write_bytes("long.3DL", "BEGINOBJECT,X\r\n" + std::string(33000, ' ') + "ENDOBJECT");
    write_bytes("locked.3DL", "BEGINOBJECT,X\r\nENDOBJECT");
    std::filesystem::permissions(path("locked.3DL"), std::filesystem::perms::none);
    // Permissions do not keep the superuser out; this file cannot be read by anyone.
    const std::string unreadable = ::geteuid() == 0 ? "/proc/self/mem" : path("locked.3DL");
    const std::string generated_too_large = std::string(ORBELO_FIXTURES) + "/models/too_large_generated.3DL";

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string message;  // a line of stderr
    };
    // Status 1 means a model failed, status 2 that the command line was refused. Many of the
    // latter cases name models never written here, such as x.3DL, so their messages also show that
    // the arguments are judged before a model is opened.
    const Case cases[] = {
        {"missing file",
         {"-o", "x.png", "absent.3DL"},
         1,
         "orbelo-render: absent.3DL: no such model file: No such file or directory\n"},
        {"unreadable file", {"-o", "x.png", unreadable}, 1, "could not be read. Loading aborted.\n"},
        {"not a 3DL file", {"-o", "x.png", "not3dl.3DL"}, 1, "not3dl.3DL: Error: No 3DL file.\n"},
        {"German message",
         {"--language", "de", "-o", "x.png", "not3dl.3DL"},
         1,
         "not3dl.3DL: Fehler: Keine 3DL-Datei.\n"},
        {"file too long", {"-o", "x.png", "long.3DL"}, 1, "is longer than 32760 bytes. Loading aborted.\n"},
        {"model too large",
         {"-o", "x.png", generated_too_large},
         1,
         "Error: The model is too large: more than 32767 points or lines. Loading aborted.\n"},
        {"unknown option",
         {"--frobnicate", "x.3DL"},
         2,
         "orbelo-render: unknown option --frobnicate (see --help)\n"},
        {"bad size",
         {"--size", "640x0", "-o", "x.png", "x.3DL"},
         2,
         "orbelo-render: bad size \"640x0\": give WIDTHxHEIGHT, each 1 to 16384 (see --help)\n"},
        {"size without x", {"--size", "640", "-o", "x.png", "x.3DL"}, 2, "bad size \"640\""},
        {"option without its value", {"-o"}, 2, "orbelo-render: option -o needs a value (see --help)\n"},
        {"unknown picture format", {"-o", "x.gif", "x.3DL"}, 2, "unknown picture format of \"x.gif\""},
        {"side-by-side as a metafile", {"--layout", "cross", "-o", "x.wmf", "x.3DL"}, 2, "not as .wmf"},
        {"unknown layout",
         {"--layout", "over-under", "-o", "x.png", "x.3DL"},
         2,
         "bad layout \"over-under\""},
        {"-o with two models", {"-o", "x.png", "a.3DL", "b.3DL"}, 2, "use --out-dir for several models"},
        // Before, the second picture silently replaced the first.
        {"two models of one name",
         {"--out-dir", "pictures", "a/x.3DL", "b/x.3DL"},
         2,
         "orbelo-render: \"a/x.3DL\" and \"b/x.3DL\" would both be drawn to \"pictures/x.png\" (see "
         "--help)\n"},
        {"no model", {"-o", "x.png"}, 2, "orbelo-render: no model given (see --help)\n"},
        {"a flag given a value", {"--mono=yes", "-o", "x.png", "x.3DL"}, 2, "option --mono takes no value"},
        {"a long option cut short", {"--out", "x.png", "x.3DL"}, 2, "orbelo-render: unknown option --out ("},
        {"pointer without a comma",
         {"--pointer", "5", "-o", "x.png", "x.3DL"},
         2,
         "bad pointer position \"5\""},
        {"pointer left of the picture",
         {"--pointer", "-1,3", "-o", "x.png", "x.3DL"},
         2,
         "bad pointer position"},
        {"pointer below the picture",
         {"--size", "320x240", "--pointer", "10,240", "-o", "x.png", "x.3DL"},
         2,
         "orbelo-render: the pointer 10,240 lies outside the 320x240 picture (see --help)\n"},
        {"settings file missing",
         {"--settings", "none.dat", "-o", "x.png", "x.3DL"},
         2,
         "cannot read the settings file \"none.dat\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = render(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // Only a part has to be found, so a case may give just the telling words. One that ends in
        // a line break also fixes how the line ends.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.status == 2) {
            // A refused command line gives a single line. Failed models are left out of this, as
            // the reader's message and the program's own line may both appear.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        }
        EXPECT_FALSE(std::filesystem::exists(path("x.png"))) << "no logo is drawn in place of a model";
    }
}

// --view applies saved views as a FIND word does, in place of the file's own
// FIND word; the house's FIND line opens its garden view.
TEST_F(Render, ViewKeywordSelectsASavedView)
{
    const std::string house = std::string(ORBELO_DIST_SOURCE) + "/HOUSE.3DL";
    // Before, a keyword that no view begins with drew the fitted view without a word.
    const std::string no_cellar =
        "orbelo-render: " + house + ": warning: no saved view begins with \"cellar\"; drawn without one\n";
    // `view` is put before the arguments all cases share; left empty, it leaves the choice to the
    // file's FIND line. `err` is the whole of stderr, so an empty one demands silence.
    struct Case {
        const char* name;
        std::vector<std::string> view;
        const char* picture;
        std::string err;
    };
    const Case cases[] = {
        {"the FIND line's view", {}, "find.png", ""},
        {"the same view by name", {"--view", "garden"}, "garden.png", ""},
        {"another view", {"--view", "street"}, "street.png", ""},
        {"a prefix of a keyword", {"--view", "str"}, "str.png", ""},
        {"a keyword no view has", {"--view", "cellar"}, "cellar.png", no_cellar},
        {"quietly", {"--quiet", "--view", "cellar"}, "quiet.png", ""},
        {"a keyword with the case changed",
         {"--view", "Garden"},
         "case.png",
         "orbelo-render: " + house + ": warning: no saved view begins with \"Garden\"; drawn without one\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.view;
        arguments.insert(arguments.end(), {"--size", "320x180", "-o", path(c.picture), house});
        const Outcome run = render(arguments);
        // A keyword that matches nothing is only worth a warning: the picture is still drawn and
        // the status stays 0.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, c.err);
    }
    // The pictures are compared after the loop because each check needs two cases' files.
    EXPECT_EQ(read_bytes("garden.png"), read_bytes("find.png"));
    // Without this difference the equalities around it would prove nothing, since every view might
    // look the same.
    EXPECT_NE(read_bytes("street.png"), read_bytes("find.png"));
    // "str" is only the start of "street" and must still open that view.
    EXPECT_EQ(read_bytes("str.png"), read_bytes("street.png"));
    // An unknown keyword must not fall back to the FIND line's view.
    EXPECT_NE(read_bytes("cellar.png"), read_bytes("find.png")) << "no saved view: the fitted view";
    // --quiet takes away the warning and leaves the picture as it was.
    EXPECT_EQ(read_bytes("quiet.png"), read_bytes("cellar.png"));
}

// --quiet drops the reader's messages, not the line that says a model failed.
TEST_F(Render, QuietKeepsOnlyTheFailures)
{
    write_bytes("not3dl.3DL", "Hello\r\n");
    const Outcome loud = render({"-o", "x.png", "not3dl.3DL"});
    const Outcome quiet = render({"--quiet", "-o", "x.png", "not3dl.3DL"});
    // The reader's message comes first, then the program's own line about the model. Both texts
    // are compared whole, so an extra line in either run would fail.
    EXPECT_EQ(loud.err,
              "not3dl.3DL: Error: No 3DL file.\norbelo-render: not3dl.3DL: not loaded, no picture written\n");
    EXPECT_EQ(quiet.err, "orbelo-render: not3dl.3DL: not loaded, no picture written\n");
    EXPECT_EQ(quiet.status, 1);
    // A model that loads leaves nothing to report, so a quiet run prints nothing at all on stderr.
    EXPECT_EQ(render({"--quiet", "-o", "p.png", pyramid}).err, "");
}

TEST_F(Render, AFailedModelLeavesTheOthersRendered)
{
    // The directory is made when missing (the README's example failed in a fresh folder).
    const Outcome run = render({"--out-dir", path("pictures/new"), "-j", "2", "absent.3DL", pyramid});
    // The missing model is named first and alone makes the status 1; the pyramid must get its
    // picture all the same.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(std::filesystem::exists(path("pictures/new/pyramid.png")));
    EXPECT_FALSE(std::filesystem::exists(path("pictures/new/absent.png")));
}

TEST_F(Render, DumpsTheSceneAsJson)
{
    const Outcome run = render({"--dump-scene", pyramid});
    ASSERT_EQ(run.status, 0) << run.err;
    // Vertices are point numbers counted from 1: [1,5] joins the apex to the fifth point, and
    // [2,3,4,5,2] returns to its first point to close the base. The parts are searched for one by
    // one, so what lies between them is not checked. The last part ends in the line break and so
    // fixes the end of the line as well.
    const std::string expected_parts[] = {
        "{\"model\":" + std::string("\"") + pyramid +
            "\",\"loaded\":true,\"point_count\":5,\"polyline_count\":5,"
            "\"object_count\":1,\"search_keyword\":\"edge\","
            "\"saved_views\":[\"edge view,5,300,-3,0,20,0,10,0,100,70,200\"],"
            "\"messages\":[],",
        "\"points\":[{\"label\":\"apex\",\"x\":0,\"y\":0,\"z\":-40,\"radius\":4},",
        "{\"label\":\"base\",\"x\":30,\"y\":-30,\"z\":20,\"radius\":0}",
        "\"polylines\":[{\"label\":\"PYRAMID/base\",\"vertices\":[2,3,4,5,2]},",
        "{\"label\":\"PYRAMID/ridge\",\"vertices\":[1,5]}]}\n",
    };
    for (const std::string& part : expected_parts)
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\nin\n" << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "one line per model";

    const Outcome failed = render({"--dump-scene", "--quiet", "absent.3DL"});
    // A model that fails still gets its JSON on stdout, even with --quiet, so a reader of the
    // output learns of it there too.
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("\"loaded\":false"), std::string::npos) << failed.out;
}

// A side-by-side pair: two eye images in the presentation colour, swapped
// between the two layouts, each half as wide as the picture.
TEST_F(Render, SideBySidePairsSwapTheEyes)
{
    for (const char* layout : {"parallel", "cross"}) {
        const Outcome run = render(
            {"--layout", layout, "--size", "160x120", "-o", path(std::string(layout) + ".png"), pyramid});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const Picture parallel = batch_test::read_png(read_bytes("parallel.png"));
    const Picture cross = batch_test::read_png(read_bytes("cross.png"));
    // --size gives the size of one eye's image: 160 x 120 makes a pair 320 wide and still 120
    // high.
    ASSERT_EQ(parallel.width, 320);
    ASSERT_EQ(parallel.height, 120);
    ASSERT_EQ(cross.width, 320);
    bool halves_differ = false;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            // Column 10 of one picture is held against column 170 of the other, and the next check
            // does the reverse. Together they cover both halves completely.
            EXPECT_EQ(parallel.at(x, y), cross.at(x + 160, y));
            EXPECT_EQ(parallel.at(x + 160, y), cross.at(x, y));
            // One differing pixel is enough. Two equal halves would pass the swap checks even if
            // both eyes saw the same image.
            halves_differ = halves_differ || parallel.at(x, y) != parallel.at(x + 160, y);
        }
    EXPECT_TRUE(halves_differ) << "the eyes see the model turned apart";
    // Black background, radii on: lines in the presentation colour, circles
    // white, the FIND word's hits in the search colour; no eye colour.
    const std::set<std::uint32_t> allowed{0x000000, 0xFFFF00, 0xFFFFFF, 0x800080, 0xFFFF80};
    const std::set<std::uint32_t> shown(parallel.pixels.begin(), parallel.pixels.end());
    // std::includes needs sorted ranges, which std::set provides. It accepts a picture that lacks
    // some of the allowed colours, so the line colour is asked for separately below.
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), shown.begin(), shown.end()));
    EXPECT_TRUE(shown.contains(0xFFFF00));

    // The same pair as an SVG, drawn by librsvg: the lines at the same places.
    const Outcome svg_run =
        render({"--layout", "parallel", "--size", "160x120", "-o", path("pair.svg"), pyramid});
    ASSERT_EQ(svg_run.status, 0) << svg_run.err;
    const std::string command =
        "rsvg-convert " + quoted(path("pair.svg")) + " -o " + quoted(path("pair.png"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Picture svg = batch_test::read_png(read_bytes("pair.png"));
    ASSERT_EQ(svg.width, 320);
    // The mask asks for the bits of 0xFFFF00, which white and 0xFFFF80 contain as well, so circles
    // and some search hits are compared along with the lines. 0x800080 lacks some of these bits
    // and stays out.
    const std::vector<bool> lines_png = eye_mask(parallel, 0xFFFF00, true);
    const std::vector<bool> lines_svg = eye_mask(svg, 0xFFFF00, true);
    // The masks span the whole pair, so the width is 320 and both eyes' images are compared in one
    // pass.
    EXPECT_TRUE(near_everywhere(lines_png, lines_svg, 320, 120));
    EXPECT_TRUE(near_everywhere(lines_svg, lines_png, 320, 120));
}

}  // namespace
}  // namespace viewer
