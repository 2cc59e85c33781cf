#include "viewer/navigation_state.h"

namespace viewer {

std::array<std::string, 6> build_mode_hints(bool german)
{
    static constexpr const char* german_texts[6] = {"Entfernen/Nähern",
                                                    "Links/Rechts",
                                                    "Oben/Unten",
                                                    "Drehen Beta+/-",
                                                    "Räumlichkeit erhöhen/senken",
                                                    "Ansicht drucken oder speichern"};
    static constexpr const char* english_texts[6] = {
        "Go ahead/back",     "Left/Right", "Up/Down", "Turn beta+/-", "Increase/decrease spatial impression",
        "Print or save view"};
    const std::string prefix = german ? "Linke Maustaste: " : "Left mouse button: ";
    std::array<std::string, 6> hints;
    for (int i = 0; i < 6; ++i)
        hints[i] = prefix + (german ? german_texts[i] : english_texts[i]);
    return hints;
}

}  // namespace viewer
