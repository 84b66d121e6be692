#include <gtest/gtest.h>

#include <string>

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardInventoryViewUIController.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "goals/ChapterUnlocks.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "scenes/ProgressFixture.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"
#include "tutorial/TutorialManager.h"

namespace rw::testing {
namespace {

// The tutorial in the whole game, led by taps on the named controls as a player's finger gives them.
class TutorialTest : public ProgressTest {
protected:
    void StartNewGame() {
        StartProgram();
        EnterBattle();
        Run(0.5f);
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }

    platform::GameObject* Arrow(const std::string& name) const { return Object("TutorialArrow_" + name); }
    // The step wants the arrow.
    bool ArrowOn(const std::string& name) const {
        const platform::GameObject* arrow = Arrow(name);
        return arrow && arrow->activeSelf();
    }
    // ... and the player sees it: its control is on screen and not covered.
    bool ArrowSeen(const std::string& name) const {
        const platform::GameObject* arrow = Arrow(name);
        return arrow && arrow->activeInHierarchy() && arrow->Find("Visual")->activeInHierarchy();
    }

    // Reaches the stage that opens a feature, as the next chapter's check does.
    void Reach(int32_t world, int32_t chapter) {
        Player().ReachedWorld = world;
        Player().ReachedChapter = chapter;
        ChapterUnlocks::Instance->NextChapter(false);
        Run(0.1f);
    }

    void TapUntilLevel(const std::string& button, UpgradesData::UpgradeType type, int32_t level) {
        for (int i = 0; i < 20 && Row(type)->upgradeDataC->level < level; ++i) {
            Tap(button);
            Run(0.05f);
        }
        ASSERT_EQ(Row(type)->upgradeDataC->level, level);
    }

