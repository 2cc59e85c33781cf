// The whole installer on the headless backend: the step loop, the language and
// path steps, the abort question and the final message.

#include <vector>

#include "platform/file_services.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_flow.h"
#include "tests/setup/setup_fixture.h"

namespace setup_test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

constexpr int list = setup::list_dialog_number;

// The step loop takes one message before each step: a pointer movement over
// the main window is that message, so the script reaches the dialog.
void next_pass() { hl::move_mouse(setup::main_window_number, {5, 5}); }

// Queues the input for one language choice and returns at once; nothing happens until setup runs.
// The index counts from 0: 0 is English, 1 is German.
void choose_item(int index)
{
    next_pass();
    hl::select_list_item(list, setup::list_box_id, index);
    hl::click(list, setup::ok_button_id);
}

void cancel_list()
{
    next_pass();
    hl::click(list, setup::cancel_button_id);
}

class Flow : public SetupTest {
protected:
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const auto& box : hl::message_boxes())
            all.push_back(box.text);
        return all;
    }
    // Counts in the history, which still holds windows that have been destroyed, so a dialog
    // opened twice counts as 2.
    int windows_opened(int number) const
    {
        int n = 0;
        for (const hl::WindowState& w : hl::window_history())
            n += w.number == number ? 1 : 0;
        return n;
    }
    // back() on an empty list would be undefined, hence the ASSERT, which ends this helper but not
    // the calling test.
    void expect_final(const char* text) const
    {
        ASSERT_FALSE(hl::message_boxes().empty());
        EXPECT_EQ(hl::message_boxes().back().text, text);
        EXPECT_EQ(hl::message_boxes().back().title, "Orbelo");
        EXPECT_EQ(hl::message_boxes().back().buttons, MessageButtons::Ok);
    }
};

// Cancel and No lead back to the list, Cancel and Yes end setup: two questions and the final
// message make three boxes. No language has been chosen by then, so the questions are bilingual,
// while the final text is the German one.
TEST_F(Flow, CancelThenNoShowsTheListAgain)
{
    cancel_list();
    hl::answer_message_box(MessageAnswer::No);
    cancel_list();
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    ASSERT_EQ(hl::message_boxes().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(hl::message_boxes()[i].text, "Abort setup?\r\nSetup vorzeitig beenden?");
        EXPECT_EQ(hl::message_boxes()[i].title, "Cancel/Abbruch");
        EXPECT_EQ(hl::message_boxes()[i].buttons, MessageButtons::YesNo);
    }
    EXPECT_EQ(windows_opened(list), 2);
    expect_final("Setup beendet.");
}

TEST_F(Flow, MainWindowAndItsEnd)
{
    cancel_list();
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    const std::vector<hl::WindowState> history = hl::window_history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history[0].number, setup::main_window_number);
    EXPECT_EQ(history[0].title, "Orbelo - Setup");
    EXPECT_EQ(history[0].outer, (platform::Rect{0, 0, 640, 480}));
    EXPECT_EQ(hl::window(setup::main_window_number), nullptr) << "destroyed at the end";
    // The main window is gone by now, so its handle is taken from the history to show that it
    // owned the final message.
    EXPECT_EQ(hl::message_boxes().back().owner, history[0].handle);
    expect_final("Setup beendet.");
}

