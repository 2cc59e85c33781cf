#pragma once
// Which display server the desktop backend talks to, decided before Qt
// starts: X11, through XWayland on a Wayland session, since the programs
// read and move the X pointer; the user's own QT_QPA_PLATFORM wins.

#include <string>

namespace platform::qt {

struct DisplayChoice {
    bool found = false;
    std::string platform;  // for QT_QPA_PLATFORM; empty: Qt's own choice
};

// From the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (null
// when unset).
DisplayChoice choose_display(const char* qt_platform, const char* x_display, const char* wayland_display);

// The one line said when there is no display at all.
std::string no_display_message(const std::string& program);

// Applies the choice to this process; without a display that can be
// reached it says so on standard error and ends the program with status 1.
void use_display_server(const std::string& program);

}  // namespace platform::qt
