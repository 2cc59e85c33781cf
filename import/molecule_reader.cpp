#include "import/molecule_reader.h"

#include <openbabel/atom.h>
#include <openbabel/bond.h>
#include <openbabel/elements.h>
#include <openbabel/mol.h>
#include <openbabel/obconversion.h>
#include <openbabel/oberror.h>
#include <openbabel/obiter.h>
#include <openbabel/residue.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

#include "import/model_formats.h"

namespace importer {

namespace {

// Open Babel keeps its formats and its message log program-wide.
std::mutex open_babel_mutex;

std::string trimmed(std::string text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

Atom atom_of(OpenBabel::OBAtom& source, int chain)
{
    Atom atom;
    atom.x = source.GetX();
    atom.y = source.GetY();
    atom.z = source.GetZ();
    const unsigned element = source.GetAtomicNum();
    atom.hydrogen = element == 1;
    atom.radius = radius_of_van_der_waals * OpenBabel::OBElements::GetVdwRad(element);
    std::string label = OpenBabel::OBElements::GetSymbol(element);
    if (label.empty())
        label = "X";
    OpenBabel::OBResidue* residue = source.GetResidue();
    if (residue != nullptr) {
        // Formats without serial numbers (XYZ, whose residues Open Babel
        // perceives) give 0: the atom's place in the file stands in.
        const unsigned serial = residue->GetSerialNum(&source);
        label += std::to_string(serial != 0 ? serial : source.GetIdx());
        const std::string name = trimmed(residue->GetName());
        if (!name.empty())
            label += " " + name;
        const std::string id = trimmed(residue->GetAtomID(&source));
        atom.backbone = (id == "CA" && element == 6) || (id == "P" && element == 15);
    } else {
        label += std::to_string(source.GetIdx());
    }
    atom.label = clean_label(label);
    atom.chain = chain;
    return atom;
}

Molecule molecule_of(OpenBabel::OBMol& mol, const std::string& fallback_name)
{
    Molecule molecule;
    const std::string title = trimmed(mol.GetTitle());
    molecule.name = clean_label(title.empty() ? fallback_name : title);
    molecule.atoms.reserve(mol.NumAtoms());
    FOR_ATOMS_OF_MOL(atom, mol)
    {
        OpenBabel::OBResidue* residue = atom->GetResidue();
        molecule.atoms.push_back(atom_of(*atom, residue != nullptr ? residue->GetChain() : 0));
    }
    molecule.bonds.reserve(mol.NumBonds());
    FOR_BONDS_OF_MOL(bond, mol)
    {
        const unsigned a = bond->GetBeginAtomIdx(), b = bond->GetEndAtomIdx();
        if (a >= 1 && b >= 1 && a <= molecule.atoms.size() && b <= molecule.atoms.size() && a != b)
            molecule.bonds.push_back({std::min(a, b) - 1, std::max(a, b) - 1});
    }
    return molecule;
}

// Reads with one format; the log's first error when nothing was read.
bool read_with_format(const std::string& file_name, const char* format, std::vector<Molecule>& molecules,
                      std::string& error)
{
    OpenBabel::OBConversion conversion;
    if (!conversion.SetInFormat(format)) {
        error = "Open Babel has no reader for this format.";
        return false;
    }
    std::ifstream in(file_name, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened.";
        return false;
    }
    std::size_t atoms = 0;
    OpenBabel::OBMol mol;
    while (atoms <= max_read_atoms && conversion.Read(&mol, &in)) {
        // Residues are what the file says (PDB, mmCIF, MOL2); Open Babel's
        // guess at them for the other formats grows with the square of the
        // atoms and would label a box of water as one residue.
        mol.SetChainsPerceived();
        if (mol.NumAtoms() > 0) {
            // Formats without bonds (XYZ, some PDB files): bonds from the distances.
            if (mol.NumBonds() == 0 && mol.NumAtoms() > 1)
                mol.ConnectTheDots();
            atoms += mol.NumAtoms();
            molecules.push_back(molecule_of(mol, file_stem(file_name)));
        }
        mol.Clear();
    }
    const std::vector<std::string> errors = OpenBabel::obErrorLog.GetMessagesOfLevel(OpenBabel::obError);
    if (molecules.empty() && !errors.empty())
        error = trimmed(errors.front());
    return !molecules.empty();
}

}  // namespace

bool read_molecule_file(const std::string& file_name, std::vector<Molecule>& molecules, ImportMessage& reason)
{
    const std::lock_guard lock(open_babel_mutex);
    molecules.clear();
    // Open Babel writes its messages to the standard error stream; here they
    // are kept in its log and the first error becomes the reason.
    std::ostringstream sink;
    OpenBabel::obErrorLog.SetOutputStream(&sink);
    OpenBabel::obErrorLog.ClearLog();
    std::string error;
    const std::string extension = file_extension(file_name);
    bool read = false;
    if (extension == "cif" || extension == "mmcif") {
        // A .cif file is a crystal structure or, from the protein data bank, mmCIF.
        read = read_with_format(file_name, "mmcif", molecules, error) ||
               read_with_format(file_name, "cif", molecules, error);
    } else {
        read = read_with_format(file_name, extension == "ent" ? "pdb" : extension.c_str(), molecules, error);
    }
    OpenBabel::obErrorLog.ClearLog();
    OpenBabel::obErrorLog.SetOutputStream(&std::clog);
    if (!read) {
        reason = error.empty() ? no_atoms_reason() : library_reason(error);
        return false;
    }
    return true;
}

namespace {

bool is_shown(const Atom& atom, AtomChoice choice)
{
    switch (choice) {
    case AtomChoice::all: return true;
    case AtomChoice::no_hydrogen: return !atom.hydrogen;
    case AtomChoice::backbone: return atom.backbone;
    }
    return true;
}

double distance(const Atom& a, const Atom& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// Consecutive C-alpha atoms lie 3.8 A apart, phosphorus atoms up to about 7.
constexpr double backbone_step = 7.5;
// Half the arm of the cross that marks an atom without bonds.
constexpr double cross_arm = 0.3;

}  // namespace

ScenePart molecule_part(const Molecule& molecule, AtomChoice choice)
{
    ScenePart part;
    part.name = molecule.name;
    part.line_starts.push_back(0);
    constexpr std::uint32_t hidden = ~std::uint32_t{0};
    std::vector<std::uint32_t> point_of_atom(molecule.atoms.size(), hidden);
    for (std::size_t a = 0; a < molecule.atoms.size(); ++a) {
        const Atom& atom = molecule.atoms[a];
        if (!is_shown(atom, choice))
            continue;
        point_of_atom[a] = static_cast<std::uint32_t>(part.point_count());
        part.positions.insert(part.positions.end(), {atom.x, atom.y, atom.z});
        part.point_labels.push_back(atom.label);
        part.radii.push_back(atom.radius);
    }
    std::vector<bool> bonded(molecule.atoms.size(), false);
    const auto add_bond = [&](std::uint32_t a, std::uint32_t b) {
        part.line_points.insert(part.line_points.end(), {point_of_atom[a], point_of_atom[b]});
        part.line_starts.push_back(static_cast<std::uint32_t>(part.line_points.size()));
        part.line_labels.push_back(molecule.atoms[a].label + "-" + molecule.atoms[b].label);
        bonded[a] = bonded[b] = true;
    };
    if (choice == AtomChoice::backbone) {
        std::uint32_t previous = hidden;
        for (std::uint32_t a = 0; a < molecule.atoms.size(); ++a) {
            if (point_of_atom[a] == hidden)
                continue;
            if (previous != hidden && molecule.atoms[previous].chain == molecule.atoms[a].chain &&
                distance(molecule.atoms[previous], molecule.atoms[a]) <= backbone_step)
                add_bond(previous, a);
            previous = a;
        }
    } else {
        for (const auto& [a, b] : molecule.bonds)
            if (point_of_atom[a] != hidden && point_of_atom[b] != hidden)
                add_bond(a, b);
    }
    // A lone atom (an ion, the oxygen of a water without its hydrogens) would
    // show nothing: it gets a small cross along the three axes.
    for (std::size_t a = 0; a < molecule.atoms.size(); ++a) {
        if (point_of_atom[a] == hidden || bonded[a])
            continue;
        const Atom& atom = molecule.atoms[a];
        const std::uint32_t centre = point_of_atom[a];
        const auto first = static_cast<std::uint32_t>(part.point_count());
        for (int axis = 0; axis < 3; ++axis)
            for (const double sign : {1.0, -1.0}) {
                double p[3] = {atom.x, atom.y, atom.z};
                p[axis] += sign * cross_arm;
                part.positions.insert(part.positions.end(), {p[0], p[1], p[2]});
                part.point_labels.push_back(atom.label);
                part.radii.push_back(0);
            }
        part.line_points.insert(part.line_points.end(), {first, first + 1, centre, first + 2, first + 3,
                                                         centre, first + 4, first + 5});
        part.line_starts.push_back(static_cast<std::uint32_t>(part.line_points.size()));
        part.line_labels.push_back(atom.label);
    }
    return part;
}

}  // namespace importer
