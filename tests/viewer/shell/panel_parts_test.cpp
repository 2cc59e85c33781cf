// The panel commands that open the Info dialog, the help, the text editor, the
// colour chooser and the Tune dialog, driven through the headless backend.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "tests/platform/headless/shown_messages.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/navigation_state.h"
#include "viewer/settings_file.h"
#include "viewer/shell/colour_tuning.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/info_dialog.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

using headless_test::Shown;
using headless_test::shown_messages;

// The info texts as they lie on disk: Windows-1252 with CR LF.
const std::string english_info_bytes = "Orbelo\r\nHow to use the panel.\r\n";
// The literal is split after \xDF because the next letter, e, is itself a hex digit and would
// otherwise be read as part of the escape.
const std::string german_info_bytes = "Orbelo\r\nSch\xF6ne Gr\xFC\xDF"
                                      "e.\r\n";
// The same text in the encoding the controls use. Only the three non-ASCII letters differ from
// german_info_bytes, so comparing with this string proves that the file was decoded and not just
// copied.
const std::string german_info_text = "Orbelo\r\nSchöne Grüße.\r\n";

// Each test runs in a fresh, empty current directory: start-up, the info
// texts and the settings file are all looked up there.
class PanelParts : public InFreshDirectory {
protected:
    // Starts a case of a table afresh: no files, no windows, no records.
    void fresh_case()
    {
        // remove_all and not remove, because an entry may be a directory: one case below creates a
        // directory named 3d_ini.dat.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            fs::remove_all(entry.path());
        // The tests count records, for example exactly one help call per case, so records left
        // from the case before would break those counts.
        hl::reset();
    }

