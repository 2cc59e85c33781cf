// What the shell's choosers are asked to do: where they open, and which of
// them asks before it replaces a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/headless/headless.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/user_questions.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// The choosers opened in the program's folder, not in the model's.
TEST_F(InFreshDirectory, ChoosersOpenInTheModelsFolderAndOnlyTheModelSaveAsksToReplace)
{
    fs::create_directory("models");
    std::ofstream("models/CUBES.3DL") << "BEGINOBJECT,x\r\nENDOBJECT";
    struct Chooser {
        const char* name;
        std::function<void(Program&)> open;
        bool confirm_overwrite;
    };
    const Chooser choosers[] = {
        {"Load", [](Program& p) { choose_model_to_load(p); }, false},
        {"xyz-Save", [](Program& p) { choose_model_to_save(p); }, true},
        {"bitmap",
         [](Program& p) { choose_export_path(p, messages::bitmap_chooser_title, "*.BMP", "NONAME.BMP"); },
         false},
        {"metafile",
         [](Program& p) { choose_export_path(p, messages::metafile_chooser_title, "*.WMF", "NONAME.WMF"); },
         false},
    };
    struct Model {
        const char* name;
        std::string current_file;
        std::string folder;
    };
    const Model models[] = {
        {"a model in a folder, named relative", "models/CUBES.3DL", fs::absolute("models").string()},
        {"the same, named absolute", fs::absolute("models/CUBES.3DL").string(),
         fs::absolute("models").string()},
        // The built-in logo is shown: the current folder, as before.
        {"no model file", "3DLOGO.3DL", ""},
    };
    for (const Chooser& chooser : choosers)
        for (const Model& model : models) {
            SCOPED_TRACE(std::string(chooser.name) + ", " + model.name);
            hl::reset();
            Program program;
            program.current_file_name = model.current_file;
            chooser.open(program);
            ASSERT_EQ(hl::file_choosers().size(), 1u);
            EXPECT_EQ(hl::file_choosers()[0].directory, model.folder);
            EXPECT_EQ(hl::file_choosers()[0].confirm_overwrite, chooser.confirm_overwrite);
        }
}

}  // namespace
}  // namespace viewer
