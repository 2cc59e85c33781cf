// The installer's services on the headless backend.

#include "platform/headless/setup_script.h"
#include "platform/headless/state.h"
#include "platform/program_manager.h"
#include "platform/setup_window.h"

namespace platform::headless {
namespace {

// The installer's requests are written into the shared State, where a test reads them back. A
// setup window's paint handler is stored under its handle and runs only when paint_setup_window
// calls it, with a painter that turns each drawing call into a record. The program manager is a
// small conversation: initiate opens it if the test allows, execute is recorded only while it is
// open, and terminate closes it.
class RecordingPainter final : public SetupPainter {
public:
    void line(Point from, Point to, ColourValue colour, int width) override
    {
        records.push_back({PaintRecord::Kind::Line, from, to, colour, width, {}});
    }
    void title_text(Point at, std::string_view text, ColourValue colour) override
    {
        // A text has one position, so both points hold it, and the width stays 0.
        records.push_back({PaintRecord::Kind::TitleText, at, at, colour, 0, std::string(text)});
    }
    std::vector<PaintRecord> records;
};

}  // namespace

std::vector<PaintRecord> paint_setup_window(WindowHandle window)
{
    const auto at = detail::state().painters.find(window.value);
    // A stored handler is not enough: the window must also still exist.
    if (at == detail::state().painters.end() || !window_exists(window))
        return {};
    RecordingPainter painter;
    at->second(painter, client_size(window));
    return painter.records;
}

WindowHandle parent_of(WindowHandle window)
{
    const auto at = detail::state().parents.find(window.value);
    return at == detail::state().parents.end() ? WindowHandle{} : at->second;
}

const std::vector<std::int64_t>& pauses() { return detail::state().pauses; }

void set_program_manager_answers(bool answers) { detail::state().program_manager_answers = answers; }

void set_program_manager_problems(std::vector<std::string> problems)
{
    detail::state().program_manager_problems = std::move(problems);
}

const ProgramManagerRecord& program_manager() { return detail::state().program_manager; }

}  // namespace platform::headless

namespace platform {

using namespace headless;

WindowHandle create_setup_window(int number, std::string_view title, Rect outer, SetupPaintHandler paint)
{
    const WindowHandle window = create_window(number, WindowStyle::ViewWindow, title, outer);
    detail::state().painters[window.value] = std::move(paint);
    return window;
}

void set_parent(WindowHandle child, WindowHandle parent)
{
    // If either window is gone, the call does nothing and an earlier parent stays.
    if (window_exists(child) && window_exists(parent))
        detail::state().parents[child.value] = parent;
}

void pause_with_messages(std::int64_t microseconds)
{
    detail::state().pauses.push_back(microseconds);
    // No real waiting: a pause of 500,000 just adds that much to the scripted clock.
    advance_clock(microseconds);
}

bool program_manager_initiate()
{
    ProgramManagerRecord& pm = detail::state().program_manager;
    // Counted before the answer is known: one refusal and one success give 2 initiates and 1
    // answered.
    ++pm.initiates;
    if (!detail::state().program_manager_answers)
        return false;
    ++pm.answered;
    pm.connected = true;
    return true;
}

std::vector<std::string> program_manager_execute(const CommandText& commands)
{
    ProgramManagerRecord& pm = detail::state().program_manager;
    // The empty result looks the same as a success without problems, but nothing is recorded.
    if (!pm.connected)
        return {};
    pm.executed.push_back(joined_text(commands));
    // Both lists grow together, so the same index means the same execute.
    pm.executed_pieces.push_back(commands);
    return detail::state().program_manager_problems;
}

void program_manager_terminate()
{
    ProgramManagerRecord& pm = detail::state().program_manager;
    ++pm.terminates;
    pm.connected = false;
}

}  // namespace platform
