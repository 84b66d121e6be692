/*
 * Plays the program into one screen after another and has a shared checker look for texts that
 * overflow or collide. The checker is itself tested first, on a small canvas built by hand. Each
 * screen test is one sequence: a tap or Back acts on whatever the step before left open, so steps
 * cannot be reordered or dropped on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenLayoutCheck.h"
#include "combat/HealthManager.h"
#include "combat/LevelManager.h"
#include "combat/PlayerTurret.h"
#include "platform/ui/Key.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RatePopup.h"
#include "scenes/ProgressFixture.h"
#include "settings/BackButtonManager.h"

namespace rw::testing {
namespace {

constexpr float kSettle = 0.6f;  // pop-ups and pages done growing in
using platform::GameObject;

GameObject* Object(const platform::Scene& scene, const std::string& name) { return scene.Find(name); }

// Every built screen, in each of its states, drawn at both phone sizes: no text runs out of its box and
// no two texts meet.
class ScreenLayoutTest : public ProgressTest {
protected:
    void Check(const std::string& screen) {
        // A pop-up measured while still growing in would be judged at a passing size.
        Run(kSettle);
        layout.Expect(Active(), screen);
    }
    template <typename T>
    T* Only() const {
        const auto found = Active().FindObjectsOfType<T>(true);
        // Null when the scene holds no such object. Callers use the result directly, so they call
        // this only after entering the battle.
        return found.empty() ? nullptr : found.front();
    }
    void Back() {
        platform::EventSystem::Instance->KeyDown(platform::Key::Back);
        Run(kSettle);
    }

    ScreenLayoutCheck layout;
};

// The check itself: what it must catch and what it must let be.
TEST(ScreenLayoutCheckTest, CatchesOverflowAndCollisionButNotShadowsOrCoveredTexts) {
    platform::Scene scene;
    GameObject* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas")->gameObject();
    const auto label = [&](const std::string& name, const std::string& text, platform::Rect at) {
        platform::Text* t = platform::UIFactory::CreateLabel(canvas, name, text, 40);
        platform::UIFactory::RectOf(t)->Place({0, 0}, {at.x, at.y}, {at.width, at.height});
        return t;
    };
    ScreenLayoutCheck check;
    label("Fits", "World", {100, 100, 300, 60});
    EXPECT_TRUE(check.Faults(scene, 540, 960).empty());

    platform::Text* wide = label("Wide", "Unbreakablewordthatcannotwrap", {100, 300, 120, 60});
    EXPECT_EQ(check.Faults(scene, 540, 960),
              std::vector<std::string>{"\"Wide: Unbreakablewordthatcannotwrap\" overflows its box"});
    // Hidden again, because the checks below compare the whole list of faults and this one would
    // stay in it.
    wide->gameObject()->SetActive(false);

    // Its box spans x 220 to 280, around 250, which is the centre of the box of "Fits" (100 to
    // 400). Both boxes cover y 100 to 160.
    label("Number", "2", {220, 100, 60, 60});  // on the middle of "World"
    EXPECT_EQ(check.Faults(scene, 1080, 1920), std::vector<std::string>{"\"Fits: World\" and \"Number: 2\" overlap"});

    // A solid card drawn over the first text hides the meeting place, as a pop-up over the HUD does.
    platform::Image* card = platform::UIFactory::CreatePanel(canvas, "Card", platform::Color::black());
    // Covers x 50 to 550 and y 50 to 250, so the whole box of "Fits" lies under it.
    platform::UIFactory::RectOf(card)->Place({0, 0}, {50, 50}, {500, 200});
    // Siblings are drawn in order. The card has to come after "Fits" to cover it, yet before
    // "Number", which stays visible on top.
    card->transform().SetSiblingIndex(1);
    EXPECT_TRUE(check.Faults(scene, 1080, 1920).empty());
    // Without its cover, the shadow case below has to pass on its own merits.
    card->gameObject()->SetActive(false);
    // A shadow: the same words a little offset.
    Object(scene, "Number")->GetComponent<platform::Text>()->text = "World";
    // Same size as "Fits" and moved by 4 in both directions, from (100, 100) to (104, 104).
    platform::UIFactory::RectOf(Object(scene, "Number")->GetComponent<platform::Text>())
        ->Place({0, 0}, {104, 104}, {300, 60});
    EXPECT_TRUE(check.Faults(scene, 1080, 1920).empty());
}

TEST_F(ScreenLayoutTest, TheBootScreens) {
    StartProgram();
    scenes.LoadScene(std::string(BootScene::kName));
    Check("terms");
    Tap("Accept");
    // Loading continues after the terms are accepted; the start button showing up marks its end.
    ASSERT_TRUE(RunUntil([this] { return Shown("Start Button"); }, 60));
    Check("boot, loaded");
    Back();
    Check("boot, exit confirmation");
}

TEST_F(ScreenLayoutTest, TheNewGameQuestion) {
    StartProgram();
    EnterBattle();
    Run(1);
    ASSERT_TRUE(ReturnToBootWithASave());
    Tap("New Game Button");
    Check("new game question");
}

TEST_F(ScreenLayoutTest, TheBattleScreens) {
    StartProgram();
    EnterBattle();
    Run(2);
    // Six and five digits make the currency counters wide, which a fresh game would not show.
    Player().premiumCurrency = 123456;
    Player().rubies = 98765;
    Check("battle");
    Tap("WorldRewardButton");
    Check("world reward preview");
    Back();
    Tap("UpgradesTab");
    Check("upgrades, coins");
    Tap("RubiesTab");
    Check("upgrades, rubies");
    Back();
    Only<RatePopup>()->ShowRatePopup();
    Check("rating prompt");
    Back();
    Player().CurrentWorld = 2;
    Player().ReachedWorld = 2;
    ASSERT_TRUE(Only<LevelManager>()->NextWorldWithRewards(false));
    Check("world reward claim");
    Back();
    // A blow this large ends the run at once, but the panel takes a moment to appear, hence the
    // wait below.
    PlayerTurret::Instance->healthManager->DealDamage(1e30);
    ASSERT_TRUE(RunUntil([this] { return Shown("You Died"); }, 3));
    Check("death panel");
    Tap("Stages");
    Check("stage menu");
    Back();
    Back();
    Check("battle, exit confirmation");
}

}  // namespace
}  // namespace rw::testing
