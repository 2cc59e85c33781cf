#pragma once
// The program-manager stand-in over menu folders of its own: each test has a
// fresh data and configuration home below a temporary directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/program_manager.h"
#include "tests/setup/setup_fixture.h"

namespace desktop_test {

namespace fs = std::filesystem;
using setup_test::SavedVariable;

// Command text of the file alone, without data.
inline std::vector<std::string> execute(std::string text)
{
    return platform::program_manager_execute({{std::move(text), false}});
}

// Goes back to the directory the test started in.
struct SavedDirectory {
    fs::path directory = fs::current_path();
    ~SavedDirectory() { fs::current_path(directory); }
};

class StandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = common_test::make_temp_dir("orbelo-menu");
        ASSERT_FALSE(root.empty());
        data = root / "data";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    void TearDown() override
    {
        platform::program_manager_terminate();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path applications() const { return data / "applications"; }

    fs::path root;
    fs::path data;

private:
    SavedVariable saved_data_{"XDG_DATA_HOME"};
    SavedVariable saved_config_{"XDG_CONFIG_HOME"};
};

}  // namespace desktop_test
