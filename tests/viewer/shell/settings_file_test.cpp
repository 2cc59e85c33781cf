/*
 * Exercises the settings file 3d_ini.dat from both ends: what the viewer writes, what it accepts
 * back, and what it tells the user when either goes wrong. Some tests call save_settings,
 * load_settings or write_settings_file on a bare Program; others queue a click on Quit and let
 * run_viewer do the loading and saving. Events are queued before run_viewer, because that call
 * does not return until the session has ended. Messages end up in the headless platform's list of
 * boxes; tests that skip run_viewer and expect a box call use_message_boxes first. Files are named
 * relative to the working directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/replace_file.h"
#include "platform/headless/headless.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/settings_file.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/show_message.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// The two helpers work on raw bytes, because line endings and the text encoding are part of what
// is tested.
class SettingsFile : public InFreshDirectory {
protected:
    // Copies the whole stream buffer in binary mode, so CR LF pairs and bytes above 127 reach the
    // comparison unchanged. A file that cannot be opened gives an empty string and no error of its
    // own.
    static std::string read_bytes(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream dies at the end of the statement, which flushes and closes the file
    // before the code under test opens it. An existing file is truncated first, and a symbolic
    // link is followed to its target. The string is written by its size, so control bytes pass
    // through as they are.
    static void write_bytes(const char* name, const std::string& bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
};

TEST_F(SettingsFile, FirstRunWithoutFilesWritesTheDefaultsAndTheLogoDistance)
{
    Program program;
    // Queued first: without a waiting Quit, run_viewer would have no event to end on.
    hl::click(window_id::panel, panel::quit);
    run_viewer(program);
    const std::string expected = "10\r\n100\r\n0\r\n0\r\n0\r\n0\r\n0\r\n500\r\n-1\r\n10\r\n\r\n"
                                 "128\r\n0\r\n128\r\n255\r\n255\r\n0\r\n0\r\n0\r\n0\r\n"
                                 "64\r\n32\r\n0\r\n0\r\n0\r\n64\r\n64\r\n32\r\n0\r\n0\r\n64\r\n0\r\n"
                                 "0\r\n192\r\n192\r\n192\r\n0\r\n0\r\n0\r\n192\r\n0\r\n192\r\n0\r\n0\r\n"
                                 "3DLOGO.3DL\r\n";
    EXPECT_EQ(read_bytes("3d_ini.dat"), expected);
}

TEST_F(SettingsFile, ValuesSurviveAWriteAndARead)
{
    // Plain function pointers are enough because the lambdas capture nothing. Each case changes
    // one Program and checks another.
    struct Case {
        const char* name;
        void (*change)(Program&);
        void (*check)(const Program&);
    };
    // The option word of the unknown bits is the sign bit plus 26, that is -2147483622. It is
    // spelled -2147483647 - 1 + 26 because 2147483648 does not fit into an int, so its negation
    // would not be an int expression.
    const Case cases[] = {
        {"tiny focal distance and huge size",
         [](Program& p) {
             p.view.focal_distance = 1E-10;
             p.view.object_size = 1E10;
         },
         [](const Program& p) {
             // The comparison is exact, so the written text must carry enough digits to give back
             // the same double.
             EXPECT_EQ(p.view.focal_distance, 1E-10);
             EXPECT_EQ(p.view.object_size, 1E10);
         }},
        {"empty keyword", [](Program& p) { p.search_keyword = ""; },
         [](const Program& p) { EXPECT_EQ(p.search_keyword, ""); }},
        {"keyword with commas and a leading quote", [](Program& p) { p.search_keyword = "\"a, b\",c"; },
         [](const Program& p) { EXPECT_EQ(p.search_keyword, "\"a, b\",c"); }},
        {"keyword and file name with leading blanks and umlauts",
         [](Program& p) {
             // Blanks before a number are skipped in reading, but on the keyword and name lines
             // they belong to the value. The umlauts add the encoding to the same round trip.
             p.search_keyword = "  Größe";
             p.current_file_name = " modelle/würfel.3dl";
         },
         [](const Program& p) {
             EXPECT_EQ(p.search_keyword, "  Größe");
             EXPECT_EQ(p.current_file_name, " modelle/würfel.3dl");
         }},
        {"every option bit, unknown ones too",
         [](Program& p) { p.option_flags.value = -2147483647 - 1 + 26; },
         [](const Program& p) { EXPECT_EQ(p.option_flags.value, -2147483647 - 1 + 26); }},
        {"angles and shifts",
         [](Program& p) {
             p.view.alpha_deg = 12.5;
             p.view.beta_deg = -7;
             p.view.gamma_deg = 359.999;
             p.view.shift_right_left = -3.25;
             p.view.shift_up_down = 4;
         },
         [](const Program& p) {
             EXPECT_EQ(p.view.alpha_deg, 12.5);
             EXPECT_EQ(p.view.beta_deg, -7);
             EXPECT_EQ(p.view.gamma_deg, 359.999);
             EXPECT_EQ(p.view.shift_right_left, -3.25);
             EXPECT_EQ(p.view.shift_up_down, 4);
         }},
        {"colours of every slot",
         [](Program& p) {
             // Three different components show a swap of red, green and blue, which a grey would
             // hide.
             p.colours.eye_colours_white_red_green.right = {1, 2, 3};
             p.colours.search_colour = {255, 254, 0};
         },
         [](const Program& p) {
             EXPECT_EQ(p.colours.eye_colours_white_red_green.right, (Rgb{1, 2, 3}));
             EXPECT_EQ(p.colours.search_colour, (Rgb{255, 254, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate programs, so that a value can get from one to the other through the file
        // alone.
        Program written;
        c.change(written);
        save_settings(written);
        Program read;
        load_settings(read);
        c.check(read);
        // Comparing the whole text also covers the settings that the case did not touch.
        EXPECT_EQ(settings_text(read), settings_text(written));
    }
    // The first case wrote 1.0E-010 as its focal distance. Its absence shows that a save replaces
    // the old content and does not add to it.
    EXPECT_EQ(read_bytes("3d_ini.dat").find("1.0E-010"), std::string::npos)
        << "only the last case's file is left";
}

TEST_F(SettingsFile, NumbersAreWrittenInTheirTextForm)
{
    Program program;
    program.view.focal_distance = 1E-10;
    program.view.object_size = 1E10;
    const std::string text = settings_text(program);
    // The first line "10\r\n" takes offsets 0 to 3, so the search from 4 finds the end of the
    // second line at 15. Adding 2 gives the 17 bytes of the first two lines. The size 1E10 must
    // appear as plain digits.
    EXPECT_EQ(text.substr(0, text.find("\r\n", 4) + 2), "10\r\n10000000000\r\n");
    // The line ends on both sides pin the whole line: one decimal in the mantissa and three digits
    // in the exponent.
    EXPECT_NE(text.find("\r\n1.0E-010\r\n"), std::string::npos);
}

TEST_F(SettingsFile, ForgivingReading)
{
    struct Case {
        const char* name;
        std::string file;
        void (*check)(const Program&);
    };
    // Bad input is bent into range or replaced line by line, so one bad line does not cost the
    // others. An option word of 1E20 is parsed as a number with an exponent and then held at
    // 2147483647, the largest int. The checks look at values alone; the same two-line file draws a
    // message in WhatIsNotASettingsFileIsReportedAndKept.
    const Case cases[] = {
        {"colour lines keep their low byte",
         "26\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nkw\r\n-1\r\n256\r\n300.9\r\n",
         [](const Program& p) {
             EXPECT_EQ(p.option_flags.value, 26);
             EXPECT_EQ(p.view.object_size, 1);
             EXPECT_EQ(p.view.focal_distance, 9);
             EXPECT_EQ(p.search_keyword, "kw");
             // The lines hold -1, 256 and 300.9. Their low bytes are 255, 0 and, once the fraction
             // is dropped, 300 - 256 = 44.
             EXPECT_EQ(p.colours.search_colour, (Rgb{255, 0, 44}));
         }},
        {"a short file keeps the defaults for the missing lines", "8\r\n55\r\n",
         [](const Program& p) {
             EXPECT_EQ(p.option_flags.value, 8);
             EXPECT_EQ(p.view.object_size, 55);
             EXPECT_EQ(p.view.distance, 350);
             EXPECT_EQ(p.colours.presentation_colour_black, (Rgb{255, 255, 0}));
             EXPECT_EQ(p.current_file_name, "3DLOGO.3DL");
         }},
        {"text where a number belongs keeps the first-run value, leading blanks are skipped",
         "  18abc\r\nx\r\n",
         [](const Program& p) {
             // Reading stops at the first character that cannot continue the number, so "  18abc"
             // gives 18. The "x" on the next line has no digits at all, and the object size stays
             // 100.
             EXPECT_EQ(p.option_flags.value, 18);
             EXPECT_EQ(p.view.object_size, 100);
         }},
        {"a huge option word saturates", "1E20\r\n",
         [](const Program& p) { EXPECT_EQ(p.option_flags.value, 2147483647); }},
        {"lines ended by LF alone", "16\n1\n",
         [](const Program& p) {
             EXPECT_EQ(p.option_flags.value, 16);
             EXPECT_EQ(p.view.object_size, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes("3d_ini.dat", c.file);
        Program program;
        load_settings(program);
        c.check(program);
    }
}

TEST_F(SettingsFile, NamesOutsideWindows1252AndByteOrderMarks)
{
    // A Japanese file name was written as "/??.3DL" and never found again.
    const auto settings_with = [](const std::string& first, const std::string& keyword,
                                  const std::string& name) {
        std::string lines = first + "\r\n";
        for (int i = 2; i <= 10; ++i)
            lines += "0\r\n";
        lines += keyword + "\r\n";
        for (int i = 12; i <= 44; ++i)
            lines += "0\r\n";
        return lines + name + "\r\n";
    };
    struct Case {
        const char* name;
        std::string file;
        const char* keyword;
        const char* current_file;
        int option_word;
    };
    // Results are compared in UTF-8. In the last case F6 DF is not valid UTF-8, so the whole file
    // is taken as Windows-1252. The name's bytes C3 BC, one "ü" in UTF-8, then count as two
    // characters and come back as C3 83 C2 BC. The literals are split before the "e" because it is
    // a hexadecimal digit and would be drawn into the escape before it.
    const Case cases[] = {
        {"a byte-order mark is skipped", "\xEF\xBB\xBF" + settings_with("26", "", "3DLOGO.3DL"), "",
         "3DLOGO.3DL", 26},
        {"a file that is UTF-8 all through is read as UTF-8",
         settings_with("10",
                       "Gr\xC3\xB6\xC3\x9F"
                       "e",
                       "/\xE6\x97\xA5.3DL"),
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "/\xE6\x97\xA5.3DL", 10},
        // The encoding belongs to the file, not to each line.
        {"one Windows-1252 line makes every line Windows-1252",
         settings_with("10",
                       "Gr\xF6\xDF"
                       "e",
                       "/\xC3\xBC.3DL"),
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "/\xC3\x83\xC2\xBC.3DL", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes("3d_ini.dat", c.file);
        Program program;
        load_settings(program);
        EXPECT_EQ(program.option_flags.value, c.option_word);
        EXPECT_EQ(program.search_keyword, c.keyword);
        EXPECT_EQ(program.current_file_name, c.current_file);
    }

    // The other direction. The Japanese characters have no place in Windows-1252, and the loader
    // settles on one encoding for the file, so the keyword's umlauts must be written in UTF-8
    // along with the name.
    Program program;
    program.current_file_name = "/home/u/\xE6\x97\xA5\xE6\x9C\xAC.3DL";
    program.search_keyword = "Gr\xC3\xB6\xC3\x9F"
                             "e";
    ASSERT_TRUE(write_settings_file(program));
    const std::string bytes = read_bytes("3d_ini.dat");
    EXPECT_NE(bytes.find("\r\n/home/u/\xE6\x97\xA5\xE6\x9C\xAC.3DL\r\n"), std::string::npos)
        << "line 45 keeps the name in UTF-8";
    Program again;
    load_settings(again);
    EXPECT_EQ(again.current_file_name, program.current_file_name);
    EXPECT_EQ(again.search_keyword, program.search_keyword);
}

TEST_F(SettingsFile, AMissingOrHiddenFileMeansDefaults)
{
    fs::create_directory("3d_ini.dat");  // a directory of that name counts as missing
    Program program;
    // Values that loading has to replace: the distance 1 must become 350 and the keyword "x" must
    // become empty. The option word 10 must still be 10 afterwards, which is also the word of a
    // first run.
    program.option_flags.value = 10;
    program.view.distance = 1;
    program.search_keyword = "x";
    load_settings(program);
    EXPECT_EQ(program.option_flags.value, 10);
    EXPECT_EQ(program.view.distance, 350);
    EXPECT_EQ(program.search_keyword, "");
    EXPECT_TRUE(hl::message_boxes().empty());
}

TEST_F(SettingsFile, AFailedWriteIsReported)
{
    // A regular file cannot take the place of a directory, so this save fails whatever rights the
    // test runs with.
    fs::create_directory("3d_ini.dat");
    Program program;
    // Must come before the save, so that the failure is turned into a box that the test can count.
    use_message_boxes(program);
    save_settings(program);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
}

// Two short lines with option word 26 cannot be mistaken for the 45 lines of a save, so finding
// them again shows that the old file is still there.
const char* const old_settings = "26\r\n100\r\n";

// Used to be rewritten in place: a full disk left a 0-byte file.
TEST_F(SettingsFile, AFailedSaveLeavesTheOldFile)
{
    write_bytes("3d_ini.dat", old_settings);
    Program program;
    use_message_boxes(program);
    // Ten bytes are fewer than the settings text needs, so the write runs out of space partway.
    common::simulate_free_space(10);
    save_settings(program);
    // The limit is set outside the Program, so it has to be lifted by hand or it would still be in
    // force for later writes.
    common::simulate_free_space(std::nullopt);
    EXPECT_EQ(read_bytes("3d_ini.dat"), old_settings);
    // Counts the entries of the working directory. The settings file must be the only one.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "no temporary file is left";
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].text,
              "The settings could not be written to \"3d_ini.dat\".\r\nNo space left on device");
}

// A settings file written in place (a second hard link) that could be given
// neither the new content nor its old one back: the message says so and
// names the copy that holds the old content.
TEST_F(SettingsFile, ADamagedSettingsFileIsCalledSo)
{
    write_bytes("3d_ini.dat", old_settings);
    // With a second name on the same file, a replacement by renaming would leave link.dat on the
    // old content. That is why such a file is written in place, the path whose failures are wanted
    // here.
    fs::create_hard_link("3d_ini.dat", "link.dat");
    Program program;
    use_message_boxes(program);
    // The callback returns the error number a step is to fail with, or 0 to let it go ahead.
    // Failing both the write and the restoring leaves the backup as the place where the old
    // content survives; EIO gives the "Input/output error" in the message.
    common::inject_write_faults([](common::WriteStep step) {
        return step == common::WriteStep::WriteInPlace || step == common::WriteStep::PutBack ? EIO : 0;
    });
    save_settings(program);
    // An empty function takes the faults away again, so that they do not reach later writes.
    common::inject_write_faults({});
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(
        hl::message_boxes()[0].text,
        "The settings file \"3d_ini.dat\" may be damaged: the settings could not be written completely, and "
        "the old content could not be put back.\r\nInput/output error\r\nThe old content is kept in "
        "\"./.3d_ini.dat.orbelo-backup\".");
    EXPECT_EQ(read_bytes(".3d_ini.dat.orbelo-backup"), old_settings);
}

// A settings file that exists but cannot be read used to be replaced by the
// defaults at Quit without a word.
TEST_F(SettingsFile, AnUnreadableFileIsReportedAtStartAndKept)
{
    // make is a std::function here because the first case captures over_long, which a plain
    // function pointer cannot do.
    struct Case {
        const char* name;
        std::function<void()> make;
        bool needs_permissions;
        const char* reason;
    };
    // 1048576 digits and a line end make 1048578 bytes. The text is a number, so its length is the
    // one thing that can be held against it.
    const std::string over_long = std::string(1 << 20, '1') + "\r\n";
    const Case cases[] = {
        {"longer than any settings file", [&] { write_bytes("3d_ini.dat", over_long); }, false,
         "File too large"},
        {"no read permission",
         [] {
             write_bytes("3d_ini.dat", old_settings);
             // The owner may still write, so the file's own mode is not what keeps it unchanged at
             // Quit.
             fs::permissions("3d_ini.dat", fs::perms::owner_write);
         },
         true, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_permissions && ::geteuid() == 0)
            continue;  // the superuser reads every file
        // Clears the boxes of the case before, since exactly one is expected for each.
        hl::reset();
        fs::remove("3d_ini.dat");
        c.make();
        struct stat before {};
        ::stat("3d_ini.dat", &before);
        Program program;
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        ASSERT_EQ(hl::message_boxes().size(), 1u) << "said once, at the start, and not again at Quit";
        EXPECT_EQ(
            hl::message_boxes()[0].text,
            std::string("The settings file 3d_ini.dat cannot be read; your settings will not be saved to "
                        "it.\r\n") +
                c.reason);
        struct stat after {};
        ::stat("3d_ini.dat", &after);
        // The content may be unreadable, so the file's identity stands in for it. A replacement by
        // renaming would change the inode; a rewrite in place would show in the size or the time.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtime, before.st_mtime);
    }
}

TEST_F(SettingsFile, TheUnreadableMessageInGerman)
{
    // The flags cannot come from the file: the language is the one the
    // program has, as at a language switch.
    write_bytes("3d_ini.dat", std::string((1 << 20) + 1, '1'));
    Program program;
    use_message_boxes(program);
    program.option_flags.set(OptionFlag::german, true);
    load_settings(program);
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    // The last line of the message is the system's error text and stays in English; the sentences
    // before it are translated.
    EXPECT_EQ(
        hl::message_boxes()[0].text,
        "Die Einstellungsdatei 3d_ini.dat kann nicht gelesen werden; Ihre Einstellungen werden nicht darin "
        "gespeichert.\r\nFile too large");
    EXPECT_EQ(hl::message_boxes()[0].title, "Fehler");
}

// A damaged file was read silently (random bytes gave focal distance 0,
// every colour 0 and garbage in the search word), and any file of that name
// (a link to another file of the user) was replaced at Quit by the settings.
TEST_F(SettingsFile, WhatIsNotASettingsFileIsReportedAndKept)
{
    const std::string good = settings_with_option_word(10);
    const auto with_line = [](std::string lines, int number, const std::string& text) {
        std::size_t start = 0;
        for (int i = 1; i < number; ++i)
            start = lines.find("\r\n", start) + 2;
        return lines.replace(start, lines.find("\r\n", start) - start, text);
    };
    // german is what the program must report after the run, and overwritten tells whether Quit may
    // write through to the file.
    struct Case {
        const char* name;
        std::string file;
        bool german;          // the file's option word says so
        std::string message;  // empty: none
        bool overwritten;
    };
    const std::string not_saved = "; your settings will not be saved to it.";
    const Case cases[] = {
        {"a whole settings file", good, false, "", true},
        {"random bytes", "\x8F\x02zq\xFF\r\n\x01\x02", false,
         "The file 3d_ini.dat is not a settings file: its first line is not a number" + not_saved, false},
        {"another text of the user", "Dear diary,\r\ntoday I saved my settings.\r\n", false,
         "The file 3d_ini.dat is not a settings file: its first line is not a number" + not_saved, false},
        {"an empty file", "", false,
         "The file 3d_ini.dat is not a settings file: its first line is not a number" + not_saved, false},
        {"too few lines", "8\r\n55\r\n", false,
         "The file 3d_ini.dat is not a settings file: it has 2 lines instead of 45" + not_saved, false},
        {"a line too long", with_line(good, 45, std::string(5000, 'k')), false,
         "The file 3d_ini.dat is not a settings file: line 45 is longer than 4096 bytes" + not_saved, false},
        // A settings file with a bad value is one: it is mended at Quit.
        {"one value that is not a number", with_line(good, 10, "ten"), false,
         "The settings file 3d_ini.dat is damaged: line 10 holds no number. The first-run values are used "
         "instead.",
         true},
        {"an empty colour line, in German", with_line(settings_with_option_word(26), 12, ""), true,
         "Die Einstellungsdatei 3d_ini.dat ist beschädigt: Zeile 12 enthält keine Zahl. Stattdessen werden "
         "die "
         "Werte des ersten Starts verwendet.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // Removing a symbolic link leaves its target, so notes.txt is removed on its own. Both
        // must go before the new file and link are made, because create_symlink fails on an
        // existing name.
        fs::remove("3d_ini.dat");
        fs::remove("notes.txt");
        // Through a link, as a planted or mistaken name would be.
        write_bytes("notes.txt", c.file);
        fs::create_symlink("notes.txt", "3d_ini.dat");
        Program program;
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        // The option words 10 and 26 differ in the bit of value 16, and that bit makes the
        // interface German. It has to be taken over even from a damaged file.
        EXPECT_EQ(is_german(program), c.german);
        // Comparing the whole list checks the number of boxes and their texts at once, and a
        // failure prints what was said.
        std::vector<std::string> texts;
        for (const auto& box : hl::message_boxes())
            texts.push_back(box.text);
        EXPECT_EQ(texts,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // An overwritten file must differ from what was put there. This holds for the intact file
        // too, so settings_with_option_word has to differ in some byte from what Quit writes.
        EXPECT_EQ(read_bytes("notes.txt") == c.file, !c.overwritten);
        if (c.overwritten) {
            // The mended file keeps the language: it starts with the option word that was read,
            // not with the first-run 10.
            EXPECT_EQ(read_bytes("notes.txt").substr(0, 4), c.german ? "26\r\n" : "10\r\n");
        }
        // The first-run values stand in for what was not read.
        EXPECT_EQ(program.view.focal_distance, 10);
        EXPECT_EQ(program.colours.search_colour, (Rgb{128, 0, 128}));
    }
}

// A named pipe of that name hung the program at Quit.
TEST_F(SettingsFile, ANamedPipeIsNeverWaitedFor)
{
    // Opening a pipe normally waits for somebody at the other end, and nobody comes here, so a
    // blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo("3d_ini.dat", 0600), 0);
    Program program;
    hl::click(window_id::panel, panel::quit);
    run_viewer(program);
    // The one box belongs to the save at Quit; loading says nothing about the pipe.
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_TRUE(
        hl::message_boxes()[0].text.starts_with("The settings could not be written to \"3d_ini.dat\"."));
    EXPECT_TRUE(fs::is_fifo("3d_ini.dat"));
}

// SIGTERM and SIGHUP used to end the program without saving anything, and
// Ctrl+C (SIGINT) ended it with status 130.
TEST_F(SettingsFile, TheEndOfTheSessionSavesAsQuitDoes)
{
    // The fast style forks and goes straight on in the child, which therefore has the queued step,
    // the Program and the working directory of this process.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal_number);
        hl::reset();
        fs::remove("3d_ini.dat");
        Program program;
        // Queued here but run in the child, inside run_viewer. The keyword is changed in the
        // child's copy of the Program, so the parent can learn of it through the file alone.
        hl::run_step([&program, signal_number] {
            program.search_keyword = "sphere";
            ::raise(signal_number);
        });
        // The child must exit by itself with status 0. Death by the signal, or a return from
        // run_viewer, fails the check.
        EXPECT_EXIT(run_viewer(program), ::testing::ExitedWithCode(0), "");
        Program read;
        load_settings(read);
        EXPECT_EQ(read.search_keyword, "sphere");
    }
}

}  // namespace
}  // namespace viewer
