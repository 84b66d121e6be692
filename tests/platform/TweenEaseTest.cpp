/*
 * Checks ApplyEase against known points of the easing curves, with progress running from 0 to 1.
 * One test holds the listed eases to their two ends, one compares single points with worked
 * values, and one confirms that some curves leave the range from 0 to 1 on the way.
 */
#include <gtest/gtest.h>

#include "platform/Ease.h"

using namespace rw::platform;

namespace {

// Kept by hand: an ease added to the enum is tested at its ends once it is listed here.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // The bare formula 2^(10(t-1)) gives about 0.001 at t = 0, outside this tolerance, so an
        // exponential ease has to treat its ends separately.
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5f);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5f);
    }
}

struct Midpoint {
    Ease ease;
    float at;
    float value;
};

TEST(Ease, MidpointsMatchTheStandardCurves) {
    // InOut curves are 0.5 at the middle by symmetry, whatever their power, so a quarter point
    // says more. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 2 * 0.25^2 =
    // 0.875.
    const Midpoint cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.133975f},     {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Midpoint& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(ApplyEase(c.ease, c.at), c.value, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershootTheEnd) {
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0);
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1);
}

}  // namespace
