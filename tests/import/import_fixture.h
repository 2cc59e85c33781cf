#pragma once
// Files the import tests write for themselves, in a fresh directory per test.

#include <gtest/gtest.h>

#include <string>

#include "import/import_model.h"
#include "tests/common/temp_dir.h"

namespace importer {

class ImportTest : public common_test::TempDir {
protected:
    // Reads and builds; a failed read fails the test.
    ImportResult import(const std::string& name, const ImportOptions& options = {})
    {
        const ReadOutcome read = read_model_file(path(name), model_kind(name));
        EXPECT_TRUE(read.ok) << read.failure.english;
        return build_model_scene(read.content, options);
    }

    // The polylines whose label holds `word`, as the search word marks them.
    static int marked(const viewer::Scene& scene, const std::string& word)
    {
        int count = 0;
        for (int i = 1; i <= scene.polyline_count; ++i)
            count += scene.polylines[static_cast<std::size_t>(i)].label.find(word) != std::string::npos;
        return count;
    }
};

}  // namespace importer
