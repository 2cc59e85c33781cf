/*
 * Decides from a file's name alone which kind of model it holds, and builds the chooser's filter
 * strings from the same table. model_kind cuts out the extension in lower case and looks it up;
 * chooser_patterns goes the other way, from a kind to its extensions. A format added to the table
 * is therefore both recognised and offered. The file itself is never opened here.
 */
#include "import/model_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace importer {

namespace {

// The mesh formats are the common ones of Assimp's readers; the molecule
// formats those of Open Babel that carry coordinates. Their desktop file
// types are declared in dist/orbelo-imports-mime.xml.
constexpr std::array formats = {
    ModelFormat{ModelKind::model_3dl, "3dl"},  ModelFormat{ModelKind::mesh, "obj"},
    ModelFormat{ModelKind::mesh, "stl"},       ModelFormat{ModelKind::mesh, "ply"},
    ModelFormat{ModelKind::mesh, "gltf"},      ModelFormat{ModelKind::mesh, "glb"},
    ModelFormat{ModelKind::mesh, "3ds"},       ModelFormat{ModelKind::mesh, "dae"},
    ModelFormat{ModelKind::mesh, "fbx"},       ModelFormat{ModelKind::mesh, "off"},
    ModelFormat{ModelKind::mesh, "x3d"},       ModelFormat{ModelKind::mesh, "3mf"},
    ModelFormat{ModelKind::mesh, "amf"},       ModelFormat{ModelKind::mesh, "ac"},
    ModelFormat{ModelKind::mesh, "ase"},       ModelFormat{ModelKind::mesh, "lwo"},
    ModelFormat{ModelKind::mesh, "ms3d"},      ModelFormat{ModelKind::mesh, "x"},
    ModelFormat{ModelKind::mesh, "dxf"},       ModelFormat{ModelKind::molecule, "pdb"},
    ModelFormat{ModelKind::molecule, "ent"},   ModelFormat{ModelKind::molecule, "cif"},
    ModelFormat{ModelKind::molecule, "mmcif"}, ModelFormat{ModelKind::molecule, "xyz"},
    ModelFormat{ModelKind::molecule, "mol"},   ModelFormat{ModelKind::molecule, "sdf"},
    ModelFormat{ModelKind::molecule, "sd"},    ModelFormat{ModelKind::molecule, "mol2"},
    ModelFormat{ModelKind::molecule, "cml"},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ModelFormat> model_formats() { return formats; }

// Only the last extension goes: "a/part.v2.stl" gives "part.v2". A name whose only dot comes
// first, such as ".obj", is kept whole.
std::string file_stem(const std::string& file_name)
{
    const std::size_t slash = file_name.find_last_of('/');
    std::string base = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

std::string file_extension(std::string_view file_name)
{
    // The folders are cut off before the dot is sought, or "a.b/part" would yield the extension
    // "b/part".
    const std::size_t slash = file_name.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string extension(base.substr(dot + 1));
    // std::tolower is undefined for negative values other than EOF, which a plain char of a
    // non-ASCII name can be, hence the cast.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

ModelKind model_kind(std::string_view file_name)
{
    const std::string extension = file_extension(file_name);
    // An exact comparison, so the table's entries must be in lower case to be found.
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const ModelFormat& format) { return format.extension == extension; });
    return found == formats.end() ? ModelKind::model_3dl : found->kind;
}

std::string chooser_patterns(ModelKind kind)
{
    std::string patterns;
    for (const ModelFormat& format : formats)
        if (format.kind == kind)
            patterns += (patterns.empty() ? "*." : ";*.") + std::string(format.extension);
    return patterns;
}

std::string all_model_patterns()
{
    // Each of the three kinds has entries in the table, so no piece is empty and no separators
    // double up. A new kind has to be joined on here by hand.
    return chooser_patterns(ModelKind::model_3dl) + ";" + chooser_patterns(ModelKind::mesh) + ";" +
           chooser_patterns(ModelKind::molecule);
}

}  // namespace importer
