#pragma once
// The generating and transforming commands of a 3DL object: the copy block
// ("BEGINCOPY" ... "ENDCOPY") and the function lines ("=NAME,a,b,c"). They
// work in file order on everything the current object holds at that moment,
// always about the origin of the model coordinates.

#include <string>
#include <string_view>

#include "viewer/model.h"
#include "viewer/scene/model_reader.h"

namespace viewer {

struct PointXyz {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Turns a point about the X axis by alpha, then about the Y axis by beta, then
// about the Z axis by gamma (degrees), about the origin.
PointXyz rotate_point(double x, double y, double z, double alpha, double beta, double gamma);

// "BEGINCOPY,m" (the trimmed command line): takes m copy lines and adds one
// translated copy of the object per line, then expects "ENDCOPY".
LoadResult run_copy_block(Model& model, ModelReader& reader, std::string_view command_line);

// A trimmed command line beginning with "=": the rotations, TURN, DRAG, MOVE,
// CENTER and SCALE; any other name is reported and changes nothing.
LoadResult run_function_line(Model& model, ModelReader& reader, std::string_view command_line);

// Upper case as function names are compared: a..z and the accented letters
// U+00E0..U+00FE (Windows-1252 0xE0..0xFE).
std::string function_name_upper(std::string_view name);

// The polylines that join each original point of the object to its rotated
// copies: one per point g of the `original_points`, numbered from
// `first_polyline` on. Returns how many were added through `added`.
LoadResult add_sweep_polylines(Model& model, ModelReader& reader, int original_points, int first_polyline,
                               double a, double b, double c, int& added);

}  // namespace viewer
