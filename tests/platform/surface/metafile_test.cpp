/*
 * Draws on a MetafileSurface and checks what it recorded at three depths: the raw bytes, the words
 * of each record, and the calls that play_metafile gets back from them. The surface tests draw
 * first and then call finished(), which ends the recording, and most pass its bytes to
 * read_metafile. The MetafileFile tests work in a directory instead and look at which files exist,
 * and with what content, before and after a recorder is closed or dropped. The last of them calls
 * replace_file directly, without a recorder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "platform/surface/metafile_surface.h"
#include "tests/common/temp_dir.h"
#include "tests/platform/surface/metafile_player.h"

namespace platform {
namespace {

using metafile_test::play_metafile;
using metafile_test::read_metafile;

// finish() returns a view, so the bytes are copied to let a test keep them while it makes further
// calls on the surface. Drawing after this call is no longer recorded.
std::vector<std::uint8_t> finished(MetafileSurface& surface)
{
    const std::span<const std::uint8_t> bytes = surface.finish();
    return {bytes.begin(), bytes.end()};
}

// Each record as its function and parameter words in hex.
std::vector<std::string> dump(MetafileSurface& surface)
{
    const metafile_test::Metafile file = read_metafile(finished(surface));
    std::vector<std::string> lines;
    // A fault found by the reader becomes the first line, so the comparison with the expected
    // records fails and shows the reason.
    if (!file.error.empty())
        lines.push_back("error: " + file.error);
    for (const metafile_test::Record& r : file.records) {
        std::string line = metafile_test::hex(r.function, 4);
        for (const std::uint16_t word : r.words)
            line += " " + metafile_test::hex(word, 4);
        lines.push_back(line);
    }
    return lines;
}

TEST(MetafileSurface, ThreeRecordsByteByByte)
{
    MetafileSurface surface;
    surface.set_raster_op(RasterOp::MergePen);
    surface.move_to(3, -2);
    surface.line_to(70000, -40000);  // beyond 16 bits: held at the limits, not wrapped
    // The end record is not counted, as it is only there once the surface is finished.
    EXPECT_EQ(surface.record_count(), 3u);

    // The 26 words (0x1A) are 9 of header, 4 for SetROP2, 5 each for MoveTo and LineTo, and 3 for
    // the end record. The clamped -40000 is stored as 00 80 and the clamped 70000 as FF 7F.
    const std::vector<std::uint8_t> expected = {
        // Header: type 1, 9 words, version 3.0, 26 words in all, no objects,
        // largest record 5 words, no members.
        0x01,
        0x00,
        0x09,
        0x00,
        0x00,
        0x03,
        0x1A,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x05,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        // SetROP2 R2_MERGEPEN
        0x04,
        0x00,
        0x00,
        0x00,
        0x04,
        0x01,
        0x0F,
        0x00,
        // MoveTo y -2, x 3
        0x05,
        0x00,
        0x00,
        0x00,
        0x14,
        0x02,
        0xFE,
        0xFF,
        0x03,
        0x00,
        // LineTo y -32768, x 32767
        0x05,
        0x00,
        0x00,
        0x00,
        0x13,
        0x02,
        0x00,
        0x80,
        0xFF,
        0x7F,
        // End record
        0x03,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
    };
    EXPECT_EQ(finished(surface), expected);
}

TEST(MetafileSurface, RecordsEachOperationWithItsObjects)
{
    struct Case {
        const char* name;
        void (*draw)(MetafileSurface&);
        std::vector<std::string> records;
        // The object slots needed at one time, not the objects created: three pens in turn need
        // only 2.
        std::uint16_t objects;
    };
    // In the first case the operation 0x00F00021 appears low word first, then the height 01E0
    // (480) and the width 0280 (640). The white brush goes to slot 1 because the black one still
    // holds slot 0, and slot 0 is deleted only once it is no longer selected.
    const Case cases[] = {
        {"black fill: brush created, selected, used, the stock brush back, deleted",
         [](MetafileSurface& s) { s.fill_background(BackgroundFill::Black, 640, 480); },
         {"02FC 0000 0000 0000 0000", "012D 0000", "061D 0021 00F0 01E0 0280 0000 0000",
          "02FC 0000 FFFF 00FF 0000", "012D 0001", "01F0 0000"},
         2},
        {"white fill without a brush",
         [](MetafileSurface& s) { s.fill_background(BackgroundFill::White, 8, 6); },
         {"061D 0062 00FF 0006 0008 0000 0000"},
         0},
        {"each pen replaces and deletes the one before, the stock pen never",
         [](MetafileSurface& s) {
             // The first pen gets slot 0 and the second slot 1; selecting the second lets slot 0
             // be deleted, so the third pen takes 0 again and slot 1 goes.
             s.select_pen(0x112233);
             s.select_pen(0x445566);
             s.select_pen(0x778899);
         },
         {"02FA 0000 0001 0000 2233 0011", "012D 0000", "02FA 0000 0001 0000 5566 0044", "012D 0001",
          "01F0 0000", "02FA 0000 0001 0000 8899 0077", "012D 0000", "01F0 0001"},
         2},
        {"a pattern after the black fill keeps the recorded stock brush",
         [](MetafileSurface& s) {
             // After the fill slot 1 holds the white brush and slot 0 is free. The first pattern
             // takes 0, the second has to take 2 because 1 is kept, and then 0 is deleted: three
             // slots in all.
             s.fill_background(BackgroundFill::Black, 1, 1);
             s.select_pattern_brush({});
             s.select_pattern_brush({});
         },
         {"02FC 0000 0000 0000 0000", "012D 0000", "061D 0021 00F0 0001 0001 0000 0000",
          "02FC 0000 FFFF 00FF 0000", "012D 0001", "01F0 0000", "0142*", "012D 0000", "0142*", "012D 0002",
          "01F0 0000"},
         3},
        {"colours drop the top byte",
         [](MetafileSurface& s) {
             // 0xFF332211 is written as 2211 0033: the low word first, and the FF replaced by
             // zero.
             s.set_text_colour(0xFF332211);
             s.set_background_colour(0x00FFFFFF);
         },
         {"0209 2211 0033", "0201 FFFF 00FF"},
         0},
        {"modes",
         [](MetafileSurface& s) {
             s.set_raster_op(RasterOp::MaskPen);
             s.set_background_mode(BackgroundMode::Transparent);
         },
         {"0104 0009", "0102 0001"},
         0},
        {"ellipse box in reverse order",
         [](MetafileSurface& s) { s.ellipse(1, -2, 3, 40000); },
         {"0418 7FFF 0003 FFFE 0001"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each case, so that the slot numbers start at 0.
        MetafileSurface surface;
        c.draw(surface);
        std::vector<std::string> lines = dump(surface);
        // Pattern records are checked on their own below.
        for (std::string& line : lines)
            if (line.rfind("0142", 0) == 0)
                line = "0142*";
        EXPECT_EQ(lines, c.records);
        // This finishes the surface a second time, after dump(), and relies on getting the same
        // bytes again.
        EXPECT_EQ(read_metafile(finished(surface)).objects, c.objects);
    }
}

TEST(MetafileSurface, PatternBrushIsAMonochromeBitmapWithRowsBottomUp)
{
    MetafileSurface surface;
    // Eight different rows, top one first, so that a wrong order would show: 0x80 has to come last
    // in the file.
    surface.select_pattern_brush({0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07});
    const metafile_test::Metafile file = read_metafile(finished(surface));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.records.size(), 2u);
    const std::vector<std::uint16_t> expected = {
        3, 0,  // BS_PATTERN, DIB_RGB_COLORS
        // BITMAPINFOHEADER: 40 bytes, 8 x 8, one plane, one bit, no compression,
        // 32 bytes of pixels, no resolution, all colours.
        40, 0, 8, 0, 8, 0, 1, 1, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // Colours black and white.
        0x0000, 0x0000, 0xFFFF, 0x00FF,
        // Rows from the bottom one up, each padded to four bytes.
        0x07, 0, 0x06, 0, 0x05, 0, 0x04, 0, 0x03, 0, 0x02, 0, 0x01, 0, 0x80, 0};
    EXPECT_EQ(file.records[0].function, 0x0142);
    EXPECT_EQ(file.records[0].words, expected);
    // 3 words of size and function and the 42 parameters.
    EXPECT_EQ(file.largest_record, 45u);
    EXPECT_EQ(play_metafile(file).calls, (std::vector<std::string>{"pattern 80 01 02 03 04 05 06 07"}));
}

TEST(MetafileSurface, HeaderCountsTheWholeFileAndTheLargestRecord)
{
    MetafileSurface surface;
    // The fill gives the largest record, 3 + 6 = 9 words; a pen takes 3 + 5 = 8 and a brush 3 + 4
    // = 7.
    surface.fill_background(BackgroundFill::Black, 10, 10);
    for (int i = 0; i < 5; ++i) {
        surface.select_pen(static_cast<ColourValue>(i));
        surface.move_to(i, i);
        surface.line_to(i + 1, i);
    }
    const std::vector<std::uint8_t> bytes = finished(surface);
    const metafile_test::Metafile file = read_metafile(bytes);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.type, 1);
    EXPECT_EQ(file.header_words, 9);
    EXPECT_EQ(file.version, 0x0300);
    EXPECT_EQ(file.size_words * 2, bytes.size());
    EXPECT_EQ(file.largest_record, 9u) << "PatBlt";
    const metafile_test::Played played = play_metafile(file);
    // The header's count must equal what the player needed when it followed the creations and
    // deletions itself.
    EXPECT_EQ(file.objects, played.table_size);
    for (const std::string& call : played.calls)
        EXPECT_EQ(call.rfind("error", 0), std::string::npos) << call;
}

TEST(MetafileSurface, FinishIsFinal)
{
    MetafileSurface surface;
    surface.move_to(1, 1);
    const std::vector<std::uint8_t> first = finished(surface);
    // Calls after the end must neither add records nor change the bytes, including those that
    // would create objects.
    surface.line_to(2, 2);
    surface.select_pen(0);
    surface.fill_background(BackgroundFill::Black, 1, 1);
    EXPECT_EQ(finished(surface), first);
    EXPECT_EQ(surface.record_count(), 1u);
}

// The helpers for paths, file contents and directory listings used below come from TempDir.
class MetafileFile : public common_test::TempDir {};

TEST_F(MetafileFile, ClosingWritesTheFinishedBytesAndNothingElse)
{
    // An older file has to be there to show that its content stays readable until the recorder is
    // closed.
    write_bytes("view.wmf", "an older file of the same name");
    auto recorder = create_metafile(path("view.wmf"));
    ASSERT_NE(recorder, nullptr);
    recorder->surface.set_raster_op(RasterOp::MaskPen);
    recorder->surface.move_to(1, 2);
    EXPECT_EQ(read_bytes("view.wmf"), "an older file of the same name") << "replaced only when complete";
    ASSERT_TRUE(close_metafile(*recorder));

    // The surface can still be asked for its bytes after closing, and they are the ones on disk.
    const std::span<const std::uint8_t> bytes = recorder->surface.finish();
    EXPECT_EQ(read_bytes("view.wmf"), std::string(bytes.begin(), bytes.end()));
    // The listing has one name only, so no temporary file may stay behind.
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"view.wmf"}));
}

TEST_F(MetafileFile, ARecorderDroppedUnclosedLeavesNoFile)
{
    {
        auto recorder = create_metafile(path("view.wmf"));
        ASSERT_NE(recorder, nullptr);
        recorder->surface.move_to(1, 2);
    }
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{});
}

TEST_F(MetafileFile, NoRecorderWhereTheFileCannotBeCreated)
{
    // A directory already holds this name, so no file can be put in its place.
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing directory", path("missing/view.wmf")},
        {"a directory of that name", path("folder")},
        {"empty name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(create_metafile(c.path), nullptr);
    }
    // The failed attempts must not leave anything either, not even the missing directory.
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"folder"});
}

TEST_F(MetafileFile, AReadOnlyFileIsNotReplaced)
{
    // Permission bits do not stop the superuser, so the refusal expected below would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    write_bytes("view.wmf", "kept");
    std::filesystem::permissions(path("view.wmf"), std::filesystem::perms::owner_read);
    // The refusal comes when the recorder is created, before anything is drawn, and not at
    // closing.
    EXPECT_EQ(create_metafile(path("view.wmf")), nullptr);
    EXPECT_EQ(read_bytes("view.wmf"), "kept");
}

TEST_F(MetafileFile, ReplacingKeepsPermissionsAndFollowsALink)
{
    write_bytes("target.wmf", "old");
    // Read and write for the owner and read for the group, 0640, unlike the 0644 or 0600 that new
    // files commonly get, so a mode that was not carried over would show.
    std::filesystem::permissions(path("target.wmf"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write |
                                                         std::filesystem::perms::group_read);
    // The link's target is a relative name, which counts from the link's own directory and not
    // from the current one.
    std::filesystem::create_symlink("target.wmf", dir / "link.wmf");
    ASSERT_TRUE(common::replace_file(path("link.wmf"), "new").ok());

    // The link has to survive: a plain rename over its path would replace the link itself and
    // leave the target with the old content.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.wmf"));
    EXPECT_EQ(read_bytes("target.wmf"), "new");
    EXPECT_EQ(std::filesystem::status(path("target.wmf")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"link.wmf", "target.wmf"}));
}

}  // namespace
}  // namespace platform
