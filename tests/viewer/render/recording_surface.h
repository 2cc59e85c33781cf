/*
 * Turns drawing calls into text, so that a whole rendering can be compared as a list of strings.
 * The overrides format their arguments and pass the line to add(), which appends it to the public
 * calls vector; nothing clears that vector, so two renderings into one object run on. Coordinates
 * appear in decimal, colours and pattern rows in upper-case hex.
 */
#pragma once
// A drawing surface that writes down every call, in order, as one short line.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/surface/drawing_surface.h"

namespace render_test {

class RecordingSurface final : public platform::DrawingSurface {
public:
    std::vector<std::string> calls;

    void set_raster_op(platform::RasterOp op) override
    {
        // An operation other than the two pens is recorded as "rop copy".
        add(op == platform::RasterOp::MergePen  ? "rop or"
            : op == platform::RasterOp::MaskPen ? "rop and"
                                                : "rop copy");
    }
    void set_background_mode(platform::BackgroundMode mode) override
    {
        add(mode == platform::BackgroundMode::Transparent ? "transparent" : "opaque");
    }
    void fill_background(platform::BackgroundFill fill, int width, int height) override
    {
        add((fill == platform::BackgroundFill::Black ? "fill black " : "fill white ") +
            std::to_string(width) + " " + std::to_string(height));
    }
    void select_pen(platform::ColourValue colour) override { add("pen " + hex(colour)); }
    void set_text_colour(platform::ColourValue colour) override { add("text " + hex(colour)); }
    void set_background_colour(platform::ColourValue colour) override { add("background " + hex(colour)); }
    void select_pattern_brush(const platform::PatternRows& rows) override
    {
        std::string text = "pattern";
        for (const auto row : rows)
            text += " " + hex(row, 2);
        add(text);
    }
    void move_to(int x, int y) override { add("move " + std::to_string(x) + " " + std::to_string(y)); }
    void line_to(int x, int y) override { add("line " + std::to_string(x) + " " + std::to_string(y)); }
    void ellipse(int left, int top, int right, int bottom) override
    {
        add("ellipse " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) +
            " " + std::to_string(bottom));
    }

    // The calls that draw something, without the set-up.
    std::vector<std::string> drawing() const
    {
        std::vector<std::string> result;
        // rfind with start 0 can match only at the front, so it is a prefix test that does not
        // search the rest of the string.
        for (const std::string& call : calls)
            if (call.rfind("move", 0) == 0 || call.rfind("line", 0) == 0 || call.rfind("ellipse", 0) == 0)
                result.push_back(call);
        return result;
    }

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
    static std::string hex(unsigned value, int digits = 6)
    {
        char text[16];
        // The star takes the minimum width from digits: 0x2040 becomes "002040", and a pattern row
        // 0 becomes "00". A wider value is not cut.
        std::snprintf(text, sizeof text, "%0*X", digits, value);
        return text;
    }
};

}  // namespace render_test
