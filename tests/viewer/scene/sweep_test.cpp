// Sweep polylines of the rotation functions with steps that are not exact in
// binary, and what a vertex 0 draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/viewer/render/recording_surface.h"
#include "tests/viewer/render/render_fixture.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/model_reader.h"
#include "viewer/shell/show_message.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

std::string square_with(const std::string& function)
{
    return "BEGINOBJECT,s\r\nBEGINPLOT\r\na,0,10,0\r\nb,10,10,0\r\nc,10,20,0\r\nd,0,20,0\r\nENDPLOT\r\n"
           "BEGINLINE\r\nsq,5,1,2,3,4,1\r\nENDLINE\r\n" +
           function + "\r\nENDOBJECT\r\n";
}

TEST(Sweep, StepsNotExactInBinaryFillEverySlot)
{
    struct SweepCase {
        const char* name;
        const char* function;
        int copies;
        int vertices;  // of each sweep polyline
    };
    // Before, the accumulated angle fell just short of a whole step: a slot
    // was written twice with the wrong copy and the next one kept point 0.
    const SweepCase cases[] = {
        {"0.1 up to 0.7", "=ALPHA ROTATE,0,0.7,0.1", 7, 7},
        {"0.1 up to 1", "=BETA ROTATE,0,1,0.1", 10, 11},
        {"0.3 up to 3", "=GAMMA ROTATE,0,3,0.3", 10, 11},
        {"0.3 up to 36, more angles than slots", "=ALPHA ROTATE,0,36,0.3", 119, 38},
        {"-0.1 down from 0.7", "=ALPHA ROTATE,0.7,0,-0.1", 7, 7},
        {"exact steps stay as they were", "=ALPHA ROTATE,0,360,30", 12, 13},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        use_message_boxes(program);
        load_model_bytes(program, square_with(c.function));
        EXPECT_TRUE(hl::message_boxes().empty());
        const Scene& scene = program.scene;
        ASSERT_EQ(scene.point_count, 4 + 4 * c.copies);
        ASSERT_EQ(scene.polyline_count, 1 + c.copies + 4);
        for (int g = 1; g <= 4; ++g) {
            SCOPED_TRACE("sweep of point " + std::to_string(g));
            const Polyline& sweep = scene.polylines[static_cast<std::size_t>(1 + c.copies + g)];
            ASSERT_EQ(sweep.vertex_count, c.vertices);
            // Slot k holds g's copy of step k - 1; with more angles than
            // slots, slot 38 ends with the last copy.
            for (int k = 1; k <= c.vertices; ++k) {
                const int copy = k == 38 ? c.copies : k - 1;
                EXPECT_EQ(sweep.vertices[k], g + 4 * copy) << "slot " << k;
            }
        }
    }
}

TEST(Sweep, AVertexZeroIsDrawnAtTheProjectedOrigin)
{
    struct OriginCase {
        const char* name;
        std::initializer_list<int> vertices;
        std::vector<std::string> segments;  // the move and line calls
    };
    // The flat view shows the origin at (5, 4). Before, point 0 was never
    // projected and its lines ran to the top-left corner.
    const OriginCase cases[] = {
        {"a line to vertex 0", {1, 0}, {"move 2 2", "line 2 2", "move 2 2", "line 5 4"}},
        {"a line from vertex 0", {0, 1}, {"move 5 4", "line 5 4", "move 5 4", "line 2 2"}},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model program = render_test::flat_program(1, 1);
        render_test::place(program, 1, 2, 2);
        render_test::add_polyline(program, 1, c.vertices);
        render_test::RecordingSurface surface;
        program.current_surface = &surface;
        render_view(program);
        program.current_surface = nullptr;
        std::vector<std::string> segments;
        for (const std::string& call : surface.calls)
            if (call.starts_with("move") || call.starts_with("line"))
                segments.push_back(call);
        EXPECT_EQ(segments, c.segments);
    }
}

}  // namespace
}  // namespace viewer
