#pragma once
// A fresh directory per test, removed with everything in it afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace common_test {

// A new empty directory under the system's temporary one, its name beginning
// with `prefix`; empty (and the test failed) when none could be made.
inline std::filesystem::path make_temp_dir(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary directory " << pattern;
        return {};
    }
    return pattern;
}

// Removes a directory made by make_temp_dir with everything in it, also what
// a test left without permissions.
inline void remove_temp_dir(const std::filesystem::path& dir)
{
    if (dir.empty())
        return;
    std::error_code ignored;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(dir, ignored);
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = make_temp_dir("orbelo-test");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { remove_temp_dir(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    void write_bytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string read_bytes(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The names in the directory, sorted.
    std::vector<std::string> names_in_dir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
};

// The same, as the current directory of the test; the one before comes back
// afterwards.
class InTempDir : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        TempDir::TearDown();
    }

private:
    std::filesystem::path previous_;
};

}  // namespace common_test
