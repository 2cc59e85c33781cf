// Step 3 on the headless backend: install.inf read line by line, the language
// filter, destination mapping, version questions, progress and the copies.

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "common/replace_file.h"
#include "setup/install_files.h"
#include "setup/setup_dialogs.h"
#include "tests/setup/setup_fixture.h"

namespace setup_test {
namespace {

using setup::SetupLanguage;

using platform::MessageAnswer;
using platform::MessageButtons;

// Gives each test a source and a target directory below the fixture's root and a setup state that
// names both. A test writes install.inf and the files it lists, queues the answers, calls run()
// and then looks at the target, the message boxes and the state. The state lasts for the whole
// test, so a test with several runs has to reset what it checks again.
class InstallFiles : public SetupTest {
protected:
    void SetUp() override
    {
        // The base comes first, since root and source are its members and are used right after.
        SetupTest::SetUp();
        target = root / "target";
        fs::create_directories(target);
        state.source_dir = source.string();
        state.install_dir = target.string();
    }

    // Returns when the whole step is over, so answers to questions and steps to run meanwhile must
    // be queued before the call.
    void run(SetupLanguage language = setup::SetupLanguage::English)
    {
        setup::install_files(state, language);
    }

    std::vector<std::string> message_texts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : hl::message_boxes())
            texts.push_back(box.text);
        return texts;
    }

    // Sets a file's time from a local date. It has to follow the write of the file, because
    // writing sets the time anew. It returns void because ASSERT_EQ needs that; a failure there
    // leaves this function but not the calling test.
    static void set_time(const fs::path& path, int year, int month, int day, int hour, int minute, int second)
    {
        std::tm local{};
        // The C library counts years from 1900 and months from 0, so June 1995 is year 95, month
        // 5.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // A negative value lets mktime find out whether summer time applies on that date, which
        // keeps the hour as given.
        local.tm_isdst = -1;
        const std::time_t when = std::mktime(&local);
        // Both access and modification time are set, in whole seconds.
        utimbuf times{when, when};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }

    fs::path target;
    setup::SetupState state;
};

