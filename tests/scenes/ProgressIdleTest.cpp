#include <gtest/gtest.h>

#include "idle/GeneratorData.h"
#include "idle/SetGeneratorsStart.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ProgressFixture.h"

namespace rw {
namespace {

class ProgressIdleTest : public testing::ProgressTest {};

// A generator is bought and levelled by its controls in the arena and the panel, the back key closes the
// panel, and both survive quitting and starting again.
TEST_F(ProgressIdleTest, AGeneratorBoughtInTheArenaIsThereAfterARestart) {
    StartProgram();
    EnterBattle();
    Run(1);
    Player().coins = 1e6;
    Run(0.1f);
    Tap("Generator 1 Buy");
    Run(0.1f);
    ASSERT_TRUE(Shown("Generator Panel"));
    Tap("Generator Level Up");
    Run(0.1f);
    const auto* generators = Active().FindObjectOfType<SetGeneratorsStart>();
    EXPECT_TRUE(generators->generators->at(0).purchased);
    EXPECT_EQ(generators->generators->at(0).productionLevel, 2);
    EXPECT_LT(Player().coins, 1e6 - 500);
    platform::EventSystem::Instance->KeyDown(platform::Key::Back);
    Run(0.1f);
    EXPECT_FALSE(Shown("Generator Panel"));
    Run(6);  // a cycle completes and waits for its collect
    EXPECT_TRUE(Shown("Generator 1 Collect"));

    Restart();
    EnterBattle();
    Run(0.5f);
    const auto* loaded = Active().FindObjectOfType<SetGeneratorsStart>();
    EXPECT_TRUE(loaded->generators->at(0).purchased);
    EXPECT_EQ(loaded->generators->at(0).productionLevel, 2);
    EXPECT_TRUE(Shown("Generator 1 Collect"));
    EXPECT_FALSE(Shown("Generator 1 Purchase"));
    EXPECT_TRUE(Shown("Generator 2 Purchase"));  // the next one unlocks
}

}  // namespace
}  // namespace rw
