/*
 * Joins the ownership record with the catalogue and answers card and slot queries through one
 * shared instance. Awake loads the record and then fills the four categories; after that the
 * static methods reach them through GetCategory, which gives null when no controller exists.
 * Drawing and levelling change the cards' data in place and save once at the end, while the
 * lookups only read.
 */
#include "cards/DatabaseController.h"

#include <algorithm>

#include "cards/AppDatabase_SO.h"
#include "cards/CardEquipHelper.h"
#include "cards/SessionData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace rw {
namespace {

// Returned by the queries that hand out references, which need an object that outlives the call
// when there is no category.
const std::vector<Card*> kNoCards;
const std::vector<CardSlot*> kNoSlots;

// The member pointer lets ATK and HP share one search. Starting at 0 with a strict comparison
// means the result is null when nothing is owned or no owned card has a positive value.
Card* MostPowerful(CardCategoryEnum category, double Card_SO::*field) {
    Card* best = nullptr;
    double value = 0;
    for (Card* card : DatabaseController::GetOwnedCards(category)) {
        if (card->Info->*field > value) {
            value = card->Info->*field;
            best = card;
        }
    }
    return best;
}

}  // namespace

void DatabaseController::Awake() {
    // A second controller removes its whole game object and returns before loading, so the record
    // and the cards of the first one stay as they are.
    if (instance && instance != this) {
        SetEnabled(false);
        scene()->Destroy(gameObject());
        return;
    }
    // Must be set before the loop below, because GetCategory works through the instance. The
    // record is loaded ahead of the loop too, so that the categories are joined with stored data.
    instance = this;
    SessionData::PlayerData.LoadAbzData(AppDatabase);
    Skills = {};
    Weapons = {};
    Armor = {};
    Companions = {};
    for (CardCategoryEnum category : kCardCategories) {
        GetCategory(category)->Initialise(AppDatabase ? AppDatabase->GetCategoryData(category) : nullptr);
    }
}

void DatabaseController::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the controller that is still in
    // use.
    if (instance == this) instance = nullptr;
}

bool DatabaseController::Exists() {
    if (instance) return true;
    platform::Log::Error("DatabaseController instance is null");
    return false;
}

CardCatagory* DatabaseController::GetCategory(CardCategoryEnum categoryEnum) {
    if (!Exists()) return nullptr;
    switch (categoryEnum) {
        case CardCategoryEnum::Skill:
            return &instance->Skills;
        case CardCategoryEnum::Weapon:
            return &instance->Weapons;
        case CardCategoryEnum::Armor:
            return &instance->Armor;
        case CardCategoryEnum::Companion:
            return &instance->Companions;
    }
    return nullptr;
}

const std::vector<Card*>& DatabaseController::GetAllCards(CardCategoryEnum category) {
    const CardCatagory* c = GetCategory(category);
    return c ? c->GetAllCards() : kNoCards;
}

std::vector<Card*> DatabaseController::GetOwnedCards(CardCategoryEnum category) {
    const CardCatagory* c = GetCategory(category);
    return c ? c->GetOwnedCards() : std::vector<Card*>{};
}

Card* DatabaseController::FindCard(CardCategoryEnum category, int32_t Id) {
    const CardCatagory* c = GetCategory(category);
    return c ? c->FindCard(Id) : nullptr;
}

const std::vector<CardSlot*>& DatabaseController::GetAllSlots(CardCategoryEnum category) {
    const CardCatagory* c = GetCategory(category);
    return c ? c->GetAllSlots() : kNoSlots;
}

CardSlot* DatabaseController::FindSlot(CardCategoryEnum category, const std::string& SlotId) {
    const CardCatagory* c = GetCategory(category);
    return c ? c->FindSlot(SlotId) : nullptr;
}

// The blank card is one shared object, reset on each use so that changes made through an earlier
// pointer do not show up later. With a controller but an empty category the result is null.
Card* DatabaseController::GetFirstSelectedCard(CardCategoryEnum categoryEnum) {
    static Card blank;
    const CardCatagory* c = GetCategory(categoryEnum);
    if (!c) {
        blank = Card{};
        return &blank;
    }
    for (const CardSlot* slot : c->Slots) {
        if (!slot->Data->IsOccupied) continue;
        // A slot whose stored id matches no catalogue card is passed over, and the search goes on
        // with the next slot.
        if (Card* card = c->FindCard(slot->Data->EquippedCardId)) return card;
    }
    return c->Cards.empty() ? nullptr : c->Cards.front();
}

Card* DatabaseController::GetHighestUnequippedCard(CardCategoryEnum category) {
    Card* best = nullptr;
    for (Card* card : GetOwnedCards(category)) {
        if (card->Data->IsEquipped) continue;
        if (!best || card->Info->Id > best->Info->Id) best = card;
    }
    return best;
}

Card* DatabaseController::FindMostPowerfulATKCard(CardCategoryEnum category) {
    return Exists() ? MostPowerful(category, &Card_SO::ATK) : nullptr;
}

Card* DatabaseController::FindMostPowerfulHPCard(CardCategoryEnum category) {
    return Exists() ? MostPowerful(category, &Card_SO::HP) : nullptr;
}

