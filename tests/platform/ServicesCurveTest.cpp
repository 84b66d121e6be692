/*
 * Evaluates curves at chosen times and compares them with values worked out by hand, first between
 * the keys, then outside them, then for curves with too few keys to interpolate. The helpers and
 * the JSON form are checked against the same arithmetic. A keyframe is written as time, value,
 * incoming slope, outgoing slope.
 */
#include <gtest/gtest.h>

#include "platform/Curve.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {

using Wrap = Curve::WrapMode;

TEST(CurveTest, HermiteSegments) {
    struct Case {
        Keyframe from, to;
        float time, expected;
    };
    // With flat ends from 0 to 1 the value is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. An outgoing slope of 2 adds 2(t³ - 2t² + t), which is 0.25 at the middle and lifts
    // 0.5 to 0.75.
    const Case cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 0}, 0.5f, 0.5f},       // matching slopes: a straight line
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.5f, 0.5f},       // flat ends, midpoint
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f},  // flat ends start slowly
        {{0, 0, 0, 2}, {1, 1, 0, 0}, 0.5f, 0.75f},      // a steep start pulls the middle up
        {{0, 0, 0, 1}, {2, 2, 1, 0}, 1.0f, 1.0f},       // tangents are per unit of time, not per segment
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Curve({c.from, c.to}).Evaluate(c.time), c.expected) << "at " << c.time;
    }
}

TEST(CurveTest, WrapModesOutsideTheKeys) {
    struct Case {
        Wrap wrap;
        float time, expected;
    };
    // A line from (1, 0) to (3, 2): the value is time - 1 inside.
    const Case cases[] = {
        {Wrap::Clamp, -5, 0},         {Wrap::Clamp, 9, 2},          {Wrap::Loop, 3.5f, 0.5f},
        {Wrap::Loop, 0.5f, 1.5f},     {Wrap::Loop, 7.25f, 0.25f},   {Wrap::PingPong, 3.5f, 1.5f},
        {Wrap::PingPong, 5.5f, 0.5f}, {Wrap::PingPong, 0.5f, 0.5f}, {Wrap::PingPong, -1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // The keys span 2 units. Loop at 0.5 lies 0.5 before the start and wraps to 1.5 past it,
        // so the remainder must not stay negative. PingPong at 3.5 is 2.5 past the start and folds
        // back to 4 - 2.5 = 1.5.
        const Curve line({{1, 0, 1, 1}, {3, 2, 1, 1}}, c.wrap, c.wrap);
        EXPECT_FLOAT_EQ(line.Evaluate(c.time), c.expected) << "at " << c.time;
    }
}

TEST(CurveTest, PreAndPostWrapAreSeparate) {
    const Curve curve({{0, 0, 1, 1}, {1, 1, 1, 1}}, Wrap::Clamp, Wrap::Loop);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.25f);
}

TEST(CurveTest, DegenerateCurves) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    EXPECT_EQ(Curve({{2, 7, 0, 0}}, Wrap::Loop, Wrap::Loop).Evaluate(-4), 7);
    // Both keys share one time, so the range has zero length and wrapping cannot divide by it; the
    // shared value comes back.
    EXPECT_EQ(Curve({{1, 4, 0, 0}, {1, 4, 0, 0}}, Wrap::Loop, Wrap::PingPong).Evaluate(10), 4);
}

TEST(CurveTest, KeysAreSortedByTime) {
    const Curve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(curve.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
}

TEST(CurveTest, LinearAndEaseInOutHelpers) {
    const Curve linear = Curve::Linear(0, 10, 4, 30);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 15);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 25);
    const Curve ease = Curve::EaseInOut(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 0.5f);
    // A straight line would give 0.25 here and 0.75 at 1.5; easing stays below the first and above
    // the second.
    EXPECT_LT(ease.Evaluate(0.5f), 0.25f);
    EXPECT_GT(ease.Evaluate(1.5f), 0.75f);
}

TEST(CurveTest, FromJsonAcceptsAnArrayOrAnObject) {
    const auto array = Curve::FromJson(nlohmann::json::parse(R"([{"time": 1, "value": 2}, {"time": 0, "value": 0,
        "outTangent": 2}])"),
                                       "sizeByRange");
    ASSERT_TRUE(array);
    // Slopes left out of the JSON count as 0, and keys listed out of order are sorted.
    EXPECT_FLOAT_EQ(array->Evaluate(0.5f), Curve({{0, 0, 0, 2}, {1, 2, 0, 0}}).Evaluate(0.5f));

    const auto object = Curve::FromJson(
        nlohmann::json::parse(
            R"({"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}],
                "postWrapMode": "PingPong"})"),
        "pulse");
    ASSERT_TRUE(object);
    // PingPong folds 1.25 back to 0.75. The mode before the first key is not given and clamps, so
    // -1 yields 0.
    EXPECT_FLOAT_EQ(object->Evaluate(1.25f), 0.75f);
    EXPECT_FLOAT_EQ(object->Evaluate(-1), 0);
}

TEST(CurveTest, FromJsonRejectsBadInputWithAnErrorNamingTheSource) {
    LogCapture log;
    EXPECT_FALSE(Curve::FromJson(42, "camera"));
    EXPECT_FALSE(Curve::FromJson({{"keys", nlohmann::json::array()}, {"preWrapMode", "Bounce"}}, "camera"));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Curve camera has an unknown wrap mode"));
}

}  // namespace
}  // namespace rw::platform
