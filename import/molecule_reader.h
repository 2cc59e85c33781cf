#pragma once
// Molecules through Open Babel: atoms as points labelled with their element
// and residue ("C12 ALA"), bonds as lines (perceived from the distances where
// the file has none), each atom with a circle from its element's radius.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "import/import_messages.h"
#include "import/scene_parts.h"

namespace importer {

struct Atom {
    double x = 0, y = 0, z = 0;
    std::string label;  // element, serial number, residue: "C12 ALA"
    double radius = 0;  // the circle drawn with the radius option, in the file's units
    bool hydrogen = false;
    bool backbone = false;  // a residue's C-alpha (proteins) or phosphorus (nucleic acids)
    int chain = 0;
};

struct Molecule {
    std::string name;
    std::vector<Atom> atoms;
    std::vector<std::array<std::uint32_t, 2>> bonds;  // atom numbers from 0
};

// Atoms of all molecules a file may hold before it counts as too large.
inline constexpr std::size_t max_read_atoms = 5'000'000;

// The circle of an atom: a quarter of its element's van der Waals radius, as
// in a ball-and-stick picture, so that the bonds between the balls show.
inline constexpr double radius_of_van_der_waals = 0.25;

// Reads every molecule of the file; false with the reason when it cannot.
bool read_molecule_file(const std::string& file_name, std::vector<Molecule>& molecules,
                        ImportMessage& reason);

// Which atoms a scene shows, from all to the simplest form: without hydrogen,
// then only the backbone (one atom per residue, joined along each chain).
enum class AtomChoice { all, no_hydrogen, backbone };

// One molecule as a scene part: each bond a line labelled with its atoms
// ("C1 ALA-N2 ALA"), each atom without bonds a small cross.
ScenePart molecule_part(const Molecule& molecule, AtomChoice choice);

}  // namespace importer
