#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/batch/png_reader.h"
#include "viewer/export/png_file.h"
#include "viewer/export/svg_export.h"

namespace viewer {
namespace {

TEST(PngFile, ReadsBackAsThePixelsWritten)
{
    struct Case {
        const char* name;
        int width, height;
        std::vector<platform::Pixel> pixels;
    };
    const Case cases[] = {
        {"one pixel", 1, 1, {0x123456}},
        {"a run of one colour, filtered by differences", 4, 1, {0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00}},
        {"differences that wrap below zero",
         3,
         2,
         {0x010203, 0x000000, 0xFF00FF, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"rows of mixed filters", 2, 3, {0, 0, 0x402000, 0x004000, 0x406000, 0x406000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RasterSurface picture(c.width, c.height);
        std::copy(c.pixels.begin(), c.pixels.end(), picture.pixels());
        const std::vector<std::uint8_t> file = encode_png(picture);
        const batch_test::Picture read = batch_test::read_png(std::string(file.begin(), file.end()));
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        EXPECT_EQ(read.pixels, c.pixels);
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
        svg.move_to(5, y);
        svg.line_to(5, y + 2);
    };
    circles(0x002040, 1);
    polyline(0x002040, 1);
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
    const std::size_t red = document.find("stroke=\"#c00000\"");
    const std::size_t black = document.find("stroke=\"#000000\"");
    ASSERT_NE(red, std::string::npos);
    ASSERT_NE(black, std::string::npos);
    EXPECT_LT(red, black) << "under AND black absorbs every colour, whatever was drawn after it";

    SvgSurface pair(1, true);
    pair.fill_background(platform::BackgroundFill::White, 4, 4);
    EXPECT_NE(pair.document().find("k2=\"1\" k3=\"1\" k4=\"-1\""), std::string::npos)
        << "linear burn on white";
}

}  // namespace
}  // namespace viewer
