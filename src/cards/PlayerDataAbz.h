#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardCategoryEnum.h"

namespace rw {

class AppDatabase_SO;

// The only value; its name is the record's save key.
enum class PlayerPrefKey : int32_t { PlayerData = 0 };

// One card's ownership. Shared: the same object sits in the run-time Card and in the record's list, so
// a change through the card is what gets saved.
struct CardData {
    int32_t Id = 0;
    bool IsEquipped = false;
    bool IsUnlocked = false;  // owned
    int32_t CurrentLevel = 1;
    int32_t Amount = 0;  // spare copies towards the next level
    std::string EquippedSlotId;
    bool ShowTutorialArrow = false;
};

struct CardSlotData {
    std::string SlotId;
    bool IsOccupied = false;
    int32_t EquippedCardId = 0;
};

struct SummonPortalData {
    int32_t Level = 1;
    int32_t CurrentProgressAmount = 0;
};

struct CategoryData {
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Skill;
    std::vector<std::shared_ptr<rw::CardData>> CardData;
    std::vector<std::shared_ptr<rw::CardData>> EquippedCardsData;  // kept in the record and always empty
    std::vector<std::shared_ptr<rw::CardSlotData>> CardSlotData;
    std::shared_ptr<rw::SummonPortalData> SummonPortalData = std::make_shared<rw::SummonPortalData>();

    // Takes the live card and slot entries of the category, in catalogue and slot order.
    void RefreshData(CardCategoryEnum categoryEnum);
};

// The player's card ownership: levels, copies, equipment, slot state and portal progress, saved whole
// under "PlayerData" at every change.
class PlayerDataAbz {
public:
    static constexpr const char* kSaveKey = "PlayerData";

    std::vector<CategoryData> CategoryDatas;

    // Refreshes every category from the live cards and slots, writes the record at once and raises
    // OnPlayerDataChanged.
    void Save();
    // The stored record, or a fresh one with four empty categories; raises OnPlayerDataChanged. A damaged
    // entry is dropped with one line naming it; `catalogue` (when given) names the cards and slots that exist.
    void LoadAbzData(const AppDatabase_SO* catalogue = nullptr);
    // The record's entry, or a detached new one for that category.
    CategoryData& GetCategoryData(CardCategoryEnum categoryEnum);

    nlohmann::json ToJson() const;
    // Reads a stored record; entries that name unknown cards or slots, or hold values of the wrong kind, are
    // dropped with one warning each. `source` names the record in those lines.
    static PlayerDataAbz FromJson(const nlohmann::json& json, const AppDatabase_SO* catalogue,
                                  const std::string& source);

private:
    CategoryData detached_;
};

}  // namespace rw
