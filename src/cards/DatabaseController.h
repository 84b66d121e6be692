#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardCatagory.h"
#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "stats/AbilityTotalsSource.h"

namespace rw {

namespace platform {
class Random;
}

class AppDatabase_SO;
class CardSlot;
class SummonPortalLevel_SO;

// The entry point to every card and slot: loads the ownership record as it wakes and joins it with the
// catalogue per category. Every static query checks that the controller exists and otherwise writes
// "DatabaseController instance is null" and gives its fallback.
//
// Wire `AppDatabase` (and the services) before the object becomes active.
class DatabaseController : public platform::Component {
public:
    static inline DatabaseController* instance = nullptr;

    AppDatabase_SO* AppDatabase = nullptr;  // required
    CardCatagory Skills;
    CardCatagory Weapons;
    CardCatagory Armor;
    CardCatagory Companions;
    // Skill and companion attack carry the ability bonuses of these totals.
    const AbilityTotalsSource* abilities = &kNoAbilities;
    platform::Random* random = nullptr;  // the draws' source; the game's global one when unset

    // The level-up-all result, for the panel that shows it (raised also when nothing levelled).
    static inline platform::Event<const std::vector<LeveledUpCardDetails>&> OnLevelUpAllCards;

    // Nothing (no log) for a value outside the four categories.
    static CardCatagory* GetCategory(CardCategoryEnum categoryEnum);
    static const std::vector<Card*>& GetAllCards(CardCategoryEnum category);
    static std::vector<Card*> GetOwnedCards(CardCategoryEnum category);
    static Card* FindCard(CardCategoryEnum category, int32_t Id);
    static const std::vector<CardSlot*>& GetAllSlots(CardCategoryEnum category);
    static CardSlot* FindSlot(CardCategoryEnum category, const std::string& SlotId);
    // The card of the first occupied slot, else the first catalogue card; a blank card without a controller.
    static Card* GetFirstSelectedCard(CardCategoryEnum categoryEnum);
    // The owned, unequipped card with the largest Id, or nothing.
    static Card* GetHighestUnequippedCard(CardCategoryEnum category);
    // The owned card with the largest ATK (HP); ties keep the earlier card, values of 0 or less never win.
    static Card* FindMostPowerfulATKCard(CardCategoryEnum category);
    static Card* FindMostPowerfulHPCard(CardCategoryEnum category);
    // Every card that can level goes as far as its copies pay; one save; the list is raised on
    // OnLevelUpAllCards and returned.
    static std::vector<LeveledUpCardDetails> LevelUpAllCards(CardCategoryEnum categoryEnum);
    static void UpdateSkillStats();
    static void UpdateWeaponStats();
    static void UpdateArmorStats();
    static void UpdateCompanionStats();
    static void UpdateAllCardStats();

    // Draws `amount` copies at the category's portal level, unlocks and counts them, advances the portal
    // unless `isIdleReward` (the away-time rewards do not advance it), and saves.
    static std::vector<DroppedCard> DropCards(CardCategoryEnum categoryEnum, int32_t amount, bool isIdleReward);
    static SummonPortalLevel_SO* GetSummonPortalLevel(CardCategoryEnum categoryEnum, int32_t levelNumber);
    static int32_t GetSummonPortalLevelInt(CardCategoryEnum categoryEnum);
    // Developer menu: owns every card; does not save.
    static void UnlockAllCards();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool Exists();
    static inline const NoAbilities kNoAbilities;
};

}  // namespace rw