std::vector<LeveledUpCardDetails> DatabaseController::LevelUpAllCards(CardCategoryEnum categoryEnum) {
    std::vector<LeveledUpCardDetails> levelled;
    for (Card* card : GetAllCards(categoryEnum)) {
        if (!card->CanLevelUp()) continue;
        // Read before levelling, since LevelUpMax changes the level and the result reports both
        // ends.
        const int32_t start = card->Data->CurrentLevel;
        card->LevelUpMax(false);
        levelled.push_back({card, start, card->Data->CurrentLevel});
    }
    SessionData::PlayerData.Save();
    OnLevelUpAllCards.Raise(levelled);
    return levelled;
}

void DatabaseController::UpdateSkillStats() {
    if (CardCatagory* c = GetCategory(CardCategoryEnum::Skill)) c->UpdateCardStats();
}
void DatabaseController::UpdateWeaponStats() {
    if (CardCatagory* c = GetCategory(CardCategoryEnum::Weapon)) c->UpdateCardStats();
}
void DatabaseController::UpdateArmorStats() {
    if (CardCatagory* c = GetCategory(CardCategoryEnum::Armor)) c->UpdateCardStats();
}
void DatabaseController::UpdateCompanionStats() {
    if (CardCatagory* c = GetCategory(CardCategoryEnum::Companion)) c->UpdateCardStats();
}
// Each of the four calls checks for the controller itself, so without one this writes four error
// lines.
void DatabaseController::UpdateAllCardStats() {
    UpdateSkillStats();
    UpdateWeaponStats();
    UpdateArmorStats();
    UpdateCompanionStats();
}

std::vector<DroppedCard> DatabaseController::DropCards(CardCategoryEnum categoryEnum, int32_t amount,
                                                       bool isIdleReward) {
    std::vector<DroppedCard> dropped;
    if (!Exists()) return dropped;
    // Nothing to draw must not move the portal backwards.
    if (amount <= 0) return dropped;
    // A reference into the session's record, so the progress and level changes below are what the
    // save at the end stores.
    SummonPortalData& portal = SessionData::GetSummonPortal(categoryEnum);
    const SummonPortalLevel_SO* level = GetSummonPortalLevel(categoryEnum, portal.Level);
    // Leaves before any card or portal progress has changed, so there is nothing to save.
    if (!level) {
        platform::Log::Error("Could not find portal with Level " + std::to_string(portal.Level));
        return dropped;
    }
    platform::Random& random = instance->random ? *instance->random : platform::Random::Global();
    dropped.reserve(static_cast<size_t>(std::max(amount, 0)));
    std::vector<Card*> unlockedNow;
    for (int32_t i = 0; i < amount; ++i) {
        const Card_SO* info = level->DropCard(categoryEnum, random);
        Card* card = info ? FindCard(categoryEnum, info->Id) : nullptr;
        if (!card) continue;  // the catalogue check gives every weighted rarity a card
        // Decided before the card is unlocked below. A locked card drawn twice in one call is
        // reported as new both times: the second copy finds it unlocked already, but also finds it
        // in unlockedNow.
        bool isNew = !card->Data->IsUnlocked;
        if (isNew) {
            unlockedNow.push_back(card);
        } else {
            isNew = std::find(unlockedNow.begin(), unlockedNow.end(), card) != unlockedNow.end();
        }
        card->Data->IsUnlocked = true;
        card->Data->Amount += 1;
        dropped.push_back({card, isNew});
    }
    if (!isIdleReward) {
        // Counts the copies asked for. If the next level needs 50 and progress stands at 45, a
        // draw of 10 makes 55, which leaves 5 and raises the level by one. A call raises the level
        // at most once, and any surplus stays in the progress.
        portal.CurrentProgressAmount += amount;
        const SummonPortalLevel_SO* next = GetSummonPortalLevel(categoryEnum, portal.Level + 1);
        if (next && portal.CurrentProgressAmount >= next->AmountRequiredToReach) {
            portal.CurrentProgressAmount -= next->AmountRequiredToReach;
            portal.Level += 1;
        }
    }
    SessionData::PlayerData.Save();
    return dropped;
}

// DropCards also asks for the level after the current one; null there means the portal has no
// further level, and its progress just keeps counting.
SummonPortalLevel_SO* DatabaseController::GetSummonPortalLevel(CardCategoryEnum categoryEnum, int32_t levelNumber) {
    if (!Exists() || !instance->AppDatabase) return nullptr;
    return instance->AppDatabase->GetSummonPortalLevel(categoryEnum, levelNumber);
}

// -1 stands for a missing controller, so it must not be used as a level number.
int32_t DatabaseController::GetSummonPortalLevelInt(CardCategoryEnum categoryEnum) {
    if (!Exists()) return -1;
    return SessionData::GetSummonPortal(categoryEnum).Level;
}

void DatabaseController::UnlockAllCards() {
    for (CardCategoryEnum category : kCardCategories) {
        for (Card* card : GetAllCards(category)) card->Data->IsUnlocked = true;
    }
}

}  // namespace rw
