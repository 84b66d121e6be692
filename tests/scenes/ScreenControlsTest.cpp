#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/Button.h"
#include "scenes/ProgressFixture.h"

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

}  // namespace
}  // namespace rw::testing
