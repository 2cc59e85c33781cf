/*
 * Gives the installer tests a private directory tree and puts the process back as it was
 * afterwards. SetUp resets the headless backend, builds the tree, points HOME and XDG_CONFIG_HOME
 * into it and makes the distribution directory current; TearDown goes back and deletes the tree.
 * Environment and current directory belong to the whole process, so tests built on this must not
 * run at the same time in one process.
 */
#pragma once
// Each installer test runs with a fresh distribution directory as the current
// directory, a fresh home (the default target lies below it) and a fresh
// configuration directory (the "Windows directory").

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/headless/headless.h"
#include "platform/headless/setup_script.h"
#include "platform/setup_window.h"
#include "tests/common/temp_dir.h"

namespace setup_test {

namespace fs = std::filesystem;
namespace hl = platform::headless;

class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name)
    {
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional means the variable was not set, which differs from set but empty.
        if (const char* value = std::getenv(name))
            value_ = value;
    }
    ~SavedVariable()
    {
        if (value_)
            ::setenv(name_, value_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> value_;
};

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hl::reset();
        root = common_test::make_temp_dir("orbelo-setup");
        ASSERT_FALSE(root.empty());
        source = root / "dist";
        home = root / "home";
        config = root / "config";
        fs::create_directories(source);
        fs::create_directories(home);
        fs::create_directories(config);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        previous_ = fs::current_path();
        fs::current_path(source);
    }
    void TearDown() override
    {
        // Leaves the tree before deleting it, since the current directory lies inside.
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory texts as the installer keeps them, with their trailing separator.
    std::string dir_text(const fs::path& path) const { return path.string() + "/"; }

    fs::path root;
    fs::path source;
    fs::path home;
    fs::path config;

private:
    // Members are constructed before SetUp changes the variables and destroyed after TearDown, so
    // the old values are saved and restored around the whole test.
    SavedVariable saved_home_{"HOME"};
    SavedVariable saved_config_{"XDG_CONFIG_HOME"};
    fs::path previous_;
};

}  // namespace setup_test
