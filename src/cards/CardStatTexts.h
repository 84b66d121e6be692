#pragma once
#include <optional>
#include <string>

namespace rw {

// The number texts of the card screens, apart from the widgets that show them.
class CardStatTexts {
public:
    // A stat line compared with the equipped card: `label` + the value + "%", then the gain over the
    // equipped card's value in green or the loss in red. With no equipped card the whole value shows as a
    // gain; viewing the equipped card itself shows no comparison.
    static std::string Comparison(const std::string& label, double value, std::optional<double> equipped,
                                  bool isEquippedCard);
    // label + the amount + "%".
    static std::string Percent(const std::string& label, double value);
    // The cooldown a skill has in battle under the skill-cooldown upgrade (percent), to a tenth of a second.
    static float EffectiveCooldown(float cooldown, float skillCooldownUpgrade);
    // A drop-table weight as a share of the total in percent, "0.00#####".
    static std::string DropChance(double weight, double totalWeight);
};

}  // namespace rw
