#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/Category_SO.h"
#include "cards/SummonPortalLevel_SO.h"

namespace rw {

// One summon button of the catalogue; "summonButton_" + buttonID holds its remote amount and price.
struct SummonButtonData {
    std::string buttonID;
    CardCategoryEnum cardCategory = CardCategoryEnum::Skill;
    int32_t summonAmount = 0;
    int32_t summonCost = 0;
    bool isAD = false;          // a bonus button: summons through its reward button without charging gems
    float cooldownSeconds = 0;  // a bonus button's wait between two free summons

    std::string RemoteConfigKey() const { return "summonButton_" + buttonID; }
};

// The whole gear catalogue, read from assets/data/cards.json and checked as a whole: every category,
// its cards with their looks and values, the level tables, the slots, the portal levels and the summon
// buttons. It owns every entry; the lists hold pointers into it.
class AppDatabase_SO {
public:
    static constexpr const char* kFileName = "cards.json";

    std::vector<Category_SO> Categories;
    std::array<Rarity_SO, kCardRarityCount> rarities{};
    std::vector<SummonButtonData> summonButtons;

    AppDatabase_SO() = default;
    AppDatabase_SO(const AppDatabase_SO&) = delete;
    AppDatabase_SO& operator=(const AppDatabase_SO&) = delete;
    AppDatabase_SO(AppDatabase_SO&&) = default;
    AppDatabase_SO& operator=(AppDatabase_SO&&) = default;

    // Nothing, with an "Invalid data in ..." line per fault, when the file is not a sound catalogue.
    static std::unique_ptr<AppDatabase_SO> Load(const std::filesystem::path& file);

    Category_SO* GetCategoryData(CardCategoryEnum cardCategory);
    const Category_SO* GetCategoryData(CardCategoryEnum cardCategory) const;
    SummonPortalLevel_SO* GetSummonPortalLevel(CardCategoryEnum cardCategory, int32_t LevelNumber) const;
    const Rarity_SO& GetRarity(CardRarity rarity) const { return rarities[static_cast<size_t>(rarity)]; }

    // Storage; the lists above point into these.
    std::vector<std::unique_ptr<Card_SO>> cardStore;
    std::vector<std::unique_ptr<CardSlot_SO>> slotStore;
    std::vector<std::unique_ptr<SummonPortalLevel_SO>> portalStore;
    std::vector<std::unique_ptr<LevelProgression_SO>> progressionStore;
};

}  // namespace rw
