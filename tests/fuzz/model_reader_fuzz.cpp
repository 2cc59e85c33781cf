// Feeds arbitrary bytes to the whole model load, as if they were a file's
// content, and checks what every load must leave behind: a drawable scene
// that stays inside its tables. Unanswered message boxes answer OK.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/headless/headless.h"
#include "viewer/scene/model_reader.h"
#include "viewer/shell/show_message.h"

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "model load left a broken scene: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::headless::reset();
    viewer::Program program;
    viewer::use_message_boxes(program);
    program.option_flags.set(viewer::OptionFlag::german, size % 2 == 1);
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    viewer::load_model_bytes(program, std::string_view(reinterpret_cast<const char*>(data), size));

    const viewer::Scene& scene = program.scene;
    require(scene.point_count >= 1 && scene.polyline_count >= 1, "an empty scene is never shown");
    require(scene.point_count <= viewer::point_capacity(scene), "point count within the table");
    require(scene.polyline_count <= viewer::polyline_capacity(scene), "polyline count within the table");
    for (int i = 1; i <= scene.polyline_count; ++i)
        require(scene.polylines[static_cast<std::size_t>(i)].vertex_count <= viewer::max_polyline_vertices,
                "at most 38 vertices");
    require(program.saved_views.size() <= 255, "at most 255 saved views");
    require(platform::headless::pointer_shape() == platform::PointerShape::Arrow,
            "the normal pointer after the load");
    return 0;
}
