#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveDateTime.h"
#include "save/SaveSection.h"

namespace rw {

class PotionRefill;
class Potions;

// Each potion's time left and uses under "potion" + its 1-based place + "_timeLeft" / "_usedAmount", and
// the next refill under "PotionRefill" (missing: now, so an older save refills at once).
class PotionsSaveSection : public SaveSection {
public:
    static constexpr std::string_view kRefillKey = "PotionRefill";

    PotionsSaveSection(std::vector<Potions*> potions, PotionRefill* refill,
                       std::function<SaveDateTime::TimePoint()> now)
        : potions_(std::move(potions)), refill_(refill), now_(std::move(now)) {}

    static std::string TimeLeftKey(size_t position) { return "potion" + std::to_string(position) + "_timeLeft"; }
    static std::string UsedAmountKey(size_t position) { return "potion" + std::to_string(position) + "_usedAmount"; }

    void Save(platform::SaveKeySet& keys) override;
    // A time left that is no number or negative loads as 0, a negative use count as 0, each with a warning.
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading potions"; }

private:
    std::vector<Potions*> potions_;
    PotionRefill* refill_;
    std::function<SaveDateTime::TimePoint()> now_;
};

}  // namespace rw
