// The display server chosen before Qt starts.

#include <gtest/gtest.h>

#include "platform/qt/display_server.h"

namespace platform::qt {
namespace {

// Checks how a Qt platform is picked from three given values, and the message for the case where
// no display can be used. The first test runs a table through choose_display: each row holds the
// user's platform, the X display and the Wayland display, with the expected flag and platform
// name. The second looks at the form of the text from no_display_message. The values are passed as
// arguments, so neither test sets the environment or starts Qt.
TEST(DisplayServer, XElsewhereOnlyWhatTheUserChose)
{
    struct Case {
        const char* name;
        const char* qt_platform;
        const char* x_display;
        const char* wayland_display;
        // Independent of the platform name: the user's "xcb" without a display gives false and
        // still hands back "xcb".
        bool found;
        const char* platform;
    };
    const Case cases[] = {
        {"X11", nullptr, ":0", nullptr, true, "xcb"},
        {"a Wayland session with XWayland: X11", nullptr, ":0", "wayland-0", true, "xcb"},
        {"Wayland without XWayland: Qt's choice", nullptr, nullptr, "wayland-0", true, ""},
        {"the user's platform wins", "wayland", ":0", "wayland-0", true, "wayland"},
        {"the user's offscreen needs no display", "offscreen", nullptr, nullptr, true, "offscreen"},
        {"nothing at all", nullptr, nullptr, nullptr, false, ""},
        {"empty values count as unset", "", "", "", false, ""},
        {"the user's X11 without DISPLAY", "xcb", nullptr, "wayland-0", false, "xcb"},
        {"the user's Wayland without WAYLAND_DISPLAY", "wayland", ":0", nullptr, false, "wayland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DisplayChoice choice = choose_display(c.qt_platform, c.x_display, c.wayland_display);
        EXPECT_EQ(choice.found, c.found);
        EXPECT_EQ(choice.platform, c.platform);
    }
}

TEST(DisplayServer, TheMessageIsOneLineNamingBothVariables)
{
    const std::string message = no_display_message("setup");
    EXPECT_EQ(message.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(message.rfind("setup: ", 0), 0u);
    EXPECT_NE(message.find("DISPLAY"), std::string::npos);
    EXPECT_NE(message.find("WAYLAND_DISPLAY"), std::string::npos);
}

}  // namespace
}  // namespace platform::qt
