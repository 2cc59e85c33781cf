#pragma once
// Start-up and the settings file work in the current directory: each test runs
// in an empty directory of its own, so runs side by side never share files.

#include <filesystem>

#include "platform/headless/headless.h"
#include "tests/common/temp_dir.h"

namespace viewer {

class InFreshDirectory : public common_test::TempDir {
protected:
    void SetUp() override
    {
        platform::headless::reset();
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

}  // namespace viewer
