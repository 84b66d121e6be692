/*
 * Turns card numbers into display text, with no state of its own. Comparison builds on Percent and
 * adds a coloured difference, while EffectiveCooldown returns a rounded number for the caller to
 * format.
 */
#include "cards/CardStatTexts.h"

#include <cmath>

#include "stats/StringManager.h"

namespace rw {

namespace {
std::string N(double value) { return StringManager::FormatCashDouble(value); }
}  // namespace

std::string CardStatTexts::Comparison(const std::string& label, double value, std::optional<double> equipped,
                                      bool isEquippedCard) {
    if (!equipped) {
        // The label carries its own separator; one space before the gain is enough.
        std::string text = label;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + " <color=green>(+" + N(value) + "%)</color>";
    }
    std::string text = Percent(label, value);
    if (isEquippedCard) return text;
    // A value of 12 against an equipped 10 adds a green +2. A loss gets no sign in the literal
    // because the negative number brings its own, and equal values add nothing.
    const double d = value - *equipped;
    if (d > 0) text += " <color=green>(+" + N(d) + "%)</color>";
    if (d < 0) text += " <color=red>(" + N(d) + "%)</color>";
    return text;
}

std::string CardStatTexts::Percent(const std::string& label, double value) { return label + N(value) + "%"; }

float CardStatTexts::EffectiveCooldown(float cooldown, float skillCooldownUpgrade) {
    // The battle's own arithmetic: 32-bit, tenths rounded half to even.
    const float tenths = cooldown * (1.0f - skillCooldownUpgrade / 100.0f) * 10.0f;
    // A cooldown of 0.5 with a 50 percent upgrade makes 2.5 tenths, which rounds to the even 2 and
    // returns 0.2.
    return std::nearbyint(tenths) / 10.0f;
}

std::string CardStatTexts::DropChance(double weight, double totalWeight) {
    // A weight of 1 in a total of 8 gives 12.5; an empty table gives 0 instead of dividing by
    // zero.
    const double share = totalWeight > 0 ? weight * 100 / totalWeight : 0;
    return StringManager::FormatNumber(share, NumberPattern{2, 7, false}, StringManager::CurrentCulture());
}

}  // namespace rw
