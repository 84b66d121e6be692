/*
 * Plays a battle, ends the program by quitting or by dropping it after a loss of focus, and checks
 * what the next start loads. A snapshot of coins, position, upgrade levels and stage label is
 * taken before the end and compared with one taken after the restart. The saved keys are also
 * compared with a second save made from the loaded game.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "scenes/ProgressFixture.h"
#include "stats/UpgradesAllDataSingleton.h"

namespace rw::testing {
namespace {
using platform::Time;
using Type = UpgradesData::UpgradeType;

// What a player sees of their progress.
struct Progress {
    double coins = 0;
    int32_t world = 0;
    int32_t chapter = 0;
    int32_t wave = 0;
    int32_t reachedChapter = 0;
    std::map<Type, int32_t> levels;
    std::string stage;

    // Coins are compared as exact doubles, so a save that rounded them would fail the comparison.
    bool operator==(const Progress&) const = default;
};

class ProgressSaveTest : public ProgressTest {
protected:
    Progress Current() const {
        Progress progress{Player().coins,       Player().CurrentWorld,   Player().CurrentChapter,
                          Player().CurrentWave, Player().ReachedChapter, {},
                          StageShown()};
        // Passing true takes in rows that are not shown, so levels can be read while the upgrade
        // panel is closed.
        for (UpgradeItem* row : Active().FindObjectsOfType<UpgradeItem>(true)) {
            progress.levels[row->upgradeDataC->upgradeType] = row->upgradeDataC->level;
        }
        return progress;
    }

    // Plays the first chapter out and spends the coins it paid on attack, through the upgrade panel.
    void PlayAndUpgrade() {
        EnterBattle();
        ASSERT_TRUE(RunUntil([] { return Player().CurrentChapter == 2; }, 180));
        Tap("UpgradesTab");
        Run(0.5f);
        UpgradeItem* attack = Row(Type::Attack);
        ASSERT_TRUE(attack->gameObject()->activeInHierarchy());
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(Player().coins, attack->costValue);
            Tap(attack->upgradeButton);
            Run(0.2f);
        }
        // Upgrades start at level 1, so three purchases give 1 + 3 = 4.
        ASSERT_EQ(attack->upgradeDataC->level, 4);
    }

    static nlohmann::json WithoutSaveTime(nlohmann::json keys) {
        keys.erase(std::string(SaveAndLoad::kOldTimeKey));
        return keys;
    }
};

TEST_F(ProgressSaveTest, QuittingAndStartingAgainComesBackWhereThePlayerWas) {
    StartProgram();
    PlayAndUpgrade();
    const Progress before = Current();
    ASSERT_EQ(before.stage, "1 - 2");
    // No save exists yet after playing and buying, so the one found below was written during
    // Restart.
    ASSERT_FALSE(HasSave());

    Restart();
    ASSERT_TRUE(HasSave());
    const nlohmann::json saved = SavedKeys();
    EnterBattle();
    // A single step, because a longer run could earn coins and break the exact comparison.
    Run(Time::fixedStep);

    EXPECT_EQ(Current(), before);
    EXPECT_EQ(TextIn("Battle Canvas", "SafeArea/Stage/Value"), "1 - 2");
    EXPECT_EQ(Row(Type::Attack)->currentLevel->text, "4");
    // Every key reads back as it was written: saving the loaded game again changes nothing but the time.
    Quit();
    EXPECT_EQ(WithoutSaveTime(SavedKeys()), WithoutSaveTime(saved));
}

TEST_F(ProgressSaveTest, LeavingTheGameSavesAtOnceAndTheNextStartLoadsIt) {
    StartProgram();
    EnterBattle();
    Run(3);
    Player().coins = 1234;
    services->app().SetFocus(false);  // the phone's home button
    ASSERT_TRUE(HasSave());
    Player().coins = 99;  // played on after the save, then the game was killed

    // Tears the program down without Restart, so the 99 coins go unsaved and the start below has
    // to read the 1234 written on losing focus.
    scenes.Unload();
    services.reset();
    StartProgram();
    EnterBattle();
    Run(Time::fixedStep);

    EXPECT_EQ(Player().coins, 1234);
}

TEST_F(ProgressSaveTest, AFirstStartWithoutASaveBeginsANewGameAtTheStart) {
    StartProgram();
    EnterBattle();
    Run(Time::fixedStep);

    EXPECT_EQ(StageShown(), "1 - 1");
    EXPECT_FALSE(Player().loadGame);
    for (UpgradeItem* row : Active().FindObjectsOfType<UpgradeItem>(true)) EXPECT_EQ(row->upgradeDataC->level, 1);
}

}  // namespace
}  // namespace rw::testing
