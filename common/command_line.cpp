/*
 * Translates a table of options into the form getopt_long takes, runs it over a private copy of
 * the arguments and passes each value to the option's own callback. Parsing ends at the first
 * error, which is carried as data in the returned CommandLine until usage_error_text puts it into
 * words. answer_standard_options chains parsing, error report and help text for the programs
 * without options of their own, and yields either an exit status or the operands.
 */
#include "common/command_line.h"

#include <getopt.h>

#include <cstdio>

#include "common/program_version.h"

namespace common {

namespace {

// getopt_long reports a long option by this value plus its index, a short
// one by its letter.
constexpr int long_option_base = 256;

std::string short_spelling(int letter) { return std::string("-") + static_cast<char>(letter); }

// The name part of "--name=value".
std::string long_spelling(std::string_view argument)
{
    return std::string(argument.substr(0, argument.find('=')));
}

// getopt_long accepts any unique abbreviation, so the typed text is compared again here. The 2 is
// for the leading "--": for "help", "--help=x" gives 6 == 4 + 2, while "--hel" gives 5 and is
// refused. The size test comes first, so substr(2) cannot run past the end.
bool spelt_out(std::string_view argument, std::string_view name)
{
    const std::string_view typed = std::string_view(argument).substr(0, argument.find('='));
    return typed.size() == name.size() + 2 && typed.substr(2) == name;
}

}  // namespace

CommandLine parse_command_line(std::span<const CommandOption> options,
                               const std::vector<std::string>& arguments)
{
    // "-": every operand comes back in its place, nothing is reordered;
    // ":": a missing value is told apart from an unknown option.
    std::string short_options = "-:";
    // getopt_long wants terminated names; the table's views need not be.
    std::vector<std::string> names;
    // long_options keeps pointers into these strings, and a reallocation would leave them
    // dangling. One name per option at most, so this capacity is enough.
    names.reserve(options.size());
    std::vector<option> long_options;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const CommandOption& o = options[i];
        const int kind = o.value_name.empty() ? no_argument : required_argument;
        // The value carries the index in `options`, not in long_options, so options without a long
        // name shift nothing. The second option reports 257, beyond any letter.
        if (!o.long_name.empty())
            long_options.push_back({names.emplace_back(o.long_name).c_str(), kind, nullptr,
                                    long_option_base + static_cast<int>(i)});
        if (o.short_name != 0)
            short_options += std::string(1, o.short_name) + (kind == required_argument ? ":" : "");
    }
    // getopt_long finds the end of the table by this all-zero entry.
    long_options.push_back({nullptr, 0, nullptr, 0});

    // getopt_long wants mutable char pointers. They are taken only once `copies` is complete, and
    // the placeholder for the program name keeps the indexes of argv and `copies` equal.
    std::vector<std::string> copies;
    copies.reserve(arguments.size() + 1);
    copies.emplace_back("program");
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& copy : copies)
        argv.push_back(copy.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    CommandLine line;
    // Returns a copy of `line` with the operands read so far; a message must be stored before the
    // call.
    const auto fail = [&](CommandLineError error, std::string option) {
        line.error = error;
        line.option = std::move(option);
        return line;
    };
    // Keeps getopt_long from printing its own messages; errors are reported through the result.
    opterr = 0;
    optind = 0;  // a fresh parse, also after an earlier one
    for (;;) {
        // The argument about to be read, noted before the call moves optind on. The error texts
        // and the spelling check need it for long options.
        const int at = optind == 0 ? 1 : optind;
        const int got = getopt_long(argc, argv.data(), short_options.c_str(), long_options.data(), nullptr);
        if (got == -1)
            break;
        // With the leading "-", an operand is returned as code 1 and its text is in optarg.
        if (got == 1) {
            line.operands.emplace_back(optarg);
            continue;
        }
        // optopt separates three cases: 0 for a long name that matches nothing or is ambiguous,
        // 256 and up for a flag given "=value", otherwise an unknown letter.
        if (got == '?') {
            if (optopt == 0)
                return fail(CommandLineError::unknown_option,
                            long_spelling(copies[static_cast<std::size_t>(at)]));
            if (optopt >= long_option_base)
                return fail(
                    CommandLineError::unexpected_value,
                    "--" +
                        std::string(options[static_cast<std::size_t>(optopt - long_option_base)].long_name));
            return fail(CommandLineError::unknown_option, short_spelling(optopt));
        }
        if (got == ':')
            return fail(CommandLineError::missing_value,
                        optopt >= long_option_base ? long_spelling(copies[static_cast<std::size_t>(at)])
                                                   : short_spelling(optopt));
        std::size_t index = 0;
        std::string spelling;
        if (got >= long_option_base) {
            index = static_cast<std::size_t>(got - long_option_base);
            const std::string& typed = copies[static_cast<std::size_t>(at)];
            if (!spelt_out(typed, options[index].long_name))
                return fail(CommandLineError::unknown_option, long_spelling(typed));
            spelling = "--" + std::string(options[index].long_name);
        } else {
            // The letter comes from this same table, so the search finds it; of two options
            // sharing a letter the first wins.
            while (index < options.size() && options[index].short_name != got)
                ++index;
            spelling = short_spelling(got);
        }
        const CommandOption& o = options[index];
        if (!o.take)
            continue;
        // Callbacks run in command-line order, so those before a later error have already had
        // their effect.
        std::string refused = o.take(o.value_name.empty() || !optarg ? std::string() : std::string(optarg));
        if (!refused.empty()) {
            line.message = std::move(refused);
            return fail(CommandLineError::bad_value, spelling);
        }
    }
    // What is left after "--". Earlier operands were collected in the loop, so the order holds.
    for (int i = optind; i < argc; ++i)
        line.operands.push_back(copies[static_cast<std::size_t>(i)]);
    return line;
}

