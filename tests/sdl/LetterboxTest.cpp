/*
 * Checks that a 1080 x 1920 canvas is scaled evenly into windows of different shapes, with equal
 * bars on the two sides left over, and that points map there and back.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

struct FitCase {
    int width, height;
    float scale, offsetX, offsetY;
};

class LetterboxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, FitsThePortraitCanvasCentred) {
    const FitCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    // The canvas's far corner must lie one offset short of the window's far edge, which proves the
    // bars equal.
    const Vector2 corner = box.ToOutput({1080, 1920});
    EXPECT_FLOAT_EQ(corner.x, c.width - c.offsetX);
    EXPECT_FLOAT_EQ(corner.y, c.height - c.offsetY);
    const Vector2 back = box.ToReference(box.ToOutput({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
}

// For 1920 x 1080 the height decides: 1080 / 1920 = 0.5625, the width becomes 607.5, and (1920 -
// 607.5) / 2 = 656.25.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(FitCase{540, 960, 0.5f, 0, 0}, FitCase{1080, 1920, 1, 0, 0},
                                           FitCase{1080, 960, 0.5f, 270, 0}, FitCase{540, 1920, 0.5f, 0, 480},
                                           FitCase{1920, 1080, 0.5625f, 656.25f, 0}));

TEST(Letterbox, AnEmptyWindowStillGivesAUsableScale) {
    const Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_GT(box.scale, 0);
}

}  // namespace
