/*
 * Builds the message texts that carry a value, by plain concatenation into a new string. Usage
 * errors come back without the program name, which usage_line puts in front, while reports about
 * one model go through line_of and are already whole, except for the reader's own messages. No
 * function here adds a newline or keeps state, so ending the line is left to the caller.
 */
#include "batch/batch_messages.h"

namespace batch::msg {

namespace {

// Adds only the surrounding quotes; the text between them is not escaped. An empty value shows as
// a pair of quotes, so it stays visible in the message.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The common shape of a model's report: cube.3dl with "not loaded" gives orbelo-render: cube.3dl:
// not loaded.
std::string line_of(std::string_view model, std::string_view text)
{
    return std::string(program) + ": " + std::string(model) + ": " + std::string(text);
}

}  // namespace

// The limit is passed in, so the text follows the bound that the check used: 0x5 with 16384 ends
// in "each 1 to 16384".
std::string bad_size(std::string_view value, int largest_side)
{
    return "bad size " + quoted(value) + ": give WIDTHxHEIGHT, each 1 to " + std::to_string(largest_side);
}

std::string bad_choice(std::string_view what, std::string_view value, std::string_view choices)
{
    return "bad " + std::string(what) + " " + quoted(value) + ": give " + std::string(choices);
}

std::string convert_not_3dl(std::string_view path)
{
    return "--convert writes 3DL files: " + quoted(path) + " does not end in .3DL";
}

std::string bad_crease(std::string_view value)
{
    return "bad crease angle " + quoted(value) + ": give degrees from 0 to 180";
}

std::string bad_job_count(std::string_view value, int most_jobs)
{
    return "bad job count " + quoted(value) + ": give 1 to " + std::to_string(most_jobs);
}

std::string bad_pointer(std::string_view value)
{
    return "bad pointer position " + quoted(value) + ": give X,Y in pixels, for example 960,540";
}

std::string pointer_outside(int x, int y, int width, int height)
{
    return "the pointer " + std::to_string(x) + "," + std::to_string(y) + " lies outside the " +
           std::to_string(width) + "x" + std::to_string(height) + " picture";
}

std::string unknown_format(std::string_view path)
{
    return "unknown picture format of " + quoted(path) + ": use .png, .bmp, .wmf or .svg";
}

std::string settings_unreadable(std::string_view path, std::string_view reason)
{
    return "cannot read the settings file " + quoted(path) + ": " + std::string(reason);
}

std::string directory_not_made(std::string_view directory, std::string_view reason)
{
    return "cannot make the directory " + quoted(directory) + ": " + std::string(reason);
}

std::string same_picture(std::string_view first_model, std::string_view second_model,
                         std::string_view picture)
{
    return quoted(first_model) + " and " + quoted(second_model) + " would both be drawn to " +
           quoted(picture);
}

std::string usage_line(std::string_view error)
{
    return std::string(program) + ": " + std::string(error) + " (see --help)";
}

std::string no_such_model(std::string_view model, std::string_view reason)
{
    return line_of(model, "no such model file: " + std::string(reason));
}

// The flag only picks the wording; both texts report the same failure.
std::string not_loaded(std::string_view model, bool reader_said_why)
{
    return line_of(model, reader_said_why ? "not loaded, no picture written" : "not loaded");
}

std::string not_written(std::string_view model, std::string_view picture, std::string_view reason)
{
    return line_of(model, "could not write " + std::string(picture) + ": " + std::string(reason));
}

std::string no_saved_view(std::string_view model, std::string_view keyword)
{
    return line_of(model, "warning: no saved view begins with " + quoted(keyword) + "; drawn without one");
}

// Bypasses line_of, so the line starts with the model and not with the program name.
std::string reader_message(std::string_view model, std::string_view message)
{
    return std::string(model) + ": " + std::string(message);
}

// With 3 and 12 this gives orbelo-render: 3 of 12 models.
std::string progress(std::size_t finished, std::size_t models)
{
    return std::string(program) + ": " + std::to_string(finished) + " of " + std::to_string(models) +
           " models";
}

}  // namespace batch::msg
