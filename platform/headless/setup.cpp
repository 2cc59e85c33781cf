// The installer's services on the headless backend.

#include <unordered_map>

#include "platform/headless/setup_script.h"
#include "platform/headless/state.h"
#include "platform/program_manager.h"
#include "platform/setup_window.h"

namespace platform::headless {
namespace {

// Gives the installer its windows, pauses and program manager without a desktop, and lets tests
// read back what it did. The state is a static of its own, which reset() leaves alone and
// reset_setup_services() clears. Paint handlers and parents are filed by window handle value; a
// handler runs only when a test calls paint_setup_window(), which returns the strokes and texts it
// drew.
struct SetupServices {
    std::unordered_map<int, SetupPaintHandler> painters;
    std::unordered_map<int, WindowHandle> parents;
    std::vector<std::int64_t> pauses;
    bool program_manager_answers = true;
    ProgramManagerRecord program_manager;
};

SetupServices& services()
{
    static SetupServices s;
    return s;
}

class RecordingPainter final : public SetupPainter {
public:
    void line(Point from, Point to, ColourValue colour, int width) override
    {
        records.push_back({PaintRecord::Kind::Line, from, to, colour, width, {}});
    }
    void title_text(Point at, std::string_view text, ColourValue colour) override
    {
        // The record type is shared with lines, so a text repeats its position as end point and
        // has width 0.
        records.push_back({PaintRecord::Kind::TitleText, at, at, colour, 0, std::string(text)});
    }
    std::vector<PaintRecord> records;
};

}  // namespace

std::vector<PaintRecord> paint_setup_window(WindowHandle window)
{
    const auto at = services().painters.find(window.value);
    // A handler stays filed after its window is destroyed, hence the second test.
    if (at == services().painters.end() || !window_exists(window))
        return {};
    RecordingPainter painter;
    at->second(painter, client_size(window));
    return painter.records;
}

WindowHandle parent_of(WindowHandle window)
{
    const auto at = services().parents.find(window.value);
    // An empty handle means that no parent was recorded.
    return at == services().parents.end() ? WindowHandle{} : at->second;
}

const std::vector<std::int64_t>& pauses() { return services().pauses; }

void set_program_manager_answers(bool answers) { services().program_manager_answers = answers; }

const ProgramManagerRecord& program_manager() { return services().program_manager; }

void reset_setup_services() { services() = SetupServices{}; }

}  // namespace platform::headless

namespace platform {

using namespace headless;

WindowHandle create_setup_window(int number, std::string_view title, Rect outer, SetupPaintHandler paint)
{
    const WindowHandle window = create_window(number, WindowStyle::ViewWindow, title, outer);
    services().painters[window.value] = std::move(paint);
    return window;
}

void set_parent(WindowHandle child, WindowHandle parent)
{
    if (window_exists(child) && window_exists(parent))
        services().parents[child.value] = parent;
}

void pause_with_messages(std::int64_t microseconds)
{
    services().pauses.push_back(microseconds);
    // No real time passes; the simulated clock jumps ahead instead.
    advance_clock(microseconds);
}

bool program_manager_initiate()
{
    ProgramManagerRecord& pm = services().program_manager;
    // Counted before the answer is known: from a fresh state with answers off, one call leaves
    // initiates at 1 and answered at 0, and program_manager_execute() then records nothing.
    ++pm.initiates;
    if (!services().program_manager_answers)
        return false;
    ++pm.answered;
    pm.connected = true;
    return true;
}

void program_manager_execute(std::string_view commands)
{
    ProgramManagerRecord& pm = services().program_manager;
    if (pm.connected)
        pm.executed.emplace_back(commands);
}

void program_manager_terminate()
{
    ProgramManagerRecord& pm = services().program_manager;
    // Counted even when no connection is open.
    ++pm.terminates;
    pm.connected = false;
}

}  // namespace platform