// The list ends right after the second name, without CR LF. Its entry must be installed like the
// others, and a run without trouble shows no message at all.
TEST_F(InstallFiles, LastLineWithoutLineEndIsInstalled)
{
    write(source / "a.txt", "A");
    write(source / "b.txt", "B");
    write(source / "install.inf", "a.txt\r\nb.txt");
    run();
    EXPECT_EQ(read(target / "a.txt"), "A");
    EXPECT_EQ(read(target / "b.txt"), "B");
    EXPECT_TRUE(hl::message_boxes().empty());
    EXPECT_FALSE(state.abort_requested);
    EXPECT_FALSE(platform::window_exists(state.progress_window))
        << "the closing sequence closes the progress window";
    // One pause for the whole run, not one for each file.
    ASSERT_EQ(hl::pauses().size(), 1u);
    EXPECT_EQ(hl::pauses()[0], 36 * 55'000);
}

// The mark is the end of the source name: .1LG stands for English and .2LG for German, in either
// case of letters. A mark without a digit fits no language here, and without the dot the name is
// an ordinary one that is installed whatever the language.
TEST_F(InstallFiles, LanguageFilter)
{
    struct Case {
        const char* name;
        const char* line;
        SetupLanguage language;
        bool installed;
    };
    const Case cases[] = {
        {"English file, English chosen", "README.1LG,README.TXT", setup::SetupLanguage::English, true},
        {"English file, German chosen", "README.1LG,README.TXT", setup::SetupLanguage::German, false},
        {"German file, German chosen", "README.2LG,README.TXT", setup::SetupLanguage::German, true},
        {"lower-case mark", "readme.2lg,README.TXT", setup::SetupLanguage::English, false},
        {"no language number", "README.LG,README.TXT", setup::SetupLanguage::English, false},
        {"mark without a dot is a plain name", "README1LG,README.TXT", setup::SetupLanguage::German, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boxes of the previous case, so that the check for none concerns this run.
        hl::reset();
        // A copy left from an earlier case would make a skipped entry look installed, and would
        // raise a version question for an installed one.
        fs::remove(target / "README.TXT");
        // The source name is the text before the comma, for example README.1LG.
        const std::string name = std::string(c.line).substr(0, std::string(c.line).find(','));
        write(source / name, "text");
        write(source / "install.inf", std::string(c.line) + "\r\n");
        state.abort_requested = false;
        run(c.language);
        EXPECT_EQ(fs::exists(target / "README.TXT"), c.installed);
        EXPECT_TRUE(hl::message_boxes().empty()) << "a skipped entry goes without a word";
        fs::remove(source / name);
    }
}

// The search for the source comes before the language filter: an existing HELP.2LG would be passed
// over in silence under English, but a missing one is reported.
TEST_F(InstallFiles, MissingSourceOfTheOtherLanguageIsStillReported)
{
    write(source / "install.inf", "HELP.2LG,HELP.TXT\r\n");
    run(setup::SetupLanguage::English);
    const std::string missing = dir_text(source) + "HELP.2LG";
    // One box names the file; the second is the warning about missing files.
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "File\r\n" + missing + "\r\nnot found.");
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
    EXPECT_EQ(hl::message_boxes()[1].text, "Missing files may endanger Orbelo operations.");
    EXPECT_EQ(hl::message_boxes()[1].title, "Information");
    EXPECT_TRUE(state.missing_files);
    EXPECT_TRUE(state.abort_requested);
}

// The same two messages in German, here for a plain name without a language mark.
TEST_F(InstallFiles, MissingSourceInGerman)
{
    write(source / "install.inf", "gone.txt\r\n");
    run(setup::SetupLanguage::German);
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "Datei\r\n" + dir_text(source) + "gone.txt\r\nnicht gefunden.");
    EXPECT_EQ(hl::message_boxes()[1].text,
              "Fehlende Dateien könnten korrekte Funktion von Orbelo gefährden.");
}

// The question depends on how the stamps of source and installed file compare: older, equal or
// newer. Both files get the same date and time except for the year, so the year alone decides the
// case.
TEST_F(InstallFiles, VersionQuestions)
{
    struct Case {
        const char* name;
        int source_year;
        int destination_year;
        SetupLanguage language;
        const char* first_line;
        const char* last_line;
    };
    const Case cases[] = {
        {"installed file older", 1996, 1995, setup::SetupLanguage::English, "Former release of file",
         "exists. Update?"},
        {"same stamp", 1995, 1995, setup::SetupLanguage::English, "Probably identical release of file",
         "exists. Overwrite?"},
        {"installed file newer", 1995, 1996, setup::SetupLanguage::English, "More recent release of file",
         "already exists. Overwrite?"},
        {"older, German", 1996, 1995, setup::SetupLanguage::German, "Ältere Version der Datei",
         "existiert. Datei aktualisieren?"},
        {"same, German", 1995, 1995, setup::SetupLanguage::German,
         "Wahrscheinlich identische Version der Datei", "existiert. Überschreiben?"},
        {"newer, German", 1995, 1996, setup::SetupLanguage::German, "Neuere Version der Datei",
         "existiert bereits. Dennoch überschreiben?"},
    };
    for (const Case& c : cases) {
        // Each question is answered both ways, to check that No keeps the installed file and Yes
        // replaces it.
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == MessageAnswer::Yes ? ", Yes" : ", No"));
            hl::reset();
            write(source / "f.dat", "new");
            write(target / "f.dat", "old");
            // Set after both writes, which would otherwise leave the current time on the files.
            set_time(source / "f.dat", c.source_year, 6, 30, 14, 30, 22);
            set_time(target / "f.dat", c.destination_year, 6, 30, 14, 30, 22);
            write(source / "install.inf", "f.dat\r\n");
            hl::answer_message_box(answer);
            run(c.language);
            ASSERT_GE(hl::message_boxes().size(), 1u);
            const auto& box = hl::message_boxes()[0];
            // The text has three lines: the finding, the full path of the installed file and the
            // question itself.
            EXPECT_EQ(box.text,
                      std::string(c.first_line) + "\r\n" + dir_text(target) + "f.dat\r\n" + c.last_line);
            EXPECT_EQ(box.title, "Info");
            EXPECT_EQ(box.buttons, MessageButtons::YesNo);
            EXPECT_EQ(read(target / "f.dat"), answer == MessageAnswer::Yes ? "new" : "old");
        }
    }
}

