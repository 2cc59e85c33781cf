/*
 * Drives the menu that opens over a view: its language and focus, which buttons close it, and the
 * saving of a view under a keyword, as a bitmap or as a metafile. Most tests build the state in
 * which the navigation loop calls the menu, queue clicks and answers, and then call run_menu; the
 * last one goes through run_view itself. view_menu handles its events before it returns, so what
 * the user does must be queued beforehand. Checks on the open menu sit in queued steps, and the
 * rest is read afterwards from the headless records and the written files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tests/common/temp_dir.h"
#include "tests/platform/surface/metafile_player.h"
#include "tests/viewer/render/recording_surface.h"
#include "viewer/dialog_kind.h"
#include "viewer/export/bmp_file.h"
#include "viewer/export/metafile_export.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/scene.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/navigation.h"
#include "viewer/shell/show_message.h"
#include "viewer/shell/view_menu.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// The screen gives the view window a client area of 640 x 480 pixels.
constexpr platform::Size screen{642, 501};

bool contains(const std::vector<int>& numbers, int number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Tests with a table of cases call fresh again for each case, so that windows, queued events and
// records do not carry over.
class ViewMenuTest : public common_test::TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        fresh();
    }

    // Every case starts with a view open in English.
    void fresh()
    {
        // The order matters. The reset comes before the settings and windows that are to last, and
        // the screen size before the window that fills it. The message sink is held in the
        // Program, so it has to be installed after the old one is replaced.
        hl::reset();
        hl::set_screen_size(screen);
        program_ = Program{};
        viewer::use_message_boxes(program_);
        open_view(false);
    }

    // The state the navigation loop leaves when it calls the menu.
    void open_view(bool german_interface)
    {
        program_.option_flags.set(OptionFlag::german, german_interface);
        program_.view_window = platform::create_window(window_id::view, platform::WindowStyle::ViewWindow,
                                                       "view", {0, 0, screen.width, screen.height});
        program_.current_output_window = program_.view_window;
        program_.view.surface_width = 640;
        program_.view.surface_height = 480;
        program_.view_bitmap = std::make_unique<platform::RasterSurface>(640, 480);
        // A plain pointer into view_bitmap, which owns the surface. It has to be set again
        // whenever the bitmap is replaced.
        program_.current_surface = program_.view_bitmap.get();
    }

    static bool menu_open() { return hl::window(window_id::view_menu) != nullptr; }

    // Opens the menu at (100, 50) and returns when it has closed, then checks what must hold after
    // every way out: no menu window, an empty dialog slot and a usable view window. Something that
    // ends the menu must already be queued. The ASSERT leaves this helper only; the calling test
    // goes on.
    void run_menu()
    {
        view_menu(program_, 100, 50);
        EXPECT_FALSE(menu_open());
        EXPECT_FALSE(program_.dialogs[slot(DialogKind::ViewMenu)]);
        ASSERT_NE(hl::window(window_id::view), nullptr);
        EXPECT_TRUE(hl::window(window_id::view)->enabled) << "the view window is enabled again";
    }

    Program program_;
};

constexpr int menu_window = window_id::view_menu;

TEST_F(ViewMenuTest, OpensInTheInterfaceLanguageOverTheDisabledViewWindow)
{
    struct Case {
        const char* name;
        bool german;
        const char* title;
        const char* first_button;
    };
    const Case cases[] = {
        {"english", false, "View", "&save for 'Find' option"},
        {"german", true, "Ansicht", "speichern unter einem &Suchwort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.option_flags.set(OptionFlag::german, c.german);
        // Shows that the step really ran; otherwise its expectations could be skipped unnoticed.
        bool looked = false;
        hl::run_step([&] {
            looked = true;
            // A failed ASSERT leaves only the lambda. The click on Cancel queued behind it still
            // closes the menu.
            const hl::WindowState* dialog = hl::window(menu_window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->visible);
            EXPECT_EQ(dialog->title, c.title);
            ASSERT_NE(hl::control(menu_window, menu::save_for_find), nullptr);
            EXPECT_EQ(hl::control(menu_window, menu::save_for_find)->text, c.first_button);
            EXPECT_EQ(hl::focused(), hl::control(menu_window, menu::save_for_find)->handle)
                << "the first button has the focus";
            EXPECT_FALSE(hl::window(window_id::view)->enabled);
        });
        hl::click(menu_window, menu::cancel);
        run_menu();
        EXPECT_TRUE(looked);
    }
}

TEST_F(ViewMenuTest, EachButtonEitherClosesTheMenuOrReturnsToIt)
{
    struct Case {
        const char* name;
        void (*act)();
        bool stays_open;
    };
    // No answer is queued for the file choosers, and the headless platform treats that as a
    // cancel.
    const Case cases[] = {
        {"saving under a keyword stays, even without a keyword",
         [] {
             hl::answer_input_box("");
             hl::click(menu_window, menu::save_for_find);
         },
         true},
        {"bitmap closes when its chooser is cancelled", [] { hl::click(menu_window, menu::bitmap); }, false},
        {"metafile returns to the menu when its chooser is cancelled",
         [] { hl::click(menu_window, menu::metafile); }, true},
        {"cancel closes", [] { hl::click(menu_window, menu::cancel); }, false},
        {"the close box is ignored", [] { hl::close_box(menu_window); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The case's own event goes into the queue first, so the step after it sees its effect.
        c.act();
        // Runs only if the menu asks for another event, that is if it stayed.
        bool stayed = false;
        hl::run_step([&] {
            stayed = menu_open();
            EXPECT_FALSE(hl::window(window_id::view)->enabled);
        });
        // Closes a menu that has stayed open. Where it has closed already the click is left over,
        // and the next fresh clears it.
        hl::click(menu_window, menu::cancel);
        run_menu();
        EXPECT_EQ(stayed, c.stays_open);
        // A cancelled chooser or an empty keyword is the user's choice, not an error to report.
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

TEST_F(ViewMenuTest, SavingAViewStoresThePointerPositionTheMenuOpenedAt)
{
    // The smallest model used here: an empty block of options, to which the saved view is added.
    write_bytes("model.3dl", "OPTIONS\r\nENDOPTIONS\r\n");
    program_.current_file_name = path("model.3dl");
    hl::answer_input_box("front");
    hl::click(menu_window, menu::save_for_find);
    hl::click(menu_window, menu::cancel);
    run_menu();  // opened at (100, 50)

    const std::string text = read_bytes("model.3dl");
    // Searching with the line end in front finds "front" at the start of a line and not inside
    // another entry.
    const std::size_t entry = text.find("\r\nfront,");
    ASSERT_NE(entry, std::string::npos) << text;
    // Starts 2 behind the match to pass the line end that belongs to it, and so finds the end of
    // the entry's own line.
    const std::size_t end = text.find("\r\n", entry + 2);
    // The last two fields are the position that run_menu handed to view_menu.
    EXPECT_TRUE(text.substr(0, end).ends_with(",100,50")) << text;
}

TEST_F(ViewMenuTest, TheFileChoosersOfBothExports)
{
    struct Case {
        const char* name;
        bool german;
        int button;
        const char* title;
        const char* filter;
        const char* proposed;
    };
    const Case cases[] = {
        {"bitmap, english", false, menu::bitmap, "Save view as bitmap", "*.BMP", "NONAME.BMP"},
        {"bitmap, german", true, menu::bitmap, "Ansicht als Bitmap speichern", "*.BMP", "NONAME.BMP"},
        {"metafile, english", false, menu::metafile, "Save view as metafile", "*.WMF", "NONAME.WMF"},
        {"metafile, german", true, menu::metafile, "Ansicht als Metafile speichern", "*.WMF", "NONAME.WMF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.option_flags.set(OptionFlag::german, c.german);
        hl::click(menu_window, c.button);
        hl::click(menu_window, menu::cancel);  // the metafile's cancelled chooser returns to the menu
        run_menu();
        // The chooser must have been opened once, also where the menu came back after it.
        ASSERT_EQ(hl::file_choosers().size(), 1u);
        const hl::FileChooserRecord& chooser = hl::file_choosers()[0];
        EXPECT_EQ(chooser.title, c.title);
        EXPECT_EQ(chooser.filter, c.filter);
        EXPECT_EQ(chooser.proposed_name, c.proposed);
        EXPECT_TRUE(chooser.for_saving) << "its button reads Save";
        EXPECT_EQ(chooser.owner, program_.view_window);
        // The view window has to stay disabled while the chooser is open, or the user could work
        // in it behind the dialog.
        EXPECT_TRUE(contains(chooser.disabled_windows, window_id::view));
    }
}

TEST_F(ViewMenuTest, BitmapIsWrittenAndHandedToThePaintProgram)
{
    // Marks the first pixel of the top row. A bitmap file stores blue, green, red, so 0x123456
    // must appear as 56 34 12.
    program_.view_bitmap->pixels()[0] = 0x00123456;
    program_.model_text = "text of the model file";
    const std::string file = path("frame.bmp");
    hl::answer_file_chooser(file);
    hl::click(menu_window, menu::bitmap);
    // The menu stays after the paint program has started until a mouse event arrives; this one
    // lets run_menu return.
    hl::move_mouse(menu_window, {3, 150});
    run_menu();

    EXPECT_EQ(hl::program_starts(), std::vector<std::string>{"pbrush.exe " + file});
    const std::string bytes = read_bytes("frame.bmp");
    // 54 bytes of headers and 480 rows of 640 * 3 = 1920 bytes make 921654. 1920 is a multiple of
    // 4, so the rows need no padding.
    ASSERT_EQ(bytes.size(), 54u + 640 * 3 * 480);
    // Rows run from the bottom up, so 479 rows lie before the top one, which starts at 54 + 479 *
    // 1920 = 919734.
    EXPECT_EQ(bytes.substr(54 + 479 * 1920, 3), "\x56\x34\x12") << "the top row is stored last";
    EXPECT_EQ(program_.model_text, "") << "the model text is read again when needed";
    EXPECT_TRUE(hl::message_boxes().empty());
}

TEST_F(ViewMenuTest, AfterThePaintProgramStartsOnlyAMouseEventEndsTheMenu)
{
    hl::answer_file_chooser(path("frame.bmp"));
    hl::click(menu_window, menu::bitmap);
    // None of these ends the wait: a button of the menu, and a mouse message
    // with a button held over the view window.
    hl::answer_input_box("front");
    // This click is used up by the wait. Had the menu acted on it, the queued answer would have
    // been taken and an input box recorded.
    hl::click(menu_window, menu::save_for_find);
    hl::move_mouse(window_id::view, {10, 10}, {true, false, false});
    bool waited = false;
    // Reached only if the wait outlived both events. The model text is already empty here, so it
    // is dropped before the wait ends.
    hl::run_step([&] {
        waited = true;
        EXPECT_TRUE(menu_open());
        EXPECT_EQ(program_.model_text, "");
    });
    // The event that does end the wait: a movement over the menu with no button held.
    hl::move_mouse(menu_window, {3, 150});
    run_menu();

    EXPECT_TRUE(waited);
    EXPECT_TRUE(hl::input_boxes().empty()) << "the button pressed while waiting did nothing";
}

TEST_F(ViewMenuTest, BitmapFailuresAreReportedAndEndTheMenu)
{
    struct Case {
        const char* name;
        bool german;
        const char* file;
        int start_result;
        const char* text;
        const char* title;
        bool started;
    };
    // WinExec reports success with a value above 31, so 2 and 31 are failures, 31 being the
    // highest. In the last two cases the directory "missing" does not exist; the file fails first,
    // and the 33 is not used.
    const Case cases[] = {
        {"paint program not found, english", false, "frame.bmp", 2,
         "Could not start 'pbrush.exe'. Print graphics using any available and appropriate program. WinExec "
         "Error = 2",
         "Error", true},
        {"paint program not found, german", true, "frame.bmp", 2,
         "Grafikeditor 'pbrush.exe' konnte nicht gestartet werden. Drucken Sie die Bitmap-Datei mit einem "
         "geeigneten "
         "Grafikprogramm. WinExec Error = 2",
         "Fehler", true},
        {"start failure 31", false, "frame.bmp", 31,
         "Could not start 'pbrush.exe'. Print graphics using any available and appropriate program. WinExec "
         "Error = 31",
         "Error", true},
        {"file not written, english", false, "missing/frame.bmp", 33,
         "Error while saving bitmap. Disk full / write protected?", "Error", false},
        {"file not written, german", true, "missing/frame.bmp", 33,
         "Fehler beim Abspeichern der Bitmap. Disk voll/schreibgeschützt?", "Fehler", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.option_flags.set(OptionFlag::german, c.german);
        // Text that a successful start would clear. It must survive each failure.
        program_.model_text = "kept";
        hl::answer_file_chooser(path(c.file));
        hl::answer_program_start(c.start_result);
        hl::click(menu_window, menu::bitmap);
        run_menu();  // no mouse event needed: a failure does not wait

        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.text);
        EXPECT_EQ(hl::message_boxes()[0].title, c.title);
        EXPECT_EQ(hl::message_boxes()[0].owner, program_.view_window);
        // Counts attempts: a start that fails is recorded too, but after a failed write the paint
        // program must not be tried at all.
        EXPECT_EQ(hl::program_starts().size(), c.started ? 1u : 0u);
        EXPECT_EQ(program_.model_text, "kept");
    }
}

TEST_F(ViewMenuTest, MetafileIsSavedAndTheMenuCloses)
{
    hl::answer_file_chooser(path("view.wmf"));
    hl::click(menu_window, menu::metafile);
    // No Cancel is queued, so the menu has to close by itself once the metafile is saved.
    run_menu();

    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text, "Metafile saved.");
    EXPECT_FALSE(read_bytes("view.wmf").empty());
    // The export must leave the program drawing into its own bitmap again.
    EXPECT_EQ(program_.current_surface, program_.view_bitmap.get());
}

// From the navigation loop: the metafile holds the frame on the screen when
// the menu opened, at the view window's size.
TEST_F(ViewMenuTest, TheMetafileOfAViewIsItsLastFrame)
{
    // Starts over without open_view, because run_view is to set up the view itself.
    hl::reset();
    hl::set_screen_size(screen);
    program_ = Program{};
    viewer::use_message_boxes(program_);
    program_.navigation.mode_hints = build_mode_hints(false);
    program_.navigation.navigation_mode = NavigationMode::view_menu;
    // Assigns the whole option word, so the black background is the one flag set and the messages
    // are in English.
    program_.option_flags.value = flag_bit(OptionFlag::black_background);
    program_.active_colours.ink_colour = {255, 255, 0};
    // Tables for two points and one line. Both are counted from 1, as are the vertices of a line,
    // so index 0 is left alone.
    allocate_scene_tables(program_.scene, 2, 1);
    program_.scene.point_count = 2;
    program_.scene.polyline_count = 1;
    program_.scene.points[1].x = -50;
    program_.scene.points[2].x = 50;
    program_.scene.polylines[1].vertex_count = 2;
    program_.scene.polylines[1].vertices[1] = 1;
    program_.scene.polylines[1].vertices[2] = 2;

    hl::answer_file_chooser(path("view.wmf"));
    // Frames with the pointer in place, then the left button opens the menu.
    hl::hold_mouse(window_id::view, {500, 100}, {}, 2);
    hl::hold_mouse(window_id::view, {500, 100}, {true, false, false}, 1);
    hl::click(menu_window, menu::metafile);
    // Ends run_view after the menu has closed and the loop has gone on.
    hl::close_box(window_id::view);
    run_view(program_);

    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text, "Metafile saved.");
    EXPECT_TRUE(contains(hl::message_boxes()[0].disabled_windows, window_id::view));

    // The pointer has not moved since, so a rendering now is that frame.
    render_test::RecordingSurface recording;
    // Takes the place of the view bitmap, so the same rendering is noted as a list of calls
    // instead of pixels.
    program_.current_surface = &recording;
    render_view(program_);
    const std::string text = read_bytes("view.wmf");
    const metafile_test::Metafile file =
        metafile_test::read_metafile(std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(file.error, "");
    const std::vector<std::string> calls = metafile_test::play_metafile(file).calls;
    // Playing the file back gives calls in the same form, so the two lists can be compared one by
    // one, order included.
    EXPECT_EQ(calls, recording.calls);
    ASSERT_GE(calls.size(), 3u);
    // The fill has the 640 x 480 of the view window's client area, not the 642 x 501 of the
    // screen.
    EXPECT_EQ(calls[2], "fill black 640 480");
    EXPECT_EQ(recording.drawing().size(), 4u) << "two segments of the line drawn";
}

}  // namespace
}  // namespace viewer