// The answers are used in order: Ok for the error box, Yes for the abort question. No pointer
// movement is queued before the second click, because the list comes back after the error without
// the step loop taking a message; if the loop took one, it would swallow the click.
TEST_F(Flow, OkWithoutSelection)
{
    next_pass();
    hl::click(list, setup::ok_button_id);
    hl::click(list, setup::cancel_button_id);
    hl::answer_message_box(MessageAnswer::Ok);
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    ASSERT_GE(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "Missing selection.\r\nKeine Auswahl.");
    EXPECT_EQ(hl::message_boxes()[0].title, "Error/Fehler");
    EXPECT_EQ(hl::message_boxes()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(hl::message_boxes()[1].title, "Cancel/Abbruch")
        << "still no language after the missing selection";
    EXPECT_EQ(windows_opened(list), 2);
}

// An empty path counts as cancelling, so the abort question follows, now in one language instead
// of both.
TEST_F(Flow, EmptyPathAsksInTheChosenLanguage)
{
    struct Case {
        int item;
        const char* title;
        const char* prompt;
        const char* question;
        const char* caption;
        const char* final_text;
    };
    const Case cases[] = {
        {0, "Select path for Orbelo", "Please enter/edit correct pathname:", "Abort setup?", "Cancel",
         "Setup ready."},
        {1, "Verzeichnis auswählen", "In welchem Verzeichnis soll Orbelo installiert werden?",
         "Setup vorzeitig beenden?", "Abbruch", "Setup beendet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Clears the records and queued input of the row before, so that the box counts below
        // start from zero.
        hl::reset();
        choose_item(c.item);
        hl::answer_input_box("");
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_setup();
        ASSERT_EQ(hl::input_boxes().size(), 1u);
        const hl::InputBoxRecord& box = hl::input_boxes()[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.prompt, c.prompt);
        EXPECT_EQ(box.initial, (home / "3d").string());
        EXPECT_EQ(box.disabled_windows, std::vector<int>{setup::main_window_number});
        ASSERT_EQ(hl::message_boxes().size(), 2u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.question);
        EXPECT_EQ(hl::message_boxes()[0].title, c.caption);
        // The final text depends on the language and not on the outcome: English says the same
        // here as after a complete installation.
        expect_final(c.final_text);
    }
}

// Both paths exist, one as a plain file and one as a hidden directory, so no creation question is
// asked. Although German is chosen, the report is in English, and its first line has a lower-case
// n and a blank before the line end.
TEST_F(Flow, WrongPathIsReportedInEnglishAndOfferedAgain)
{
    write(root / "plain.txt", "x");
    fs::create_directories(root / ".hidden");
    const std::string wrong[] = {(root / "plain.txt").string(), (root / ".hidden").string()};
    for (const std::string& path : wrong) {
        SCOPED_TRACE(path);
        hl::reset();
        choose_item(1);  // German
        hl::answer_input_box(path);
        hl::answer_input_box("");
        hl::answer_message_box(MessageAnswer::Ok);
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_setup();
        ASSERT_GE(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, "Wrong pathname \r\n" + path);
        EXPECT_EQ(hl::message_boxes()[0].title, "Error");
        ASSERT_EQ(hl::input_boxes().size(), 2u);
        EXPECT_EQ(hl::input_boxes()[1].initial, (home / "3d").string());
    }
}

TEST_F(Flow, MissingPathIsCreatedOnYes)
{
    struct Case {
        int item;
        const char* question;
    };
    for (const Case c :
         {Case{0, "Path doesn't exist. Create it?"}, Case{1, "Pfad existiert nicht. Einrichten?"}}) {
        SCOPED_TRACE(c.question);
        hl::reset();
        // The English row creates this directory; without the removal the German row would find it
        // and ask nothing.
        fs::remove_all(root / "new");
        choose_item(c.item);
        hl::answer_input_box((root / "new").string());
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_setup();
        EXPECT_TRUE(fs::is_directory(root / "new"));
        ASSERT_GE(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.question);
        EXPECT_EQ(hl::message_boxes()[0].title, "Information");
        EXPECT_EQ(hl::message_boxes()[0].buttons, MessageButtons::YesNo);
        // The distribution directory holds no install.inf here, so a message about that file
        // proves that the new path was accepted and the install step began.
        EXPECT_NE(hl::message_boxes()[1].text.find("install.inf"), std::string::npos) << "step 3 came next";
    }
}

// No to the creation question brings the path box back. The empty path then raises the abort
// question, which takes the queued Yes.
TEST_F(Flow, MissingPathNotCreatedOnNo)
{
    choose_item(0);
    hl::answer_input_box((root / "new").string());
    hl::answer_message_box(MessageAnswer::No);
    hl::answer_input_box("");
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    EXPECT_FALSE(fs::exists(root / "new"));
    EXPECT_EQ(hl::input_boxes().size(), 2u);
}

// Only the last level of a path can be created. Here its parent is missing too, so even after Yes
// the creation fails: box 0 is the question, box 1 the error.
TEST_F(Flow, TwoLevelPathCannotBeCreated)
{
    struct Case {
        int item;
        const char* first_line;
        const char* caption;
    };
    for (const Case c : {Case{0, "Wrong Pathname", "Error"}, Case{1, "Falscher Pfadname", "Fehler"}}) {
        SCOPED_TRACE(c.first_line);
        hl::reset();
        const std::string path = (root / "no" / "such").string();
        choose_item(c.item);
        hl::answer_input_box(path);
        hl::answer_message_box(MessageAnswer::Yes);
        hl::answer_message_box(MessageAnswer::Ok);
        hl::answer_input_box("");
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_setup();
        ASSERT_GE(hl::message_boxes().size(), 2u);
        EXPECT_EQ(hl::message_boxes()[1].text, std::string(c.first_line) + "\r\n" + path);
        EXPECT_EQ(hl::message_boxes()[1].title, c.caption);
        ASSERT_EQ(hl::input_boxes().size(), 2u);
        EXPECT_EQ(hl::input_boxes()[1].initial, (home / "3d").string()) << "the default is offered again";
    }
}

// A pasted line end made a directory with a newline in its name and a menu
// entry whose Exec line named another program.
TEST_F(Flow, ControlCharactersInThePathAreRefused)
{
    struct Case {
        const char* name;
        std::string typed;  // after the test's root and "/"
    };
    // The last row is U+0085, written as the two bytes C2 85. A test for bytes below 0x20 or equal
    // to 0x7F would let it through, so the check has to know the characters behind the bytes.
    const Case cases[] = {
        {"a pasted line end", "a\nExec=evil"},
        {"a carriage return", "a\rb"},
        {"a tab", "a\tb"},
        {"DEL", "a\x7f"},
        {"a C1 control in UTF-8", "a\xc2\x85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        const std::string path = (root / c.typed).string();
        choose_item(0);
        hl::answer_input_box(path);
        // This Ok is for the error box. No answer to a creation question is queued before it,
        // since the path has to be refused before setup looks whether it exists.
        hl::answer_message_box(MessageAnswer::Ok);
        hl::answer_input_box("");
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_setup();
        ASSERT_GE(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, "Wrong Pathname\r\n" + path);
        EXPECT_EQ(hl::message_boxes()[0].title, "Error");
        EXPECT_EQ(hl::input_boxes().size(), 2u) << "the path is asked for again";
        // Counts whatever lies in the root, so a directory with an odd name would be noticed
        // without knowing that name.
        std::size_t made = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root))
            ++made;
        EXPECT_EQ(made, 3u) << "dist, home and config only: no directory was made";
    }
}

TEST_F(Flow, AGermanPathWithUmlautsIsNoControlCharacter)
{
    // The counterpart to the refused characters: ß is C3 9F, and its second byte lies in 80 to 9F,
    // the range of the C1 controls. A check of single bytes would refuse this path; as the
    // character U+00DF it is allowed.
    const std::string path = (root / "Gr\xc3\xbc\xc3\x9f \xc3\xa9").string();
    choose_item(1);
    hl::answer_input_box(path);
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(hl::message_boxes()[0].text, "Pfad existiert nicht. Einrichten?");
}

TEST_F(Flow, RepeatedInstallStepKeepsOneSeparator)
{
    const fs::path target = root / "target";
    fs::create_directories(target);
    for (const std::string& typed : {target.string(), target.string() + "/"}) {
        SCOPED_TRACE(typed);
        hl::reset();
        // The test builds the state itself and calls run_steps instead of run_setup, so that it
        // can read the two directories afterwards.
        setup::SetupState state;
        state.languages = {"English", "Deutsch"};
        state.main_window = platform::create_setup_window(setup::main_window_number, "Orbelo - Setup",
                                                          {0, 0, 640, 480}, nullptr);
        choose_item(0);
        hl::answer_input_box(typed);
        // No install.inf: the step asks to end; No runs it again, then Yes.
        hl::answer_message_box(MessageAnswer::Ok);
        hl::answer_message_box(MessageAnswer::No);
        hl::answer_message_box(MessageAnswer::Ok);
        hl::answer_message_box(MessageAnswer::Yes);
        setup::run_steps(state);
        ASSERT_EQ(hl::message_boxes().size(), 4u);
        // This is the report of the second pass. If each pass added a separator, the path would
        // have two before install.inf by now.
        EXPECT_EQ(hl::message_boxes()[2].text,
                  "Installation file\r\n" + dir_text(source) + "install.inf\r\nnot found.");
        EXPECT_EQ(hl::message_boxes()[3].text, "Abort setup?");
        EXPECT_EQ(state.source_dir, dir_text(source));
        EXPECT_EQ(state.install_dir, dir_text(target));
    }
}

TEST_F(Flow, CompleteInstallation)
{
    const fs::path target = root / "target";
    write(source / "viewer", "program");
    write(source / "README.1LG", "english");
    write(source / "README.2LG", "deutsch");
    // Both language files go to the same target name. English is chosen, so README.TXT must hold
    // the text of README.1LG and not that of the file listed last.
    write(source / "install.inf", "viewer\r\nREADME.1LG,README.TXT\r\nREADME.2LG,README.TXT\r\n");
    write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n[AddItem(@@viewer,Orbelo)]\r\n");
    choose_item(0);
    hl::answer_input_box(target.string());
    setup::run_setup();
    EXPECT_EQ(read(target / "viewer"), "program");
    EXPECT_EQ(read(target / "README.TXT"), "english");
    ASSERT_EQ(hl::program_manager().executed.size(), 1u);
    // The marker @@ has become the target directory with its separator, and the lines are joined
    // into a single command string without their line ends.
    EXPECT_EQ(hl::program_manager().executed[0],
              "[CreateGroup(Orbelo)][AddItem(" + dir_text(target) + "viewer,Orbelo)]");
    // The target was not created beforehand and no answer is queued, so the creation question gets
    // the backend's default, which has to count as consent for the files to arrive.
    ASSERT_EQ(hl::message_boxes().size(), 2u) << "the creation question and the final message";
    expect_final("Setup ready.");
}

TEST_F(Flow, FailedProgramGroupEndsWithoutTheQuestion)
{
    const fs::path target = root / "target";
    // With the target in place there is no creation question, so the failed group gives the first
    // box.
    fs::create_directories(target);
    write(source / "install.inf", "\"x\",x.txt\r\n");
    write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n");
    hl::set_program_manager_answers(false);
    choose_item(0);
    hl::answer_input_box(target.string());
    setup::run_setup();
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "PROGMAN.EXE not found. Cannot create program-group.");
    expect_final("Setup ready.");
}

