#include "platform/Random.h"

#include <algorithm>

namespace rw::platform {
namespace {
// 24 bits: every step is exactly representable in a float, and both 0 and 1 can come out.
constexpr uint64_t kValueSteps = (uint64_t{1} << 24) - 1;
}  // namespace

Random& Random::Global() {
    static Random random;
    return random;
}

float Random::Value() { return static_cast<float>(engine_() >> 40) / static_cast<float>(kValueSteps); }

float Random::Range(float a, float b) {
    const float t = Value();
    if (t == 1.0f) return b;
    // Rounding in a + (b - a) * t could step a hair outside the range.
    return std::clamp(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

int32_t Random::Range(int32_t a, int32_t b) {
    if (a >= b) return a;
    const uint64_t span = static_cast<uint64_t>(int64_t{b} - int64_t{a});
    // Rejecting the top partial block keeps every result equally likely.
    const uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
    uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int32_t>(int64_t{a} + static_cast<int64_t>(draw % span));
}

}  // namespace rw::platform
