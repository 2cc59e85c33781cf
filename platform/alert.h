#pragma once
// A small modal question without caption, kept above every other window.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AlertIcon { None = 0, Exclamation = 1, Question = 2, Stop = 3, Information = 4 };

// Shows `text` (its lines separated by "|") beside the icon, with one push
// button per part of `buttons` (also separated by "|"); button
// `default_button` (1-based) has the focus. Returns the 1-based number of the
// button pressed. An icon value outside the named ones
// shows no icon; a default out of
// range means button 1; an empty `buttons` gives one "OK" button, so the box
// can always be answered. Escape answers the default button.
int ask_alert(AlertIcon icon, std::string_view text, int default_button, std::string_view buttons);

// What a box of these arguments shows; both backends build their box from it.
struct AlertParts {
    AlertIcon icon = AlertIcon::None;
    std::vector<std::string> lines;
    std::vector<std::string> buttons;
    int default_button = 1;
};

inline std::vector<std::string> split_alert_text(std::string_view text)
{
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t bar = text.find('|');
        parts.emplace_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

inline AlertParts alert_parts(AlertIcon icon, std::string_view text, int default_button,
                              std::string_view buttons)
{
    AlertParts parts;
    if (icon >= AlertIcon::Exclamation && icon <= AlertIcon::Information)
        parts.icon = icon;
    parts.lines = split_alert_text(text);
    // A box without a button could never be answered. Empty parts between
    // bars stay, so the numbers of the buttons after them stay as the caller counts.
    parts.buttons = buttons.empty() ? std::vector<std::string>{"OK"} : split_alert_text(buttons);
    const int count = static_cast<int>(parts.buttons.size());
    parts.default_button = default_button >= 1 && default_button <= count ? default_button : 1;
    return parts;
}

}  // namespace platform
