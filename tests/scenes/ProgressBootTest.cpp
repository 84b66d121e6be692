#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/StartScene.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {

struct EntryCase {
    const char* name;
    bool restart;       // the program is started again before the boot screen; otherwise it comes back in one run
    bool pressNewGame;  // on the boot screen, before the start button
    const char* stage;  // where the battle begins

    friend void PrintTo(const EntryCase& entry, std::ostream* os) { *os << entry.name; }
};

class ProgressBootTest : public ProgressTest {
protected:
    // A battle played into its second chapter and left, which saves.
    void ReachTheSecondChapter() {
        EnterBattle();
        ASSERT_TRUE(RunUntil([] { return Player().CurrentChapter == 2; }, 180));
        services->app().SetFocus(false);
        services->app().SetFocus(true);
        ASSERT_TRUE(HasSave());
    }

    // From the boot screen into the battle as a player goes: terms, loading, start.
    void BootAndEnter(bool pressNewGame) {
        scenes.LoadScene(std::string(BootScene::kName));
        Run(0.2f);
        ASSERT_EQ(scenes.ActiveName(), BootScene::kName);
        if (Shown("Terms Popup")) Tap("Accept");
        ASSERT_TRUE(RunUntil([this] { return Shown("Start Button"); }, 60));
        if (pressNewGame) {
            Tap("New Game Button");
            Run(0.3f);
            EXPECT_TRUE(HasSave()) << "a new game asks first";
            Tap("Delete Save Button");
            EXPECT_FALSE(HasSave());
            Run(0.3f);  // the pop-up shrinks away
        }
        Tap("Start Button");
        ASSERT_TRUE(RunUntil([this] { return scenes.ActiveName() == kBattleSceneName; }, 5));
        Run(platform::Time::fixedStep);
    }
};

class ProgressEntryTest : public ProgressBootTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ProgressEntryTest, TheBattleBeginsWhereTheBootScreenLeavesIt) {
    StartProgram();
    ReachTheSecondChapter();
    if (GetParam().restart) Restart();

    BootAndEnter(GetParam().pressNewGame);

    EXPECT_EQ(StageShown(), GetParam().stage);
    EXPECT_EQ(Player().loadGame, !GetParam().pressNewGame);
    EXPECT_EQ(Player().ReachedChapter, GetParam().pressNewGame ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Entries, ProgressEntryTest,
                         ::testing::Values(EntryCase{"NewGameAfterARestart", true, true, "1 - 1"},
                                           EntryCase{"NewGameInTheSameRun", false, true, "1 - 1"},
                                           EntryCase{"StartAfterARestart", true, false, "1 - 2"},
                                           EntryCase{"StartInTheSameRun", false, false, "1 - 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressBootTest, TheFirstLaunchAsksForTheTermsBeforeAnythingLoads) {
    StartProgram();
    scenes.LoadScene(std::string(BootScene::kName));
    Run(5);

    EXPECT_TRUE(Shown("Terms Popup"));
    EXPECT_EQ(Active().FindObjectOfType<StartScene>()->asyncOperation, nullptr);
    Tap("Accept");
    EXPECT_TRUE(RunUntil([this] { return Shown("Start Button"); }, 60));
    EXPECT_FALSE(Shown("New Game Button")) << "a first launch has nothing to lose";
}

}  // namespace
}  // namespace rw::testing
