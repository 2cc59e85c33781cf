/*
 * Covers the picture that helps the user tune the eye colours for red/green glasses, first as
 * drawn and then as shown. The first test asks draw_tune_preview for a picture and looks at the
 * colours in its three panels. The second scripts the colour chooser and runs tune_colours, then
 * compares the previews recorded on the way with pictures drawn from the expected colours. Steps
 * and answers are queued before tune_colours, which returns when the queued close box has been
 * handled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "viewer/dialog_kind.h"
#include "viewer/shell/colour_tuning.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/tune_preview.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using platform::Pixel;

// The colours of one panel of the preview picture.
std::set<Pixel> panel_colours(const platform::RasterSurface& picture, int panel)
{
    // The panels are squares side by side, so panel 1 begins at x = tune_preview_panel and ends
    // just before twice that. The set tells which colours occur, not where or how often.
    std::set<Pixel> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = panel * tune_preview_panel; x < (panel + 1) * tune_preview_panel; ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

Pixel pixel_of(Rgb c) { return platform::pixel_from_colour(colour_value(c)); }

// The preview draws each eye alone and both together with the renderer's
// raster operation: OR on black, AND on white.
TEST(TunePreview, ShowsEachEyeAloneAndBothCombinedOnTheBackground)
{
    struct Case {
        const char* name;
        EyeColours pair;
        bool black;
        Pixel background, both;
    };
    // On black the parts are joined by OR: 64|0, 32|64 and 0|0 give 64, 96 and 0, which is
    // 0x406000. On white they are joined by AND: 0&192, 192&0 and 192&0 are all 0, which is black.
    const Case cases[] = {
        {"black, red/green", {{64, 32, 0}, {0, 64, 0}}, true, 0x000000, 0x406000},
        {"white, red/blue", {{0, 192, 192}, {192, 0, 0}}, false, 0xFFFFFF, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::RasterSurface picture = draw_tune_preview(c.pair, c.black);
        ASSERT_EQ(picture.width(), 3 * tune_preview_panel);
        ASSERT_EQ(picture.height(), tune_preview_panel);
        // The sets must match exactly, so a blended pixel at the edge of a line would fail the
        // test.
        EXPECT_EQ(panel_colours(picture, 0), (std::set<Pixel>{c.background, pixel_of(c.pair.left)}));
        EXPECT_EQ(panel_colours(picture, 1), (std::set<Pixel>{c.background, pixel_of(c.pair.right)}));
        // The eyes' own colours remain where one eye's line runs alone; the combined colour
        // appears where lines of both meet.
        EXPECT_EQ(panel_colours(picture, 2),
                  (std::set<Pixel>{c.background, pixel_of(c.pair.left), pixel_of(c.pair.right), c.both}));
    }
}

class TuneDialogPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        hl::reset();
        build_dialog(program_, DialogKind::ControlPanel, "");
        show_dialog(program_, DialogKind::ControlPanel);
    }
    // The control is dereferenced without a check, so this may be called only while the tune
    // window is open. That is why its calls sit in queued steps.
    static std::optional<platform::ColourValue> swatch(int id)
    {
        return hl::control(window_id::tune, id)->swatch;
    }
    Program program_;
};

TEST_F(TuneDialogPreview, FollowsTheChoosersCurrentColourAndClosesWithIt)
{
    struct Case {
        const char* name;
        int button;
        bool german;
        std::optional<platform::ColourValue> answer;  // nullopt: Cancel
        bool black;                                   // the background of the button's row
        bool left;                                    // the eye of its column
    };
    const Case cases[] = {
        {"white left, confirmed", tune::white_left, false, 0x00C000, false, true},
        {"white right, cancelled", tune::white_right, false, std::nullopt, false, false},
        {"black left, cancelled, German", tune::black_left, true, std::nullopt, true, true},
        {"black right, confirmed", tune::black_right, false, 0x400000, true, false},
    };
    const platform::ColourValue walk[] = {0x102030, 0x000080};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeats the fixture's set-up, so that the three previews counted below are those of this
        // case. program_ itself is kept, and the language is set afresh for each case.
        SetUp();
        program_.option_flags.set(OptionFlag::german, c.german);
        EyeColours black{{64, 32, 0}, {0, 64, 0}};
        EyeColours white{{0, 192, 0}, {192, 0, 0}};
        const EyeColours black_before = black;
        const EyeColours white_before = white;
        // A reference to the pair under test, so tune_colours changes what is compared later. The
        // starting colour is copied because the pair may be overwritten.
        EyeColours& pair = c.black ? black : white;
        const Rgb before = c.left ? pair.left : pair.right;

        // The queue plays a user's session in order: look at the buttons, click one, look again,
        // close the window.
        hl::run_step([&] {
            // Each button shows its colour from the start.
            EXPECT_EQ(swatch(tune::white_left), colour_value(white.left));
            EXPECT_EQ(swatch(tune::white_right), colour_value(white.right));
            EXPECT_EQ(swatch(tune::black_left), colour_value(black.left));
            EXPECT_EQ(swatch(tune::black_right), colour_value(black.right));
        });
        // The chooser's script must be in place before the click that opens it.
        hl::walk_colour_chooser({walk[0], walk[1]});
        hl::answer_colour_chooser(c.answer);
        hl::click(window_id::tune, c.button);
        hl::run_step([&] {
            EXPECT_FALSE(hl::colour_preview_open()) << "the preview closes with the chooser";
            const Rgb now = c.answer ? rgb_from_value(*c.answer) : before;
            EXPECT_EQ(swatch(c.button), colour_value(now));
        });
        // Ends tune_colours, which goes on after a chooser has closed.
        hl::close_box(window_id::tune);
        tune_colours(program_, "Rot/Grün abstimmen|Tune red/green", black, white);

        // One picture when the chooser opens, one per colour the user passed.
        const std::vector<hl::ColourPreviewRecord>& previews = hl::colour_previews();
        ASSERT_EQ(previews.size(), 3u);
        // The start colour, then the two colours walked through. The answer gets no picture of its
        // own, even where it is a new colour.
        const Rgb shown[] = {before, rgb_from_value(walk[0]), rgb_from_value(walk[1])};
        for (std::size_t i = 0; i < previews.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(previews[i].choosers_open, 1) << "shown while the chooser is open";
            EXPECT_EQ(previews[i].text, c.german ? "Schließen Sie ein Auge: die Linien des anderen Auges "
                                                   "sollten verschwinden."
                                                 : "Close one eye: the other eye's lines should vanish.");
            // The other eye keeps its old colour while one is being chosen, so the expected
            // picture differs from the start in one component pair at most.
            EyeColours expected = c.black ? black_before : white_before;
            (c.left ? expected.left : expected.right) = shown[i];
            const platform::RasterSurface picture = draw_tune_preview(expected, c.black);
            EXPECT_TRUE(std::equal(picture.pixels(), picture.pixels() + picture.width() * picture.height(),
                                   previews[i].picture.pixels()));
        }
        // Cancel keeps the colour; OK takes the chooser's answer.
        EyeColours expected = c.black ? black_before : white_before;
        if (c.answer)
            (c.left ? expected.left : expected.right) = rgb_from_value(*c.answer);
        EXPECT_EQ(c.black ? black : white, expected);
        // The pair for the other background must come out untouched.
        EXPECT_EQ(c.black ? white : black, c.black ? white_before : black_before);
    }
}

}  // namespace
}  // namespace viewer
