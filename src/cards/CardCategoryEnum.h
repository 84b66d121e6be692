#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rw {

// The four kinds of gear card; the values are stored in the card record.
enum class CardCategoryEnum : int32_t { Skill = 0, Weapon = 1, Armor = 2, Companion = 3 };

// Card rarities from the most common up; the values index the theme's rarity colours.
enum class CardRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5, Arcane = 6 };

inline constexpr int32_t kCardCategoryCount = 4;
inline constexpr int32_t kCardRarityCount = 7;
inline constexpr std::array<CardCategoryEnum, kCardCategoryCount> kCardCategories{
    CardCategoryEnum::Skill, CardCategoryEnum::Weapon, CardCategoryEnum::Armor, CardCategoryEnum::Companion};

// "Skill", "Weapon", "Armor", "Companion": the prefix of the category's keys and texts.
std::string_view CategoryName(CardCategoryEnum category);
// "Common" … "Arcane": also the rarity's key in the "Gear and Backup" string table.
std::string_view RarityName(CardRarity rarity);
std::optional<CardCategoryEnum> ParseCategory(std::string_view name);
std::optional<CardRarity> ParseRarity(std::string_view name);

}  // namespace rw
