/*
 * Checks the card texts on their own, then plays the real card and summon screens inside a battle
 * scene built in memory. Each screen case prepares currency or card data, taps controls by object
 * name, lets the scene run for a moment, and then reads both what is shown and what the session
 * data holds. Random draws are seeded, so a case's summons repeat from run to run. Data changed
 * directly, without a press, needs a save or an event before the screens follow it.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"

#include <optional>
#include <string>

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardInventoryViewUIController.h"
#include "cards/CardSlot.h"
#include "cards/CardSlot_SO.h"
#include "cards/CardStatTexts.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/SessionData.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "goals/ChapterUnlocks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Key.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/BattleScene.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"
#include "tutorial/TutorialManager.h"

namespace rw {
namespace {

using C = CardCategoryEnum;

// ---- Texts ----

struct ComparisonCase {
    // Printed when a case fails, since the loop runs all rows through the same check.
    const char* what;
    double value;
    // Empty means that no card is equipped, which differs from an equipped card with the value 0.
    std::optional<double> equipped;
    bool isEquipped;
    std::string expected;
};

// The difference is the shown value minus the equipped one, so 12 against 16 gives -4 in red.
// Equal values and the equipped card itself show no difference. With nothing equipped the whole
// value is the gain, and no plain number stands before it.
TEST(CardStatTextsTest, ComparesWithTheEquippedCard) {
    const ComparisonCase cases[] = {
        {"stronger than the equipped", 12, 10, false, "ATK: 12% <color=green>(+2%)</color>"},
        {"weaker than the equipped", 12, 16, false, "ATK: 12% <color=red>(-4%)</color>"},
        {"equal to the equipped", 12, 12, false, "ATK: 12%"},
        {"the equipped card itself", 12, 12, true, "ATK: 12%"},
        {"nothing equipped", 12, std::nullopt, false, "ATK: <color=green>(+12%)</color>"},
    };
    for (const ComparisonCase& c : cases) {
        EXPECT_EQ(CardStatTexts::Comparison("ATK: ", c.value, c.equipped, c.isEquipped), c.expected) << c.what;
    }
}

TEST(CardStatTextsTest, CooldownAndDropChances) {
    // The second argument is a percentage taken off the first: 12 less 25% is 9.
    EXPECT_FLOAT_EQ(CardStatTexts::EffectiveCooldown(12, 25), 9);
    EXPECT_FLOAT_EQ(CardStatTexts::EffectiveCooldown(10, 0), 10);
    EXPECT_FLOAT_EQ(CardStatTexts::EffectiveCooldown(7, 33), 4.7f);  // 4.69 to the tenth
    // A share of the total in percent, with at least two decimals: 20 of 80 is 25.00. A total of 0
    // gives 0.00 instead of a division by zero.
    EXPECT_EQ(CardStatTexts::DropChance(20, 80), "25.00");
    EXPECT_EQ(CardStatTexts::DropChance(60, 80), "75.00");
    EXPECT_EQ(CardStatTexts::DropChance(1, 3), "33.3333333");  // at most seven decimals
    EXPECT_EQ(CardStatTexts::DropChance(5, 0), "0.00");        // an empty table shares nothing
}

// ---- The real screens in the battle ----

class CardScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the scene is built, so that draws made during the build repeat too. Cases
        // that need a new card from a summon depend on this seed, and another one may give
        // different cards.
        platform::Random::Global().Seed(3);
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        // A failed build ends the setup here, and the test body is then not run on a half-built
        // scene.
        ASSERT_TRUE(BuildBattleScene(scene, options));
        // The guided tutorial scrolls the grid to the card it marks; these cases press the screens their own way.
        TutorialManager::Instance->StopTutorial();
        // Gives the screens time to settle after the tutorial stops, before the chapter is
        // changed.
        scene.Tick(0.5f);
        // A player far enough into the first world for the summon tab to be open.
        Player().ReachedChapter = 10;
        // ReachedChapter is a plain field, so the unlocks have to be told to look at it again.
        ChapterUnlocks::Instance->NextChapter(false);
        scene.Tick(0.1f);
    }
    // Session data is static and would otherwise carry one test's cards into the next.
    void TearDown() override { SessionData::Reset(); }

    static PlayerData& Player() { return *PlayerDataHolder::Instance->playerData; }
    // By name, or by a path from a named object ("WeaponCard_3/Equipped").
    platform::GameObject* Object(const std::string& path) const {
        // For "WeaponCard_3/Equipped" the slash is at 12: the scene finds WeaponCard_3, and that
        // object finds Equipped below it. Later slashes stay in the second part, so
        // "X/Frame/Locked" searches X for "Frame/Locked". Without a slash the whole text is the
        // name.
        const size_t slash = path.find('/');
        platform::GameObject* first = scene.Find(path.substr(0, slash));
        return first && slash != std::string::npos ? first->Find(path.substr(slash + 1)) : first;
    }
    // Counts as shown only when the parents are active too. A missing object also gives false, so
    // expecting false does not tell hidden from absent; a misspelled name would pass such a check.
    bool Shown(const std::string& name) const {
        const platform::GameObject* object = Object(name);
        return object && object->activeInHierarchy();
    }
    // A finger on the middle of the control, then time for the screens to settle.
    void Press(const std::string& name) {
        // The asserts leave this helper but not the test that called it, so after a failed press
        // the test goes on and may report further failures.
        platform::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->activeInHierarchy()) << name << " is not shown";
        // The tap goes to a place on the screen, not to the object. A cell scrolled out of sight
        // or covered by a popup would not get it, so lists are scrolled and popups closed first.
        platform::EventSystem::Instance->Tap(object->GetComponent<platform::RectTransform>()->GetWorldRect().center());
        scene.Tick(0.6f);
    }
    // A finger drag over the list, in short: 0 shows its start, 1 its end.
    void Scroll(const std::string& list, float position) {
        Object(list)->GetComponent<platform::ScrollRect>()->SetVerticalNormalizedPosition(position);
        scene.Tick(0.1f);
    }
    void Back() {
        platform::EventSystem::Instance->KeyDown(platform::Key::Back);
        scene.Tick(0.6f);
    }
    // Tells whether the button accepts presses, not whether it is visible. The object must exist,
    // because the lookup is not checked for null here; an object without a button gives false.
    bool Clickable(const std::string& name) const {
        const auto* button = Object(name)->GetComponent<platform::Button>();
        return button && button->interactable;
    }
    std::string TextOf(const std::string& path) const { return Object(path)->GetComponent<platform::Text>()->text; }
    // The player's whole attack value, not that of one card.
    static double Attack() { return UpgradesAllDataSingleton::Instance->attack->value; }
    // The first card of the category the summon gave, by its cell in the results.
    static Card* FirstOwned(C category) {
        // Gives null when nothing is owned, so callers assert on the result before using it.
        const std::vector<Card*> owned = DatabaseController::GetOwnedCards(category);
        return owned.empty() ? nullptr : owned.front();
    }

    // The scene is built with pointers to the save file and the prefs. Members are destroyed in
    // reverse order, so the scene goes first and both outlive it; keep this order.
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    platform::Scene scene;
};

TEST_F(CardScreensTest, SummonThenEquipRaisesTheAttack) {
    Player().premiumCurrency = 100;
    // Read before any card is owned, so it contains nothing from the summoned weapons.
    const double attackBefore = Attack();

    Press("SummonTab");
    ASSERT_TRUE(Shown("SummonButton_Weapon_Small"));
    EXPECT_EQ(TextOf("SummonButton_Weapon_Small/Label"), "Summon x10");
    Press("SummonButton_Weapon_Small");
    // The small summon costs 15 gems: 100 - 15 = 85.
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, 85);
    EXPECT_EQ(Player().weaponSummons, 1);
    EXPECT_TRUE(Shown("SummonResultsPopup"));
    EXPECT_TRUE(Shown("SummonedCard_10"));  // all ten revealed
    Back();
    EXPECT_FALSE(Shown("SummonResultsPopup"));

    Press("CardsTab");
    Press("WeaponTab");
    // Which weapon came out depends on the draw, so the rest of the case builds its object names
    // from this card's Id.
    Card* weapon = FirstOwned(C::Weapon);
    ASSERT_NE(weapon, nullptr);
    // Pressing a cell selects the card without equipping it; the equip button then acts on the
    // selected card.
    Press("WeaponCard_" + std::to_string(weapon->Data->Id));
    EXPECT_TRUE(SessionData::IsSelected(C::Weapon, weapon->Data->Id));
    ASSERT_TRUE(Clickable("WeaponEquipButton"));
    Press("WeaponEquipButton");

    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Weapon, 0), weapon);
    EXPECT_TRUE(weapon->Data->IsEquipped);
    // Equip and unequip are two buttons of which one is shown at a time, following the state of
    // the selected card.
    EXPECT_FALSE(Shown("WeaponEquipButton"));
    EXPECT_TRUE(Shown("WeaponUnequipButton"));
    const double attackEquipped = Attack();
    EXPECT_GT(attackEquipped, attackBefore);
    EXPECT_TRUE(Shown("WeaponCard_" + std::to_string(weapon->Data->Id) + "/Equipped"));

    Press("WeaponUnequipButton");
    EXPECT_FALSE(weapon->Data->IsEquipped);
    // Compared with the equipped value, not with attackBefore, which was read when no card was
    // owned.
    EXPECT_LT(Attack(), attackEquipped);
}

TEST_F(CardScreensTest, SummonButtonsNeedTheGems) {
    // 20 gems lie between the two prices, so one button must work and the other must not.
    Player().premiumCurrency = 20;
    Press("SummonTab");
    EXPECT_TRUE(Clickable("SummonButton_Skill_Small"));  // 15 gems
    EXPECT_FALSE(Clickable("SummonButton_Skill_Big"));   // 30 gems
    // The disabled button is shown and can still be tapped; the tap must cost nothing and open
    // nothing.
    Press("SummonButton_Skill_Big");
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, 20);
    EXPECT_FALSE(Shown("SummonResultsPopup"));
}

// The bonus button summons for nothing, counts as a summon, then waits out its cooldown in its place.
TEST_F(CardScreensTest, ABonusSummonIsFreeThenWaits) {
    // With no gems at all, a summon that goes through must have been free.
    Player().premiumCurrency = 0;
    Press("SummonTab");
    ASSERT_TRUE(Clickable("SummonBonus_Armor"));
    EXPECT_FALSE(Shown("SummonBonusWaiting_Armor"));
    Press("SummonBonus_Armor");
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, 0);
    EXPECT_EQ(Player().armorSummons, 1);
    // The bonus gives five cards, so the sixth cell stays hidden.
    EXPECT_TRUE(Shown("SummonedCard_5"));
    EXPECT_FALSE(Shown("SummonedCard_6"));
    Back();
    EXPECT_FALSE(Shown("SummonBonus_Armor"));
    EXPECT_TRUE(Shown("SummonBonusWaiting_Armor"));
    // Searching backwards from position 0 tests how the text begins, so anything from 3:59:50 to
    // 3:59:59 passes. The press and the back key let about 1.2 seconds go by.
    EXPECT_EQ(TextOf("SummonBonusWaiting_Armor/Time").rfind("3:59:5", 0), 0u);  // four hours, a second or two gone
    EXPECT_TRUE(Shown("SummonBonus_Weapon"));                                   // each portal waits on its own
}

// A skill slot opening in play badges the Cards tab until the player looks; a start finds slots silently.
TEST_F(CardScreensTest, ASkillSlotOpenedInPlayBadgesTheCardsTab) {
    // The start and the fixture's own chapter change must not have set the badge, or the check
    // after the event would prove nothing.
    EXPECT_FALSE(Shown("SlotUnlockedIndication"));
    GameEvents::NextChapter.Raise();  // the fixture's chapter 10 lies past the second skill slot's point
    scene.Tick(0.1f);
    EXPECT_TRUE(Shown("SlotUnlockedIndication"));
    Press("CardsTab");
    EXPECT_FALSE(Shown("SlotUnlockedIndication"));
}

TEST_F(CardScreensTest, OnlyALaterSummonTagsNewCards) {
    Player().premiumCurrency = 100;
    Press("SummonTab");
    Press("SummonButton_Armor_Small");
    // All cards of a first summon are new, so a tag on each would say nothing; cells 1 to 10 must
    // carry none.
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Shown("SummonedCard_" + std::to_string(i) + "/TagNew")) << i;
    Back();
    // Counted between the two summons, so that the growth below comes from the second one.
    const size_t ownedBefore = DatabaseController::GetOwnedCards(C::Armor).size();
    Press("SummonButton_Armor_Big");
    // Makes sure the tag check has something to find: if the draw held no new card, the case stops
    // here with a clear reason.
    ASSERT_GT(DatabaseController::GetOwnedCards(C::Armor).size(), ownedBefore) << "the seed gives a new card";
    int tagged = 0;
    // The 25 cells of the big summon are numbered after the ten small ones, so they run from 11 to
    // 35. Just some must be tagged, since the draw can also repeat owned cards.
    for (int i = 11; i <= 35; ++i) tagged += Shown("SummonedCard_" + std::to_string(i) + "/TagNew") ? 1 : 0;
    EXPECT_GT(tagged, 0);
    EXPECT_TRUE(Shown("ManyResults"));  // 25 cards take the large layout
}

TEST_F(CardScreensTest, SkillsFillFreeSlotsThenThePickerReplaces) {
    // Slots and cards are opened directly, because this case is about equipping and not about
    // reaching chapters or drawing skills.
    for (CardSlot* slot : DatabaseController::GetAllSlots(C::Skill)) slot->Info->IsUnlocked = true;
    const auto& slots = DatabaseController::GetAllSlots(C::Skill);
    const std::vector<Card*>& skills = DatabaseController::GetAllCards(C::Skill);
    // There must be one skill more than there are slots, or nothing would be left to bring up the
    // picker.
    ASSERT_GT(skills.size(), slots.size());
    for (Card* skill : skills) skill->Data->IsUnlocked = true;

    Press("CardsTab");
    Press("SkillTab");
    for (size_t i = 0; i < slots.size(); ++i) {
        Press("SkillCard_" + std::to_string(skills[i]->Data->Id));
        Press("SkillEquipButton");
        // Free slots fill from the first on, so the skill pressed at step i stands at position i.
        EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Skill, static_cast<int32_t>(i)), skills[i]);
    }
    Card* extra = skills[slots.size()];
    Scroll("SkillCardGrid", 0.25f);  // the second row in sight
    Press("SkillCard_" + std::to_string(extra->Data->Id));
    Press("SkillEquipButton");
    ASSERT_TRUE(Shown("SlotPickerPopup")) << "every slot is full: the player chooses";
    // Opening the picker decides nothing yet; the card is equipped once a slot is chosen.
    EXPECT_FALSE(extra->Data->IsEquipped);
    Press("PickerSlot_1");
    EXPECT_FALSE(Shown("SlotPickerPopup"));
    EXPECT_TRUE(extra->Data->IsEquipped);
    // The picker counts slots from 1 and positions count from 0, so the first slot's new card is
    // at position 0 and skills[0] has lost its place.
    EXPECT_EQ(CardEquipHelper::GetEquippedCard(C::Skill, 0), extra);
    EXPECT_FALSE(skills[0]->Data->IsEquipped);

    // The back key closes the picker first, then the open menu.
    Scroll("SkillCardGrid", 0);
    // The skill just replaced is free again while every slot is still full, so equipping it must
    // bring the picker back.
    Press("SkillCard_" + std::to_string(skills[0]->Data->Id));
    Press("SkillEquipButton");
    ASSERT_TRUE(Shown("SlotPickerPopup"));
    Back();
    EXPECT_FALSE(Shown("SlotPickerPopup"));
    // The first back key must stop at the popup; the page below it closes with the second.
    EXPECT_TRUE(Shown("CardsPage"));
    Back();
    EXPECT_FALSE(Shown("CardsPage"));
}

TEST_F(CardScreensTest, LevelUpAllShowsEachCardsLevelsAndTheMarkers) {
    Card* a = DatabaseController::GetAllCards(C::Companion)[0];
    Card* b = DatabaseController::GetAllCards(C::Companion)[2];
    for (Card* card : {a, b}) card->Data->IsUnlocked = true;
    // Exactly the copies for one level, so the card must end at level 2 with nothing left for a
    // third.
    a->Data->Amount = a->CopiesForNextLevel();
    SessionData::PlayerData.Save();  // as a summon would: the screens redraw
    scene.Tick(0.5f);

    // A companion that can be improved sets the backup marker of the tab and leaves the gear
    // marker off.
    EXPECT_TRUE(Shown("CardsTab/BackupMarker"));
    EXPECT_FALSE(Shown("CardsTab/GearMarker"));
    Press("CardsTab");
    Press("CompanionTab");
    EXPECT_TRUE(Shown("CompanionTab/Marker"));
    EXPECT_TRUE(Shown("CompanionCard_" + std::to_string(a->Data->Id) + "/TagLevelUp"));
    // The second companion is owned but was given no copies, so it must not be offered a level.
    EXPECT_FALSE(Shown("CompanionCard_" + std::to_string(b->Data->Id) + "/TagLevelUp"));
    ASSERT_TRUE(Clickable("CompanionLevelUpAllButton"));
    Press("CompanionLevelUpAllButton");

    EXPECT_EQ(a->Data->CurrentLevel, 2);
    EXPECT_EQ(b->Data->CurrentLevel, 1);
    ASSERT_TRUE(Shown("LevelUpAllPopup"));
    EXPECT_EQ(TextOf("LevelledCard_1/LevelChange"), "1 > 2");
    // The popup lists just the cards that gained a level, so there is no second row.
    EXPECT_FALSE(Shown("LevelledCard_2"));
    // The copies are spent, so the button has nothing more to do and switches off.
    EXPECT_FALSE(Clickable("CompanionLevelUpAllButton"));
    // The tab marker can stay on for another reason: the second companion may be the strongest one
    // and not equipped. The check fails only if the marker is shown without that reason.
    EXPECT_FALSE(Shown("CompanionTab/Marker") && !b->IsMostPowerfulAndNotEquipped());
    Press("LevelUpAllPopupClose");
    EXPECT_FALSE(Shown("LevelUpAllPopup"));
}

TEST_F(CardScreensTest, ANotOwnedCardIsLockedAndCannotBeEquipped) {
    Press("CardsTab");
    Press("ArmorTab");
    Card* armor = DatabaseController::GetAllCards(C::Armor)[0];
    const std::string cell = "ArmorCard_" + std::to_string(armor->Data->Id);
    EXPECT_TRUE(Shown(cell + "/Frame/Locked"));
    // A locked card has no level to show: the text is empty instead of naming level 1, and the
    // progress bar is hidden.
    EXPECT_EQ(TextOf(cell + "/Level"), "");
    EXPECT_FALSE(Shown(cell + "/Progress"));
    // A locked card can still be selected. The large view then shows it with its lock, while equip
    // and level up stay disabled.
    Press(cell);
    EXPECT_FALSE(Clickable("ArmorEquipButton"));
    EXPECT_FALSE(Clickable("ArmorLevelUpButton"));
    EXPECT_TRUE(Shown("ArmorSelectedCard/Frame/Locked"));
}

TEST_F(CardScreensTest, DropChancesBrowseEveryPortalLevel) {
    Press("SummonTab");
    Press("WeaponDropChancesButton");
    ASSERT_TRUE(Shown("DropChancesPopup"));
    // Browsing begins at level 1, the level a new portal has. There is nothing before it, so the
    // previous button is off until one step forward has been made.
    EXPECT_EQ(TextOf("DropChancesPopup/Dialog/Level"), "LVL 1");
    EXPECT_FALSE(Clickable("DropChancesPrev"));
    ASSERT_TRUE(Clickable("DropChancesNext"));
    Press("DropChancesNext");
    EXPECT_EQ(TextOf("DropChancesPopup/Dialog/Level"), "LVL 2");
    EXPECT_TRUE(Clickable("DropChancesPrev"));
    // The back key closes the popup alone and leaves the summon page open beneath it.
    Back();
    EXPECT_FALSE(Shown("DropChancesPopup"));
    EXPECT_TRUE(Shown("SummonPage"));
}

}  // namespace
}  // namespace rw