// Installed copies carried the time of the install, so installing the same
// release again asked "More recent release" for every file, and a newer
// release was taken for an older one.
TEST_F(InstallFiles, AnInstalledCopyKeepsItsSourcesStamp)
{
    struct Case {
        const char* name;
        int second_release_year;  // the source's year when setup runs again
        const char* question;
    };
    const Case cases[] = {
        {"the same release again", 2001, "Probably identical release of file\r\n"},
        {"a newer release", 2002, "Former release of file\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // With an empty target the first run has nothing to replace and asks nothing, which the
        // assertion after it confirms.
        fs::remove_all(target);
        fs::create_directories(target);
        write(source / "prog", "first");
        set_time(source / "prog", 2001, 3, 4, 5, 6, 7);
        write(source / "install.inf", "prog\r\n");
        run();
        ASSERT_TRUE(hl::message_boxes().empty());
        struct stat installed {};
        struct stat original {};
        ASSERT_EQ(::stat((target / "prog").c_str(), &installed), 0);
        ASSERT_EQ(::stat((source / "prog").c_str(), &original), 0);
        // Seconds and nanoseconds are compared, which is finer than the stamp, whose seconds go in
        // steps of two.
        EXPECT_EQ(installed.st_mtim.tv_sec, original.st_mtim.tv_sec);
        EXPECT_EQ(installed.st_mtim.tv_nsec, original.st_mtim.tv_nsec);

        // The new content makes the replacement visible, and the time is set again because the
        // write changed it. In the first case it returns to the 2001 date, in the second it moves
        // one year on.
        write(source / "prog", "second");
        set_time(source / "prog", c.second_release_year, 3, 4, 5, 6, 7);
        hl::answer_message_box(MessageAnswer::Yes);
        run();
        ASSERT_GE(hl::message_boxes().size(), 1u);
        // The wording tells how the kept stamp compared: 2001 against 2001 is identical, while a
        // source of 2002 makes the installed copy the former release.
        EXPECT_TRUE(hl::message_boxes()[0].text.starts_with(c.question)) << hl::message_boxes()[0].text;
        EXPECT_EQ(read(target / "prog"), "second");
        // The replacement takes over its source's stamp too, not just the first install.
        EXPECT_EQ(setup::file_stamp((target / "prog").string()),
                  setup::file_stamp((source / "prog").string()));
    }
}

// An installed file with a second hard link was written in place, and a kill
// during the update left it neither old nor new.
TEST_F(InstallFiles, AHardLinkedFileIsReplacedByRename)
{
    write(source / "prog", "new release");
    // Two ways to write a destination: a copied file and a line of literal text. Both must go
    // through the rename.
    write(source / "install.inf", "prog\r\n\"literal\",note.txt\r\n");
    write(target / "prog", "old release");
    write(target / "note.txt", "old note");
    // The second names lie outside the target. They share the old files' data, so a write in place
    // would show through them.
    fs::create_hard_link(target / "prog", root / "prog-link");
    fs::create_hard_link(target / "note.txt", root / "note-link");
    // Two answers, since both destinations exist and each raises its own question.
    hl::answer_message_box(MessageAnswer::Yes);
    hl::answer_message_box(MessageAnswer::Yes);
    run();
    EXPECT_EQ(read(target / "prog"), "new release");
    EXPECT_EQ(read(target / "note.txt"), "literal\r\n");
    EXPECT_EQ(read(root / "prog-link"), "old release") << "the other name keeps the old file";
    EXPECT_EQ(read(root / "note-link"), "old note");
    // The rename puts a new file under the target's name, so that name is the new file's single
    // link, and the old data stays reachable through the other name.
    EXPECT_EQ(fs::hard_link_count(target / "prog"), 1u);
    EXPECT_EQ(fs::hard_link_count(target / "note.txt"), 1u);
}

TEST_F(InstallFiles, NoFileBesideTheDestinationIsAFailureNotAWriteInPlace)
{
    // Permission bits do not stop root, so the copy would succeed and there would be no failure to
    // look at.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only directory";
    write(source / "prog", "new release");
    write(source / "install.inf", "prog\r\n");
    write(target / "prog", "old release");
    // Without the write right on the directory no new file can be made in it, although prog itself
    // stays writable. Falling back to a write in place would therefore succeed, which is what the
    // test must tell apart.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    hl::answer_message_box(MessageAnswer::Yes);
    run();
    // Given back before the checks, since a failed assertion leaves the test at once and the
    // directory could not be emptied afterwards.
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(read(target / "prog"), "old release");
    // The first box is the version question, the second the failure.
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_NE(hl::message_boxes()[1].text.find("Permission denied (error 13)"), std::string::npos)
        << hl::message_boxes()[1].text;
    EXPECT_TRUE(state.abort_requested);
}

TEST_F(InstallFiles, DeclinedReplacementShowsNoProgressForIt)
{
    write(source / "a.txt", "A");
    write(source / "b.txt", "B");
    write(target / "b.txt", "kept");
    write(source / "install.inf", "a.txt\r\nb.txt\r\n");
    // The refusal is for b.txt, the one file that already exists in the target.
    hl::answer_message_box(MessageAnswer::No);
    // The first entry opens the window; a later update would show its text.
    std::vector<std::string> texts;
    hl::run_step([&] {
        texts.push_back(
            platform::window_text(platform::find_control(state.progress_window, setup::progress_text_id)));
    });
    run();
    EXPECT_EQ(read(target / "b.txt"), "kept");
    // The step ran once. It found the closing text, so the refused file had put nothing in the
    // window after a.txt.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Setup successful finished.") << "b.txt showed progress although it was skipped";
}

// @W/ leads to the configuration directory and @S/ to .local/lib in the home directory; other
// destinations lie below the target. One source may be listed several times.
TEST_F(InstallFiles, DestinationMapping)
{
    // The folders are made beforehand: a destination in a missing folder is a failure, as the
    // tests with @w/ and missing/ show.
    fs::create_directories(target / "sub");
    write(source / "a.txt", "A");
    write(source / "install.inf",
          "a.txt,@W/win.txt\r\na.txt,@S/sys.txt\r\na.txt,sub/deep.txt\r\na.txt,  spaced.txt\r\n");
    fs::create_directories(home / ".local" / "lib");
    run();
    EXPECT_EQ(read(config / "win.txt"), "A");
    EXPECT_EQ(read(home / ".local" / "lib" / "sys.txt"), "A");
    EXPECT_EQ(read(target / "sub" / "deep.txt"), "A");
    EXPECT_EQ(read(target / "  spaced.txt"), "A") << "everything after the comma is the destination";
    EXPECT_TRUE(hl::message_boxes().empty());
}

TEST_F(InstallFiles, APipeInPlaceOfAFileIsNamedInTheMessage)
{
    // It read "Unknown error -1": the file services' own number went to strerror.
    write(source / "a.txt", "A");
    write(source / "install.inf", "a.txt\r\n");
    fs::create_directories(target);
    // Opening a pipe for writing can block until a reader comes, so the destination's kind has to
    // be found out without that.
    ASSERT_EQ(::mkfifo((target / "a.txt").c_str(), 0600), 0);
    run();
    // The failure is the single box: a destination that is not a regular file raises no version
    // question.
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    const std::string text = hl::message_boxes()[0].text;
    EXPECT_NE(text.find(dir_text(target) + "a.txt: Not a regular file (error -1)"), std::string::npos)
        << text;
    EXPECT_TRUE(fs::is_fifo(target / "a.txt"));
}

// The prefix counts in upper case alone. @w/win.txt is taken as a file in a folder named @w below
// the target, and as that folder does not exist, the copy fails.
TEST_F(InstallFiles, LowerCaseWindowsPrefixIsAPathBelowTheTarget)
{
    write(source / "a.txt", "A");
    write(source / "b.txt", "B");
    write(source / "install.inf", "a.txt,@w/win.txt\r\nb.txt\r\n");
    run();
    EXPECT_FALSE(fs::exists(config / "win.txt"));
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    const std::string text = hl::message_boxes()[0].text;
    EXPECT_TRUE(text.starts_with("Unknown problem during installation. Disk full or write protected?\r\n"))
        << text;
    EXPECT_NE(text.find(dir_text(target) + "@w/win.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("(error "), std::string::npos) << text;
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
    EXPECT_TRUE(state.abort_requested);
    // Unlike a missing source, after which the list goes on, a failed write ends the step before
    // b.txt.
    EXPECT_FALSE(fs::exists(target / "b.txt")) << "the step ends at the failure";
    EXPECT_TRUE(platform::window_exists(state.progress_window))
        << "a failed run leaves the window for the next";
}

TEST_F(InstallFiles, FailureInGerman)
{
    write(source / "a.txt", "A");
    // The folder "missing" does not exist below the target, which makes the write fail.
    write(source / "install.inf", "a.txt,missing/a.txt\r\n");
    run(setup::SetupLanguage::German);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_TRUE(hl::message_boxes()[0].text.starts_with(
        "Installationsproblem. Diskette voll oder schreibgeschützt?\r\n"));
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
}

// A line that begins with a quotation mark is not a file name: the text itself is written to the
// destination, without the quotation marks and with CR LF added.
TEST_F(InstallFiles, LiteralTextLine)
{
    // The string is split before the "e" because a hexadecimal escape takes in all hex digits that
    // follow, so \xDFe would be read as one escape.
    write(source / "install.inf", "\"C:\\PATH\",PATH.TXT\r\n\"Gr\xF6\xDF"
                                  "e\",SIZE.TXT\r\n");
    run();
    EXPECT_EQ(read(target / "PATH.TXT"), "C:\\PATH\r\n");
    EXPECT_EQ(read(target / "SIZE.TXT"), "Gr\xF6\xDF"
                                         "e\r\n")
        << "the Windows code page on both sides";
    EXPECT_TRUE(hl::message_boxes().empty());
}

// Literal text has no source file whose stamp could be compared. An existing destination gets the
// question for a newer installed file.
TEST_F(InstallFiles, ExistingLiteralDestinationGetsTheNewerQuestion)
{
    write(target / "PATH.TXT", "old");
    write(source / "install.inf", "\"C:\\PATH\",PATH.TXT\r\n");
    hl::answer_message_box(MessageAnswer::No);
    run();
    ASSERT_GE(hl::message_boxes().size(), 1u);
    EXPECT_TRUE(hl::message_boxes()[0].text.starts_with("More recent release of file\r\n"));
}

TEST_F(InstallFiles, EveryByteIsCopied)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The CR LF and the 0x1A, the old end-of-file mark of DOS, would show a copy made in text
    // mode.
    const std::string bytes("ab\r\n\x1a\0cd\x1a", 9);
    write(source / "bin.dat", bytes);
    write(source / "install.inf", "bin.dat\r\n");
    run();
    EXPECT_EQ(read(target / "bin.dat"), bytes);
}

// The write alone does not make prog executable; the source gets the right explicitly, and the
// copy has to carry it over.
TEST_F(InstallFiles, ProgramsStayExecutable)
{
    write(source / "prog", "#!/bin/sh\n");
    fs::permissions(source / "prog", fs::perms::owner_all, fs::perm_options::replace);
    write(source / "install.inf", "prog\r\n");
    run();
    EXPECT_NE(fs::status(target / "prog").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// A copy that failed part-way (a full disk) used to leave a truncated
// program, and the next setup called it "More recent release".
TEST_F(InstallFiles, AFullDiskLeavesTheOldFileAndNoPartOfTheNewOne)
{
    struct Case {
        const char* name;
        std::optional<std::string> installed;   // the destination before, if any
        std::optional<std::size_t> free_space;  // nullopt: room enough
        std::optional<std::string> after;       // the destination after, if any
    };
    // With 100 bytes free, a program of 5000 bytes runs out of room part-way, after some of it
    // could have been written.
    const std::string program(5000, 'P');
    const Case cases[] = {
        {"a fresh install fails", std::nullopt, 100, std::nullopt},
        {"an update fails", std::string("old program"), 100, std::string("old program")},
        {"an update succeeds", std::string("old program"), std::nullopt, program},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        fs::remove_all(target);
        fs::create_directories(target);
        // A fresh state drops the abort flag and the window of a failed case, so the directories
        // have to be entered again.
        state = {};
        state.source_dir = source.string();
        state.install_dir = target.string();
        write(source / "slideshow", program);
        fs::permissions(source / "slideshow",
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                        fs::perm_options::replace);
        write(source / "install.inf", "slideshow\r\n");
        if (c.installed) {
            write(target / "slideshow", *c.installed);
            // The old file may not be run, unlike the source. The mode checked at the end can thus
            // come from the source alone.
            fs::permissions(target / "slideshow", fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::replace);
            // Queued just for the updates, as a fresh install asks no question.
            hl::answer_message_box(MessageAnswer::Yes);
        }
        common::simulate_free_space(c.free_space);
        run();
        // Lifted right after the run, so that the limit does not reach the files written for the
        // next case.
        common::simulate_free_space(std::nullopt);

        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(target))
            names.push_back(entry.path().filename().string());
        // The whole listing is compared, so a leftover under any name fails the test, as does a
        // missing old file.
        EXPECT_EQ(names, c.after ? std::vector<std::string>{"slideshow"} : std::vector<std::string>{})
            << "no partial or temporary file";
        if (c.after) {
            EXPECT_EQ(read(target / "slideshow"), *c.after);
        }
        const std::vector<std::string> texts = message_texts();
        // The last text is the one to look at, because an update begins with the version question.
        const bool failed =
            !texts.empty() && texts.back().starts_with("Unknown problem during installation.");
        EXPECT_EQ(failed, c.free_space.has_value());
        if (failed) {
            EXPECT_NE(texts.back().find("No space left on device (error 28)"), std::string::npos)
                << texts.back();
            EXPECT_TRUE(state.abort_requested);
        } else {
            // The run bit and the rest of the source's mode come along.
            EXPECT_EQ(fs::status(target / "slideshow").permissions(),
                      fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        }
    }
}

TEST_F(InstallFiles, InstallingIntoTheSourceDirectoryKeepsTheFiles)
{
    // Regression: the copy truncated its own source when both were the same file.
    write(source / "a.txt", "content");
    write(source / "install.inf", "a.txt\r\n");
    // Source and destination become one file, so their stamps agree and the question is the one
    // for an identical release.
    state.install_dir = source.string();
    run();
    EXPECT_EQ(read(source / "a.txt"), "content");
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_TRUE(hl::message_boxes()[0].text.starts_with("Probably identical release of file"));
}

TEST_F(InstallFiles, PercentFollowsTheBytesOfTheList)
{
    // Three lines of 11 bytes each with their CR LF: 33, 66 and 100 percent.
    // The last one holds a byte that takes two in the decoded text, which
    // must not move the percentages.
    for (const char* name : {"one.txt", "two.txt", "s\u00F6x.txt"})
        write(source / name, "x");
    // Each name has 7 bytes in the list, and the comma, a one-letter destination and CR LF make
    // 11. On disk the third name is UTF-8 and one byte longer, which is why the percentages must
    // come from the bytes of the list.
    write(source / "install.inf", "one.txt,a\r\ntwo.txt,b\r\ns\xF6x.txt,c\r\n");
    struct Seen {
        std::string text;
        int segments = 0;
    };
    std::vector<Seen> seen;
    // The progress window handles its messages itself: a look at it, ended by
    // an event, runs at every pass and notes each new state once.
    const platform::WindowHandle other =
        platform::create_window(9, platform::WindowStyle::ViewWindow, "other", {0, 0, 100, 100});
    ASSERT_TRUE(other);
    // A std::function with a name, because the body queues itself again. It holds references to
    // the local variables, which live until after run().
    std::function<void()> look = [&] {
        Seen s;
        s.text =
            platform::window_text(platform::find_control(state.progress_window, setup::progress_text_id));
        // The bar has 32 segments numbered from 1, and the visible ones show the percentage.
        for (int k = 1; k <= 32; ++k)
            if (hl::control(setup::progress_window_number, setup::progress_segment_id(k))->visible)
                ++s.segments;
        // An empty text means that no entry is shown yet. An unchanged state is not noted again,
        // since the look may run several times for one entry.
        if (!s.text.empty() &&
            (seen.empty() || seen.back().text != s.text || seen.back().segments != s.segments))
            seen.push_back(s);
        // A step is used up when it runs, so the next one is queued here, with a mouse move to set
        // off the next pass.
        hl::run_step(look);
        hl::move_mouse(9, {1, 1});
    };
    // The first look is queued before the run, which then keeps it going by itself.
    hl::run_step(look);
    hl::move_mouse(9, {1, 1});
    run();
    // The looks catch three states: the second entry, the third and the closing text. The first
    // entry's 33 percent is not among them.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, setup::wrap_progress_text("Source: " + dir_text(source) +
                                                      "two.txt\r\nDestination: " + dir_text(target) + "b"));
    // 66 percent of 32 segments is 21.12, rounded down to 21.
    EXPECT_EQ(seen[0].segments, 21);  // 66 %
    EXPECT_EQ(seen[1].segments, 32);  // 100 %, the last entry
    EXPECT_EQ(seen[2].text, "Setup successful finished.");
}

// A line of blanks leaves no file name, so the message shows the bare source directory. The
// warning about missing files comes once, and the entry after the blank line is still installed.
TEST_F(InstallFiles, EmptyLineIsAMissingSource)
{
    write(source / "a.txt", "A");
    write(source / "install.inf", "a.txt\r\n   \r\na.txt,b.txt\r\n");
    run();
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[0].text, "File\r\n" + dir_text(source) + "\r\nnot found.");
    EXPECT_EQ(hl::message_boxes()[1].text, "Missing files may endanger Orbelo operations.");
    EXPECT_EQ(read(target / "b.txt"), "A") << "the loop goes on after a missing source";
}

TEST_F(InstallFiles, MissingListOrListTooLong)
{
    // No install.inf has been written yet. The step ends with a single box and leaves no progress
    // window behind.
    run();
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text,
              "Installation file\r\n" + dir_text(source) + "install.inf\r\nnot found.");
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
    EXPECT_TRUE(state.abort_requested);
    EXPECT_FALSE(platform::window_exists(state.progress_window));

    hl::reset();
    // Cleared so that the check at the end shows that the second run sets it.
    state.abort_requested = false;
    // This time the list exists but is too long, so the general installation problem is reported
    // and not a missing file.
    write(source / "install.inf", std::string(32761, 'a'));
    run(setup::SetupLanguage::German);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_TRUE(hl::message_boxes()[0].text.starts_with("Installationsproblem."));
    EXPECT_TRUE(state.abort_requested);
}

TEST_F(InstallFiles, MissingListInGerman)
{
    run(setup::SetupLanguage::German);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text,
              "Installationsdatei\r\n" + dir_text(source) + "install.inf\r\nnicht gefunden.");
}

