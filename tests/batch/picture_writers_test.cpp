/*
 * Checks the PNG and SVG writers by what comes out of them. The PNG tests share one table of
 * pictures with their expected header values; encoded() turns a case into file bytes, which one
 * test reads back with the reader of png_reader.h and another with ImageMagick before comparing
 * the colours with the input. The SVG tests replay a renderer's sequence of pen, move and line
 * calls and search the document text, so they depend on the order of those calls and the exact
 * spelling of the attributes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/batch/png_reader.h"
#include "tests/common/temp_dir.h"
#include "viewer/export/png_file.h"
#include "viewer/export/svg_export.h"

namespace viewer {
namespace {

// A picture of `colours` colours in runs of `run` pixels, row by row.
std::vector<platform::Pixel> colour_runs(int width, int height, int colours, int run)
{
    std::vector<platform::Pixel> pixels(static_cast<std::size_t>(width) * height);
    // Runs carry on across row ends, as i counts through the whole picture. The step 0x010307 is
    // odd, so the colours stay distinct even in their low 24 bits: number 256 gives 0x01030700,
    // still a colour of its own as 0x030700. 257 colours in runs of 3 need 771 pixels, and the 40
    // by 20 case has 800.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<platform::Pixel>((i / run) % colours) * 0x010307u;
    return pixels;
}

struct PngCase {
    const char* name;
    int width, height;
    std::vector<platform::Pixel> pixels;
    std::uint8_t colour_type;  // 3 indexed, 2 RGB
    std::uint8_t bit_depth;
};

std::vector<PngCase> png_cases()
{
    // The depth follows from the number of colours: 2 fit in 1 bit, 4 in 2, 16 in 4 and 256 in 8,
    // so 16 and 17, or 256 and 257, lie on either side of a step. Eleven pixels at 1 bit take two
    // bytes, with 3 bits of the second in use. Each list must hold width * height pixels, as
    // encoded() copies it whole into a surface of that size.
    return {
        {"one pixel", 1, 1, {0x123456}, 3, 1},
        {"two colours at 1 bit, the last byte of a row partly used", 11, 2, colour_runs(11, 2, 2, 3), 3, 1},
        {"three colours at 2 bits", 5, 3, colour_runs(5, 3, 3, 1), 3, 2},
        {"differences that wrap below zero",
         3,
         2,
         {0x010203, 0x000000, 0xFF00FF, 0x00FF00, 0x0000FF, 0xFFFFFF},
         3,
         4},
        {"sixteen colours at 4 bits", 17, 4, colour_runs(17, 4, 16, 2), 3, 4},
        {"seventeen colours at 8 bits", 9, 5, colour_runs(9, 5, 17, 1), 3, 8},
        {"256 colours at 8 bits", 64, 8, colour_runs(64, 8, 256, 2), 3, 8},
        {"257 colours as RGB, rows of mixed filters", 40, 20, colour_runs(40, 20, 257, 3), 2, 8},
        {"the unused top byte is not a colour of its own", 2, 1, {0xFF000000u, 0x00000000u}, 3, 1},
    };
}

// What a reader sees of a picture: the top byte is no part of a colour.
std::vector<platform::Pixel> colours_of(std::vector<platform::Pixel> pixels)
{
    for (platform::Pixel& pixel : pixels)
        pixel &= 0xFFFFFFu;
    return pixels;
}

std::vector<std::uint8_t> encoded(const PngCase& c)
{
    platform::RasterSurface picture(c.width, c.height);
    std::copy(c.pixels.begin(), c.pixels.end(), picture.pixels());
    return encode_png(picture);
}

TEST(PngFile, ReadsBackAsThePixelsWrittenAtTheSmallestDepth)
{
    for (const PngCase& c : png_cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> file = encoded(c);
        // Signature 8, length 4, type 4, header data 13 and CRC 4 make 33 bytes; stopping here on
        // a shorter file keeps the indexes 24 and 25 in range.
        ASSERT_GT(file.size(), 33u);
        EXPECT_EQ(file[24], c.bit_depth);  // IHDR: 8 + 8 + width, height
        EXPECT_EQ(file[25], c.colour_type);
        const batch_test::Picture read = batch_test::read_png(std::string(file.begin(), file.end()));
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        EXPECT_EQ(read.pixels, colours_of(c.pixels));
    }
}

// ImageMagick, a reader of its own, sees the same pixels.
class PngFileElsewhere : public common_test::TempDir {};

TEST_F(PngFileElsewhere, ImageMagickReadsThePixelsWritten)
{
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    for (const PngCase& c : png_cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> file = encoded(c);
        write_bytes("picture.png", std::string(file.begin(), file.end()));
        // The rgb: prefix asks for bare samples without a header and -depth 8 for one byte each,
        // hence the three bytes per pixel expected below.
        const std::string command =
            "convert '" + path("picture.png") + "' -depth 8 'rgb:" + path("picture.rgb") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string rgb = read_bytes("picture.rgb");
        ASSERT_EQ(rgb.size(), 3 * c.pixels.size());
        std::vector<platform::Pixel> read(c.pixels.size());
        // Each char passes through std::uint8_t first: where char is signed, 0xFF would otherwise
        // widen to 0xFFFFFFFF and overwrite the other colours.
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = (platform::Pixel{static_cast<std::uint8_t>(rgb[3 * i])} << 16) |
                      (platform::Pixel{static_cast<std::uint8_t>(rgb[3 * i + 1])} << 8) |
                      static_cast<std::uint8_t>(rgb[3 * i + 2]);
        EXPECT_EQ(read, colours_of(c.pixels));
    }
}

TEST(PngFile, AnEmptyPictureGivesNoFile)
{
    EXPECT_TRUE(encode_png(platform::RasterSurface(0, 5)).empty());
    EXPECT_TRUE(encode_png(platform::RasterSurface(5, 0)).empty());
}

// The SVG surface sorts the renderer's calls into the eye groups: the left
// eye's circles and polylines, then the right eye's, told apart by counting
// polyline pens (here two polylines per eye).
TEST(SvgSurface, SortsTheCallsOfEachEyeIntoItsGroup)
{
    SvgSurface svg(2, true);
    svg.set_raster_op(platform::RasterOp::MergePen);
    svg.fill_background(platform::BackgroundFill::Black, 10, 8);
    // A colour value has red in its low byte, so 0x002040 is written as #402000 and 0x400000 as
    // #000040. The box from x to x + 3 gives a radius of 1.5 around x + 1.5: cx is 2.5 for x = 1.
    const auto circles = [&](platform::ColourValue colour, int x) {
        svg.select_pen(colour);
        svg.set_text_colour(colour);
        svg.set_background_colour(colour);
        svg.ellipse(x, 1, x + 3, 4);
    };
    const auto polyline = [&](platform::ColourValue colour, int y) {
        svg.select_pen(colour);
        svg.set_text_colour(colour);
        svg.move_to(1, y);
        svg.line_to(1, y);  // the zero-length first segment draws nothing
        svg.move_to(1, y);
        svg.line_to(5, y);
        // Starting where the last line ended lets both segments join in one path. Coordinates move
        // by half a pixel, so (1, 1), (5, 1), (5, 3) become M1.5 1.5L5.5 1.5L5.5 3.5.
        svg.move_to(5, y);
        svg.line_to(5, y + 2);
    };
    circles(0x002040, 1);
    polyline(0x002040, 1);
    // It still counts as the left eye's second polyline although it leaves no path. Were it passed
    // over, the circles drawn next would land in the left group, which the check for #000040 rules
    // out.
    polyline(0, 2);  // a search hit: black, nothing under OR
    circles(0x400000, 6);
    polyline(0x400000, 3);
    polyline(0x400000, 4);
    const std::string document = svg.document();

    const std::size_t left = document.find("<g id=\"left-eye\"");
    const std::size_t right = document.find("<g id=\"right-eye\" filter=\"url(#combine-eyes)\"");
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(right, std::string::npos);
    const std::string left_group = document.substr(left, document.find("</g>", left) - left);
    const std::string right_group = document.substr(right);
    EXPECT_NE(left_group.find("<circle cx=\"2.5\" cy=\"2.5\" r=\"1.5\" fill=\"#402000\"/>"),
              std::string::npos)
        << left_group;
    EXPECT_NE(left_group.find("<path d=\"M1.5 1.5L5.5 1.5L5.5 3.5\" stroke=\"#402000\"/>"), std::string::npos)
        << left_group;
    EXPECT_EQ(left_group.find("stroke=\"#000000\""), std::string::npos)
        << "a black line changes nothing on black";
    EXPECT_EQ(left_group.find("#000040"), std::string::npos);
    EXPECT_NE(right_group.find("<circle cx=\"7.5\" cy=\"2.5\" r=\"1.5\" fill=\"#000040\"/>"),
              std::string::npos)
        << right_group;
    EXPECT_NE(right_group.find("<path d=\"M1.5 4.5L5.5 4.5L5.5 6.5\" stroke=\"#000040\"/>"),
              std::string::npos)
        << right_group;
    EXPECT_EQ(right_group.find("#402000"), std::string::npos);
    EXPECT_NE(document.find("operator=\"arithmetic\" k1=\"0\" k2=\"1\" k3=\"1\" k4=\"0\""), std::string::npos)
        << "added on black";
}

TEST(SvgSurface, OnWhiteBlackLinesGoOnTopAndTheEyesBurn)
{
    SvgSurface svg(2, false);
    svg.set_raster_op(platform::RasterOp::MaskPen);
    svg.fill_background(platform::BackgroundFill::White, 10, 8);
    svg.select_pen(0);  // a search hit first
    svg.move_to(1, 1);
    svg.line_to(4, 1);
    svg.select_pen(0x0000C0);
    svg.move_to(1, 1);
    svg.line_to(1, 5);
    const std::string document = svg.document();
    // Later elements of an SVG paint over earlier ones, so the black line, though drawn first, has
    // to come last in the text.
    const std::size_t red = document.find("stroke=\"#c00000\"");
    const std::size_t black = document.find("stroke=\"#000000\"");
    ASSERT_NE(red, std::string::npos);
    ASSERT_NE(black, std::string::npos);
    EXPECT_LT(red, black) << "under AND black absorbs every colour, whatever was drawn after it";

    // Only the background is set here, so the filter has to follow from it. The factors give a + b
    // - 1, which leaves a colour unchanged against white: 1 + 0.25 - 1 = 0.25.
    SvgSurface pair(1, true);
    pair.fill_background(platform::BackgroundFill::White, 4, 4);
    EXPECT_NE(pair.document().find("k2=\"1\" k3=\"1\" k4=\"-1\""), std::string::npos)
        << "linear burn on white";
}

}  // namespace
}  // namespace viewer
