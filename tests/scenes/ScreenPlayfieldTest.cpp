#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "combat/BattleLinks.h"
#include "combat/CirclePositionFunction.h"
#include "combat/PlayerTurret.h"
#include "combat/Spawner.h"
#include "platform/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/BattleHud.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {

constexpr float kEnemyMargin = 40;  // reference pixels around a point where something stands

class ScreenPlayfieldTest : public ProgressTest {
protected:
    platform::Vector2 OnScreen(const platform::Vector3& world) const {
        return platform::Camera::Main(&Active())->WorldToScreen(world, platform::Canvas::defaultReferenceResolution);
    }
    // Whether a shown control of that name covers the point, give or take a margin.
    bool Covers(const std::string& control, platform::Vector2 point) const {
        const platform::GameObject* object = Object(control);
        if (!object || !object->activeInHierarchy()) return false;
        const platform::Rect r =
            platform::UIFactory::RectOf(object->GetComponent<platform::RectTransform>())->GetWorldRect();
        return point.x > r.x - kEnemyMargin && point.x < r.xMax() + kEnemyMargin && point.y > r.y - kEnemyMargin &&
               point.y < r.yMax() + kEnemyMargin;
    }
    // Nothing of the HUD sits where enemies come out of the arc, nor on the tower.
    void ExpectPlayfieldClear(const char* state) {
        SCOPED_TRACE(state);
        const auto* arc = Active().FindObjectOfType<CirclePositionFunction>(true);
        const float radius = Spawner::Instance->battleLinks->TowerAttackRange() * 0.5f + 7.0f;
        for (float angle = arc->minAngle; angle <= arc->maxAngle; angle += 5) {
            const float a = angle * std::numbers::pi_v<float> / 180;
            const platform::Vector2 at = OnScreen(platform::Vector3{std::sin(a) * radius, 0, std::cos(a) * radius});
            if (at.y < BattleHud::kTopBarHeight) continue;  // under the top bar: the arc's ends may run behind it
            for (const char* control : {"WorldRewardButton", "Fight Boss", "Countdown"}) {
                EXPECT_FALSE(Covers(control, at)) << control << " over the arc at " << angle << " degrees";
            }
        }
        const platform::Vector2 tower = OnScreen(PlayerTurret::Instance->transform().position());
        for (const char* control : {"WorldRewardButton", "Fight Boss", "Countdown"}) {
            EXPECT_FALSE(Covers(control, tower)) << control << " over the tower";
        }
    }
};

// Enemies must be seen coming out of the arc and the tower must stay in view, whatever is open.
TEST_F(ScreenPlayfieldTest, NoControlCoversTheSpawnArcOrTheTower) {
    StartProgram();
    EnterBattle();
    Run(1);
    Player().hasFailedBossFight = true;  // the fight-boss button shows
    Spawner::Instance->StopModes();
    Spawner::Instance->StartNormalMode();
    Run(1);
    ASSERT_TRUE(Shown("Fight Boss"));
    ExpectPlayfieldClear("battle");
    Tap("UpgradesTab");
    Run(1);
    ExpectPlayfieldClear("upgrade panel open");
    Tap("UpgradesTab");
    Spawner::Instance->StopModes();
    Spawner::Instance->StartBossMode();
    Run(1);
    ASSERT_TRUE(Shown("Countdown"));
    ExpectPlayfieldClear("boss fight");
}

}  // namespace
}  // namespace rw::testing
