#pragma once
#include <cstdint>
#include <string_view>

namespace rw {

// Brings a loaded number (from a save or a remote document) into the range the game can compute with,
// with one warning naming where it came from. Values far outside would overflow later sums and products.
class LoadedRange {
public:
    // Upgrade levels, counters and amounts stay below this, so that adding any two of them cannot wrap.
    static constexpr int32_t kCountLimit = int32_t{1} << 30;
    // Worlds and chapters: their product (the chapter total) stays far inside 32 bits as well.
    static constexpr int32_t kWorldLimit = 1'000'000;
    static constexpr int32_t kChapterLimit = 1'000;

    // `where` names the value, e.g. `Save key "upgradesData3"`. True when the value was already in range.
    static bool Clamp(int32_t& value, int32_t lowest, int32_t highest, std::string_view where);
    // A NaN or infinite value becomes `fallback`.
    static bool Finite(double& value, double fallback, std::string_view where);
    static bool Finite(float& value, float fallback, std::string_view where);
};

}  // namespace rw
