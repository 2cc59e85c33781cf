// The help viewer from its command line to the window, on the headless
// backend: what it reports, where it opens and stepping through a slide show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "help/run_help.h"
#include "platform/headless/headless.h"
#include "platform/headless/help_window_script.h"
#include "platform/message_queue.h"
#include "tests/common/temp_dir.h"

namespace help {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// Runs the help viewer from its argument list to a window that exists only as a record of the
// headless backend. Arguments are parsed into a request, run_help reads a file from the test's own
// directory, and the checks then read what the backend noted. That record is shared by the whole
// process, so it has to be cleared before each run that is checked. User actions are queued before
// the viewer starts, because the window is closed again by the time run_help returns. In the text
// below, topic 13 stands at position 1 and has two pages.
constexpr const char* help_text = "#TITLE Orbelo help\n"
                                  "#LABELS Inhalt|&Zurück|&Weiter|Seite\n"
                                  "#TOPIC 1 Contents\nAll topics.\n"
                                  "#TOPIC 13 Slide show\n#PAGE One\nFirst.\n#PAGE Two\nSecond.\n";

class RunHelp : public common_test::TempDir {
protected:
    // The base class has to set up its directory before anything is written to dir. Each stream is
    // a temporary that closes at the end of its statement, so both files are complete on disk
    // before a viewer opens them.
    void SetUp() override
    {
        hl::reset();
        TempDir::SetUp();
        std::ofstream(dir / "good.hlp") << help_text;
        std::ofstream(dir / "bad.hlp") << "text before any topic\n";
    }
    // Parses and runs in one go. Arguments that do not parse fail the test but do not end it, so
    // -1 comes back, which differs from the 0 and 1 the callers expect.
    int run(const std::vector<std::string>& arguments)
    {
        const std::optional<HelpRequest> request = parse_help_arguments(arguments);
        EXPECT_TRUE(request.has_value());
        return request ? run_help(*request, dir.string()) : -1;
    }
};

TEST_F(RunHelp, WhatCannotBeShownIsReportedInBothLanguages)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string text;
    };
    const Case cases[] = {
        {"missing file",
         {"none.hlp", "contents"},
         "The help file \"none.hlp\" cannot be found.\n\nDie Hilfedatei \"none.hlp\" wurde nicht gefunden."},
        {"file with an error",
         {"bad.hlp", "contents"},
         "The help file \"bad.hlp\" cannot be shown, line 1: text before the first #TOPIC.\n\n"
         "Die Hilfedatei \"bad.hlp\" kann nicht angezeigt werden, Zeile 1: text before the first #TOPIC."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one problem, so the one noted by the case before must be gone.
        hl::reset();
        EXPECT_EQ(run(c.arguments), 1);
        // Has to end the test on a mismatch, as the next lines read problems[0].
        ASSERT_EQ(hl::help_window().problems.size(), 1u);
        EXPECT_EQ(hl::help_window().problems[0].title, "Help/Hilfe");
        EXPECT_EQ(hl::help_window().problems[0].text, c.text);
        EXPECT_FALSE(hl::help_window().open);
    }
}

TEST_F(RunHelp, OpensAtTheContextOrAtTheContentsWithANote)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        // The position in the file counted from 0, not the number after #TOPIC: context 13 gives
        // 1.
        std::size_t topic;
        std::string heading;
        std::string note;
    };
    const Case cases[] = {
        {"contents", {"good.hlp", "contents"}, 0, "Contents", ""},
        {"known context", {"good.hlp", "context", "13"}, 1, "One", ""},
        {"unknown context",
         {"good.hlp", "context", "7"},
         0,
         "Contents",
         "Topic 7 is not in this help file. / Thema 7 ist nicht in dieser Hilfedatei."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // An unknown context still counts as success: the contents open and only the note tells of
        // it.
        EXPECT_EQ(run(c.arguments), 0);
        const hl::HelpWindowRecord& w = hl::help_window();
        EXPECT_TRUE(w.problems.empty());
        EXPECT_EQ(w.runs, 1);
        EXPECT_EQ(w.texts.title, "Orbelo help");
        EXPECT_EQ(w.texts.topics, (std::vector<std::string>{"Contents", "Slide show"}));
        EXPECT_EQ(w.texts.contents_caption, "Inhalt");
        EXPECT_EQ(w.page.topic, c.topic);
        EXPECT_EQ(w.page.heading, c.heading);
        EXPECT_EQ(w.note, c.note);
    }
}

TEST_F(RunHelp, BackAndNextStepThroughTheSlideShowAndStopAtItsEnds)
{
    struct Step {
        const char* name;
        void (*act)();
        std::string heading;
        bool back_enabled;
        bool next_enabled;
        std::string page_number;
    };
    // With two pages, Back is off on the first and Next on the last. A second Next on page 2 must
    // leave everything as it was.
    static const Step steps[] = {
        {"opened", [] {}, "One", false, true, "Seite 1 / 2"},
        {"next", hl::press_help_next, "Two", true, false, "Seite 2 / 2"},
        {"next at the end", hl::press_help_next, "Two", true, false, "Seite 2 / 2"},
        {"back", hl::press_help_back, "One", false, true, "Seite 1 / 2"},
    };
    for (const Step& s : steps) {
        s.act();
        // Queues the checks behind the action, to run once the viewer is going. The trace is set
        // inside the lambda because one set in the loop would be gone by then, and s refers to an
        // array element that outlives the run.
        hl::run_step([&s] {
            SCOPED_TRACE(s.name);
            const platform::HelpPageView& page = hl::help_window().page;
            EXPECT_TRUE(page.stepper_visible);
            EXPECT_EQ(page.heading, s.heading);
            EXPECT_EQ(page.back_enabled, s.back_enabled);
            EXPECT_EQ(page.next_enabled, s.next_enabled);
            EXPECT_EQ(page.page_number, s.page_number);
        });
    }
    hl::choose_help_topic(0);
    // Everything queued above takes place inside this call.
    ASSERT_EQ(run({"good.hlp", "context", "13"}), 0);
    const platform::HelpPageView& page = hl::help_window().page;
    EXPECT_EQ(page.heading, "Contents");
    EXPECT_FALSE(page.stepper_visible) << "a topic of one page has no Back and Next";
    EXPECT_EQ(page.html, "<p>All topics.</p>");
    EXPECT_FALSE(hl::help_window().open);
}

TEST(RunHelpDeathTest, AChoiceWithoutAHelpWindowStopsTheTest)
{
    hl::reset();
    hl::press_help_next();
    // Queuing the press without a window does no harm; the stop comes when next_event reaches it.
    // The statement runs in a child process, so the test program itself lives on.
    EXPECT_DEATH(platform::next_event(platform::Wait::No), "press_help_next: no help window is open");
}

}  // namespace
}  // namespace help
