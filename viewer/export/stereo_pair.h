#pragma once
// A side-by-side stereo pair: each eye image drawn alone in the presentation
// colour, the two beside each other in a picture twice the view's width.

#include "platform/surface/drawing_surface.h"
#include "platform/surface/raster_surface.h"
#include "viewer/model.h"

namespace viewer {

enum class PairLayout {
    Parallel,  // the left eye's image on the left
    Cross,     // for cross-eyed viewing: the left eye's image on the right
};

// Renders both eye images at model.view's surface size (the eyes turned by
// the stereo angle as in the anaglyph, or by the default half-degree when
// stereoscopy is off) and lays them out. The view and the active colours
// are left as they were.
platform::RasterSurface render_stereo_pair(Model& model, PairLayout layout);

// The eye angle of a pair: the view's stereo angle, or the default
// half-degree when stereoscopy is off.
double pair_eye_angle(const ViewState& view);

// One eye's image on `surface`: the single image of the scene turned by
// `eye_angle` (negative for the left eye), as the anaglyph turns it for that
// eye, in the presentation colour. The view is left as it was.
void render_eye_image(Model& model, double eye_angle, platform::DrawingSurface& surface);

// Copies `image` into `target` with its left edge at column `left`; rows and
// columns beyond the target are left out.
void place_picture(platform::RasterSurface& target, const platform::RasterSurface& image, int left);

}  // namespace viewer
