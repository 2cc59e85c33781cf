/*
 * Checks who gets to see a message: show_message opens a box when the language of its text is that
 * of the interface, and stays silent otherwise. On that rule show_message_pair and the sink of
 * use_message_boxes each show one of two translations. The headless platform records a box
 * together with its owner and the pointer shape at that moment, which the tests read back.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "viewer/shell/show_message.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

TEST(ShowMessage, OnlyTheTextInTheInterfaceLanguageShowsABox)
{
    struct Case {
        const char* name;
        Language language;
        bool german_interface;
        bool shown;
    };
    // The values 2 and -1 name neither language. Both interfaces are tried, so that neither takes
    // an unknown value as its own.
    const Case cases[] = {
        {"English text, English interface", Language::english, false, true},
        {"German text, English interface", Language::german, false, false},
        {"English text, German interface", Language::english, true, false},
        {"German text, German interface", Language::german, true, true},
        {"no such language", static_cast<Language>(2), false, false},
        {"no such language, German interface", static_cast<Language>(-1), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        program.option_flags.set(OptionFlag::german, c.german_interface);
        // A real window, so that the owner recorded with the box can be told from an empty handle.
        program.current_output_window = platform::create_window(0, platform::WindowStyle::Dialog, "", {});
        // Busy beforehand, so an arrow recorded with the box shows that show_message changed the
        // pointer before opening it.
        platform::set_pointer_shape(platform::PointerShape::Busy);
        show_message(program, c.language, "the text", "the title");
        // Stops the test on a wrong count, because the first box is read below.
        ASSERT_EQ(hl::message_boxes().size(), c.shown ? 1u : 0u);
        if (!c.shown) {
            EXPECT_EQ(hl::pointer_shape(), platform::PointerShape::Busy) << "nothing changes";
            continue;
        }
        const hl::MessageBoxRecord& box = hl::message_boxes()[0];
        EXPECT_EQ(box.text, "the text");
        EXPECT_EQ(box.title, "the title");
        EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(box.owner, program.current_output_window);
        EXPECT_EQ(box.pointer, platform::PointerShape::Arrow);
    }
}

TEST(ShowMessage, APairShowsExactlyOneBox)
{
    for (bool german_interface : {false, true}) {
        SCOPED_TRACE(german_interface ? "German" : "English");
        hl::reset();
        Program program;
        program.option_flags.set(OptionFlag::german, german_interface);
        show_message_pair(program, "Error while saving", "Error", "Fehler beim Speichern", "Fehler");
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].title, german_interface ? "Fehler" : "Error");
        EXPECT_EQ(hl::message_boxes()[0].owner, platform::WindowHandle{}) << "no output window yet";
    }
}

TEST(ShowMessage, TheMessageBoxSinkShowsTheTextOfTheInterfaceLanguage)
{
    for (bool german_interface : {false, true}) {
        SCOPED_TRACE(german_interface ? "German" : "English");
        hl::reset();
        Program program;
        program.option_flags.set(OptionFlag::german, german_interface);
        use_message_boxes(program);
        // Called directly, as code that reports through the Program would do it. The four texts
        // are the English message and title, then the German ones.
        program.message_sink(program, {"Saved.", "Info", "Gespeichert.", "Hinweis"});
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, german_interface ? "Gespeichert." : "Saved.");
        EXPECT_EQ(hl::message_boxes()[0].title, german_interface ? "Hinweis" : "Info");
    }
}

}  // namespace
}  // namespace viewer
