#include "import/model_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace importer {

namespace {

// The mesh formats are the common ones of Assimp's readers; the molecule
// formats those of Open Babel that carry coordinates.
constexpr std::array formats = {
    ModelFormat{ModelKind::model_3dl, "3dl", "application/x-orbelo-3dl"},
    ModelFormat{ModelKind::mesh, "obj", "model/obj"},
    ModelFormat{ModelKind::mesh, "stl", "model/stl"},
    ModelFormat{ModelKind::mesh, "ply", "model/x-ply"},
    ModelFormat{ModelKind::mesh, "gltf", "model/gltf+json"},
    ModelFormat{ModelKind::mesh, "glb", "model/gltf-binary"},
    ModelFormat{ModelKind::mesh, "3ds", "image/x-3ds"},
    ModelFormat{ModelKind::mesh, "dae", "model/vnd.collada+xml"},
    ModelFormat{ModelKind::mesh, "fbx", "model/x-fbx"},
    ModelFormat{ModelKind::mesh, "off", "model/x-off"},
    ModelFormat{ModelKind::mesh, "x3d", "model/x3d+xml"},
    ModelFormat{ModelKind::mesh, "3mf", "model/3mf"},
    ModelFormat{ModelKind::mesh, "amf", "application/x-amf"},
    ModelFormat{ModelKind::mesh, "ac", ""},
    ModelFormat{ModelKind::mesh, "ase", ""},
    ModelFormat{ModelKind::mesh, "lwo", "image/x-lwo"},
    ModelFormat{ModelKind::mesh, "ms3d", ""},
    ModelFormat{ModelKind::mesh, "x", "model/x-directx"},
    ModelFormat{ModelKind::mesh, "dxf", "image/vnd.dxf"},
    ModelFormat{ModelKind::molecule, "pdb", "chemical/x-pdb"},
    ModelFormat{ModelKind::molecule, "ent", "chemical/x-pdb"},
    ModelFormat{ModelKind::molecule, "cif", "chemical/x-cif"},
    ModelFormat{ModelKind::molecule, "mmcif", "chemical/x-mmcif"},
    ModelFormat{ModelKind::molecule, "xyz", "chemical/x-xyz"},
    ModelFormat{ModelKind::molecule, "mol", "chemical/x-mdl-molfile"},
    ModelFormat{ModelKind::molecule, "sdf", "chemical/x-mdl-sdfile"},
    ModelFormat{ModelKind::molecule, "sd", "chemical/x-mdl-sdfile"},
    ModelFormat{ModelKind::molecule, "mol2", "chemical/x-mol2"},
    ModelFormat{ModelKind::molecule, "cml", "chemical/x-cml"},
};

}  // namespace

std::span<const ModelFormat> model_formats() { return formats; }

std::string file_extension(std::string_view file_name)
{
    const std::size_t slash = file_name.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string extension(base.substr(dot + 1));
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

ModelKind model_kind(std::string_view file_name)
{
    const std::string extension = file_extension(file_name);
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
    return chooser_patterns(ModelKind::model_3dl) + ";" + chooser_patterns(ModelKind::mesh) + ";" +
           chooser_patterns(ModelKind::molecule);
}

}  // namespace importer