    // Binary mode keeps CR LF and the Windows-1252 bytes as given. The stream is a temporary, so
    // the file is flushed and closed when the statement ends and a viewer started next sees all of
    // it.
    static void write_file(const std::string& name, const std::string& bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // Returns the bytes unchanged, line ends included. A file that cannot be opened gives an empty
    // string and not an error, so a caller notices it only by comparing the content.
    static std::string read_file(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Settings that differ from the first-run values only in the option word.
    static void write_option_word(int value)
    {
        // A default Model supplies every other setting. Tests can therefore compare against
        // default-constructed settings after a start with this file.
        Model first_run;
        first_run.option_flags.value = value;
        write_file("3d_ini.dat", settings_text(first_run));
    }
};

// Both helpers dereference the control without a check, so the window must be open and own that
// id. Inside a run that means calling them from a step placed between the opening and the closing
// click.
std::string text_of(int window, int id) { return hl::control(window, id)->text; }
bool checked(int window, int id) { return hl::control(window, id)->checked; }

// --- Info dialog ---

TEST_F(PanelParts, InfoDialogShowsTheInfoTextOfTheLanguageAndChecksItsRadio)
{
    // The option words 10 and 26 differ only in the bit worth 16 (26 = 10 + 16), and that bit is
    // what selects German here.
    struct Case {
        const char* name;
        int option_word;
        bool files;
        std::string text;
        int checked_radio;
        int clear_radio;
    };
    const Case cases[] = {
        {"English", 10, true, english_info_bytes, info::english, info::german},
        {"German, decoded from Windows-1252", 26, true, german_info_text, info::german, info::english},
        {"English without a file", 10, false, "No additional information available.", info::english,
         info::german},
        {"German without a file", 26, false, "Keine zusätzlichen Informationen verfügbar.", info::german,
         info::english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        // The settings and info texts must be on disk before run_viewer, since start-up reads the
        // language from the option word.
        write_option_word(c.option_word);
        if (c.files) {
            write_file("infoengl.txt", english_info_bytes);
            write_file("infodeut.txt", german_info_bytes);
        }
        Program program;
        // The checks sit in a step that runs later, inside run_viewer. If the step were not
        // reached, its expectations would be skipped silently; this flag turns that into a
        // failure.
        bool looked = false;
        // Clicks and steps given before run_viewer are queued and played in this order once the
        // viewer runs. Each step therefore sees the state left by the input queued ahead of it.
        hl::click(window_id::panel, panel::info);
        hl::run_step([&] {
            looked = true;
            const hl::WindowState* info = hl::window(window_id::info);
            // A failed ASSERT leaves only the lambda. The queued clicks still follow, so the
            // viewer is closed and the loop goes on to the next case.
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->visible);
            EXPECT_EQ(text_of(window_id::info, info::text), c.text);
            EXPECT_TRUE(checked(window_id::info, c.checked_radio));
            EXPECT_FALSE(checked(window_id::info, c.clear_radio));
            EXPECT_EQ(hl::focused(), hl::control(window_id::info, info::print)->handle);
            // The Info dialog is modal: its owner, the panel, is disabled for as long as it is
            // open.
            EXPECT_FALSE(hl::window(window_id::panel)->enabled);
        });
        // Exit has to come before Quit, because the Quit button belongs to the panel, which is
        // disabled until the Info dialog is gone.
        hl::click(window_id::info, info::exit);
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_TRUE(looked);
    }
}

TEST_F(PanelParts, ClosingTheInfoDialogReturnsToAWorkingPanel)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Calling it only
        // queues the input; the dialog closes later, during run_viewer.
        void (*close)();
    };
    const Case cases[] = {
        {"exit button", [] { hl::click(window_id::info, info::exit); }},
        {"close box", [] { hl::close_box(window_id::info); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        Program program;
        bool back_at_panel = false;
        hl::click(window_id::panel, panel::info);
        c.close();
        hl::run_step([&] {
            EXPECT_EQ(hl::window(window_id::info), nullptr);
            EXPECT_TRUE(hl::window(window_id::panel)->enabled);
            // Closing the Info dialog, by its close box too, must end that dialog alone and not
            // the program.
            EXPECT_FALSE(program.quit_requested);
            back_at_panel = true;
        });
        // The panel still works: a radio click reaches its command.
        hl::click(window_id::panel, panel::stereo_off);
        // This step is queued behind the radio click, so it reads the flag after the panel has
        // handled the command.
        hl::run_step([&] { EXPECT_FALSE(program.option_flags.has(OptionFlag::stereo_on)); });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_TRUE(back_at_panel);
    }
}

TEST_F(PanelParts, LanguageSwitchRebuildsBothDialogsAndWritesTheSettings)
{
    struct Case {
        const char* name;
        int radio;
        int option_word;  // line 1 of the settings written
        const char* file_label;
        const char* load_caption;
        const char* exit_caption;
        std::string info_text;
        platform::InterfaceLanguage platform_texts;  // the choosers' and message boxes' own
    };
    // The second case clicks the radio of the language already in use. It goes through the same
    // checks as a real switch: new windows, settings written and the model read again.
    const Case cases[] = {
        {"to German", info::german, 26, "Aktuelle Datei: model.3DL", "&Laden", "&Schließen", german_info_text,
         platform::InterfaceLanguage::German},
        {"the language in use", info::english, 10, "Current file: model.3DL", "&Load", "&Exit",
         english_info_bytes, platform::InterfaceLanguage::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        write_file("infoengl.txt", english_info_bytes);
        write_file("infodeut.txt", german_info_bytes);
        // The file holds exactly one BEGINOBJECT block, which is why the object count has to come
        // back as 1 after the reload.
        write_file("model.3DL", "BEGINOBJECT,A\r\nBEGINPLOT\r\np,0,0,0\r\np,1,1,1\r\nENDPLOT\r\n"
                                "BEGINLINE\r\nl,2,1,2\r\nENDLINE\r\nENDOBJECT");
        {
            // Settings that name the model, so that start-up loads it.
            Program named;
            named.current_file_name = "model.3DL";
            write_file("3d_ini.dat", settings_text(named));
        }
        Program program;
        // These live outside the steps because one step stores the old handles and a later one
        // compares them. The lambdas capture by reference, so the variables must last until
        // run_viewer returns.
        platform::WindowHandle first_panel;
        platform::WindowHandle first_info;
        hl::click(window_id::panel, panel::info);
        hl::run_step([&] {
            first_panel = program.dialogs[slot(DialogKind::ControlPanel)];
            first_info = program.dialogs[slot(DialogKind::InfoDialog)];
            // An unsaved change that the reload must drop.
            program.scene.object_count = 99;
        });
        hl::click(window_id::info, c.radio);
        bool looked = false;
        hl::run_step([&] {
            looked = true;
            // A new handle in the slot shows that a dialog was built, and the window_exists checks
            // below show that the old one was destroyed. Either alone would miss a leftover
            // window.
            EXPECT_NE(program.dialogs[slot(DialogKind::ControlPanel)], first_panel);
            EXPECT_NE(program.dialogs[slot(DialogKind::InfoDialog)], first_info);
            EXPECT_FALSE(platform::window_exists(first_panel));
            EXPECT_FALSE(platform::window_exists(first_info));
            EXPECT_EQ(text_of(window_id::panel, panel::current_file), c.file_label);
            EXPECT_EQ(text_of(window_id::panel, panel::load), c.load_caption);
            EXPECT_TRUE(hl::window(window_id::panel)->visible);
            EXPECT_FALSE(hl::window(window_id::panel)->enabled) << "the Info dialog is still open";
            EXPECT_EQ(text_of(window_id::info, info::exit), c.exit_caption);
            EXPECT_EQ(text_of(window_id::info, info::text), c.info_text);
            EXPECT_TRUE(checked(window_id::info, c.radio));
            // The step before set the count to 99, so 1 can only come from reading model.3DL anew.
            EXPECT_EQ(program.scene.object_count, 1) << "the model is read again";
            EXPECT_EQ(hl::interface_language(), c.platform_texts);
            // The file is read while the viewer is still running, so the switch itself must have
            // written it; a save at Quit would come too late for this check.
            const std::string settings = read_file("3d_ini.dat");
            // Everything up to the first CR LF is the option word: 26 after the switch to German,
            // 10 for English.
            EXPECT_EQ(settings.substr(0, settings.find("\r\n")), std::to_string(c.option_word));
        });
        hl::click(window_id::info, info::exit);
        // Rebuilding the panel while the Info dialog is open must not lose the link between them:
        // Exit has to enable the new panel, or the Quit click below would find it disabled.
        hl::run_step([&] { EXPECT_TRUE(hl::window(window_id::panel)->enabled); });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_TRUE(looked);
    }
}

TEST_F(PanelParts, LanguageSwitchWhoseSettingsCannotBeSavedKeepsWhatTheUserHad)
{
    struct Case {
        const char* name;
        // Called once the case's files are written and before the viewer starts. unblock_settings
        // undoes it after the run, so that the directory can be emptied for the next case.
        void (*block_settings)(const fs::path& directory);
        void (*unblock_settings)(const fs::path& directory);
        bool needs_unprivileged_user;
    };
    // A directory that bears the settings name cannot be opened as a file for writing. It needs no
    // undoing, since fresh_case removes directories as well.
    const Case cases[] = {
        {"3d_ini.dat is a directory", [](const fs::path& d) { fs::create_directory(d / "3d_ini.dat"); },
         [](const fs::path&) {}, false},
        // Settings that cannot stay in the current directory go to the user's
        // configuration folder; here that one cannot be made either.
        {"the current directory and the configuration folder are read-only",
         [](const fs::path& d) {
             // Read and execute permission still let the viewer list the directory and open the
             // info text and the model; only creating entries in it fails.
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
             ::setenv("XDG_CONFIG_HOME", d.c_str(), 1);
         },
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, true},
    };
    const char* const config_home = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // optional keeps "not set" apart from "set but empty", so that the end of each case can
    // restore either one.
    const std::optional<std::string> kept_config_home =
        config_home ? std::optional<std::string>(config_home) : std::nullopt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipping happens before anything is blocked or set, so there is nothing to restore on
        // this path.
        if (c.needs_unprivileged_user && ::geteuid() == 0)
            continue;  // the superuser writes into any directory
        fresh_case();
        write_file("infodeut.txt", german_info_bytes);
        write_file("model.3DL", "BEGINOBJECT,A\r\nBEGINPLOT\r\np,0,0,0\r\np,1,1,1\r\nENDPLOT\r\n"
                                "BEGINLINE\r\nedge,2,1,2\r\nENDLINE\r\nENDOBJECT");
        // This must follow the two write_file calls: in the second case the directory no longer
        // accepts new files from here on.
        c.block_settings(dir);
        Program program;
        hl::answer_file_chooser("model.3DL");
        hl::click(window_id::panel, panel::load);
        // Values changed in memory only, after the load. The settings file cannot be written, so
        // they survive the language switch only if the viewer keeps its own state and does not go
        // back to the disk.
        hl::run_step([&] {
            program.search_keyword = "edge";
            program.view.distance = 777;
            program.colours.search_colour = {1, 2, 3};
            program.scene.object_count = 5;
        });
        hl::click(window_id::panel, panel::info);
        hl::click(window_id::info, info::german);
        bool looked = false;
        hl::run_step([&] {
            looked = true;
            // Before, the switch read the settings file that had not been
            // written: the defaults of a missing file replaced all of this.
            EXPECT_EQ(program.current_file_name, "model.3DL");
            EXPECT_EQ(program.search_keyword, "edge");
            EXPECT_EQ(program.view.distance, 777);
            EXPECT_EQ(program.colours.search_colour, (Rgb{1, 2, 3}));
            // model.3DL holds one object, so a count of 5 proves that the value set above was left
            // alone.
            EXPECT_EQ(program.scene.object_count, 5) << "the model is not read again";
            // The language itself does change although saving failed: hints, captions, info text
            // and radio are all checked for German.
            EXPECT_EQ(program.navigation.mode_hints, build_mode_hints(true));
            EXPECT_EQ(text_of(window_id::panel, panel::current_file), "Aktuelle Datei: model.3DL");
            EXPECT_EQ(text_of(window_id::panel, panel::load), "&Laden");
            EXPECT_FALSE(hl::window(window_id::panel)->enabled) << "the Info dialog is still open";
            EXPECT_EQ(text_of(window_id::info, info::text), german_info_text);
            EXPECT_TRUE(checked(window_id::info, info::german));
            // Exactly one message is expected, and its German title shows that the failure is
            // reported in the language just chosen.
            const std::vector<Shown> shown = shown_messages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "Fehler");
            EXPECT_TRUE(shown[0].text.starts_with(
                "Die Einstellungen konnten nicht in \"3d_ini.dat\" geschrieben werden."))
                << shown[0].text;
        });
        hl::click(window_id::info, info::exit);
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        // Reached even if an ASSERT inside the step failed, because that only leaves the lambda.
        // Without it the next fresh_case could not delete files in the read-only directory.
        c.unblock_settings(dir);
        if (kept_config_home)
            ::setenv("XDG_CONFIG_HOME", kept_config_home->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_TRUE(looked);
    }
}

TEST_F(PanelParts, LanguageSwitchAfterALoadFitsToTheNewPanelAndOwnsMessagesByIt)
{
    // After a load the panel is the output window. The switch destroyed it
    // before reading the model again, which fitted the model to a window of
    // size 0 and left the output window pointing at nothing.
    Program program;
    hl::answer_file_chooser("");
    hl::click(window_id::panel, panel::load);
    hl::click(window_id::panel, panel::info);
    hl::click(window_id::info, info::german);
    bool looked = false;
    hl::run_step([&] {
        looked = true;
        // The surface is expected to be 586 by 403, measured on the rebuilt panel.
        EXPECT_EQ(program.view.surface_width, 594 - 8);
        EXPECT_EQ(program.view.surface_height, 430 - 27);
        // Equality with the slot shows that the output window moved to the new panel; the next
        // check shows that this handle is a live window, not a stale one stored in both places.
        EXPECT_EQ(program.current_output_window, program.dialogs[slot(DialogKind::ControlPanel)]);
        EXPECT_TRUE(platform::window_exists(program.current_output_window));
    });
    hl::click(window_id::info, info::exit);
    hl::click(window_id::panel, panel::quit);
    run_viewer(program);
    EXPECT_TRUE(looked);
}

TEST_F(PanelParts, PrintAsksFirstAndReportsAnEditorThatDidNotStart)
{
    struct Case {
        const char* name;
        bool german;
        bool file;
        // An empty optional means that the case prepares no answer, because it expects no question
        // or no program start.
        std::optional<platform::MessageAnswer> answer;
        std::optional<int> start_result;
        std::vector<std::string> started;
        std::vector<Shown> messages;  // after the question, or all of them without a file
    };
    const std::string en_question =
        "The information text will be passed to notepad. Select 'File' / 'Print' to print the document.";
    const std::string de_question =
        "Der Infotext wird an Ihren Texteditor übergeben. Wählen Sie hier im Menü "
        "'Datei' den Eintrag 'Print' zum Ausdrucken.";
    // The results fix the border between failure and success: 2 and 31 give an error message
    // ending in that number, while 32 and 33 count as started and stay silent.
    const Case cases[] = {
        {"cancel starts nothing", false, true, platform::MessageAnswer::Cancel, std::nullopt, {}, {}},
        {"ok starts the editor",
         false,
         true,
         platform::MessageAnswer::Ok,
         33,
         {"notepad.exe infoengl.txt"},
         {}},
        {"32 is a start", true, true, platform::MessageAnswer::Ok, 32, {"notepad.exe infodeut.txt"}, {}},
        {"editor not found",
         false,
         true,
         platform::MessageAnswer::Ok,
         2,
         {"notepad.exe infoengl.txt"},
         {{"Error",
           "Could not start 'notepad.exe'. Please print text in any texteditor. WinExec Error = 2"}}},
        {"editor not found, German",
         true,
         true,
         platform::MessageAnswer::Ok,
         31,
         {"notepad.exe infodeut.txt"},
         {{"Fehler", "Editor 'notepad.exe' konnte nicht gestartet werden. Drucken Sie den Text mit einem "
                     "Texteditor. WinExec Error = 31"}}},
        {"no info file", false, false, std::nullopt, std::nullopt, {}, {{"Info", "No infotext available."}}},
        {"no info file, German",
         true,
         false,
         std::nullopt,
         std::nullopt,
         {},
         {{"Information", "Kein Infotext verfügbar."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        if (c.file) {
            write_file("infoengl.txt", english_info_bytes);
            write_file("infodeut.txt", german_info_bytes);
        }
        Program program;
        // print_info_text is called directly, without run_viewer. No start-up derives the file
        // name from the language, so flag and name are set here and must agree.
        program.option_flags.set(OptionFlag::german, c.german);
        program.info_file_name = c.german ? "infodeut.txt" : "infoengl.txt";
        if (c.answer)
            hl::answer_message_box(*c.answer);
        if (c.start_result)
            hl::answer_program_start(*c.start_result);
        // Set before the call so that the pointer recorded with the question can show whether
        // print_info_text changed it.
        platform::set_pointer_shape(platform::PointerShape::Busy);
        print_info_text(program);

        EXPECT_EQ(hl::program_starts(), c.started);
        // A copy, because the question is taken off the front further down and the rest is
        // compared with the case's own messages.
        std::vector<Shown> shown = shown_messages();
        if (c.file) {
            // ASSERT and not EXPECT, since front() on an empty vector is undefined.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), (Shown{"Print", c.german ? de_question : en_question}));
            EXPECT_EQ(hl::message_boxes().front().buttons, platform::MessageButtons::OkCancel);
            EXPECT_EQ(hl::message_boxes().front().pointer, platform::PointerShape::Busy)
                << "the question leaves the pointer alone";
            shown.erase(shown.begin());
        }
        EXPECT_EQ(shown, c.messages);
    }
}

// --- Help and the editor ---

TEST_F(PanelParts, HelpOpensTheHelpFileOfTheLanguageAtItsContents)
{
    struct Case {
        const char* name;
        int option_word;
        const char* file;
    };
    const Case cases[] = {
        {"English", 10, "Vuvidiv.avu"},
        {"German", 26, "Voduvud.eru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        write_option_word(c.option_word);
        Program program;
        hl::click(window_id::panel, panel::help);
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        // Records stay available after run_viewer returns and last until the next reset. The size
        // is asserted first because the next line takes element 0.
        ASSERT_EQ(hl::help_calls().size(), 1u);
        const hl::HelpRecord& help = hl::help_calls()[0];
        EXPECT_FALSE(help.owner) << "the help viewer has no owner window";
        EXPECT_EQ(help.file, c.file);
        EXPECT_EQ(help.command, platform::HelpCommand::Contents);
        EXPECT_EQ(help.data, 0u);
    }
}

TEST_F(PanelParts, EditStartsTheEditorWithTheModelNameEvenWhenTheLogoIsShown)
{
    struct Case {
        const char* name;
        int option_word;
        int start_result;
        std::vector<Shown> messages;
    };
    const Case cases[] = {
        {"started", 10, 33, {}},
        {"editor not found",
         10,
         2,
         {{"Error", "Could not start 'notepad.exe'. Please edit '.3dl'-files in any texteditor available to "
                    "you. WinExec Error = 2"}}},
        {"editor not found, German",
         26,
         2,
         {{"Fehler",
           "Editor 'notepad.exe' konnte nicht gestartet werden. Editieren Sie die '.3dl'-Dateien mit "
           "einem beliebigen Texteditor. WinExec Error = 2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        write_option_word(c.option_word);
        Program program;
        // The result has to be prepared before the run, as the editor is started while the queued
        // click is being handled.
        hl::answer_program_start(c.start_result);
        hl::click(window_id::panel, panel::editor);
        hl::run_step([&] {
            EXPECT_EQ(program.scene.point_count, 53) << "no 3DLOGO.3DL: the logo is shown";
            EXPECT_TRUE(hl::window(window_id::panel)->enabled) << "the viewer does not wait for the editor";
        });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        // The command line uses the current model name even though no file of that name exists in
        // the emptied directory.
        EXPECT_EQ(hl::program_starts(), std::vector<std::string>{"notepad.exe 3DLOGO.3DL"});
        EXPECT_EQ(shown_messages(), c.messages);
    }
}

// --- Colours ---

TEST_F(PanelParts, ChooseColourStartsFromTheColourAndKeepsItWhenCancelled)
{
    struct Case {
        const char* name;
        std::optional<platform::ColourValue> answer;
        Rgb expected;
    };
    // The red value is in the lowest byte of a colour value. 0x030201 gives red 1, green 2, blue
    // 3, and 0xFF102030 gives red 0x30, green 0x20, blue 0x10 with the top byte ignored.
    const Case cases[] = {
        {"confirmed", 0x030201u, {1, 2, 3}},
        {"bits above the three bytes are dropped", 0xFF102030u, {0x30, 0x20, 0x10}},
        {"cancelled", std::nullopt, {200, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        Program program;
        Rgb colour{200, 100, 50};
        hl::answer_colour_chooser(c.answer);
        choose_colour(program, colour);
        // choose_colour works on the caller's colour in place: a confirmed choice overwrites it
        // and a cancelled one leaves 200, 100, 50.
        EXPECT_EQ(colour, c.expected);
        ASSERT_EQ(hl::colour_choosers().size(), 1u);
        const hl::ColourChooserRecord& chooser = hl::colour_choosers()[0];
        // The same byte order on the way in: 200 + 25600 + 3276800 = 3302600.
        EXPECT_EQ(chooser.initial, 200u + 100u * 256u + 50u * 65536u);
        EXPECT_EQ(chooser.flags, 3u);
        EXPECT_FALSE(chooser.owner) << "no Tune dialog is open";
    }
}

TEST_F(PanelParts, EveryColourChooserStartsWithSixteenBlackCustomColours)
{
    write_option_word(8);  // white background
    Program program;
    // Sixteen green entries stand for custom colours defined in a chooser. They differ from black,
    // so any that were carried over would show in the second chooser.
    std::array<platform::ColourValue, 16> defined{};
    defined.fill(0x00FF00u);
    hl::define_custom_colours(defined);
    hl::answer_colour_chooser(0x030201u);
    hl::click(window_id::panel, panel::presentation_palette);
    hl::run_step([&] {
        // The palette button of the white background changes that colour
        // and the fields show it.
        EXPECT_EQ(program.colours.presentation_colour_white, (Rgb{1, 2, 3}));
        EXPECT_EQ(text_of(window_id::panel, panel::presentation_red), "1");
        EXPECT_EQ(text_of(window_id::panel, panel::presentation_green), "2");
        EXPECT_EQ(text_of(window_id::panel, panel::presentation_blue), "3");
    });
    hl::click(window_id::panel, panel::search_palette);
    hl::click(window_id::panel, panel::quit);
    run_viewer(program);
    // Value-initialised, so all sixteen entries are 0, which is black.
    const std::array<platform::ColourValue, 16> black{};
    ASSERT_EQ(hl::colour_choosers().size(), 2u);
    EXPECT_EQ(hl::colour_choosers()[0].custom_colours, black);
    EXPECT_EQ(hl::colour_choosers()[1].custom_colours, black)
        << "the first call's custom colours are forgotten";
}

TEST_F(PanelParts, TuneDialogTitleAndTheFourButtonsOfTheSelectedGlasses)
{
    // The bit worth 4 selects red/blue: 14 = 10 + 4 and 30 = 26 + 4. The bit worth 16 again
    // selects German, so the four words cover both choices in both languages.
    struct Case {
        const char* name;
        int option_word;
        const char* title;
        bool red_blue;
    };
    const Case cases[] = {
        {"red/green, English", 10, "Tune red/green", false},
        {"red/green, German", 26, "Rot/Grün abstimmen", false},
        {"red/blue, English", 14, "Tune red/blue", true},
        {"red/blue, German", 30, "Rot/Blau abstimmen", true},
    };
    // Four different greys, one per button, so a colour stored in the wrong place is noticed. The
    // underscore in c_ keeps it apart from the loop variable c.
    const Rgb a{1, 1, 1}, b{2, 2, 2}, c_{3, 3, 3}, d{4, 4, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        write_option_word(c.option_word);
        Program program;
        // The expected values for the pair of glasses that was not tuned, and the starting colours
        // of the choosers. This holds because the settings file differs from the defaults only in
        // the option word.
        const ColourSettings defaults;
        hl::click(window_id::panel, panel::tune);
        hl::run_step([&] {
            const hl::WindowState* tune = hl::window(window_id::tune);
            ASSERT_NE(tune, nullptr);
            EXPECT_EQ(tune->title, c.title);
            EXPECT_TRUE(tune->visible);
            EXPECT_FALSE(hl::window(window_id::panel)->enabled);
            EXPECT_EQ(hl::focused(), hl::control(window_id::tune, tune::white_left)->handle);
        });
        // The four colour buttons in order, answered with grey levels 1 to 4.
        const int buttons[] = {tune::white_left, tune::white_right, tune::black_left, tune::black_right};
        for (int i = 0; i < 4; ++i) {
            // Multiplying by 0x010101 puts the same level into all three bytes: i = 1 gives
            // 0x020202, which is the colour b. One answer is queued per click, in button order.
            hl::answer_colour_chooser(static_cast<platform::ColourValue>(i + 1) * 0x010101u);
            hl::click(window_id::tune, buttons[i]);
        }
        hl::close_box(window_id::tune);
        hl::run_step([&] {
            EXPECT_EQ(hl::window(window_id::tune), nullptr);
            EXPECT_TRUE(hl::window(window_id::panel)->enabled);
        });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);

        const ColourSettings& got = program.colours;
        // Rows: white background (left, right), black background (left, right).
        const EyeColours white{a, b};
        const EyeColours black{c_, d};
        // Only the glasses selected by the option word may change. With red/blue the two red_blue
        // pairs take the new greys and both red_green pairs keep their defaults; with red/green it
        // is the other way round.
        EXPECT_EQ(got.eye_colours_white_red_blue, c.red_blue ? white : defaults.eye_colours_white_red_blue);
        EXPECT_EQ(got.eye_colours_black_red_blue, c.red_blue ? black : defaults.eye_colours_black_red_blue);
        EXPECT_EQ(got.eye_colours_white_red_green, c.red_blue ? defaults.eye_colours_white_red_green : white);
        EXPECT_EQ(got.eye_colours_black_red_green, c.red_blue ? defaults.eye_colours_black_red_green : black);

        // Each chooser started from the colour of its button, owned by the dialog.
        const EyeColours& old_white =
            c.red_blue ? defaults.eye_colours_white_red_blue : defaults.eye_colours_white_red_green;
        const EyeColours& old_black =
            c.red_blue ? defaults.eye_colours_black_red_blue : defaults.eye_colours_black_red_green;
        // Same order as the buttons array, so chooser i belongs to button i.
        const Rgb initial[] = {old_white.left, old_white.right, old_black.left, old_black.right};
        ASSERT_EQ(hl::colour_choosers().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const hl::ColourChooserRecord& chooser = hl::colour_choosers()[static_cast<std::size_t>(i)];
            EXPECT_EQ(chooser.initial, colour_value(initial[i])) << i;
            EXPECT_TRUE(chooser.owner) << i;
            // While a chooser is open the panel is the only disabled window on record.
            EXPECT_EQ(chooser.disabled_windows, std::vector<int>{window_id::panel}) << i;
        }
    }
}

TEST_F(PanelParts, CancelledChoosersInTheTuneDialogKeepAllTwelveBytes)
{
    Program program;
    // Twelve different values, three per eye in two pairs, so that a swapped or overwritten byte
    // cannot go unnoticed.
    program.colours.eye_colours_black_red_green = {{10, 11, 12}, {13, 14, 15}};
    program.colours.eye_colours_white_red_green = {{20, 21, 22}, {23, 24, 25}};
    // A copy taken before the dialog, as tune_colours below is handed the members of
    // program.colours themselves.
    const ColourSettings before = program.colours;
    // The panel is built and shown by hand because this test calls tune_colours directly instead
    // of going through run_viewer.
    build_dialog(program, DialogKind::ControlPanel, "");
    show_dialog(program, DialogKind::ControlPanel);
    for (int id : {tune::white_left, tune::white_right, tune::black_left, tune::black_right}) {
        hl::answer_colour_chooser(std::nullopt);
        hl::click(window_id::tune, id);
    }
    // All input has to be queued before tune_colours is called, since that call returns only after
    // the dialog is closed.
    hl::close_box(window_id::tune);
    // The title carries both languages, German before the bar and English after it. The black
    // background pair is passed first, although the buttons above are clicked with the white ones
    // first.
    tune_colours(program, "Rot/Grün abstimmen|Tune red/green", program.colours.eye_colours_black_red_green,
                 program.colours.eye_colours_white_red_green);
    // Four records prove that each button really opened a chooser; otherwise unchanged colours
    // would say nothing about cancelling.
    EXPECT_EQ(hl::colour_choosers().size(), 4u);
    EXPECT_EQ(program.colours.eye_colours_black_red_green, before.eye_colours_black_red_green);
    EXPECT_EQ(program.colours.eye_colours_white_red_green, before.eye_colours_white_red_green);
    // After closing, the slot must hold the empty handle again and not that of the destroyed
    // window.
    EXPECT_EQ(program.dialogs[slot(DialogKind::TuneDialog)], platform::WindowHandle{});
}

}  // namespace
}  // namespace viewer
