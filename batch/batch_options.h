#pragma once
// The command line of orbelo-render.

#include <optional>
#include <string>
#include <vector>

#include "import/import_model.h"

namespace batch {

enum class PictureFormat { Png, Bmp, Wmf, Svg };
enum class Layout { Anaglyph, Cross, Parallel };
enum class Glasses { RedGreen, RedBlue };
enum class Background { Black, White };

// A position in the view's client area, in pixels from its top left.
struct PointerPosition {
    int x = 0;
    int y = 0;
};

struct BatchOptions {
    std::vector<std::string> models;
    std::string output_file;  // -o: one model
    std::string output_dir;   // --out-dir: one picture per model, named after it
    int width = 1920;
    int height = 1080;
    std::string settings_file;  // empty: the first-run defaults
    std::optional<std::string> view_keyword;
    std::optional<PointerPosition> pointer;  // --pointer: where the pointer stands in the view
    std::optional<Glasses> glasses;
    std::optional<Background> background;
    bool mono = false;
    Layout layout = Layout::Anaglyph;
    bool dump_scene = false;
    // Meshes and molecules: which edges (--edges, --crease), and whether a
    // model too large for the tables loads simplified (--simplify).
    importer::ImportOptions import;
    // --convert: the models are written as 3DL files instead of pictures.
    bool convert = false;
    std::optional<bool> german;  // --language; else the settings' language
    int jobs = 1;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// A parsed command line, or the one-line message of a usage error.
struct ParsedOptions {
    BatchOptions options;
    std::string error;  // empty: fine
};

ParsedOptions parse_options(const std::vector<std::string>& arguments);

// The format a picture path asks for by its extension (any case).
std::optional<PictureFormat> format_of(const std::string& path);

// The picture path of a model under --out-dir: its name with ".png" (with
// --convert ".3DL").
std::string picture_in_dir(const std::string& dir, const std::string& model, bool convert = false);

// Whether a path names a 3DL file (any case), as --convert writes.
bool is_3dl_path(const std::string& path);

// The text of --help.
std::string help_text();

}  // namespace batch
