// The one conversion of twips to pixels, at the category windows' 15 twips a pixel and the
// weather charts' 12.

#include "core/twips.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

struct LengthCase {
    Twips twips;
    Twips twipsPerPixel;
    int pixels;
};

class TwipsToPixelsTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TwipsToPixelsTest, RoundsToTheNearestPixel) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(twipsToPixels(c.twips, c.twipsPerPixel), c.pixels) << c.twips;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TwipsToPixelsTest,
    ::testing::Values(LengthCase{7, 15, 0}, LengthCase{8, 15, 1}, LengthCase{5160, 15, 344},
                      LengthCase{5154.5f, 15, 344}, LengthCase{5152.5f, 15, 344},
                      LengthCase{-2320.5f, 15, -155}, LengthCase{-7.5f, 15, -1},
                      LengthCase{7.5f, 15, 1}, LengthCase{5, 12, 0}, LengthCase{6, 12, 1},
                      LengthCase{18, 12, 2}, LengthCase{6996, 12, 583}, LengthCase{6984, 12, 582}));

TEST(TwipsTest, PixelsBackToTwipsAtEitherScale) {
    EXPECT_EQ(pixelsToTwips(1024), 15360.0f);
    EXPECT_EQ(pixelsToTwips(-3, 12), -36.0f);
}

// Controls that meet in twips meet in pixels: the far edge is converted, not the size.
TEST(TwipsTest, ARectangleKeepsItsEdges) {
    const PixelRect pixels = pixelRect({7, 8, 7, 15});
    EXPECT_EQ(pixels.left, 0);
    EXPECT_EQ(pixels.top, 1);
    EXPECT_EQ(pixels.width, 1);
    EXPECT_EQ(pixels.height, 1);

    const PixelRect chartPanel = pixelRect({2796, 3456, 1692, 240}, 12);
    EXPECT_EQ(chartPanel.left, 233);
    EXPECT_EQ(chartPanel.top, 288);
    EXPECT_EQ(chartPanel.width, 141);
    EXPECT_EQ(chartPanel.height, 20);
}

} // namespace
} // namespace vc
