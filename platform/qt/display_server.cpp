// The display server: X11 (XWayland on Wayland) unless the user chose.

#include "platform/qt/display_server.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef ORBELO_QT_XCB
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

bool is_set(const char* value) { return value && *value; }

// The X server named by DISPLAY answers.
bool x_server_answers()
{
#ifdef ORBELO_QT_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return answers;
#else
    return true;
#endif
}

}  // namespace

DisplayChoice choose_display(const char* qt_platform, const char* x_display, const char* wayland_display)
{
    if (is_set(qt_platform)) {
        // The user's choice; only the two display servers need one named.
        const std::string_view chosen(qt_platform);
        if (chosen.starts_with("xcb"))
            return {is_set(x_display), chosen.data()};
        if (chosen.starts_with("wayland"))
            return {is_set(wayland_display), chosen.data()};
        return {true, chosen.data()};
    }
    if (is_set(x_display))
        return {true, "xcb"};
    // A Wayland session without XWayland: better Qt's Wayland than nothing.
    if (is_set(wayland_display))
        return {true, ""};
    return {false, ""};
}

std::string no_display_message(const std::string& program)
{
    return program +
           ": no graphical display found: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) names one that "
           "answers.";
}

void use_display_server(const std::string& program)
{
    DisplayChoice choice = choose_display(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                          std::getenv("WAYLAND_DISPLAY"));
    if (choice.found && choice.platform.starts_with("xcb") && !x_server_answers())
        choice.found = false;
    if (!choice.found) {
        std::fprintf(stderr, "%s\n", no_display_message(program).c_str());
        std::exit(1);
    }
    if (!choice.platform.empty())
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
}

}  // namespace platform::qt
