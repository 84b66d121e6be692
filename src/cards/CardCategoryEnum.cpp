/*
 * Translates category and rarity values to their names and back through two tables indexed by the
 * enum value.
 */
#include "cards/CardCategoryEnum.h"

namespace rw {
namespace {
// The order must follow the enum values, since the index is the value in both directions.
constexpr std::array<std::string_view, kCardCategoryCount> kCategoryNames{"Skill", "Weapon", "Armor", "Companion"};
constexpr std::array<std::string_view, kCardRarityCount> kRarityNames{"Common",    "Uncommon", "Rare",  "Epic",
                                                                      "Legendary", "Mythic",   "Arcane"};
}  // namespace

std::string_view CategoryName(CardCategoryEnum category) {
    // A negative value becomes a huge unsigned one, so the single bound check covers both ends and
    // yields an empty name.
    const auto i = static_cast<size_t>(category);
    return i < kCategoryNames.size() ? kCategoryNames[i] : std::string_view{};
}

std::string_view RarityName(CardRarity rarity) {
    const auto i = static_cast<size_t>(rarity);
    return i < kRarityNames.size() ? kRarityNames[i] : std::string_view{};
}

// The match is exact and case-sensitive: "Weapon" gives index 1, "weapon" gives nothing.
std::optional<CardCategoryEnum> ParseCategory(std::string_view name) {
    for (size_t i = 0; i < kCategoryNames.size(); ++i) {
        if (kCategoryNames[i] == name) return static_cast<CardCategoryEnum>(i);
    }
    return std::nullopt;
}

std::optional<CardRarity> ParseRarity(std::string_view name) {
    for (size_t i = 0; i < kRarityNames.size(); ++i) {
        if (kRarityNames[i] == name) return static_cast<CardRarity>(i);
    }
    return std::nullopt;
}

}  // namespace rw
