#pragma once
// The objects an importer makes, and how they become the viewer's scene:
// centred, scaled to the size of the sample models and turned so that the
// file's up points up on the screen.

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/scene/scene.h"

namespace importer {

struct ScenePart {
    std::string name;                        // the object's name, the start of its lines' labels
    std::vector<double> positions;           // x, y, z per point, in the file's axes
    std::vector<std::string> point_labels;   // one per point, or none
    std::vector<double> radii;               // one per point, or none
    std::vector<std::uint32_t> line_starts;  // line l: line_points[line_starts[l] .. line_starts[l + 1])
    std::vector<std::uint32_t> line_points;  // point numbers within the part, from 0
    std::vector<std::string> line_labels;    // after "name/": one per line, or none for line_label
    std::string line_label;
    std::size_t point_count() const { return positions.size() / 3; }
    std::size_t line_count() const { return line_starts.empty() ? 0 : line_starts.size() - 1; }
};

// Which way is up in the file: most formats have y up and look along -z;
// CAD and 3D printing (STL, 3MF) have z up and look along +y.
enum class UpAxis { y, z };

struct SceneCounts {
    long long points = 0;
    long long polylines = 0;
    long long objects = 0;
};
SceneCounts count_parts(const std::vector<ScenePart>& parts);
bool fits_scene(const SceneCounts& counts);

// The size of the imported model: its largest extent, in the units of the
// scene, like the sample models.
inline constexpr double imported_model_size = 160;

// Fills the scene's tables with the parts (which must fit): the model's box
// centred on the origin, scaled to imported_model_size (radii with it), the
// file's up turned to the screen's. Parts without lines are left out.
void fill_scene(const std::vector<ScenePart>& parts, UpAxis up, viewer::Scene& scene);

// A label as the tables keep it: valid UTF-8 ("?" for a byte that is not),
// no comma (the field separator of the model file) and no control character.
std::string clean_label(std::string_view text);

}  // namespace importer
