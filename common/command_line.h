#pragma once
// The command lines of the programs, declared as a table of options and read
// by the C library's getopt_long. Options and operands may be mixed; "--"
// ends the options, so an operand may begin with "-". A long option must be
// spelt out in full (no abbreviations, so that a later option cannot make an
// old spelling ambiguous); its value follows as the next argument or after
// "=". Short options may be grouped ("-qj4").
//
// The C library keeps the parser's state in globals: one parse at a time.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The exit status of every program for a command line it cannot follow.
inline constexpr int usage_error_status = 2;

struct CommandOption {
    std::string_view long_name;   // without the leading "--"
    char short_name = 0;          // 0: none
    std::string_view value_name;  // empty: a flag that takes no value
    std::string_view help;        // what --help says of it; "\n" begins another line
    // Takes the value (empty for a flag); a non-empty return is the usage error.
    std::function<std::string(const std::string& value)> take;
};

enum class CommandLineError {
    none,
    unknown_option,    // not declared, or a long option not spelt out in full
    missing_value,     // the last argument is an option that needs a value
    unexpected_value,  // "--flag=value"
    bad_value,         // the option's `take` refused its value
};

struct CommandLine {
    std::vector<std::string> operands;  // the arguments that are not options, in order
    CommandLineError error = CommandLineError::none;
    std::string option;   // the option as it was spelt, for the error
    std::string message;  // bad_value: what `take` said
    bool ok() const { return error == CommandLineError::none; }
};

// Reads the arguments after the program name; stops at the first error.
CommandLine parse_command_line(std::span<const CommandOption> options,
                               const std::vector<std::string>& arguments);

// -h, --help and --version, which every program declares.
std::vector<CommandOption> help_and_version(bool& help, bool& version);

// The one-line text of a usage error, without the program's name.
std::string usage_error_text(const CommandLine& line);

// The option lines of --help: the names from the third column, the help from
// `help_column` (on the next line when the names reach it).
std::string describe_options(std::span<const CommandOption> options, std::size_t help_column = 23);

// "NAME VERSION", the answer to --version; the version is the project's.
std::string version_line(std::string_view program);

// For the programs that take only --help, --version and operands. They go by
// the name they were started under (a package may install one under another
// name), else by `name`.
struct ProgramSynopsis {
    std::string_view name;
    std::string_view forms;        // what follows the name on the usage lines, one form a line
    std::string_view description;  // after the usage lines, before the option lines
    std::string_view epilogue;     // after the option lines
    std::size_t most_operands = 0;
};

// The name the program was started under, without its folder.
std::string invoked_name(const ProgramSynopsis& synopsis, int argc, char** argv);

// The answer to the command line, or nullopt when the program should run
// with `operands`: --help and --version are printed on stdout (status 0), a
// usage error as one line on stderr (status 2). Needs no display.
std::optional<int> answer_standard_options(const ProgramSynopsis& synopsis, int argc, char** argv,
                                           std::vector<std::string>& operands);

// The --help text of such a program started as `name`.
std::string standard_help(const ProgramSynopsis& synopsis, std::string_view name);

// Prints "NAME: TEXT (see --help)" on stderr; returns the status of a usage error, 2.
int report_usage_error(std::string_view program, std::string_view text);

}  // namespace common
