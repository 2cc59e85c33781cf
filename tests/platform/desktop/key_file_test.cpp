// The key-file format of desktop entries as the desktop integration reads and
// writes it, and the base directories it finds the files in.

#include "platform/desktop/key_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/xdg_directories.h"
#include "tests/setup/setup_fixture.h"

namespace {

using platform::desktop::expand_exec;

// The rows share one file name, /m y.bmp, whose blank shows whether a substituted name stays
// whole: "paint %f" must give two arguments, not three.
TEST(KeyFile, ExecValuesAreSplitAsTheFormatSays)
{
    struct Case {
        const char* name;
        const char* exec;
        std::vector<std::string> arguments;
    };
    // In the second row two backslashes stand before the inner quote of the exec text. The string
    // escape of key files makes them one, and the quoting rule of Exec then reads backslash and
    // quote as a bare quote, leaving a"b.
    const Case cases[] = {
        {"the file for %f", "paint %f", {"paint", "/m y.bmp"}},
        {"quoted program with blanks, %% and escapes",
         "\"/opt/my app/run\" --x=50%% \"a\\\\\"b\" %U",
         {"/opt/my app/run", "--x=50%", "a\"b", "/m y.bmp"}},
        {"other field codes stand for nothing", "viewer %i %c %k %f", {"viewer", "/m y.bmp"}},
        {"an unclosed quote is refused", "\"viewer %f", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refusal shows as an empty list, so the unclosed quote must not yield the words read up
        // to that point.
        EXPECT_EQ(expand_exec(c.exec, "/m y.bmp"), c.arguments);
    }
}

TEST(KeyFile, WrittenArgumentsReadBackAsThemselves)
{
    // What the stand-in writes into Exec, the reader takes apart again into
    // exactly the text it started from.
    const char* const texts[] = {
        "/opt/my 3d/Orbelo", "/a$b/p`q", "50% \\x", "quote \" inside", "/c,d/e;f", "tab\there",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string value = platform::desktop::exec_argument(text);
        const std::vector<std::string> read = expand_exec(value, "");
        // read[0] is used below, so a value that is refused or falls into several arguments has to
        // end the test here.
        ASSERT_EQ(read.size(), 1u) << value;
        std::string expected = text;
        // The tab is the one character in these texts that does not survive the trip: a blank
        // comes back in its place.
        for (char& c : expected)
            if (c == '\t')
                c = ' ';
        EXPECT_EQ(read[0], expected) << value;
    }
}

TEST(KeyFile, StringValuesStayOnOneLine)
{
    // Newline, backslash, tab and carriage return get two-character escapes. The control character
    // 1 turns into a blank instead, so reading the value back cannot restore it.
    EXPECT_EQ(platform::desktop::entry_value("a\nb\\c\td\re\x01"), "a\\nb\\\\c\\td\\re ");
    EXPECT_EQ(platform::desktop::unescape_value("a\\nb\\\\c\\td\\re\\s"), "a\nb\\c\td\re ");
}

TEST(BaseDirectories, OnlyAbsoluteValuesCount)
{
    const setup_test::SavedVariable saved_home("HOME");
    const setup_test::SavedVariable saved_data("XDG_DATA_HOME");
    const setup_test::SavedVariable saved_dirs("XDG_DATA_DIRS");
    const setup_test::SavedVariable saved_config_dirs("XDG_CONFIG_DIRS");
    ::setenv("HOME", "/home/u", 1);
    struct Case {
        const char* name;
        const char* data_home;  // nullptr: unset
        const char* data_dirs;
        std::string expected_home;
        std::vector<std::string> expected_dirs;
    };
    // Relative and empty list entries are dropped one by one: "rel:/b::" leaves just /b. When
    // nothing is left, as with "x:y", the result is the same pair of directories as for an unset
    // variable.
    const Case cases[] = {
        {"unset", nullptr, nullptr, "/home/u/.local/share", {"/usr/local/share", "/usr/share"}},
        {"absolute", "/d", "/a:/b", "/d", {"/a", "/b"}},
        {"relative values are ignored", "rel", "rel:/b::", "/home/u/.local/share", {"/b"}},
        {"a list of only relative entries falls back",
         "",
         "x:y",
         "/home/u/.local/share",
         {"/usr/local/share", "/usr/share"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer and "" are different inputs, the variable missing and the variable set to
        // nothing, yet both must lead to the default below HOME.
        if (c.data_home)
            ::setenv("XDG_DATA_HOME", c.data_home, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        if (c.data_dirs)
            ::setenv("XDG_DATA_DIRS", c.data_dirs, 1);
        else
            ::unsetenv("XDG_DATA_DIRS");
        EXPECT_EQ(platform::desktop::data_home().string(), c.expected_home);
        std::vector<std::string> dirs;
        for (const auto& dir : platform::desktop::data_directories())
            dirs.push_back(dir.string());
        EXPECT_EQ(dirs, c.expected_dirs);
    }
    ::unsetenv("XDG_CONFIG_DIRS");
    ASSERT_EQ(platform::desktop::config_directories().size(), 1u);
    EXPECT_EQ(platform::desktop::config_directories()[0].string(), "/etc/xdg");
}

}  // namespace
