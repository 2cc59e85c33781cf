// The launcher on the headless backend: which help file it opens at the slide
// show, when it asks for the language and when it reports a read error.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/headless/alert_script.h"
#include "platform/headless/headless.h"
#include "slideshow/run_slideshow.h"
#include "tests/common/scoped_environment.h"
#include "tests/common/temp_dir.h"

namespace slideshow {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// Each test runs in a fresh current directory.
class Launcher : public common_test::InTempDir {
protected:
    // The headless records outlive a test, so they are cleared before the base class makes the
    // directory and enters it.
    void SetUp() override
    {
        hl::reset();
        InTempDir::SetUp();
    }
    // Binary mode keeps the line ends as the tables spell them. The stream is a temporary that
    // closes with the statement, so the bytes are written before the launcher runs.
    void write(const fs::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Wants exactly one help call since the last reset. A failed ASSERT leaves only this helper,
    // not the calling test, and keeps index 0 below off an empty list.
    void expect_help(const std::string& file) const
    {
        ASSERT_EQ(hl::help_calls().size(), 1u);
        const hl::HelpRecord& call = hl::help_calls()[0];
        EXPECT_EQ(call.file, file);
        EXPECT_EQ(call.command, platform::HelpCommand::Context);
        EXPECT_EQ(call.data, 13u);
        EXPECT_FALSE(call.owner);
    }
};

struct SettingsCase {
    const char* name;
    const char* bytes;
    const char* help_file;
};

// Bit 16 of the first number decides: 26 is 16 + 8 + 2 and opens the German file, 10 is 8 + 2 and
// does not, 65519 is 65535 - 16. The fraction row holds whether 16.9 is cut to 16 or rounded to
// 17, as both have the bit. For 1E20 the limit must be the upper one: 2147483647 has the bit,
// -2147483648 has not.
const SettingsCase settings_cases[] = {
    {"german_bit_set", "26\r\n100\r\n0\r\n", "VODUVUD.ERU"},
    {"viewer_default", "10\r\n100\r\n0\r\n", "VUVIDIV.AVU"},
    {"only_first_field_counts", "16,0\r\n", "VODUVUD.ERU"},
    {"leading_blanks_and_fraction", "  16.9\r\n", "VODUVUD.ERU"},
    {"hexadecimal_prefix", "&H10\r\n", "VODUVUD.ERU"},
    {"no_line_end", "18", "VODUVUD.ERU"},
    {"bit_16_clear_in_big_word", "65519\r\n", "VUVIDIV.AVU"},
    {"beyond_32_bits_saturates_as_the_viewer_does", "1E20\r\n", "VODUVUD.ERU"},
};

TEST_F(Launcher, SettingsFileChoosesTheLanguage)
{
    for (const SettingsCase& c : settings_cases) {
        SCOPED_TRACE(c.name);
        // Without this the second row would find two help calls and expect_help would fail.
        hl::reset();
        write("3d_ini.dat", c.bytes);
        EXPECT_EQ(run_slideshow(), 0);
        expect_help(c.help_file);
        EXPECT_TRUE(hl::alerts().empty());
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

struct AnswerCase {
    const char* name;
    int button;
    const char* help_file;
};

const AnswerCase answer_cases[] = {
    {"english", 1, "VUVIDIV.AVU"},
    {"deutsch", 2, "VODUVUD.ERU"},
};

TEST_F(Launcher, WithoutSettingsTheUserIsAsked)
{
    // The rows share one directory, so the second also checks that the first answer was not
    // stored: a settings file left behind would suppress the alert.
    for (const AnswerCase& c : answer_cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        hl::answer_alert(c.button);
        EXPECT_EQ(run_slideshow(), 0);
        ASSERT_EQ(hl::alerts().size(), 1u);
        const hl::AlertRecord& alert = hl::alerts()[0];
        EXPECT_EQ(alert.icon, platform::AlertIcon::Stop);
        EXPECT_EQ(alert.text, "Please select language.|Bitte wählen Sie eine Sprache.");
        EXPECT_EQ(alert.default_button, 1);
        EXPECT_EQ(alert.buttons, "English|Deutsch");
        EXPECT_EQ(alert.shown.lines.size(), 2u);
        expect_help(c.help_file);
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

struct ReadErrorCase {
    const char* name;
    const char* bytes;
    const char* text;
};

// Only the first line counts: the valid 10 and 26 on second lines do not rescue their rows. No
// line at all gives 62, a first line without a number gives 13.
const ReadErrorCase read_error_cases[] = {
    {"empty_file", "", "Error 62 reading 3d_ini.dat / Fehler 62 beim Lesen von 3d_ini.dat"},
    {"first_line_text", "deutsch\r\n10\r\n",
     "Error 13 reading 3d_ini.dat / Fehler 13 beim Lesen von 3d_ini.dat"},
    {"first_line_empty", "\r\n26\r\n", "Error 13 reading 3d_ini.dat / Fehler 13 beim Lesen von 3d_ini.dat"},
    {"sign_without_digits", "-\r\n", "Error 13 reading 3d_ini.dat / Fehler 13 beim Lesen von 3d_ini.dat"},
};

TEST_F(Launcher, UnreadableSettingsReportAndOpenNoHelp)
{
    for (const ReadErrorCase& c : read_error_cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        write("3d_ini.dat", c.bytes);
        EXPECT_EQ(run_slideshow(), 1);
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.text);
        EXPECT_EQ(hl::message_boxes()[0].title, "Error/Fehler");
        EXPECT_EQ(hl::message_boxes()[0].buttons, platform::MessageButtons::Ok);
        // A settings file that exists but cannot be used is not treated like an absent one, which
        // would bring up the question.
        EXPECT_TRUE(hl::help_calls().empty());
        EXPECT_TRUE(hl::alerts().empty());
    }
}

TEST_F(Launcher, SettingsFileWithoutReadPermissionIsAnAccessError)
{
    write("3d_ini.dat", "26\r\n");
    // The file exists but cannot be opened, which has its own number, 75, apart from the 62 and 13
    // of bad contents.
    fs::permissions("3d_ini.dat", fs::perms::none);
    if (std::ifstream("3d_ini.dat"))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(run_slideshow(), 1);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text,
              "Error 75 reading 3d_ini.dat / Fehler 75 beim Lesen von 3d_ini.dat");
    EXPECT_TRUE(hl::help_calls().empty());
}

TEST_F(Launcher, SettingsAreLookedUpOnlyInTheCurrentDirectory)
{
    // A German settings file beside the launcher's directory and one level up
    // is not the current directory's: the user is asked.
    fs::create_directory("program");
    write("program/3d_ini.dat", "26\r\n");
    fs::create_directory("work");
    write("3d_ini.dat", "26\r\n");
    fs::current_path("work");
    // English is answered while both files say German, so the help file shows that the answer was
    // used.
    hl::answer_alert(1);
    EXPECT_EQ(run_slideshow(), 0);
    EXPECT_EQ(hl::alerts().size(), 1u);
    expect_help("VUVIDIV.AVU");
}

// Where the viewer cannot keep its settings in the current folder, it keeps
// them in the configuration folder, and the launcher reads them there.
TEST_F(Launcher, InAFolderTheUserMayNotWriteTheSettingsComeFromTheConfigFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write every folder";
    fs::create_directories("config/orbelo");
    write("config/orbelo/3d_ini.dat", "26\r\n");
    fs::create_directory("locked");
    // The local file says English and the one in the config folder German, so the help file tells
    // which was read.
    write("locked/3d_ini.dat", "10\r\n");
    fs::permissions("locked/3d_ini.dat", fs::perms::owner_read);
    // Execute permission is still needed to enter the folder; only writing is barred. The local
    // file must be in place before this.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    const common_test::ScopedEnvironment config_home("XDG_CONFIG_HOME", (dir / "config").string());
    fs::current_path("locked");
    // The status is kept and checked later, so that directory and permissions are put back first.
    // A folder without write permission would not let its file be deleted at clean-up.
    const int status = run_slideshow();
    fs::current_path(dir);
    fs::permissions("locked", fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(hl::alerts().empty());
    expect_help("VODUVUD.ERU");
}

TEST_F(Launcher, DirectoryOfThatNameCountsAsMissing)
{
    // The name exists but is no regular file: the launcher asks for the language instead of
    // reporting a read error.
    fs::create_directory("3d_ini.dat");
    hl::answer_alert(2);
    EXPECT_EQ(run_slideshow(), 0);
    EXPECT_EQ(hl::alerts().size(), 1u);
    EXPECT_TRUE(hl::message_boxes().empty());
    expect_help("VODUVUD.ERU");
}

class MissingHelpViewer : public Launcher {};

TEST_F(MissingHelpViewer, IsReportedInTheLanguageAndEndsWithStatusOne)
{
    // Before, the launcher ended with status 0 and showed nothing.
    struct Case {
        const char* name;
        const char* settings;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"English", "10\r\n",
         "The help viewer orbelo-help is missing beside this program; the slide show cannot be shown.",
         "Error"},
        {"German", "26\r\n",
         "Das Hilfeprogramm orbelo-help fehlt neben diesem Programm; die Diashow kann nicht gezeigt werden.",
         "Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        write("3d_ini.dat", c.settings);
        hl::answer_help_viewer_start(false);
        EXPECT_EQ(run_slideshow(), 1);
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.text);
        // The settings have given the language by now, so text and title keep to one; the read
        // errors above come before it is known and use both.
        EXPECT_EQ(hl::message_boxes()[0].title, c.title);
    }
}

}  // namespace
}  // namespace slideshow
