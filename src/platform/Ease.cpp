/*
 * Computes easing curves from closed formulas; ApplyEase picks one and the helpers hold the longer
 * ones. Many ease-out curves are the ease-in turned around, 1 - in(1 - t), and many in-out curves
 * are built by InOut from the ease-in. Bounce goes the other way, with its out form written out.
 * Nothing keeps state.
 */
#include "platform/Ease.h"

#include <cmath>

namespace rw::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual 10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1/d; the
// second starts there with u = -0.5/d, giving 0.25 + 0.75 = 1. The last ends at t = 1 with
// 0.015625 + 0.984375 = 1. Changing one constant breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float top) { return n * u * u + top; };
    if (t < 1 / d) return arc(t, 0);
    if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

// The second half is the first turned about (0.5, 0.5). With a square, t = 0.25 gives 0.25 / 2 =
// 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int n) {
    float v = 1;
    for (int i = 0; i < n; ++i) v *= t;
    return v;
}

// The power alone would give about 0.001 at t = 0, so the start is set to 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InElastic(float t) {
    // The ends are set exactly; at t = 0 the formula would leave about -0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = std::sin((20 * t - 11.125f) * kElasticPeriodInOut);
    return t < 0.5f ? -std::pow(2.f, 20 * t - 10) * s / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

float InOutBack(float t) {
    float u = 2 * t;
    // u runs from 0 to 2, and the second half works on u - 2, from -1 to 0. Both halves give 0.5
    // at u = 1, whatever the overshoot constant.
    return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                    : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return 1 - Power(1 - t, 2);
        case Ease::InOutQuad:
            // The lambda captures nothing, so it converts to the plain function pointer InOut
            // takes.
            return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value that is no named enumerator, which is treated as linear.
    return t;
}

}  // namespace rw::platform
