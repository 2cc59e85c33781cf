// The declared command line: what getopt_long takes from the arguments, how
// each mistake is named, and the option lines of --help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/command_line.h"

namespace common {
namespace {

// A small program: one flag with a letter, one valued option with a letter,
// one valued option without, and --help/--version.
struct Seen {
    bool quiet = false;
    // A list, so that repeats and their order show, and so that an empty value, {""}, differs from
    // an option not given, {}.
    std::vector<std::string> outputs;
    std::string size;
    bool help = false;
    bool version = false;
};

// The handlers write through a reference to `seen`, which must therefore outlive the options and
// the parse that calls them. A handler returns an empty string to accept its value and the error
// text to refuse it.
std::vector<CommandOption> declare(Seen& seen)
{
    std::vector<CommandOption> options = {
        {"quiet", 'q', "", "say less",
         [&seen](const std::string&) {
             seen.quiet = true;
             return std::string();
         }},
        {"output", 'o', "FILE", "the picture",
         [&seen](const std::string& value) {
             seen.outputs.push_back(value);
             return std::string();
         }},
        {"size", 0, "WxH", "the size\nin pixels",
         [&seen](const std::string& value) {
             // The refusal comes before the value is stored; its text is what usage_error_text
             // later gives for bad_value.
             if (value == "0x0")
                 return std::string("bad size");
             seen.size = value;
             return std::string();
         }},
    };
    // The two standard options are set up to report into the same Seen and are added last, which
    // is also where the help text lists them.
    for (CommandOption& o : help_and_version(seen.help, seen.version))
        options.push_back(std::move(o));
    return options;
}

TEST(CommandLine, TakesOptionsAndOperandsInTheirPlaces)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> operands;
        std::vector<std::string> outputs;
        bool quiet;
        std::string size;
    };
    // An option that needs a value takes the next argument whatever it looks like: in -o -q the -q
    // is a file name and quiet stays false. Operands keep their order even with options between
    // them. The first -- is dropped and ends the options, so a second -- is an operand like any
    // other.
    const Case cases[] = {
        {"nothing", {}, {}, {}, false, ""},
        {"operands around options", {"a", "-o", "x", "b", "--quiet", "c"}, {"a", "b", "c"}, {"x"}, true, ""},
        {"a value after =", {"--output=y.png", "--size=2x3"}, {}, {"y.png"}, false, "2x3"},
        {"an empty value after =", {"--output="}, {}, {""}, false, ""},
        {"a value joined to its letter", {"-ox"}, {}, {"x"}, false, ""},
        {"letters grouped", {"-qo", "x"}, {}, {"x"}, true, ""},
        {"a value that begins with a dash",
         {"-o", "-q", "--output", "--size"},
         {},
         {"-q", "--size"},
         false,
         ""},
        {"the option given twice", {"-o", "a", "-o", "b"}, {}, {"a", "b"}, false, ""},
        {"a lone dash is an operand", {"-", "-q"}, {"-"}, {}, true, ""},
        {"an empty operand", {""}, {""}, {}, false, ""},
        {"after -- only operands",
         {"a", "--", "-q", "--output", "--"},
         {"a", "-q", "--output", "--"},
         {},
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        const CommandLine line = parse_command_line(declare(seen), c.arguments);
        ASSERT_TRUE(line.ok()) << usage_error_text(line);
        EXPECT_EQ(line.operands, c.operands);
        EXPECT_EQ(seen.outputs, c.outputs);
        EXPECT_EQ(seen.quiet, c.quiet);
        EXPECT_EQ(seen.size, c.size);
    }
}

TEST(CommandLine, NamesEachMistakeAsItWasTyped)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        CommandLineError error;
        std::string text;
    };
    // The text names just the part at fault: --frobnicate=3 loses its value, and of the group -qz
    // only -z is named. A refused value is the exception, where the handler's own words stand
    // alone.
    const Case cases[] = {
        {"unknown long option",
         {"a", "--frobnicate=3"},
         CommandLineError::unknown_option,
         "unknown option --frobnicate"},
        {"unknown letter", {"-x"}, CommandLineError::unknown_option, "unknown option -x"},
        {"unknown letter in a group", {"-qz"}, CommandLineError::unknown_option, "unknown option -z"},
        // getopt_long would take "--out" for --output; a later option could make it ambiguous.
        {"a long option cut short", {"--out", "x"}, CommandLineError::unknown_option, "unknown option --out"},
        {"a cut option with =", {"--si=2x2"}, CommandLineError::unknown_option, "unknown option --si"},
        {"letter without its value", {"-o"}, CommandLineError::missing_value, "option -o needs a value"},
        {"long option without its value",
         {"a", "--output"},
         CommandLineError::missing_value,
         "option --output needs a value"},
        {"a flag with a value",
         {"--quiet=yes"},
         CommandLineError::unexpected_value,
         "option --quiet takes no value"},
        {"a value refused", {"--size", "0x0"}, CommandLineError::bad_value, "bad size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        // The declared options are gone once this statement ends, yet usage_error_text still needs
        // `line` below, so a CommandLine must not point into them.
        const CommandLine line = parse_command_line(declare(seen), c.arguments);
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(usage_error_text(line), c.text);
    }
}