    CardInventoryViewUIController* MarkedCell() const {
        for (CardInventoryViewUIController* cell : Active().FindObjectsOfType<CardInventoryViewUIController>(false)) {
            if (cell->Obj_TutorialArrow && cell->Obj_TutorialArrow->activeInHierarchy()) return cell;
        }
        return nullptr;
    }
};

// A new game leads to the upgrades tab, then to attack, then (after the first achievement) to health; the
// last level completes the tutorial and takes every enhance arrow away.
TEST_F(TutorialTest, EnhanceLeadsThroughAttackAndHealthToTheRequiredLevel) {
    StartNewGame();
    Player().coins = 1e12;
    EXPECT_TRUE(Tutorial().enhanceTutorialStarted);
    EXPECT_TRUE(ArrowSeen("enhanceArrow1"));
    EXPECT_FALSE(ArrowOn("enhanceArrow2"));

    Tap("UpgradesTab");
    Run(0.4f);
    EXPECT_FALSE(ArrowOn("enhanceArrow1"));
    EXPECT_TRUE(ArrowSeen("enhanceArrow2"));

    // Another currency's tab hides the coin upgrades: the arrow leads back to the coin tab.
    Tap("RubiesTab");
    Run(0.2f);
    EXPECT_TRUE(ArrowSeen("enhanceArrow4"));
    EXPECT_FALSE(ArrowSeen("enhanceArrow2"));
    Tap("CoinsTab");
    Run(0.2f);
    EXPECT_FALSE(ArrowOn("enhanceArrow4"));
    EXPECT_TRUE(ArrowSeen("enhanceArrow2"));

    TapUntilLevel("AttackBuyButton", UpgradesData::UpgradeType::Attack, Tutorial().enhanceLevelRequired);
    EXPECT_TRUE(Tutorial().atkEnhancementDone);
    EXPECT_FALSE(ArrowOn("enhanceArrow2"));
    EXPECT_FALSE(ArrowOn("enhanceArrow3")) << "health waits for the first achievement";

    // The first claim, as the achievement bar makes it. The health row lies below the list's view: the arrow
    // brings it up.
    Player().achievementLevel = 1;
    GameEvents::NextAchievement.Raise();
    Run(0.2f);
    EXPECT_TRUE(ArrowSeen("enhanceArrow3"));
    TapUntilLevel("HealthBuyButton", UpgradesData::UpgradeType::Health, Tutorial().enhanceLevelRequired - 1);
    EXPECT_FALSE(Tutorial().enhanceTutorialDone);
    EXPECT_TRUE(ArrowSeen("enhanceArrow3"));

    Tap("HealthBuyButton");
    Run(0.1f);
    ASSERT_EQ(Row(UpgradesData::UpgradeType::Health)->upgradeDataC->level, Tutorial().enhanceLevelRequired);
    EXPECT_TRUE(Tutorial().hpEnhancementDone);
    EXPECT_TRUE(Tutorial().enhanceTutorialDone);
    for (const char* arrow : {"enhanceArrow1", "enhanceArrow2", "enhanceArrow3", "enhanceArrow4"}) {
        EXPECT_FALSE(ArrowOn(arrow)) << arrow;
    }
    // Done is final: leaving and opening the page shows nothing again.
    Tap("UpgradesTab");
    Run(0.4f);
    Tap("UpgradesTab");
    Run(0.4f);
    EXPECT_FALSE(ArrowOn("enhanceArrow1"));
}

// The summon tab opens, the weapon summon leads on to equipping: the marked card, then its equip button.
// An arrow over a covered control hides until the cover goes.
TEST_F(TutorialTest, SummoningAWeaponLeadsToEquippingTheBestOne) {
    StartNewGame();
    Tutorial().StopTutorial();
    Tutorial().summonWeaponTutorialDone = Tutorial().equipWeaponTutorialDone = false;
    Player().premiumCurrency = 1e6;
    Reach(1, 2);
    EXPECT_TRUE(Tutorial().summonWeaponTutorialStarted);
    EXPECT_TRUE(ArrowSeen("summonArrow1"));

    Tap("SummonTab");
    Run(0.4f);
    EXPECT_FALSE(ArrowOn("summonArrow1"));
    EXPECT_TRUE(ArrowSeen("summonWeaponArrow"));
    Tap("SummonButton_Weapon_Small");
    Run(0.5f);
    EXPECT_TRUE(Tutorial().summonWeaponTutorialDone);
    EXPECT_FALSE(ArrowOn("summonWeaponArrow"));
    EXPECT_TRUE(Tutorial().equipWeaponTutorialStarted);
    EXPECT_TRUE(ArrowOn("equipArrow1"));
    ASSERT_TRUE(Shown("SummonResultsPopup"));
    EXPECT_FALSE(ArrowSeen("equipArrow1")) << "the results cover the tab bar";
    Tap("SummonResultsPopupClose");
    Run(0.5f);
    EXPECT_TRUE(ArrowSeen("equipArrow1"));

    Tap("CardsTab");
    Run(0.4f);
    EXPECT_FALSE(ArrowOn("equipArrow1"));
    Tap("WeaponTab");
    Run(0.3f);
    CardInventoryViewUIController* marked = MarkedCell();
    ASSERT_NE(marked, nullptr) << "the best weapon carries the card arrow";
    Tap(marked);
    Run(0.2f);
    EXPECT_FALSE(marked->Obj_TutorialArrow->activeSelf());
    EXPECT_TRUE(ArrowSeen("equipArrow2"));
    Tap("WeaponEquipButton");
    Run(0.2f);
    ASSERT_NE(CardEquipHelper::GetEquippedCard(CardCategoryEnum::Weapon, 0), nullptr);
    EXPECT_TRUE(Tutorial().equipWeaponTutorialDone);
    EXPECT_FALSE(Tutorial().equipWeaponTutorialStarted);
    EXPECT_FALSE(ArrowOn("equipArrow1"));
    EXPECT_FALSE(ArrowOn("equipArrow2"));
}

// Only the first summons lead to equipping: a player who has summoned weapons twice without equipping one is
// not led there, and a player with a weapon equipped has nothing to learn.
TEST_F(TutorialTest, EquippingIsTaughtOnlyAfterTheFirstSummon) {
    struct Case {
        const char* name;
        int32_t summonsBefore;
        bool equipFirst;
    };
    for (const Case& c : {Case{"two summons before", 2, false}, Case{"a weapon equipped", 0, true}}) {
        SCOPED_TRACE(c.name);
        StartNewGame();
        Tutorial().StopTutorial();
        Tutorial().equipWeaponTutorialDone = false;
        Player().premiumCurrency = 1e6;
        Player().weaponSummons = c.summonsBefore;
        Reach(1, 2);
        Tap("SummonTab");
        Run(0.4f);
        if (c.equipFirst) {
            Tap("SummonButton_Weapon_Small");
            Run(0.5f);
            Tap("SummonResultsPopupClose");
            Run(0.3f);
            CardEquipHelper::TryEquipingCardOnEmptySlot(
                CardCategoryEnum::Weapon,
                DatabaseController::GetOwnedCards(CardCategoryEnum::Weapon).front()->Data->Id);
            Tutorial().equipWeaponTutorialDone = false;
            Tutorial().equipWeaponTutorialStarted = false;
        }
        Tap("SummonButton_Weapon_Small");
        Run(0.5f);
        EXPECT_FALSE(Tutorial().equipWeaponTutorialStarted);
        EXPECT_EQ(Tutorial().equipWeaponTutorialDone, c.equipFirst);
        EXPECT_FALSE(ArrowOn("equipArrow1"));
        Quit();
        services.reset();
    }
}

// The skill summon opens at its own stage and leads to the skill tab and its equip button.
TEST_F(TutorialTest, SummoningASkillLeadsToEquippingIt) {
    StartNewGame();
    Tutorial().StopTutorial();
    Tutorial().summonSkillTutorialDone = Tutorial().equipSkillTutorialDone = false;
    Player().premiumCurrency = 1e6;
    Reach(1, 5);
    EXPECT_TRUE(Tutorial().summonSkillTutorialStarted);
    Tap("SummonTab");
    Run(0.4f);
    EXPECT_TRUE(ArrowSeen("summonSkillArrow"));
    Tap("SummonButton_Skill_Small");
    Run(0.5f);
    EXPECT_TRUE(Tutorial().summonSkillTutorialDone);
    EXPECT_TRUE(Tutorial().equipSkillTutorialStarted);
    Tap("SummonResultsPopupClose");
    Run(0.5f);
    EXPECT_TRUE(ArrowSeen("equipSkillArrow1"));

    Tap("CardsTab");
    Run(0.4f);
    EXPECT_FALSE(ArrowOn("equipSkillArrow1"));
    EXPECT_TRUE(ArrowSeen("equipSkillArrow2")) << "at the skills tab while another tab is open";
    Tap("SkillTab");
    Run(0.3f);
    if (!Shown("SkillEquipButton")) {
        // No card selected yet: the player picks the first owned skill.
        for (CardInventoryViewUIController* cell : Active().FindObjectsOfType<CardInventoryViewUIController>(false)) {
            if (cell->CategoryEnum == CardCategoryEnum::Skill && cell->CurrentCard &&
                cell->CurrentCard->Data->IsUnlocked) {
                Tap(cell);
                break;
            }
        }
        Run(0.2f);
    }
    ASSERT_TRUE(Shown("SkillEquipButton"));
    EXPECT_TRUE(ArrowSeen("equipSkillArrow2"));
    Tap("SkillEquipButton");
    Run(0.3f);
    if (Shown("SlotPickerPopup")) {
        Tap("PickerSlot_1");
        Run(0.3f);
    }
    ASSERT_NE(CardEquipHelper::GetEquippedCard(CardCategoryEnum::Skill, 0), nullptr);
    EXPECT_TRUE(Tutorial().equipSkillTutorialDone);
    EXPECT_FALSE(ArrowOn("equipSkillArrow1"));
    EXPECT_FALSE(ArrowOn("equipSkillArrow2"));
}

// The dungeon tab opens with the arrows while the player holds key A; entering the first dungeon completes it.
TEST_F(TutorialTest, TheFirstDungeonEntryCompletesTheDungeonTutorial) {
    for (const int32_t keys : {0, 3}) {
        SCOPED_TRACE("key A: " + std::to_string(keys));
        StartNewGame();
        Tutorial().StopTutorial();
        Tutorial().dungeonTutorialDone = false;
        Player().keyA = keys;
        Reach(1, 3);
        EXPECT_TRUE(Tutorial().dungeonTutorialStarted);
        // Companions open at the same stage; their word covers the screen until it is closed.
        ASSERT_TRUE(Shown("TowerInfoPopup"));
        Tap("TowerInfoOkButton");
        Run(0.2f);
        EXPECT_EQ(ArrowSeen("dungeonArrow1"), keys > 0);
        Tap("DungeonsTab");
        Run(0.4f);
        EXPECT_FALSE(ArrowOn("dungeonArrow1"));
        EXPECT_EQ(ArrowSeen("dungeonArrow2"), keys > 0);
        if (keys > 0) {
            Tap("StartDungeon1");
            Run(0.2f);
            EXPECT_TRUE(Tutorial().dungeonTutorialDone);
            EXPECT_FALSE(ArrowOn("dungeonArrow2"));
        } else {
            EXPECT_FALSE(Tutorial().dungeonTutorialDone);
        }
        Quit();
        services.reset();
    }
}

// The flags go into the save under their keys and come back; a tutorial left running shows its arrow again
// after the start frames. A save from before the tutorial leads a player who is past it nowhere.
TEST_F(TutorialTest, FlagsAreSavedAndRestored) {
    StartNewGame();
    Tutorial().StopTutorial();
    Tutorial().summonWeaponTutorialDone = false;
    Reach(1, 2);
    ASSERT_TRUE(Tutorial().summonWeaponTutorialStarted);
    Restart();
    const nlohmann::json saved = SavedKeys();
    for (const TutorialManager::Flag& flag : TutorialManager::Flags()) {
        EXPECT_TRUE(saved.dump().find("Tutorial_" + std::string(flag.name)) != std::string::npos) << flag.name;
    }
    EnterBattle();
    Run(0.5f);
    EXPECT_TRUE(Tutorial().summonWeaponTutorialStarted);
    EXPECT_FALSE(Tutorial().summonWeaponTutorialDone);
    EXPECT_TRUE(Tutorial().enhanceTutorialDone);
    EXPECT_TRUE(ArrowSeen("summonArrow1"));

    // The same player's save without any tutorial key, far past every unlock and already in a dungeon.
    Player().weaponSummons = Player().skillSummons = 2;
    Reach(3, 1);
    Tap("DungeonsTab");
    Run(0.4f);
    Tap("StartDungeon1");
    Run(2);
    Restart();
    std::string text = platform::testing::TempDir::ReadText(dataDir / std::string(SaveAndLoad::kSaveFileName));
    nlohmann::json file = nlohmann::json::parse(text);
    std::function<void(nlohmann::json&)> strip = [&strip](nlohmann::json& node) {
        if (!node.is_object()) return;
        for (auto it = node.begin(); it != node.end();) {
            if (it.key().starts_with("Tutorial_")) {
                it = node.erase(it);
            } else {
                strip(*it);
                ++it;
            }
        }
    };
    strip(file);
    ASSERT_EQ(file.dump().find("Tutorial_"), std::string::npos);
    platform::testing::TempDir::WriteText(dataDir / std::string(SaveAndLoad::kSaveFileName), file.dump());
    EnterBattle();
    Run(0.5f);
    for (const char* arrow :
         {"enhanceArrow1", "enhanceArrow2", "summonArrow1", "summonWeaponArrow", "summonSkillArrow", "equipArrow1",
          "equipSkillArrow1", "equipSkillArrow2", "dungeonArrow1", "dungeonArrow2"}) {
        EXPECT_FALSE(ArrowOn(arrow)) << arrow;
    }
    EXPECT_TRUE(Tutorial().dungeonTutorialDone);
    // Summoned before: those steps are done, and the away rewards grant cards again.
    EXPECT_TRUE(Tutorial().summonWeaponTutorialDone);
    EXPECT_TRUE(Tutorial().summonSkillTutorialDone);
}

// Nothing of an arrow is hit: a tap where the arrow is drawn reaches the control beneath it.
TEST_F(TutorialTest, AnArrowNeverTakesATap) {
    StartNewGame();
    ASSERT_TRUE(ArrowSeen("enhanceArrow1"));
    const platform::Rect arrow = Arrow("enhanceArrow1")->GetComponent<platform::RectTransform>()->GetWorldRect();
    const platform::Rect tab = Object("UpgradesTab")->GetComponent<platform::RectTransform>()->GetWorldRect();
    for (const platform::Vector2 at : {arrow.center(), platform::Vector2{arrow.center().x, arrow.yMax() - 2}}) {
        const platform::Graphic* hit = platform::EventSystem::Instance->RaycastTop(at);
        EXPECT_TRUE(!hit || !hit->transform().IsChildOf(&Arrow("enhanceArrow1")->transform()));
    }
    // The arrow's tip reaches into the tab: a tap there opens it.
    const platform::Vector2 tip{arrow.center().x, arrow.yMax() - 2};
    ASSERT_GT(tip.y, tab.y);
    platform::EventSystem::Instance->Tap(tip);
    Run(0.4f);
    EXPECT_EQ(Object("UpgradesTab")->GetComponent<TabButtonS>()->tabGroup->selectedTab,
              Object("UpgradesTab")->GetComponent<TabButtonS>());
}

// The automatic player plays on its own: starting it from its hidden panel ends the guided tutorial.
TEST_F(TutorialTest, StartingTheAutomaticPlayerStopsTheTutorial) {
    StartNewGame();
    ASSERT_TRUE(ArrowSeen("enhanceArrow1"));
    for (int tap = 0; tap < 5; ++tap) {
        Tap("DevCorner");
        Run(0.1f);
    }
    Tap("AutoPlayerStart");
    Run(0.2f);
    EXPECT_TRUE(Tutorial().enhanceTutorialDone);
    EXPECT_FALSE(ArrowOn("enhanceArrow1"));
}

}  // namespace
}  // namespace rw::testing
