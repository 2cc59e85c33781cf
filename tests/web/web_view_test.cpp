// The web page's view, driven as the page drives it: loads, view starts, the
// pointer, the buttons at given times and the language.

#include "web/web_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/common/temp_dir.h"
#include "viewer/render/prepare_view.h"

namespace {

// Tests that drive the web view through its free functions and check the state left in a WebView
// object: title, distance, angles, messages and frame. Most start from loaded_view, which resets
// the settings, loads a sample and starts the view in that order; the two broken-file tests build
// their own file in a temporary directory and stop after loading. Time is passed in as plain
// numbers, so held buttons are tested without waiting. Calls on one view build on each other, so
// the order of steps within a test matters.
constexpr double pi = std::numbers::pi;
constexpr double left_interval = static_cast<double>(viewer::left_step_interval_microseconds);
constexpr double right_interval = static_cast<double>(viewer::right_repeat_delay_microseconds);

std::string sample(const char* name) { return std::string(ORBELO_SAMPLES) + "/" + name; }

// Passes the same canvas size to the load and the start, and no pointer, so the view opens as if
// the pointer stood at the canvas centre.
web::WebView loaded_view(const char* name, int width = 400, int height = 300)
{
    web::WebView view;
    web::reset_settings(view);
    web::load_model(view, sample(name), width, height);
    web::start_view(view, width, height, std::nullopt);
    return view;
}

// The buttons as pointer events report them (1 left, 2 right, 4 middle) at a time in microseconds.
struct Press {
    int buttons;
    double at;
};

struct ButtonCase {
    const char* name;
    std::vector<Press> presses;
    double distance_factor;  // of the fitted distance
    const char* title;       // nullptr: the title the view opened with
    bool menu = false;       // the view menu was asked for
};

TEST(WebView, ButtonsStepAndSelectAsTheViewDoes)
{
    const ButtonCase cases[] = {
        {"a click steps away and shows the distance",
         {{1, 0}, {0, 1000}},
         1.1,
         "Left mouse button: Go ahead/back [vy="},
        {"a held left button steps again after its interval",
         {{1, 0}, {1, left_interval - 1}, {1, left_interval}, {0, left_interval + 10}},
         1.1 * 1.1,
         "Left mouse button: Go ahead/back [vy="},
        {"a release reverses the mode's direction",
         {{1, 0}, {0, 10}, {1, 20}, {0, 30}},
         1.1 * 0.9,
         "Left mouse button: Go ahead/back [vy="},
        {"left and right together act on nothing", {{3, 0}, {0, 10}}, 1, nullptr},
        {"the middle button acts on nothing", {{4, 0}, {0, 10}}, 1, nullptr},
        {"the right button selects the next mode", {{2, 0}, {0, 10}}, 1, "Left mouse button: Left/Right"},
        {"a held right button selects again after its delay",
         {{2, 0}, {2, right_interval}, {0, right_interval + 10}},
         1,
         "Left mouse button: Up/Down"},
        {"a shift step leaves the title",
         {{2, 0}, {0, 10}, {1, 20}, {0, 30}},
         1,
         "Left mouse button: Left/Right"},
        {"the last mode's click asks for the menu and goes back to the first mode",
         {{2, 0}, {0, 1}, {2, 2}, {0, 3}, {2, 4}, {0, 5}, {2, 6}, {0, 7}, {2, 8}, {0, 9}, {1, 10}, {0, 11}},
         1,
         "Left mouse button: Go ahead/back",
         true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        web::WebView view = loaded_view("CUBES.3DL");
        const double fitted = view.model.view.distance;
        const std::string first_title = view.title;
        bool menu = false;
        for (const Press& press : c.presses) {
            // An entry that repeats the current buttons stands for time passing while they are
            // held, so it goes to the tick; a change goes to set_buttons. With {1, 0}, {1,
            // left_interval - 1}, {1, left_interval} the press steps at once, the first tick is
            // too early and the second steps again.
            if (press.buttons == view.buttons)
                web::button_tick(view, press.at);
            else
                web::set_buttons(view, press.buttons, press.at);
            // Gathered after each event, so a request still counts if a later event, such as the
            // release, clears it.
            menu = menu || view.view_menu_requested;
        }
        EXPECT_NEAR(view.model.view.distance, fitted * c.distance_factor, 1e-9 * fitted);
        // Other titles are compared by prefix only, which leaves the distance figure after "[vy="
        // open.
        if (c.title == nullptr)
            EXPECT_EQ(view.title, first_title);
        else
            EXPECT_EQ(view.title.substr(0, std::string(c.title).size()), c.title);
        // Only the last case expects the menu: five right clicks lead from the first mode to the
        // last, and the left click there acts.
        EXPECT_EQ(menu, c.menu);
    }
}

TEST(WebView, AHeldButtonSaysWhenItActsNext)
{
    web::WebView view = loaded_view("CUBES.3DL");
    // The result is the absolute time of the next action, not a delay: a press at 1000 is due
    // again at 1000 + left_interval.
    EXPECT_EQ(web::set_buttons(view, 1, 1000), 1000 + left_interval);
    EXPECT_EQ(web::button_tick(view, 1000 + left_interval), 1000 + 2 * left_interval);
    // A negative result means nothing is due, as no button is held any more.
    EXPECT_LT(web::set_buttons(view, 0, 1000 + 2 * left_interval), 0);
    EXPECT_EQ(web::set_buttons(view, 2, 5000), 5000 + right_interval);
}

TEST(WebView, TheLanguageChangesTheTitleItShows)
{
    web::WebView view = loaded_view("CUBES.3DL");
    web::set_german(view, true);
    EXPECT_EQ(view.title, "Maustasten-Funktionen: Links \"ausführen\", rechts \"wählen\".");
    // The press alone selects the mode; no release is needed before the title changes.
    web::set_buttons(view, 2, 0);
    EXPECT_EQ(view.title, "Linke Maustaste: Links/Rechts");
    // Switching back translates the current mode's title and does not return to the opening one.
    web::set_german(view, false);
    EXPECT_EQ(view.title, "Left mouse button: Left/Right");
}

TEST(WebView, ThePointerTurnsTheModelAsTheViewReadsIt)
{
    web::WebView view = loaded_view("CUBES.3DL", 640, 480);
    // Without a pointer over the canvas, the centre: both angles pi.
    EXPECT_DOUBLE_EQ(view.model.view.gamma_rad, pi);
    EXPECT_DOUBLE_EQ(view.model.view.alpha_rad, pi);
    web::follow_pointer(view, 640, 0);
    EXPECT_DOUBLE_EQ(view.model.view.gamma_rad, 0);
    EXPECT_DOUBLE_EQ(view.model.view.alpha_rad, 0);
    web::follow_pointer(view, 160, 120);
    // Gamma is measured from the right edge and alpha from the top, a full turn across the canvas:
    // x = 160 of 640 gives 2 pi * 480 / 640 = 1.5 pi, and y = 120 of 480 gives pi / 2.
    EXPECT_DOUBLE_EQ(view.model.view.gamma_rad, 2 * pi * 480 / 640);
    EXPECT_DOUBLE_EQ(view.model.view.alpha_rad, 2 * pi * 120 / 480);
    EXPECT_EQ(web::start_pointer(view), (viewer::ClientPoint{160, 120}));
}

TEST(WebView, ASavedViewPlacesThePointerOverAnyGiven)
{
    web::WebView view = loaded_view("HOUSE.3DL");  // its FIND line selects a saved view
    // Taken before the restart at the same canvas size, so the two placements can be compared.
    const viewer::ClientPoint placed = web::start_pointer(view);
    web::start_view(view, 400, 300, viewer::ClientPoint{10, 10});
    EXPECT_EQ(web::start_pointer(view), placed);
    // Once the keyword no longer selects the saved view, the same start call takes the given
    // point.
    web::set_search_keyword(view, "");
    web::start_view(view, 400, 300, viewer::ClientPoint{10, 10});
    EXPECT_EQ(web::start_pointer(view), (viewer::ClientPoint{10, 10}));
}

TEST(WebView, TheFrameIsTheRasterPictureInCanvasOrder)
{
    web::WebView view = loaded_view("TORUS.3DL", 400, 300);
    const std::vector<std::uint32_t>& rgba = web::render_rgba(view);
    ASSERT_EQ(rgba.size(), 400u * 300u);
    bool drawn = false;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const platform::Pixel p = view.frame.pixels()[i];
        // Read as bytes because the canvas wants red, green, blue, alpha in memory order, whatever
        // the machine's byte order. A frame pixel 0x102030 must give 10, 20, 30, FF.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&rgba[i]);
        EXPECT_EQ(bytes[0], (p >> 16) & 0xFF);
        EXPECT_EQ(bytes[1], (p >> 8) & 0xFF);
        EXPECT_EQ(bytes[2], p & 0xFF);
        EXPECT_EQ(bytes[3], 0xFF);
        // An entirely black frame would pass the byte checks, so at least one pixel must differ
        // from 0.
        drawn = drawn || p != 0;
    }
    EXPECT_TRUE(drawn);
}

using WebViewFiles = common_test::TempDir;

TEST_F(WebViewFiles, ABrokenFileShowsTheFirstTwentyMessagesAndTheCountOfTheRest)
{
    // Every polyline line: its counter too high, and two unknown points.
    std::string model = "BEGINOBJECT,broken\r\nBEGINLINE\r\n";
    // Three messages a line make 75 in all: 20 are kept, and one closing entry counts the other
    // 55, which gives the 21 entries expected below.
    for (int i = 0; i < 25; ++i)
        model += "L,40,1,2\r\n";
    write_bytes("broken.3DL", model + "ENDLINE\r\nENDOBJECT\r\n");
    web::WebView view;
    web::reset_settings(view);
    web::load_model(view, path("broken.3DL"), 400, 300);
    ASSERT_EQ(view.messages.size(), 21u);
    EXPECT_EQ(
        view.messages[0].english_text,
        "Line counter too high (>38) in object \"broken\" line 1 after BEGINLINE. Load sequence will be "
        "continued.");
    EXPECT_EQ(view.messages[20].english_text, "55 further messages about this file were not shown.");
    EXPECT_EQ(view.messages[20].german_text, "55 weitere Meldungen zu dieser Datei wurden nicht angezeigt.");
    EXPECT_EQ(view.model.scene.point_count, 53);  // the logo
}

TEST_F(WebViewFiles, AFileOverTheLimitIsRefusedWithTheReadersMessage)
{
    // 15 bytes of header and 40000 spaces make 40015, over the limit of 32760.
    write_bytes("big.3DL", "BEGINOBJECT,x\r\n" + std::string(40000, ' '));
    web::WebView view;
    web::reset_settings(view);
    web::load_model(view, path("big.3DL"), 400, 300);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].english_text.find("is longer than 32760 bytes"), std::string::npos);
    EXPECT_EQ(view.model.scene.point_count, 53);  // the logo
    // Showing the logo on request also clears the messages left by the failed load.
    web::show_logo(view, 400, 300);
    EXPECT_EQ(view.model.scene.polyline_count, 22);
    EXPECT_TRUE(view.messages.empty());
}

}  // namespace