// The callbacks hold references, so both variables must outlive the returned table. They are only
// ever set to true; the caller initialises them.
std::vector<CommandOption> help_and_version(bool& help, bool& version)
{
    return {
        {"help", 'h', "", "show this text and end",
         [&help](const std::string&) {
             help = true;
             return std::string();
         }},
        {"version", 0, "", "show the version and end",
         [&version](const std::string&) {
             version = true;
             return std::string();
         }},
    };
}

std::string usage_error_text(const CommandLine& line)
{
    switch (line.error) {
    case CommandLineError::none: return {};
    case CommandLineError::unknown_option: return "unknown option " + line.option;
    case CommandLineError::missing_value: return "option " + line.option + " needs a value";
    case CommandLineError::unexpected_value: return "option " + line.option + " takes no value";
    case CommandLineError::bad_value: return line.message;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string describe_options(std::span<const CommandOption> options, std::size_t help_column)
{
    std::string text;
    for (const CommandOption& o : options) {
        std::string names = "  ";
        if (o.short_name != 0) {
            names += short_spelling(o.short_name);
            if (!o.long_name.empty())
                names += ", ";
        } else {
            // As wide as "-h, ", so that long names line up with or without a letter.
            names += "    ";
        }
        if (!o.long_name.empty())
            names += "--" + std::string(o.long_name);
        if (!o.value_name.empty())
            names += " " + std::string(o.value_name);
        text += names;
        std::string_view help = o.help;
        // At least two spaces must separate names and help. With column 23, names of up to 21
        // characters stay on the line; "  -h, --help" has 12 and gets 11 spaces.
        if (names.size() + 2 > help_column) {
            text += "\n" + std::string(help_column, ' ');
        } else {
            text += std::string(help_column - names.size(), ' ');
        }
        // Further help lines are indented two columns deeper than the first.
        for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
            text += std::string(help.substr(0, end)) + "\n" + std::string(help_column + 2, ' ');
            help.remove_prefix(end + 1);
        }
        text += std::string(help) + "\n";
    }
    return text;
}

std::string version_line(std::string_view program) { return std::string(program) + " " + program_version; }

std::string invoked_name(const ProgramSynopsis& synopsis, int argc, char** argv)
{
    const std::string_view started = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // string.
    const std::string_view name = started.substr(started.find_last_of('/') + 1);
    return std::string(name.empty() ? synopsis.name : name);
}

std::string standard_help(const ProgramSynopsis& synopsis, std::string_view name)
{
    std::string text;
    std::string_view forms = synopsis.forms;
    // The first pass runs even when there are no forms, so a bare "Usage: NAME" line still
    // appears.
    for (bool first = true; first || !forms.empty(); first = false) {
        const std::size_t end = forms.find('\n');
        text += std::string(first ? "Usage: " : "       ") + std::string(name);
        const std::string_view form = forms.substr(0, end);
        if (!form.empty())
            text += " " + std::string(form);
        text += "\n";
        forms = end == std::string_view::npos ? std::string_view() : forms.substr(end + 1);
    }
    // Needed only to build the table; describing the options never calls the callbacks.
    bool help = false;
    bool version = false;
    return text + std::string(synopsis.description) + "\n" +
           describe_options(help_and_version(help, version)) + "\n" + std::string(synopsis.epilogue);
}

int report_usage_error(std::string_view program, std::string_view text)
{
    // The views need not be terminated, so their lengths are passed as precisions.
    std::fprintf(stderr, "%.*s: %.*s (see --help)\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(text.size()), text.data());
    return usage_error_status;
}

std::optional<int> answer_standard_options(const ProgramSynopsis& synopsis, int argc, char** argv,
                                           std::vector<std::string>& operands)
{
    const std::string name = invoked_name(synopsis, argc, argv);
    bool help = false;
    bool version = false;
    const std::vector<CommandOption> options = help_and_version(help, version);
    CommandLine line =
        parse_command_line(options, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // Help and version take precedence over surplus operands. With a limit of 1, "a b" is refused
    // naming operands[1], "b", the first one too many.
    if (line.ok() && !help && !version && line.operands.size() > synopsis.most_operands) {
        line.error = CommandLineError::bad_value;
        line.message = synopsis.most_operands == 0
                           ? "takes no arguments: \"" + line.operands[0] + "\""
                           : "too many arguments: \"" + line.operands[synopsis.most_operands] + "\"";
    }
    // Checked before help, so "--help --bogus" is still a usage error.
    if (!line.ok())
        return report_usage_error(name, usage_error_text(line));
    if (help) {
        std::fputs(standard_help(synopsis, name).c_str(), stdout);
        return 0;
    }
    if (version) {
        std::printf("%s\n", version_line(name).c_str());
        return 0;
    }
    // The caller's vector is changed only when the program is to run.
    operands = std::move(line.operands);
    return std::nullopt;
}

}  // namespace common
