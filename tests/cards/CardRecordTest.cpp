/*
 * Checks the player record: what a first start gives, what is stored and restored, and how a
 * damaged record is read. Cases change session data, save it, then inspect the stored JSON or call
 * Restart and look the cards up again. Start and Restart both load from the fixture's save file
 * and prefs, so anything a load must see has to be written there first. The same holds for log
 * captures and event handlers, which must be in place before the load they watch.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/Card_SO.h"
#include "core/GameEventsAbz.h"
#include "platform/Log.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using testing::CardsFixture;

class CardRecordTest : public CardsFixture {};

TEST_F(CardRecordTest, AFirstStartOwnsNothingAndShowsTheFirstCatalogueCard) {
    // The missing record is reported during Start, so the capture has to exist before it.
    platform::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("No data found with key PlayerData"));
    for (C category : kCardCategories) {
        EXPECT_TRUE(DatabaseController::GetOwnedCards(category).empty());
        // With no choice stored yet, the selection falls back to the first card of the catalogue,
        // owned or not, so the screens have a card to show.
        EXPECT_EQ(DatabaseController::GetFirstSelectedCard(category), DatabaseController::GetAllCards(category)[0]);
        EXPECT_EQ(DatabaseController::GetHighestUnequippedCard(category), nullptr);
        EXPECT_EQ(DatabaseController::GetSummonPortalLevelInt(category), 1);
    }
}

TEST_F(CardRecordTest, ASavedRecordComesBackWithLevelsCopiesEquipmentAndPortals) {
    Start();
    // The level is written straight into the card's data, without paying copies, so the 3 copies
    // must come back unchanged.
    Own(C::Weapon, 4, 3)->Data->CurrentLevel = 5;
    Own(C::Skill, 2);
    CardEquipHelper::EquipCard(C::Weapon, 4, "1");
    CardEquipHelper::EquipCard(C::Skill, 2, "1");
    // GetSummonPortal gives a reference into the record, so this assignment changes what the next
    // Save stores.
    SessionData::GetSummonPortal(C::Armor) = {3, 17};
    SessionData::PlayerData.Save();
    // One entry per catalogue card, in catalogue order, owned or not.
    const nlohmann::json stored = saveFile.Keys().GetRecord("PlayerData");
    // Categories are stored by place: index 1 holds the weapons and index 2 the armor.
    const auto& weapons = stored["CategoryDatas"][1]["CardData"];
    ASSERT_EQ(weapons.size(), catalogue->GetCategoryData(C::Weapon)->Cards.size());
    // The weapon Ids run from 1 in catalogue order, so place 0 has Id 1 and the owned card 4
    // stands at place 3 among cards that are not owned.
    for (size_t i = 0; i < weapons.size(); ++i) EXPECT_EQ(weapons[i]["Id"], static_cast<int>(i + 1));

    Restart();
    // Looked up again after the restart instead of using pointers from before it.
    const Card* weapon = DatabaseController::FindCard(C::Weapon, 4);
    EXPECT_TRUE(weapon->Data->IsUnlocked);
    EXPECT_EQ(weapon->Data->CurrentLevel, 5);
    EXPECT_EQ(weapon->Data->Amount, 3);
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Weapon, 0), weapon);
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Skill, 0), DatabaseController::FindCard(C::Skill, 2));
    EXPECT_EQ(SessionData::GetSummonPortal(C::Armor).Level, 3);
    EXPECT_EQ(SessionData::GetSummonPortal(C::Armor).CurrentProgressAmount, 17);
    // Levels set the live values again as the record loads.
    EXPECT_GT(weapon->Info->ATK, weapon->Info->StartATK);
}

TEST_F(CardRecordTest, UnequippingKeepsTheOldSlotIdsButReloadsUnequipped) {
    Start();
    Own(C::Armor, 1);
    CardEquipHelper::EquipCard(C::Armor, 1, "1");
    CardEquipHelper::UnequipCard(C::Armor, 1);
    // Nothing calls Save here: equipping and unequipping write the file themselves.
    const nlohmann::json stored = saveFile.Keys().GetRecord("PlayerData");
    EXPECT_EQ(stored["CategoryDatas"][2]["CardData"][0]["EquippedSlotId"], "1");
    // Card and slot still name each other after the unequip, so a load that went by these ids
    // alone would equip the armor again.
    EXPECT_EQ(stored["CategoryDatas"][2]["CardSlotData"][0]["EquippedCardId"], 1);
    Restart();
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Armor, 0), nullptr);
    EXPECT_FALSE(DatabaseController::FindCard(C::Armor, 1)->Data->IsEquipped);
}

// Each damaged entry costs only itself, with one line naming it.
TEST_F(CardRecordTest, DamagedEntriesAreDroppedOneByOneAndTheRestLoads) {
    // Two usable categories and one unknown, with six faults in all: three weapon cards (a level
    // given as text, an unknown Id, an unlock flag given as text), one weapon slot, the companion
    // portal and the category 12. Weapon cards 1 and 4 and the weapon portal are sound and must
    // load.
    nlohmann::json record = {{"CategoryDatas",
                              {{{"CategoryEnum", 1},
                                {"CardData",
                                 {{{"Id", 1}, {"IsUnlocked", true}, {"CurrentLevel", 3}, {"Amount", 2}},
                                  {{"Id", 2}, {"IsUnlocked", true}, {"CurrentLevel", "seven"}},
                                  {{"Id", 99}, {"IsUnlocked", true}},
                                  {{"Id", 3}, {"IsUnlocked", "yes"}},
                                  {{"Id", 4}, {"IsUnlocked", true}, {"Amount", 5}}}},
                                {"CardSlotData", {{{"SlotId", "nine"}, {"IsOccupied", true}, {"EquippedCardId", 1}}}},
                                {"SummonPortalData", {{"Level", 2}, {"CurrentProgressAmount", 4}}}},
                               {{"CategoryEnum", 3}, {"SummonPortalData", {{"Level", "high"}}}},
                               {{"CategoryEnum", 12}}}}};
    // Planted before Start, so the first load of the session meets it.
    saveFile.Update([&](platform::SaveKeySet& keys) { keys.SetRecord("PlayerData", record); });
    platform::LogCapture log;
    Start();
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 6u);
    // Entries are counted from zero: entry 1 is the second card in the list, the one with Id 2. In
    // the same way category entry 2 is the third one.
    EXPECT_TRUE(log.ContainsSubstring("card Weapon entry 1"));
    EXPECT_TRUE(log.ContainsSubstring("\"CurrentLevel\" must be a 32-bit integer"));
    EXPECT_TRUE(log.ContainsSubstring("no Weapon card has Id 99"));
    EXPECT_TRUE(log.ContainsSubstring("\"IsUnlocked\" must be true or false"));
    EXPECT_TRUE(log.ContainsSubstring("no Weapon slot has SlotId \"nine\""));
    EXPECT_TRUE(log.ContainsSubstring("Companion portal"));
    EXPECT_TRUE(log.ContainsSubstring("category entry 2"));

    EXPECT_EQ(DatabaseController::FindCard(C::Weapon, 1)->Data->CurrentLevel, 3);
    EXPECT_EQ(DatabaseController::FindCard(C::Weapon, 1)->Data->Amount, 2);
    // This entry's unlock flag was valid and only its level was not, yet the card stays locked: an
    // entry is taken whole or not at all.
    EXPECT_FALSE(DatabaseController::FindCard(C::Weapon, 2)->Data->IsUnlocked);
    EXPECT_FALSE(DatabaseController::FindCard(C::Weapon, 3)->Data->IsUnlocked);
    EXPECT_EQ(DatabaseController::FindCard(C::Weapon, 4)->Data->Amount, 5);
    EXPECT_EQ(SessionData::GetSummonPortal(C::Weapon).Level, 2);
    // The unreadable portal keeps the level a new one starts at.
    EXPECT_EQ(SessionData::GetSummonPortal(C::Companion).Level, 1);
    // The categories the record lacked are there, empty.
    EXPECT_EQ(SessionData::PlayerData.CategoryDatas.size(), 4u);
    EXPECT_TRUE(DatabaseController::GetOwnedCards(C::Skill).empty());
}

TEST_F(CardRecordTest, ANewGameSwitchLoadsAFreshRecord) {
    Start();
    Own(C::Skill, 1);
    SessionData::PlayerData.Save();
    // The saved record with the owned skill is still in the file; this setting alone makes the
    // next start pass over it.
    prefs.SetInt("LoadGame", 0);
    Restart();
    EXPECT_TRUE(DatabaseController::GetOwnedCards(C::Skill).empty());
}

TEST_F(CardRecordTest, EverySaveAndLoadAnnouncesTheChange) {
    int changes = 0;
    // Registered before Start so that the load itself is counted: one change for it, then one for
    // the save.
    auto handle = GameEventsAbz::OnPlayerDataChanged.Add([&] { ++changes; });
    Start();
    EXPECT_EQ(changes, 1);
    SessionData::PlayerData.Save();
    EXPECT_EQ(changes, 2);
    GameEventsAbz::OnPlayerDataChanged.Remove(handle);
}

}  // namespace
}  // namespace rw
