/*
 * Walks the card screens in the order weapons, armor, skills, companions, levelling each category
 * before equipping from it. StartTest completes at once when the gear marker is hidden. Weapons
 * and armor each fill one configured slot, while skills and companions share Backup, which handles
 * several slots. The levelling goes through button presses, but equipping calls CardEquipHelper
 * directly.
 */
#include "tools/AutoGear.h"

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardSlot.h"
#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/PlayerDataAbz.h"

namespace rw {

void AutoGear::StartTest() {
    if (!IsShown(GearIndication)) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

void AutoGear::StopTest() {
    // Stopping the routine may leave the level-up pop-up open, so it is closed here.
    StopAllCoroutines();
    PressIfShown(LevelUpAllCloseBtn);
}

platform::Routine AutoGear::LevelUpAll(TabButtonS* tab, platform::Button* levelUpAll) {
    SelectIfDeselected(tab);
    co_await platform::WaitForSeconds(standardWaitTime);
    if (Press(levelUpAll)) co_await platform::WaitForSeconds(standardWaitTime);
    PressIfShown(LevelUpAllCloseBtn);
    co_await platform::WaitForSeconds(standardWaitTime);
}

void AutoGear::EquipStrongest(CardCategoryEnum category, const std::string& slotId, bool byAttack) {
    const Card* best = byAttack ? DatabaseController::FindMostPowerfulATKCard(category)
                                : DatabaseController::FindMostPowerfulHPCard(category);
    // Nothing changes when the category has no card or its best card already sits in this very
    // slot. A best card in a different slot still goes on to EquipCard.
    if (!best || (best->Data->IsEquipped && best->Data->EquippedSlotId == slotId)) return;
    if (!DatabaseController::FindSlot(category, slotId)) return;
    CardEquipHelper::EquipCard(category, best->Info->Id, slotId);
}

platform::Routine AutoGear::Backup(CardCategoryEnum category, TabButtonS* tab, platform::GameObject* indication,
                                   platform::Button* levelUpAll) {
    // An empty slot is reason enough to go on even when the marker is hidden.
    if (!IsShown(indication) && CardEquipHelper::GetEmptyEquipableSlots(category).empty()) co_return;
    co_await LevelUpAll(tab, levelUpAll);
    for (CardSlot* slot : CardEquipHelper::GetEmptyEquipableSlots(category)) {
        // The best spare card is looked up again for each slot, because the previous pass has just
        // equipped one. The loop ends when no spare is left.
        const Card* highest = DatabaseController::GetHighestUnequippedCard(category);
        if (!highest) break;
        CardEquipHelper::EquipCard(category, highest->Info->Id, slot->Info->SlotId);
    }
    // The loop walks a copy of the list, since unequipping and equipping inside it change what is
    // equipped.
    for (const Card* equipped : std::vector<Card*>(CardEquipHelper::GetEquippedCardsList(category))) {
        const Card* highest = DatabaseController::GetHighestUnequippedCard(category);
        // A higher card id counts as the better card. With ids 3 and 7 equipped and 5 spare, 3
        // gives way to 5 and 7 stays; an equal id is no improvement.
        if (!highest || highest->Info->Id <= equipped->Info->Id) continue;
        // The slot id is copied before the card is unequipped, so the new card goes to the same
        // slot whatever happens to the old card's data.
        const std::string slotId = equipped->Data->EquippedSlotId;
        CardEquipHelper::UnequipCard(category, equipped->Info->Id);
        CardEquipHelper::EquipCard(category, highest->Info->Id, slotId);
    }
    co_await platform::WaitForSeconds(standardWaitTime);
}

platform::Routine AutoGear::Run() {
    SelectIfDeselected(GearTab);
    co_await platform::WaitForSeconds(standardWaitTime);
    if (IsShown(WeaponsIndication)) {
        co_await LevelUpAll(WeaponsTab, LevelUpAllWeapons);
        EquipStrongest(CardCategoryEnum::Weapon, weaponSlotId, true);
    }
    if (IsShown(ArmorIndication)) {
        co_await LevelUpAll(ArmorTab, LevelUpAllArmor);
        EquipStrongest(CardCategoryEnum::Armor, armorSlotId, false);
    }
    const bool emptySlots = !CardEquipHelper::GetEmptyEquipableSlots(CardCategoryEnum::Skill).empty() ||
                            !CardEquipHelper::GetEmptyEquipableSlots(CardCategoryEnum::Companion).empty();
    if (IsShown(BackupIndication) || emptySlots) {
        if (SelectIfDeselected(BackupTab)) co_await platform::WaitForSeconds(standardWaitTime);
        co_await Backup(CardCategoryEnum::Skill, SkillsTab, SkillsIndication, LevelUpAllSkills);
        co_await Backup(CardCategoryEnum::Companion, CompanionsTab, CompanionsIndication, LevelUpAllCompanions);
    }
    co_await platform::NextFrame();
    Complete();
}

}  // namespace rw
