#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScreenLayoutCheck.h"
#include "combat/HealthManager.h"
#include "combat/LevelManager.h"
#include "combat/PlayerTurret.h"
#include "core/GameEvents.h"
#include "goals/ChapterUnlocks.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Key.h"
#include "rewards/RatePopup.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {

constexpr float kSettle = 0.6f;  // pop-ups and pages done growing in
using platform::Localization;

// Every screen a player meets, in one language: no text runs out of its control at phone size once the
// text's own wrapping and best fit have done what they can. Run in every language,
// this renders the longest translation of each control with the font of its script.
class LocalizedTextFitTest : public ProgressTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void StartIn(std::string_view locale) {
        StartProgram();
        ASSERT_TRUE(services->localization().SetLocale(locale));
        layout.SetLocale(locale);
    }
    // Each overflow is reported once, at the first screen and size that shows it: the tab bar is on most.
    void Check(const std::string& screen) {
        Run(kSettle);
        for (const auto& [width, height] : ScreenLayoutCheck::kWindowSizes) {
            for (const std::string& fault : layout.Faults(Active(), width, height)) {
                if (!fault.ends_with("overflows its box") || !reported_.insert(fault).second) continue;
                ADD_FAILURE() << GetParam() << ", " << screen << " at " << width << "x" << height << ": " << fault;
            }
        }
    }
    template <typename T>
    T* Only() const {
        const auto found = Active().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    // A finger on a control that must be on screen: a button of that name (world objects may share it), else
    // the named object (the tabs of the bottom bar).
    void Press(const std::string& name) {
        const platform::Component* shown = nullptr;
        for (const platform::Button* button : Active().FindObjectsOfType<platform::Button>(false)) {
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy()) shown = button;
        }
        if (!shown && Shown(name)) shown = Object(name)->GetComponent<platform::RectTransform>();
        ASSERT_NE(shown, nullptr) << name << " is not shown; these buttons are:" << ShownButtons();
        Tap(shown);
        Run(kSettle);
    }
    std::string ShownButtons() const {
        std::string names;
        for (const platform::Button* button : Active().FindObjectsOfType<platform::Button>(false)) {
            if (button->gameObject()->activeInHierarchy()) names += " \"" + button->gameObject()->name + "\"";
        }
        return names;
    }
    void Back() {
        platform::EventSystem::Instance->KeyDown(platform::Key::Back);
        Run(kSettle);
    }
    // Far enough into the game for every tab and dungeon to be open, with currencies to show.
    void OpenEverything() {
        Player().ReachedWorld = 5;  // the battle stays in the first chapter, where the tower holds
        Player().ReachedChapter = 1;
        Player().premiumCurrency = 123456;
        Player().rubies = 98765;
        Player().dices = 4321;
        ChapterUnlocks::Instance->NextChapter(false);
        Run(kSettle);
    }

    ScreenLayoutCheck layout;

private:
    std::set<std::string> reported_;
};

TEST_P(LocalizedTextFitTest, TheBootScreens) {
    StartIn(GetParam());
    scenes.LoadScene(std::string(BootScene::kName));
    Check("terms");
    Press("Accept");
    ASSERT_TRUE(RunUntil([this] { return Shown("Start Button"); }, 60));
    Check("boot, loaded");
    Back();
    Check("boot, exit confirmation");
}

TEST_P(LocalizedTextFitTest, TheNewGameQuestion) {
    StartIn(GetParam());
    EnterBattle();
    Run(1);
    ASSERT_TRUE(ReturnToBootWithASave());
    Press("New Game Button");
    Check("new game question");
}

TEST_P(LocalizedTextFitTest, TheBattleAndItsPopUps) {
    StartIn(GetParam());
    EnterBattle();
    Run(2);
    Check("battle");
    Press("WorldRewardButton");
    Check("world reward preview");
    Back();
    Only<RatePopup>()->ShowRatePopup();
    Check("rating prompt");
    Back();
    Object("TowerInfoPopup")->SetActive(true);
    Check("the word on companion towers");
    Back();
    Player().CurrentWorld = 2;
    Player().ReachedWorld = 2;
    ASSERT_TRUE(Only<LevelManager>()->NextWorldWithRewards(false));
    Check("world reward claim");
    Back();
    PlayerTurret::Instance->healthManager->DealDamage(1e30);
    ASSERT_TRUE(RunUntil([this] { return Shown("You Died"); }, 3));
    Check("death panel");
    Press("Stages");
    Check("stage menu");
    Back();
    Back();
    Check("battle, exit confirmation");
}

TEST_P(LocalizedTextFitTest, TheUpgradesCardsAndSummoning) {
    StartIn(GetParam());
    EnterBattle();
    Run(1);
    OpenEverything();
    Check("battle, everything open");
    Press("UpgradesTab");
    Check("upgrades, coins");
    Press("RubiesTab");
    Check("upgrades, rubies");
    // Every card of every category in the details box, each with its own name and description.
    Press("CardsTab");
    for (const std::string category : {"Weapon", "Armor", "Skill", "Companion"}) {
        Press(category + "Tab");
        Check(category + " cards");
        // Chosen as a finger would after scrolling the list to it.
        for (int i = 1; Shown(category + "Card_" + std::to_string(i)); ++i) {
            Object(category + "Card_" + std::to_string(i))->GetComponent<platform::Button>()->onClick.Raise();
            Check(category + " card " + std::to_string(i));
        }
    }
    Press("SummonTab");
    Check("summon");
    Press("WeaponDropChancesButton");
    Check("drop chances");
    Back();
    Press("SummonButton_Weapon_Big");
    Run(3);  // the cards turn over one by one
    Check("summon results");
}

TEST_P(LocalizedTextFitTest, TheDungeonsPowerAndShop) {
    StartIn(GetParam());
    EnterBattle();
    Run(1);
    OpenEverything();
    Press("DungeonsTab");
    Check("dungeons");
    Press("DungeonInfo1");
    Check("dungeon info");
    Back();
    Press("TradeKeys");
    Check("key trader");
    Back();
    Press("ResurgenceTab");
    Check("power, abilities");
    Press("AbilityRollButton");
    Check("power, abilities rolled");
    Press("ShopTab");
    Check("shop");
    Press("Shop Time Jump");
    Check("time jump");
    Back();
    Press("Shop Free Gift");
    Check("shop, gift taken");
    Back();
    Press("Generator 1");
    Check("generator");
    Back();
    Press("Potion Attack");
    Check("potion");
}

TEST_P(LocalizedTextFitTest, ADungeonRun) {
    StartIn(GetParam());
    EnterBattle();
    Run(1);
    OpenEverything();
    Press("DungeonsTab");
    Press("StartDungeon1");
    Run(2);
    Check("dungeon run");
    Press("LeaveDungeon");
    Run(2);
    Check("dungeon left");
}

TEST_P(LocalizedTextFitTest, TheGoalsAndThePass) {
    StartIn(GetParam());
    EnterBattle();
    Run(1);
    OpenEverything();
    Press("GoalsButton");
    Check("achievements");
    Press("DailyQuestsTab");
    Check("daily quests");
    Press("RepeatingQuestsTab");
    Check("repeating quests");
    Back();
    Press("ChapterPassButton");
    Check("chapter pass");
    Press("ChapterPassInfoButton");
    Check("chapter pass info");
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedTextFitTest, ::testing::ValuesIn(Localization::kLocales),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace rw::testing
