/*
 * Drives the equip helper, the slot unlocker and the slot save section, and checks their results
 * in card and slot data, raised events and file writes. Most cases call Start, make cards owned
 * with Own, open slots through SlotInfo where needed, then equip and read the state back. Listen
 * adds handlers that append to one shared list, which is how the order of equip, unequip and stats
 * events can be compared. The last two cases use slots of their own in place of the catalogue's,
 * so they can set any starting state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsFixture.h"
#include "cards/CardSlotUnlocker.h"
#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "save/CardSlotsSaveSection.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using testing::CardsFixture;

class CardEquipTest : public CardsFixture {
protected:
    // Records the equip events in the order they are raised.
    std::vector<std::string> Listen() {
        // Starting from an empty list lets a test equip some cards first and then compare just
        // what follows.
        events.clear();
        handles.push_back(GameEventsAbz::OnCardEquipped.Add([this](Card* c) { events.push_back("equip " + Id(c)); }));
        handles.push_back(
            GameEventsAbz::OnCardUnequipped.Add([this](Card* c) { events.push_back("unequip " + Id(c)); }));
        statsHandle = GameEvents::StatsUpdate.Add([this] { events.push_back("stats"); });
        return events;
    }
    // The handlers capture this fixture and are registered on events shared by the program, so
    // they must be gone before the fixture is destroyed.
    void TearDown() override {
        for (auto h : handles) {
            GameEventsAbz::OnCardEquipped.Remove(h);
            GameEventsAbz::OnCardUnequipped.Remove(h);
        }
        GameEvents::StatsUpdate.Remove(statsHandle);
        CardsFixture::TearDown();
    }
    static std::string Id(const Card* c) { return std::to_string(c->Info->Id); }
    // Gives the slot's Info by reference, so setting IsUnlocked through it changes the slot the
    // helper looks at. The id must exist, since the result of FindSlot is dereferenced at once.
    static CardSlot_SO& SlotInfo(C category, const char* id) {
        return *DatabaseController::FindSlot(category, id)->Info;
    }

    std::vector<std::string> events;
    std::vector<platform::Event<Card*>::Handle> handles;
    platform::Event<>::Handle statsHandle{};
};

TEST_F(CardEquipTest, EquippingAWeaponReplacesTheOneInItsSlot) {
    Start();
    Own(C::Weapon, 1);
    Own(C::Weapon, 2);
    ASSERT_TRUE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Weapon, 1));
    Listen();
    // Counted after the first equip, so the two extra writes expected below belong to the swap
    // alone.
    const int32_t writes = saveFile.WriteCount();
    ASSERT_TRUE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Weapon, 2));
    // The old card leaves before the new one enters, and the stats refresh after each step, so a
    // listener sees the state between the two as well.
    EXPECT_EQ(events, (std::vector<std::string>{"unequip 1", "stats", "equip 2", "stats"}));
    EXPECT_EQ(saveFile.WriteCount(), writes + 2);
    EXPECT_FALSE(DatabaseController::FindCard(C::Weapon, 1)->Data->IsEquipped);
    EXPECT_EQ(CardEquipHelper::GetEquippedCardsList(C::Weapon),
              std::vector<Card*>{DatabaseController::FindCard(C::Weapon, 2)});
}

TEST_F(CardEquipTest, SkillsFillTheFirstFreeOpenSlotAndOtherwiseAskForThePicker) {
    Start();
    SlotInfo(C::Skill, "1").IsUnlocked = true;
    SlotInfo(C::Skill, "2").IsUnlocked = true;
    // Three owned skills for two open slots: the third has nowhere to go, which forces the case
    // where the helper returns false.
    for (int32_t id : {1, 2, 3}) Own(C::Skill, id);
    CardEquipHelper::EquipCard(C::Skill, 1, "1");
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Skill, 1), nullptr);  // one equipped: position 1 is empty
    ASSERT_TRUE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Skill, 2));
    EXPECT_EQ(DatabaseController::FindCard(C::Skill, 2)->Data->EquippedSlotId, "2");
    // Both open slots taken, the others locked: the player must choose.
    EXPECT_FALSE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Skill, 3));
    EXPECT_FALSE(DatabaseController::FindCard(C::Skill, 3)->Data->IsEquipped);
    EXPECT_TRUE(CardEquipHelper::GetEmptyEquipableSlots(C::Skill).empty());
    // The picker replaces the occupant of the chosen slot.
    CardEquipHelper::EquipCard(C::Skill, 3, "1");
    EXPECT_FALSE(DatabaseController::FindCard(C::Skill, 1)->Data->IsEquipped);
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Skill, 0), DatabaseController::FindCard(C::Skill, 3));
}

// A position is a rank among equipped cards, not a slot number. Card 7 sits in slot 3 and card 5
// in slot 1 with slot 2 empty, so position 0 is card 5 and position 1 is card 7, although 7 was
// equipped first.
TEST_F(CardEquipTest, PositionsCountEquippedCardsInSlotOrder) {
    Start();
    for (const char* id : {"1", "2", "3"}) SlotInfo(C::Companion, id).IsUnlocked = true;
    Own(C::Companion, 5);
    Own(C::Companion, 7);
    CardEquipHelper::EquipCard(C::Companion, 7, "3");
    CardEquipHelper::EquipCard(C::Companion, 5, "1");
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Companion, 0), DatabaseController::FindCard(C::Companion, 5));
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Companion, 1), DatabaseController::FindCard(C::Companion, 7));
    CardEquipHelper::UnequipCard(C::Companion, 5);
    // An emptied slot still names its last card.
    EXPECT_EQ(CardEquipHelper::GetEquippedCardBySlotId(C::Companion, "1"),
              DatabaseController::FindCard(C::Companion, 5));
    // Slot 1 still names card 5, yet the first equipped card is now 7: a slot's card id alone does
    // not mean that the card is equipped.
    EXPECT_EQ(CardEquipHelper::GetFirstEquippedCard(C::Companion), DatabaseController::FindCard(C::Companion, 7));
}

TEST_F(CardEquipTest, ACardNotOwnedCannotBeEquipped) {
    Start();
    EXPECT_FALSE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Armor, 3));
    // The direct call names a slot and so does not search for a free one; it must refuse a card
    // that is not owned by itself.
    CardEquipHelper::EquipCard(C::Armor, 3, "1");
    EXPECT_EQ(CardEquipHelper::GetFirstEquippedCard(C::Armor), nullptr);
}

TEST_F(CardEquipTest, SlotsOpenOnceTheirWorldAndChapterAreReached) {
    Start();
    CardSlot_SO slot;
    slot.IsUnlocked = false;
    slot.UnlocksAtWorld = 2;
    slot.UnlocksAtChapter = 3;
    // The world decides first and the chapter counts within the unlocking world. For a slot at
    // world 2, chapter 3, the point 1-10 is too early despite its high chapter, 2-2 is one chapter
    // short, 2-3 opens it exactly, and 3-1 opens it despite its low chapter.
    struct Row {
        int32_t world, chapter;
        bool open;
    } rows[] = {{1, 10, false}, {2, 2, false}, {2, 3, true}, {3, 1, true}};
    PlayerData player;
    auto* unlocker = scene->CreateGameObject("Unlocks")->AddComponent<CardSlotUnlocker>();
    unlocker->playerData = &player;
    unlocker->skillSlots = {&slot};
    for (const Row& row : rows) {
        // Closed again for each row, because an opened slot stays open and would hide the result
        // of the next row.
        slot.IsUnlocked = false;
        player.ReachedWorld = row.world;
        player.ReachedChapter = row.chapter;
        EXPECT_EQ(unlocker->UnlockReachedSlots(), row.open) << row.world << "-" << row.chapter;
        EXPECT_EQ(slot.IsUnlocked, row.open);
    }
    // A chapter advance that opens a slot announces it; nothing relocks.
    scene->RunFrames(1);
    // The slot is closed after the frame has run, so whatever that frame opened does not count and
    // the opening seen below comes from the raised events.
    slot.IsUnlocked = false;
    player.ReachedWorld = 2;
    player.ReachedChapter = 3;
    int changes = 0;
    auto h = GameEventsAbz::OnPlayerDataChanged.Add([&] { ++changes; });
    GameEvents::NextChapter.Raise();
    // The second raise finds the slot already open, so it must not announce anything; the count
    // stays at 1.
    GameEvents::NextChapter.Raise();
    GameEventsAbz::OnPlayerDataChanged.Remove(h);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(slot.IsUnlocked);
}

TEST_F(CardEquipTest, SlotFlagsSaveByPlaceAndANewGameOpensOnlyTheFirstSkillSlot) {
    // The vectors get their full size here and do not grow later, which keeps the pointers
    // collected below valid.
    std::vector<CardSlot_SO> skills(3), companions(2);
    std::vector<CardSlot_SO*> skillSlots, companionSlots;
    for (auto& s : skills) skillSlots.push_back(&s);
    for (auto& s : companions) companionSlots.push_back(&s);
    CardSlotsSaveSection section(skillSlots, companionSlots);
    section.NewGame();
    EXPECT_TRUE(skills[0].IsUnlocked);
    EXPECT_FALSE(skills[1].IsUnlocked);
    EXPECT_FALSE(companions[0].IsUnlocked);
    skills[2].IsUnlocked = companions[1].IsUnlocked = true;
    platform::SaveKeySet keys;
    section.Save(keys);
    // Keys count places from one while the vectors count from zero, so skills[2] is stored under 3
    // and companions[1] under 2.
    EXPECT_TRUE(keys.GetBool("skillSlot_IsUnlocked_3"));
    EXPECT_TRUE(keys.GetBool("companionSlot_IsUnlocked_2"));
    // Closes the two slots again, so that finding them open afterwards shows that Load did it.
    section.NewGame();
    section.Load(keys);
    EXPECT_TRUE(skills[2].IsUnlocked);
    EXPECT_TRUE(companions[1].IsUnlocked);
    // An older file without the keys leaves the slots as they are.
    section.NewGame();
    // With no keys to read, skills[2] must keep the closed state NewGame just gave it.
    section.Load(platform::SaveKeySet{});
    EXPECT_FALSE(skills[2].IsUnlocked);
}

}  // namespace
}  // namespace rw
