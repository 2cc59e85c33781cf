/*
 * Checks how molecule files become the points, lines and labels of a viewer scene. Helpers compose
 * small PDB, XYZ, MOL and SD texts, the fixture writes them to disk, and the tests import them
 * either in one step or by reading first and building the scene from that content afterwards. The
 * expected counts follow from the atoms and bonds the helpers write, so changing a helper's
 * molecule means changing the numbers in its test. Scene tables count from 1, which is why the
 * first atom is points[1].
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tests/import/import_fixture.h"

namespace importer {
namespace {

struct PdbAtom {
    const char* name;  // as the columns 13-16 hold it
    const char* residue;
    int residue_number;
    double x, y, z;
    const char* element;
    bool hetero;
};

// Serial numbers follow the order of the list and start at 1. They return in the scene's labels,
// so the second atom, a carbon, is expected as "C2 ALA", and reordering a list changes the labels
// a test must look for.
std::string pdb_text(std::initializer_list<PdbAtom> atoms)
{
    std::string text = "HEADER    TEST PEPTIDE\n";
    int serial = 0;
    for (const PdbAtom& a : atoms) {
        char line[100];
        // PDB is read by column, so the widths and blanks here matter as much as the values: x
        // starts in column 31 and the element ends in column 78. A name or number wider than its
        // field would push all that follows out of place. With fields that fit, a line takes 79
        // characters and the terminator.
        std::snprintf(line, sizeof line,
                      "%-6s%5d %-4s %3s A%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n",
                      a.hetero ? "HETATM" : "ATOM", ++serial, a.name, a.residue, a.residue_number, a.x, a.y,
                      a.z, a.element);
        text += line;
    }
    return text + "END\n";
}

// Alanine and glycine joined by a peptide bond (heavy atoms only, no CONECT
// records, so every bond is perceived), and a crystal water's oxygen.
std::string dipeptide_pdb()
{
    // The blank before a name is part of it: " CA" is an alpha carbon, while "CA" from column 13
    // on would be read as calcium. The water lies more than 10 A from the peptide, so no bond to
    // it can be perceived.
    return pdb_text({{" N", "ALA", 1, 0, 0, 0, "N", false},
                     {" CA", "ALA", 1, 1.458, 0, 0, "C", false},
                     {" C", "ALA", 1, 2.009, 1.420, 0, "C", false},
                     {" O", "ALA", 1, 1.251, 2.390, 0, "O", false},
                     {" CB", "ALA", 1, 1.988, -0.773, -1.199, "C", false},
                     {" N", "GLY", 2, 3.332, 1.536, 0, "N", false},
                     {" CA", "GLY", 2, 3.970, 2.846, 0, "C", false},
                     {" C", "GLY", 2, 5.485, 2.705, 0, "C", false},
                     {" O", "GLY", 2, 6.008, 1.593, 0, "O", false},
                     {" O", "HOH", 3, 10, 10, 10, "O", true}});
}

// The O-H distances are about 0.96 A and the hydrogens are 1.514 A apart, so perceiving bonds by
// distance gives two bonds and none between the hydrogens.
const char* water_xyz = "3\nwater\nO 0.000 0.000 0.117\nH 0.000 0.757 -0.467\nH 0.000 -0.757 -0.467\n";

struct MolAtom {
    double x, y, z;
    const char* element;
};

// Each bond is {first atom, second atom, order}, with atoms numbered from 1 in the order of
// `atoms`. The header must be exactly three lines, here the title, a program line and an empty
// one, because the counts are expected on the fourth.
std::string mol_block(const std::string& title, const std::vector<MolAtom>& atoms,
                      const std::vector<std::array<int, 3>>& bonds)
{
    char line[120];
    std::string text = title + "\n  test\n\n";
    // The counts have three columns each, so one block holds at most 999 atoms and 999 bonds.
    // Larger models need several blocks, as the decanes have.
    std::snprintf(line, sizeof line, "%3zu%3zu  0  0  0  0  0  0  0  0999 V2000\n", atoms.size(),
                  bonds.size());
    text += line;
    for (const MolAtom& a : atoms) {
        std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", a.x,
                      a.y, a.z, a.element);
        text += line;
    }
    for (const auto& b : bonds) {
        std::snprintf(line, sizeof line, "%3d%3d%3d  0  0  0  0\n", b[0], b[1], b[2]);
        text += line;
    }
    return text + "M  END\n";
}

std::string benzene_mol()
{
    std::vector<MolAtom> atoms;
    std::vector<std::array<int, 3>> bonds;
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265358979 / 3;
        atoms.push_back({1.397 * std::cos(a), 1.397 * std::sin(a), 0, "C"});
        // The modulo closes the ring: i = 0 joins atoms 1 and 2, i = 5 joins 6 and 1. Even i give
        // double bonds and odd i single ones, which makes three of each.
        bonds.push_back({i + 1, (i + 1) % 6 + 1, i % 2 == 0 ? 2 : 1});
    }
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265358979 / 3;
        atoms.push_back({2.481 * std::cos(a), 2.481 * std::sin(a), 0, "H"});
        // The six carbons come first, so the hydrogen of carbon i + 1 has number i + 7: 1 pairs
        // with 7, 6 with 12.
        bonds.push_back({i + 1, i + 7, 1});
    }
    return mol_block("benzene", atoms, bonds);
}

// Decane, C10H22, `copies` times side by side in one SD file.
std::string decanes_sdf(int copies)
{
    std::string text;
    for (int m = 0; m < copies; ++m) {
        // Forty molecules stand in a row. One is 13.25 long and 1.4 wide, hydrogens included, so
        // steps of 16 and 4 keep neighbours apart.
        const double ox = (m % 40) * 16.0, oy = (m / 40) * 4.0;
        std::vector<MolAtom> atoms;
        std::vector<std::array<int, 3>> bonds;
        for (int c = 0; c < 10; ++c)
            atoms.push_back({ox + 1.25 * c, oy + (c % 2 == 0 ? 0.4 : -0.4), 0, "C"});
        for (int c = 0; c < 10; ++c) {
            if (c > 0)
                bonds.push_back({c, c + 1, 1});
            for (const double z : {0.9, -0.9}) {
                atoms.push_back({ox + 1.25 * c, oy + (c % 2 == 0 ? 0.7 : -0.7), z, "H"});
                // After the push, size() is the number, counted from 1, of the hydrogen just
                // added. The first carbon thus gets bonds 1-11 and 1-12.
                bonds.push_back({c + 1, static_cast<int>(atoms.size()), 1});
            }
        }
        // Only the end carbons have a third hydrogen. That makes 10 + 20 + 2 = 32 atoms and 9 + 20
        // + 2 = 31 bonds per molecule.
        for (const int c : {0, 9}) {
            atoms.push_back({ox + 1.25 * c + (c == 0 ? -1.0 : 1.0), oy + 0.4, 0, "H"});
            bonds.push_back({c + 1, static_cast<int>(atoms.size()), 1});
        }
        text += mol_block("decane", atoms, bonds) + "$$$$\n";
    }
    return text;
}

TEST_F(ImportTest, AtomsArePointsLabelledWithElementAndResidue)
{
    write_bytes("peptide.pdb", dipeptide_pdb());
    const ImportResult result = import("peptide.pdb");
    // Stops here on failure, since the lines below index into the scene's tables.
    ASSERT_EQ(result.status, ImportStatus::loaded);
    const viewer::Scene& scene = result.scene;
    EXPECT_EQ(scene.object_count, 1);
    EXPECT_EQ(scene.point_count, 10 + 6) << "ten atoms and the cross of the lone water";
    EXPECT_EQ(scene.polyline_count, 8 + 1) << "eight perceived bonds and the cross";
    EXPECT_EQ(scene.points[1].label, "N1 ALA");
    EXPECT_EQ(scene.points[2].label, "C2 ALA");
    EXPECT_EQ(scene.points[6].label, "N6 GLY");
    EXPECT_EQ(scene.points[10].label, "O10 HOH");
    struct Case {
        const char* word;
        int marked;
    };
    // A bond carries both atoms in its label and is found by either. ALA gives 5 and GLY 4, one
    // more than the eight bonds, because C3-N6 counts for both. "O" finds the two C=O bonds and
    // the water's cross.
    const Case cases[] = {{"ALA", 5}, {"GLY", 4}, {"C3 ALA-N6 GLY", 1}, {"HOH", 1}, {"O", 3}, {"S", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(marked(scene, c.word), c.marked) << "search word " << c.word;
}

TEST_F(ImportTest, BondsArePerceivedAndAtomsGetTheirElementsRadius)
{
    write_bytes("water.xyz", water_xyz);
    const ImportResult result = import("water.xyz");
    ASSERT_EQ(result.status, ImportStatus::loaded);
    const viewer::Scene& scene = result.scene;
    ASSERT_EQ(scene.point_count, 3);
    ASSERT_EQ(scene.polyline_count, 2);
    EXPECT_EQ(scene.points[1].label, "O1");
    EXPECT_EQ(scene.polylines[1].label, "water/O1-H2");
    EXPECT_EQ(scene.polylines[2].label, "water/O1-H3");
    // The model is 1.514 A across; the oxygen's van der Waals radius is 1.52 A.
    const double scale = imported_model_size / 1.514;
    EXPECT_NEAR(scene.points[1].radius, radius_of_van_der_waals * 1.52 * scale, 0.5);
    EXPECT_NEAR(scene.points[2].radius, radius_of_van_der_waals * 1.10 * scale, 0.5);
}

TEST_F(ImportTest, BondsOfTheFileAreKept)
{
    write_bytes("benzene.mol", benzene_mol());
    const ImportResult result = import("benzene.mol");
    ASSERT_EQ(result.status, ImportStatus::loaded);
    // Twelve atoms, and twelve lines for six ring bonds and six C-H bonds: a double bond is still
    // one line.
    EXPECT_EQ(result.scene.point_count, 12);
    EXPECT_EQ(result.scene.polyline_count, 12);
    EXPECT_EQ(marked(result.scene, "benzene/"), 12) << "the molecule's title names the object";
    EXPECT_EQ(marked(result.scene, "H"), 6);
}

TEST_F(ImportTest, AMoleculeTooLargeLoadsWithoutHydrogenWhenAsked)
{
    write_bytes("decanes.sdf", decanes_sdf(1100));
    const ReadOutcome read = read_model_file(path("decanes.sdf"), ModelKind::molecule);
    ASSERT_TRUE(read.ok) << read.failure.english;

    // Both builds use the same content, so asking for the simplified model needs no second reading
    // of the file.
    const ImportResult refused = build_model_scene(read.content, {});
    EXPECT_EQ(refused.status, ImportStatus::too_large);
    // A refused import still reports what the whole model would need: 1100 * 32 = 35200 points and
    // 1100 * 31 = 34100 lines, both above the 32767 a scene can hold.
    EXPECT_EQ(refused.needed.points, 1100 * 32);
    EXPECT_NE(refused.message.english.find("needs 35200 points and 34100 lines"), std::string::npos)
        << refused.message.english;
    EXPECT_NE(refused.message.english.find("without hydrogen atoms"), std::string::npos);

    const ImportResult simplified = build_model_scene(read.content, {.simplify = true});
    ASSERT_EQ(simplified.status, ImportStatus::loaded);
    // Only carbons and the bonds between them remain, 11000 points and 9900 lines, which fits.
    EXPECT_EQ(simplified.scene.point_count, 1100 * 10);
    EXPECT_EQ(simplified.scene.polyline_count, 1100 * 9);
    EXPECT_EQ(simplified.scene.object_count, 1100);
}

TEST_F(ImportTest, AMoleculeFileThatCannotBeReadGivesOneMessageNamingIt)
{
    struct Case {
        const char* name;
        const char* file;
        const char* bytes;
    };
    const Case cases[] = {
        {"text that is no PDB", "letter.pdb", "Dear reader,\nthis is no molecule.\n"},
        {"an XYZ without its count", "nocount.xyz", "water\nO 0 0 0\n"},
        {"a MOL block cut short", "cut.mol", "benzene\n  test\n\n  6  6  0  0  0  0  0  0  0  0999 V2000\n"},
        {"an empty SD file", "empty.sdf", ""},
    };
    // A file past the size limit is not handed to Open Babel at all (a sparse one, written in no time).
    write_bytes("huge.pdb", "");
    // resize_file needs an existing file, hence the empty one written just before. One byte over
    // the limit must be shown as 65 MB: the size is rounded up, or the message would call 64 MB
    // too long for 64 MB.
    std::filesystem::resize_file(path("huge.pdb"), max_molecule_bytes + 1);
    const ReadOutcome huge = read_model_file(path("huge.pdb"), ModelKind::molecule);
    EXPECT_FALSE(huge.ok);
    EXPECT_NE(huge.failure.english.find(": it is 65 MB long; models of this kind up to 64 MB are opened."),
              std::string::npos)
        << huge.failure.english;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(c.file, c.bytes);
        const ReadOutcome read = read_model_file(path(c.file), model_kind(c.file));
        EXPECT_FALSE(read.ok);
        const std::string start = "The file \"" + path(c.file) + "\" cannot be opened as a model: ";
        // rfind with position 0 tests for a prefix without searching the rest of the message.
        EXPECT_EQ(read.failure.english.rfind(start, 0), 0u) << read.failure.english;
        // A reason must follow the common start, not just a full stop or a line end.
        EXPECT_GT(read.failure.english.size(), start.size() + 3);
        EXPECT_EQ(read.failure.german.rfind("Die Datei \"" + path(c.file) + "\" kann nicht", 0), 0u);
    }
}

}  // namespace
}  // namespace importer
