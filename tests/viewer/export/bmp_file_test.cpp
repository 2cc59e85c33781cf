/*
 * Checks the 24-bit bitmap files that write_bmp_file makes from a RasterSurface. The tests fill or
 * size a surface, write it into a temporary directory and compare the bytes read back with the
 * layout of the format: a 54-byte header, then the rows from the bottom up, each padded to a
 * multiple of 4 bytes. The failure cases look at the returned BmpError and at what is left in the
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/common/temp_dir.h"
#include "viewer/export/bmp_file.h"
#include "viewer/export/metafile_export.h"

namespace viewer {
namespace {

class BmpFile : public common_test::TempDir {
protected:
    // Turns the characters into unsigned bytes, so that values above 127 compare as 128 to 255 and
    // not as negative numbers.
    std::vector<std::uint8_t> file_bytes(const std::string& name) const
    {
        const std::string text = read_bytes(name);
        return {text.begin(), text.end()};
    }
};

// Reads four bytes, lowest first: 54, 0, 0, 0 gives 54. The top byte is widened before its shift
// because a byte is promoted to int, where 128 << 24 would not fit. The caller must make sure that
// at + 3 lies within the file.
std::uint32_t u32_at(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t u16_at(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST_F(BmpFile, ATinyBitmapByteByByteWithItsRowsBottomUp)
{
    // A width of 3 forces padding: two rows of 12 bytes make the image size 24, and 54 + 24 gives
    // the file size 78.
    platform::RasterSurface bitmap(3, 2);
    platform::Pixel* p = bitmap.pixels();
    p[0] = 0x112233, p[1] = 0x445566, p[2] = 0x778899;  // top row
    p[3] = 0xAABBCC, p[4] = 0xDDEEFF, p[5] = 0x010203;  // bottom row
    ASSERT_EQ(write_bmp_file(path("tiny.bmp"), bitmap), BmpError::written);

    const std::vector<std::uint8_t> expected = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file size 78, pixels at 54
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,             // header size, width, height
        1, 0, 24, 0, 0, 0, 0, 0, 24, 0, 0, 0,            // planes, bits, no compression, image size
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // resolutions, colours used, important colours
        // Bottom row first, blue green red, padded from 9 to 12 bytes.
        0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0, 0, 0x33, 0x22, 0x11, 0x66, 0x55, 0x44,
        0x99, 0x88, 0x77, 0, 0, 0};
    EXPECT_EQ(file_bytes("tiny.bmp"), expected);
}

TEST_F(BmpFile, HeaderOfAViewWindowOf638By459)
{
    platform::RasterSurface bitmap(638, 459);
    bitmap.pixels()[0] = 0x00FF0000;                // top left: red
    bitmap.pixels()[458 * 638 + 637] = 0x000000FF;  // bottom right: blue
    ASSERT_EQ(write_bmp_file(path("view.bmp"), bitmap), BmpError::written);

    const std::vector<std::uint8_t> bytes = file_bytes("view.bmp");
    constexpr std::uint32_t row = 1916;  // 638 x 3 = 1914, padded to 4 bytes
    // 1916 x 459 = 879444, and 879498 with the header. That needs three bytes of the size field,
    // which the tiny bitmap does not exercise.
    constexpr std::uint32_t image = row * 459;
    // An ASSERT, because the fixed offsets read below would run past a shorter file.
    ASSERT_EQ(bytes.size(), 54u + image);
    EXPECT_EQ(u32_at(bytes, 2), 54u + image) << "file size";
    EXPECT_EQ(u32_at(bytes, 10), 54u) << "no colour table at 24 bits";
    EXPECT_EQ(u32_at(bytes, 18), 638u);
    EXPECT_EQ(u32_at(bytes, 22), 459u);
    EXPECT_EQ(u16_at(bytes, 26), 1);
    EXPECT_EQ(u16_at(bytes, 28), 24);
    EXPECT_EQ(u32_at(bytes, 34), image) << "image size";
    EXPECT_EQ(u32_at(bytes, 50), 0u) << "important colours stay 0 above 8 bits";
    // The bottom row comes first: its last pixel ends the first row's pixels.
    EXPECT_EQ(bytes[54 + 637 * 3], 0xFF);
    // Blue is stored first, so the pixel's red byte sits two further on; 0 here tells 0x0000FF
    // from a swapped 0xFF0000.
    EXPECT_EQ(bytes[54 + 637 * 3 + 2], 0x00);
    EXPECT_EQ(bytes[54 + 1914], 0) << "padding";
    // The top row comes last.
    EXPECT_EQ(bytes[54 + 458 * row + 2], 0xFF);
}

TEST_F(BmpFile, FailuresWriteNothing)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::string file;
        BmpError error;
    };
    const Case cases[] = {
        {"no scan lines", 5, 0, "empty.bmp", BmpError::no_pixels},
        {"no columns", 0, 5, "empty.bmp", BmpError::no_pixels},
        {"missing directory", 4, 4, "missing/view.bmp", BmpError::file_failed},
        {"a directory of that name", 4, 4, "folder", BmpError::file_failed},
    };
    // Takes the name before the last case tries to write a file there.
    std::filesystem::create_directory(dir / "folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::RasterSurface bitmap(c.width, c.height);
        EXPECT_EQ(write_bmp_file(path(c.file), bitmap), c.error);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // The one entry is the folder made above, so no case left an empty or partial file. With a
    // single name the unspecified order of the directory listing does not matter.
    EXPECT_EQ(names, std::vector<std::string>{"folder"});
}

TEST_F(BmpFile, AnExistingFileIsReplaced)
{
    write_bytes("view.bmp", std::string(100000, 'x'));
    const platform::RasterSurface bitmap(2, 2);
    ASSERT_EQ(write_bmp_file(path("view.bmp"), bitmap), BmpError::written);
    // Each row is 2 x 3 = 6 bytes, padded to 8, so 70 in all. Writing over the old file without
    // cutting it would leave 100000.
    EXPECT_EQ(file_bytes("view.bmp").size(), 54u + 2 * 8);
}

}  // namespace
}  // namespace viewer
