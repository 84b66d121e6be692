#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/LevelManager.h"
#include "combat/PlayerTurret.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ProgressFixture.h"
#include "settings/AnimateFX.h"

namespace rw::testing {
namespace {

class ScreenControlsTest : public ProgressTest {
protected:
    // Every button of the active scene, shown or not, by name; a name used twice is listed with its count.
    std::map<std::string, int> ButtonNames() const {
        std::map<std::string, int> names;
        for (const platform::Button* button : Active().FindObjectsOfType<platform::Button>(true)) {
            ++names[button->gameObject()->name];
        }
        return names;
    }
};

// Scripts, presses and the automatic player find a control by its name: two controls of one name would
// leave all but the first out of reach.
TEST_F(ScreenControlsTest, EveryControlOfEachSceneHasANameOfItsOwn) {
    StartProgram();
    scenes.LoadScene(std::string(BootScene::kName));
    Run(0.2f);
    for (const auto& [name, count] : ButtonNames()) EXPECT_EQ(count, 1) << "boot scene: " << name;
    EnterBattle();
    Run(0.2f);
    const std::map<std::string, int> battle = ButtonNames();
    for (const auto& [name, count] : battle) EXPECT_EQ(count, 1) << "battle scene: " << name;
    EXPECT_TRUE(battle.contains("AttackBuyButton"));
    EXPECT_TRUE(battle.contains("HealthBuyButton"));
}

// The stage menu is one tap away from the battle, not only from the death panel.
TEST_F(ScreenControlsTest, TheStageReadOutOpensTheStageMenu) {
    StartProgram();
    EnterBattle();
    Run(1);
    ASSERT_FALSE(Shown("StageMenu"));
    Tap("Stage");
    Run(0.3f);
    EXPECT_TRUE(Shown("StageMenu"));
    const auto* back = Object("PrevWorldButton")->GetComponent<platform::Button>();
    EXPECT_FALSE(back->interactable) << "world 1 has no world before it";
    Tap("StageMenuCloseButton");
    Run(0.3f);
    EXPECT_FALSE(Shown("StageMenu"));
    EXPECT_FALSE(Shown("You Died"));
}

// Every currency shows where it is earned or spent: the HUD row, and the balance on each upgrade tab.
TEST_F(ScreenControlsTest, EveryCurrencyIsShown) {
    StartProgram();
    EnterBattle();
    Run(0.5f);
    Player().premiumCurrency = 1250;
    Player().rubies = 37;
    Player().dices = 8;
    Player().keyA = 1;
    Player().keyB = 2;
    Player().keyC = 3;
    Player().keyD = 4;
    Run(0.1f);
    const auto textOf = [this](const char* name) { return Object(name)->GetComponent<platform::Text>()->text; };
    EXPECT_EQ(textOf("GemsAmount"), "1.25K");
    EXPECT_EQ(textOf("RubiesAmount"), "37");
    EXPECT_EQ(textOf("DiceAmount"), "8");
    EXPECT_EQ(textOf("KeyAAmount"), "1");
    EXPECT_EQ(textOf("KeyDAmount"), "4");
    Tap("UpgradesTab");
    Tap("RubiesTab");
    Run(0.3f);
    EXPECT_TRUE(Shown("RubiesBalance"));
    EXPECT_EQ(textOf("RubiesBalance"), "37");
    Player().rubies = 22;
    Run(0.1f);
    EXPECT_EQ(textOf("RubiesBalance"), "22");
}

// A range bought in the panel reaches the tower itself: its reach grows to the new stat at once.
TEST_F(ScreenControlsTest, ARangePurchaseReachesTheTowersReach) {
    StartProgram();
    EnterBattle();
    Run(1);
    Player().coins = 1e12;
    const float before = PlayerTurret::Instance->attackRange;
    UpgradeItem* row = Row(UpgradesData::UpgradeType::AttackRange);
    ASSERT_NE(row, nullptr);
    Tap("UpgradesTab");
    Run(0.3f);
    row->upgradeButton->onClick.Raise();
    Run(0.1f);
    EXPECT_EQ(row->upgradeDataC->level, 2);
    EXPECT_GT(PlayerTurret::Instance->attackRange, before);
    EXPECT_FLOAT_EQ(PlayerTurret::Instance->attackRange, static_cast<float>(row->upgradeDataC->value));
}

// Where in the frame's drawing the first and the last piece under `root` come; -1 when none is drawn.
std::pair<int, int> DrawnSpan(const platform::Scene& scene, const platform::GameObject& root) {
    std::vector<platform::DrawItem> items;
    platform::Canvas::CollectSceneDrawList(scene, items);
    std::pair<int, int> span{-1, -1};
    for (size_t i = 0; i < items.size(); ++i) {
        const platform::Component* graphic = items[i].image ? static_cast<const platform::Component*>(items[i].image)
                                                            : static_cast<const platform::Component*>(items[i].text);
        if (graphic->gameObject() != &root && !graphic->transform().IsChildOf(&root.transform())) continue;
        if (span.first < 0) span.first = static_cast<int>(i);
        span.second = static_cast<int>(i);
    }
    return span;
}

// One layering for the battle: a victory banner is passing news and draws under the menu the player has
// open and under any pop-up, never over them.
TEST_F(ScreenControlsTest, BannersDrawUnderMenusAndPopUps) {
    StartProgram();
    EnterBattle();
    Run(1);
    Tap("UpgradesTab");
    Run(0.3f);
    Active().FindObjectOfType<LevelManager>()->ShowPreviewRewards();
    Run(0.3f);
    Object("Victory")->GetComponent<AnimateFX>()->Play();
    Run(0.2f);
    const auto banner = DrawnSpan(Active(), *Object("Victory"));
    const auto page = DrawnSpan(Active(), *Object("UpgradesPage"));
    const auto popup = DrawnSpan(Active(), *Object("PreviewRewardPopup"));
    ASSERT_GE(banner.first, 0);
    ASSERT_GE(page.first, 0);
    ASSERT_GE(popup.first, 0);
    EXPECT_LT(banner.second, page.first);
    EXPECT_LT(page.second, popup.first);
}

}  // namespace
}  // namespace rw::testing
