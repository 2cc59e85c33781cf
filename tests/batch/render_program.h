#pragma once
// orbelo-render as a program of its own, so its exit status and its output
// streams are what a user sees.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/program.h"
#include "viewer/settings_file.h"

namespace viewer {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& argument)
{
    std::string q = "'";
    for (const char c : argument)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Render : public InFreshDirectory {
protected:
    // `shell` comes before the program in the shell's command line.
    Outcome render(const std::vector<std::string>& arguments, const std::string& shell = "") const
    {
        std::string command = shell + quoted(ORBELO_RENDER);
        for (const std::string& argument : arguments)
            command += " " + quoted(argument);
        command += " >" + quoted(path("stdout")) + " 2>" + quoted(path("stderr"));
        const int raw = std::system(command.c_str());
        Outcome run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = read_bytes("stdout");
        run.err = read_bytes("stderr");
        return run;
    }

    // A settings file holding these option flags, for --settings and for the
    // viewer, which then loads `model` at start-up.
    void write_settings(std::int32_t flags, const std::string& model, const ViewState& view = {}) const
    {
        Program program;
        program.option_flags.value = flags;
        program.current_file_name = model;
        program.view = view;
        write_bytes("3d_ini.dat", settings_text(program));
    }
};

}  // namespace viewer
