#pragma once
// The start of a view: what the view command sets before the first frame,
// and the angles the first frame's pointer gives. The viewer's view command
// and the batch renderer both prepare their views here.

#include <optional>

#include "viewer/model.h"

namespace viewer {

// The colours of a view for the current background and glasses type.
void select_active_colours(Model& model);

// The stored angles (degrees) as the working angles (radians).
void take_stored_angles(ViewState& view);

// The pointer turns the model: its height gives alpha and its horizontal
// position gamma, one full turn across the client area; outside it the angles
// leave 0 to 2 pi. Nothing changes while the client area is empty.
void turn_by_pointer(ViewState& view, ClientPoint pointer);

// The centre of the client area. With the pointer there alpha and gamma are
// pi, which (beta 0) shows the model with positive x to the right and
// positive z upwards: the first frame of a picture that no saved view places.
ClientPoint client_centre(const ViewState& view);

// Turns the settings, the saved view the search word selects and a pointer
// position into the first frame's view: the stereo angle from the option
// flags, the active colours, the saved views (each places the pointer), the
// working angles, and the angles of the pointer: where a saved view placed it
// (within the client area), else `pointer`. Without either the angles stay
// the stored ones, for the frames to turn by the real pointer.
void prepare_view(Model& model, std::optional<ClientPoint> pointer);

}  // namespace viewer