TEST_F(Flow, CloseBoxOfTheMainWindowAsksToAbort)
{
    // This event is itself the message the loop takes before the first step, so no pointer
    // movement is needed. The list still opens, and the question comes after the choice, which is
    // why it is in English alone.
    hl::close_box(setup::main_window_number);
    hl::select_list_item(list, setup::list_box_id, 0);
    hl::click(list, setup::ok_button_id);
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "Abort setup?");
    expect_final("Setup ready.");
}

TEST_F(Flow, ClosingTheMainWindowWhileInstallingAsksToAbort)
{
    // Before, the program group was skipped without a word and setup said
    // "Setup ready.".
    struct Case {
        const char* name;
        MessageAnswer answer;
        std::size_t groups_made;
    };
    const Case cases[] = {
        {"No: setup goes on and makes the group", MessageAnswer::No, 1},
        {"Yes: setup ends", MessageAnswer::Yes, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        const fs::path target = root / "target";
        fs::remove_all(target);
        // The directory must exist before the run: otherwise the creation question would use up
        // the one queued answer, which is meant for the abort question.
        fs::create_directories(target);
        write(source / "viewer", "program");
        write(source / "install.inf", "viewer\r\n");
        write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n");
        choose_item(0);
        hl::answer_input_box(target.string());
        // Queued behind the input for the list, so it is still waiting when the installation
        // begins.
        hl::close_box(setup::main_window_number);
        hl::answer_message_box(c.answer);
        setup::run_setup();
        EXPECT_EQ(hl::program_manager().executed.size(), c.groups_made);
        const std::vector<std::string> shown = texts();
        // Exactly one question: after No the same close must not be asked about again.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Abort setup?"), 1)
            << ::testing::PrintToString(shown);
        expect_final("Setup ready.");
    }
}

TEST_F(Flow, TheFilesComeFromTheCurrentDirectoryOrElseTheProgramsOwn)
{
    // Started as build/dist/setup from the top of the tree, setup found no
    // install.inf and left an empty target behind.
    fs::current_path(root);
    EXPECT_EQ(setup::source_directory(), root.string()) << "no list anywhere: the current directory";
    fs::current_path(source);
    write(source / "install.inf", "x\r\n");
    EXPECT_EQ(setup::source_directory(), source.string());
    // The list written above stays in the distribution directory, but from the root it is out of
    // sight, so the search goes on to the program's directory.
    fs::current_path(root);
    write(fs::path(platform::program_directory()) / "install.inf", "x\r\n");
    EXPECT_EQ(setup::source_directory(), platform::program_directory()) << "beside the program";
    // TearDown deletes just the test's own root, so this file has to be removed by hand. Left
    // behind, it would be found by the tests that rely on there being no install.inf.
    fs::remove(fs::path(platform::program_directory()) / "install.inf");
}

TEST_F(Flow, TypedPathIsLimitedTo249Characters)
{
    choose_item(0);
    // A relative path, so the directory is made below the current one, the distribution directory.
    // The first 249 of the 300 characters are kept.
    hl::answer_input_box(std::string(300, 'a'));
    hl::answer_message_box(MessageAnswer::Yes);
    setup::run_setup();
    EXPECT_TRUE(fs::is_directory(source / std::string(249, 'a')));
    std::error_code too_long;
    // A name of 300 characters is longer than common file systems allow, and the lookup itself can
    // fail. With the error code that failure gives false instead of an exception.
    EXPECT_FALSE(fs::exists(source / std::string(300, 'a'), too_long));
}

}  // namespace
}  // namespace setup_test