// The stamp is made of fixed-width parts: date, hour, a point, then minutes and seconds together,
// so 14:30:22 becomes 14.3022. An odd second is rounded down, 5 to 4, and a file that does not
// exist gives an empty stamp.
TEST_F(InstallFiles, FileStamp)
{
    write(source / "f", "");
    set_time(source / "f", 1995, 6, 30, 14, 30, 22);
    EXPECT_EQ(setup::file_stamp((source / "f").string()), "1995/06/30 14.3022");
    set_time(source / "f", 2001, 1, 2, 3, 4, 5);
    EXPECT_EQ(setup::file_stamp((source / "f").string()), "2001/01/02 03.0404") << "seconds in steps of two";
    EXPECT_EQ(setup::file_stamp((source / "none").string()), "");
}

// The first comma splits the line and later ones belong to the destination; without a comma the
// name serves as both. A literal keeps its opening quotation mark in the source and gets no
// directory in front. Whatever stands before the comma is dropped, as "!" shows, without a check
// that it is a quotation mark.
TEST_F(InstallFiles, LineParts)
{
    struct Case {
        const char* name;
        const char* line;
        const char* source;
        const char* destination;
        bool literal;
    };
    const Case cases[] = {
        {"name and destination", "a.txt,b.txt", "S/a.txt", "b.txt", false},
        {"name only", "a.txt", "S/a.txt", "a.txt", false},
        {"split at the first comma", "a,b,c", "S/a", "b,c", false},
        {"blanks before the line end stay", "a.txt ", "S/a.txt ", "a.txt ", false},
        {"literal", "\"text\",t.txt", "\"text", "t.txt", true},
        {"literal: the character before the comma is dropped", "\"text!,t.txt", "\"text", "t.txt", true},
        {"empty destination", "a.txt,", "S/a.txt", "", false},
    };
    setup::SetupState s;
    // The directory already ends in a slash, so the expected sources are "S/" followed by the
    // name.
    s.source_dir = "S/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const setup::InstallEntry e = setup::parse_install_line(s, c.line);
        EXPECT_EQ(e.source, c.source);
        EXPECT_EQ(e.destination, c.destination);
        EXPECT_EQ(e.is_literal, c.literal);
    }
}