TEST(CommandLine, AParseAfterAnErrorStartsAfresh)
{
    // getopt_long keeps its place in global variables such as optind. The first parse stops at the
    // unknown z, and a place left over from it could make the second one skip -o or its value.
    // Separate Seen objects keep the q of the first parse from being mistaken for one in the
    // second.
    Seen seen;
    EXPECT_FALSE(parse_command_line(declare(seen), {"-qz"}).ok());
    Seen again;
    const CommandLine line = parse_command_line(declare(again), {"-o", "x", "m"});
    EXPECT_TRUE(line.ok());
    EXPECT_EQ(line.operands, std::vector<std::string>{"m"});
    EXPECT_FALSE(again.quiet);
}

TEST(CommandLine, HelpListsTheDeclaredOptions)
{
    Seen seen;
    // Descriptions start at column 23, and a further line of one is set two columns deeper. An
    // option without a letter is indented by six, so that the long names line up.
    EXPECT_EQ(describe_options(declare(seen)), "  -q, --quiet          say less\n"
                                               "  -o, --output FILE    the picture\n"
                                               "      --size WxH       the size\n"
                                               "                         in pixels\n"
                                               "  -h, --help           show this text and end\n"
                                               "      --version        show the version and end\n");
    // With its value this option reaches column 30, past the start of the descriptions, so the
    // description moves to a line of its own. The handler can stay empty because only the text is
    // wanted.
    const CommandOption long_names[] = {{"background", 0, "black|white", "the background", {}}};
    EXPECT_EQ(describe_options(long_names), "      --background black|white\n"
                                            "                       the background\n");
    // Only the beginning is compared, so the test holds whatever version number follows.
    EXPECT_TRUE(version_line("Orbelo").starts_with("Orbelo "));
}

// A package may install a program under another name; it goes by that one.
TEST(CommandLine, AProgramGoesByTheNameItWasStartedUnder)
{
    // Each line of `forms` becomes a usage line with the program name before it, the later ones
    // indented by the width of "Usage: ".
    constexpr ProgramSynopsis synopsis{.name = "viewer",
                                       .forms = "[FILE]\n-- FILE",
                                       .description = "Shows FILE.\n",
                                       .epilogue = "The end.\n"};
    // argv needs writable characters, so the path lives in a string that has to outlast the array
    // pointing into it.
    std::string started = "/usr/bin/orbelo-viewer";
    char* argv[] = {started.data(), nullptr};
    EXPECT_EQ(invoked_name(synopsis, 1, argv), "orbelo-viewer");
    // With argc 0 there is no argument to take a name from, even though argv[0] is set here, and
    // the declared name is used.
    EXPECT_EQ(invoked_name(synopsis, 0, argv), "viewer");
    EXPECT_EQ(standard_help(synopsis, "orbelo-viewer"), "Usage: orbelo-viewer [FILE]\n"
                                                        "       orbelo-viewer -- FILE\n"
                                                        "Shows FILE.\n"
                                                        "\n"
                                                        "  -h, --help           show this text and end\n"
                                                        "      --version        show the version and end\n"
                                                        "\n"
                                                        "The end.\n");
    // Without forms the name is followed directly by the line end, with no space left behind it.
    constexpr ProgramSynopsis no_operands{.name = "setup", .forms = "", .description = "", .epilogue = ""};
    EXPECT_TRUE(standard_help(no_operands, "setup").starts_with("Usage: setup\n"));
}

}  // namespace
}  // namespace common
