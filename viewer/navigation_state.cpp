/*
 * Joins the shared prefix and each mode's own text into six hints, in table order, for one
 * language.
 */
#include "viewer/navigation_state.h"

#include "viewer/messages.h"

namespace viewer {

std::array<std::string, 6> build_mode_hints(bool german)
{
    std::array<std::string, 6> hints;
    for (std::size_t i = 0; i < hints.size(); ++i)
        hints[i] =
            std::string(messages::mode_hint_prefix.in(german)).append(messages::mode_hints[i].in(german));
    return hints;
}

}  // namespace viewer
