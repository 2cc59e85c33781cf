#pragma once
// Start-up and the settings file work in the current directory: each test runs
// in an empty directory of its own, so runs side by side never share files.

#include <string>

#include "platform/headless/headless.h"
#include "tests/common/temp_dir.h"
#include "viewer/settings_file.h"

namespace viewer {

// A whole settings file, with the first-run values but for the option word
// (26: German, 10: English).
inline std::string settings_with_option_word(int option_word)
{
    Model model;
    model.option_flags.value = option_word;
    return settings_text(model);
}

class InFreshDirectory : public common_test::InTempDir {
protected:
    void SetUp() override
    {
        platform::headless::reset();
        InTempDir::SetUp();
    }
};

}  // namespace viewer