TEST_F(InstallFiles, ShippedListInstallsTheDistribution)
{
    // The shipped lists beside the programs the build puts into the distribution.
    const fs::path shipped = fs::path(ORBELO_FIXTURES).parent_path().parent_path() / "dist";
    // The build file lies in the same directory but does not belong to the distribution, so it is
    // left out.
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "CMakeLists.txt")
            fs::copy_file(e.path(), source / e.path().filename());
    // The programs are written here with their own names as content, since the test checks that
    // the files arrive and not what they do.
    for (const char* program : {"Orbelo", "slideshow", "orbelo-help", "orbelo-render"})
        write(source / program, program);
    run();
    // The text after << is evaluated on failure alone, when there is at least one box, so index 0
    // is valid there.
    EXPECT_TRUE(hl::message_boxes().empty()) << hl::message_boxes()[0].text;
    EXPECT_FALSE(state.abort_requested);
    // Some names appear twice with different letter case. On a file system that tells them apart
    // these are separate files, and all must be there.
    for (const char* file :
         {"Orbelo", "slideshow", "orbelo-help", "orbelo-render", "3DLOGO.3DL", "infoengl.txt", "infodeut.txt",
          "Voduvud.eru", "Vuvidiv.avu", "VODUVUD.ERU", "VUVIDIV.AVU"})
        EXPECT_TRUE(fs::is_regular_file(target / file)) << file;
}

}  // namespace
}  // namespace setup_test
