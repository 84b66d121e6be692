/*
 * Plays through program starts, saves, quits and failures, and checks what a game finds when it
 * starts again. The fixture runs one game at a time, either over a JSON file in a temporary
 * directory or over an in-memory file that counts writes. Start() tears down the previous game,
 * builds the next one and lets it load or begin anew; saves happen only through explicit calls,
 * events, loss of focus or the quit path. The tests then compare the records, the stored keys, the
 * write counts and the log lines. Later tests plug in extra save sections and check the order in
 * which they are called.
 */
#include "save/SaveAndLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/LoadedRange.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "platform/MemorySaveFile.h"
#include "platform/Paths.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataFields.h"
#include "save/SaveFixture.h"
#include "stats/ButtonTimer.h"

using namespace rw;
using rw::platform::LogCapture;
using rw::testing::GameRun;
using rw::testing::Moment;
using rw::testing::TimePoint;

namespace {

// Keeps the lines in the order they were logged, so a test can compare a whole sequence and also
// notice an extra line.
std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogCapture::Line& line : log.Lines()) texts.push_back(line.text);
    return texts;
}

// The stored time ends at milliseconds, so an expected moment is rounded down the same way:
// 12.3456 s becomes 12.345 s.
TimePoint ToStoredPrecision(TimePoint moment) { return std::chrono::floor<std::chrono::milliseconds>(moment); }

// Each program start in a test is a new process over the same data directory: a fresh save-file
// object on the same file, fresh records and a fresh scene. The preferences persist between starts.
class SaveAndLoadTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / std::string(SaveAndLoad::kSaveFileName); }

    // Tears down the running game first, so references taken from an earlier start are dangling
    // after this call. `configure` changes the new game before it loads, so whatever it sets
    // stands for the values a load may overwrite or keep.
    GameRun& Start(const std::function<void(GameRun&)>& configure = {}) {
        Quit();
        file = std::make_unique<platform::JsonSaveFile>(File());
        run = std::make_unique<GameRun>(*file, prefs, configure);
        return *run;
    }

    // The memory file is not replaced between starts. Its contents and its write count carry over,
    // so tests compare counts before and after a step or allow for the earlier writes.
    GameRun& StartInMemory(const std::function<void(GameRun&)>& configure = {}) {
        Quit();
        run = std::make_unique<GameRun>(memoryFile, prefs, configure);
        return *run;
    }

    void Quit() {
        // The game goes first because it was built on a reference to the save file.
        run.reset();
        file.reset();
    }

    // What the next start would find on disk.
    platform::SaveKeySet StoredKeys() const { return platform::JsonSaveFile(File()).Keys(); }

    void StoreKeys(const std::function<void(platform::SaveKeySet&)>& change) {
        platform::JsonSaveFile(File()).Update(change);
    }

    // Starts once, lets `change` alter the game, saves, and quits.
    void PlayAndSave(const std::function<void(GameRun&)>& change) {
        GameRun& game = Start();
        change(game);
        // The save has to be explicit, because Quit() alone destroys the game without writing.
        game.save->SaveGame();
        Quit();
    }

    // Members are destroyed in reverse order, so the game goes before the files and preferences it
    // uses, and the directory goes last.
    platform::testing::TempDir dir;
    platform::MemoryPrefs prefs;
    platform::MemorySaveFile memoryFile;
    std::unique_ptr<platform::JsonSaveFile> file;
    std::unique_ptr<GameRun> run;
};

TEST_F(SaveAndLoadTest, SaveQuitLoadRestoresEverySavedKey) {
    PlayAndSave([&](GameRun& game) {
        rw::testing::SetEveryField(game.playerData);
        // Each upgrade gets its own level, so two keys swapped on save or load would be noticed.
        for (size_t i = 0; i < game.definitions.size(); ++i) game.definitions[i].level = static_cast<int32_t>(10 + i);
    });
    const platform::SaveKeySet savedKeys = StoredKeys();
    // The record as the save wrote it (loadGame is set by the save itself).
    PlayerData expected;
    rw::testing::SetEveryField(expected);

    GameRun& game = Start();

    EXPECT_EQ(platform::JsonWriter::WriteRecord(game.playerData), platform::JsonWriter::WriteRecord(expected));
    for (size_t i = 0; i < game.definitions.size(); ++i) {
        EXPECT_EQ(game.definitions[i].level, static_cast<int32_t>(10 + i)) << "upgrade " << i;
    }
    // The away time is measured from the moment of the save. It has been through the file, so it
    // is compared at stored precision.
    EXPECT_EQ(game.away.oldTime, ToStoredPrecision(GameRun::Now()));
    // Saved again at the same moment, the loaded game writes back exactly the keys it read.
    game.save->SaveGame();
    EXPECT_EQ(StoredKeys(), savedKeys);
}

TEST_F(SaveAndLoadTest, SaveWritesTheGameKeysWithTheirTypes) {
    PlayAndSave([](GameRun& game) {
        game.definitions[0].level = 31;   // Attack
        game.definitions[14].level = 32;  // SkillCooldown
    });

    const nlohmann::json stored = StoredKeys().ToJson();
    std::map<std::string, std::string> types;
    for (const auto& [key, entry] : stored.items()) types[key] = entry["type"];
    std::map<std::string, std::string> expected = {{"oldTime", "string"}, {"playerData", "record"}};
    // Key numbers start at 1 while the definitions start at 0: definitions[0] is stored as
    // upgradesData1 and definitions[14] as upgradesData15.
    for (int i = 1; i <= UpgradesData::kUpgradeTypeCount; ++i) expected["upgradesData" + std::to_string(i)] = "int32";
    EXPECT_EQ(types, expected);
    EXPECT_EQ(stored["upgradesData1"]["value"], 31);
    EXPECT_EQ(stored["upgradesData15"]["value"], 32);
    EXPECT_EQ(stored["oldTime"]["value"], SaveDateTime::Format(ToStoredPrecision(GameRun::Now())));
    EXPECT_EQ(stored["playerData"]["value"]["loadGame"], true);
}

TEST_F(SaveAndLoadTest, SaveFileLivesInTheDataDirectory) {
    platform::Paths::SetDataDir(dir.Path());
    EXPECT_EQ(SaveAndLoad::SaveFilePath(), dir.Path() / "SaveFile.json");
    // The data directory is shared by the whole process, so it is reset before the temporary
    // directory goes away.
    platform::Paths::SetDataDir({});
}

TEST_F(SaveAndLoadTest, SaveKeepsTheKeysOtherWritersPutInTheFile) {
    StoreKeys([](platform::SaveKeySet& keys) {
        // This key differs from the game's own "playerData" only in its first letter. The two must
        // stay separate entries.
        keys.SetRecord("PlayerData", {{"slots", {1, 2, 3}}});
        keys.SetString("LastLogin", "2025-03-13T08:00:00.000+00:00");
        keys.SetInt("DaysCount", 4);
    });
    const platform::SaveKeySet before = StoredKeys();

    Start().save->SaveGame();

    const platform::SaveKeySet after = StoredKeys();
    EXPECT_EQ(after.GetRecord("PlayerData"), before.GetRecord("PlayerData"));
    EXPECT_EQ(after.GetString("LastLogin"), "2025-03-13T08:00:00.000+00:00");
    EXPECT_EQ(after.GetInt("DaysCount"), 4);
}

TEST_F(SaveAndLoadTest, MissingKeysLoadTheirDefaults) {
    // An unrelated key makes the file exist. Without a file the start would begin a new game
    // instead of loading with defaults.
    StoreKeys([](platform::SaveKeySet& keys) { keys.SetInt("DaysCount", 1); });
    LogCapture log;

    GameRun& game = Start([](GameRun& g) { g.playerData.coins = 77; });

    for (const UpgradesData& data : game.definitions) EXPECT_EQ(data.level, 1);
    EXPECT_EQ(game.playerData.coins, 77) << "without \"playerData\" the editor record stays";
    EXPECT_TRUE(log.Contains("No player data found"));
    // This moment never went through the file, so it is compared without rounding.
    EXPECT_EQ(game.away.oldTime, GameRun::Now()) << "without \"oldTime\" the away time starts now";
}

// Cooldowns run on across restarts: each timer's seconds left are saved in its own key and come back,
// and the button starts the next run still cooling down; a save from before the timers leaves them ready.
TEST_F(SaveAndLoadTest, ButtonCooldownsSurviveARestart) {
    // Both starts must register the same timers in the same order, because the position in
    // buttonTimers decides the key: index 0 uses buttonTimer1_timeLeft and index 1 uses
    // buttonTimer2_timeLeft.
    const auto withTimers = [](GameRun& g) {
        for (int i = 0; i < 2; ++i) {
            auto* object = g.scene->CreateGameObject("Timer" + std::to_string(i));
            auto* timer = object->AddComponent<ButtonTimer>();
            timer->button = object->AddComponent<platform::Button>();
            timer->countdownTime = 600;
            g.save->buttonTimers.push_back(timer);
        }
    };
    GameRun& first = Start(withTimers);
    first.save->buttonTimers[1]->ActivateCountdown();
    first.scene->Tick(100);
    first.save->SaveGame();
    const float left = first.save->buttonTimers[1]->timeLeft;
    // 600 s less the tick of 100 s leaves about 500 s. The bounds only make sure that the
    // countdown has started and is far from over.
    ASSERT_GT(left, 400);
    ASSERT_LT(left, 600);
    // The fallback of -1 tells a stored 0 from an absent key: a timer that is ready is saved too.
    EXPECT_EQ(StoredKeys().GetFloat("buttonTimer1_timeLeft", -1), 0);
    EXPECT_EQ(StoredKeys().GetFloat("buttonTimer2_timeLeft", -1), left);

    GameRun& second = Start(withTimers);
    EXPECT_EQ(second.save->buttonTimers[0]->timeLeft, 0);
    EXPECT_EQ(second.save->buttonTimers[1]->timeLeft, left);
    // The buttons take up the loaded state as the scene runs, so they are checked after a short
    // tick.
    second.scene->Tick(0.1f);
    EXPECT_FALSE(second.save->buttonTimers[1]->button->interactable);
    EXPECT_TRUE(second.save->buttonTimers[0]->button->interactable);

    // The file is edited while the second game is still running. That works because tearing the
    // game down writes nothing and the next start reads through a new file object.
    StoreKeys([](platform::SaveKeySet& keys) { keys.DeleteKey("buttonTimer2_timeLeft"); });
    EXPECT_EQ(Start(withTimers).save->buttonTimers[1]->timeLeft, 0);
}

TEST_F(SaveAndLoadTest, StoredPlayerDataThatIsNoRecordLeavesTheRecordWithAWarning) {
    // A plain list of numbers becomes a JSON array, which has no named fields to read.
    StoreKeys([](platform::SaveKeySet& keys) { keys.SetRecord("playerData", {1, 2, 3}); });
    LogCapture log;

    GameRun& game = Start([](GameRun& g) { g.playerData.coins = 77; });

    EXPECT_EQ(game.playerData.coins, 77);
    EXPECT_TRUE(log.Contains("Save key \"playerData\" holds no record; the player record keeps its values"));
}

TEST_F(SaveAndLoadTest, RecordWithoutAReachedWorldTakesTheWorldBeingPlayed) {
    struct Case {
        int32_t storedReachedWorld, storedReachedChapter, reachedWorld, reachedChapter;
    };
    // A stored world of 0 counts as not recorded, so 0/0 takes the current 3/7. The pair 5/2 stays
    // as it is, although its chapter 2 is below the current 7: world and chapter are not raised
    // separately.
    for (const Case& c : {Case{0, 0, 3, 7}, Case{5, 2, 5, 2}}) {
        StoreKeys([&c](platform::SaveKeySet& keys) {
            keys.SetRecord("playerData", {{"ReachedWorld", c.storedReachedWorld},
                                          {"ReachedChapter", c.storedReachedChapter},
                                          {"CurrentWorld", 3},
                                          {"CurrentChapter", 7}});
        });
        GameRun& game = Start();
        EXPECT_EQ(game.playerData.ReachedWorld, c.reachedWorld) << c.storedReachedWorld;
        EXPECT_EQ(game.playerData.ReachedChapter, c.reachedChapter) << c.storedReachedWorld;
    }
}

// Covers two treatments: a whole number out of range moves to the nearest limit, while a number
// that is not finite leaves the field as it was before the load.
TEST_F(SaveAndLoadTest, NumbersAtThe32BitLimitsAreBroughtIntoRangeNamingTheKey) {
    static constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    StoreKeys([](platform::SaveKeySet& keys) {
        keys.SetRecord("playerData", {{"CurrentWorld", kMax},
                                      {"CurrentChapter", kMin},
                                      {"ReachedWorld", kMax},
                                      {"ReachedChapter", 3},
                                      {"playerDeaths", kMax},
                                      {"keyA", kMin},
                                      {"coins", "NaN"},
                                      {"idleTime", "Infinity"}});
        keys.SetInt("upgradesData1", kMax);
        keys.SetInt("upgradesData2", kMin);
        keys.SetInt("upgradesData3", 40);
    });
    LogCapture log;

    GameRun& game = Start([](GameRun& g) { g.playerData.coins = 12; });

    const PlayerData& p = game.playerData;
    EXPECT_EQ(p.CurrentWorld, LoadedRange::kWorldLimit);
    EXPECT_EQ(p.CurrentChapter, 1);
    EXPECT_EQ(p.ReachedWorld, LoadedRange::kWorldLimit);
    EXPECT_EQ(p.ReachedChapter, 3);
    EXPECT_EQ(p.playerDeaths, LoadedRange::kCountLimit);
    EXPECT_EQ(p.keyA, 0);
    EXPECT_EQ(p.coins, 12) << "a non-finite amount keeps the value from before the load";
    EXPECT_TRUE(std::isfinite(p.idleTime));
    EXPECT_EQ(game.definitions[0].level, LoadedRange::kCountLimit);
    // The lower limit for a level is 0, not the level 1 that an absent key gives.
    EXPECT_EQ(game.definitions[1].level, 0);
    EXPECT_EQ(game.definitions[2].level, 40);
    EXPECT_TRUE(
        log.Contains("Save key \"playerData\" field \"CurrentWorld\" holds 2147483647, outside "
                     "1..1000000; using 1000000"));
    EXPECT_TRUE(log.Contains("Save key \"upgradesData2\" holds -2147483648, outside 0..1073741824; using 0"));
    EXPECT_TRUE(log.ContainsSubstring("field \"coins\" holds NaN, not a finite number; using 12"));
    // Seven lines come from the player record and two from upgradesData1 and upgradesData2.
    // ReachedChapter and upgradesData3 are in range and log nothing.
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 9u) << "one line per key out of range";
}

TEST_F(SaveAndLoadTest, FirstStartWithoutASaveBeginsANewGame) {
    GameRun& game = Start([](GameRun& g) {
        PlayerData& p = g.playerData;
        // The record starts out with values that a new game must not have, so a field that the
        // reset skips shows up below.
        p.loadGame = true;
        p.keyA = p.keyB = p.keyC = p.keyD = 0;
        p.dices = 0;
        p.ReachedWorld = p.ReachedChapter = 9;
        p.CurrentWave = p.CurrentWorld = p.CurrentChapter = 2;
        p.hasFailedBossFight = p.skipSkillCooldown = p.autoPlayDungeons = p.apexTutorialCleared = true;
        p.idleTime = 5;
        p.weaponSummons = p.armorSummons = p.skillSummons = p.companionSummons = 6;
        p.playerDeaths = p.daysPlayed = p.rankChallengeLevel = 7;
    });
    // Runs past the end of the first frame, where a loaded game would ask for its away progress. A
    // new game must not ask at all.
    game.scene->RunFrames(3);

    const PlayerData& p = game.playerData;
    for (const UpgradesData& data : game.definitions) EXPECT_EQ(data.level, 1);
    EXPECT_FALSE(p.loadGame);
    EXPECT_EQ(p.coins, GameRun::kStartCoins);
    EXPECT_EQ((std::vector<int32_t>{p.keyA, p.keyB, p.keyC, p.keyD}), (std::vector<int32_t>{3, 3, 3, 3}));
    EXPECT_EQ(p.dices, 5);
    EXPECT_EQ(p.ReachedWorld, 1);
    EXPECT_EQ(p.ReachedChapter, 1);
    EXPECT_EQ((std::vector<int32_t>{p.CurrentWave, p.CurrentWorld, p.CurrentChapter, p.MaxWave}),
              (std::vector<int32_t>{1, 1, 1, 4}));
    EXPECT_FALSE(p.hasFailedBossFight || p.skipSkillCooldown || p.autoPlayDungeons || p.apexTutorialCleared);
    EXPECT_EQ(p.idleTime, 0);
    EXPECT_EQ(p.weaponSummons + p.armorSummons + p.skillSummons + p.companionSummons, 0);
    EXPECT_EQ(p.playerDeaths + p.daysPlayed + p.rankChallengeLevel, 0);
    EXPECT_FALSE(std::filesystem::exists(File())) << "a new game writes nothing";
    EXPECT_FALSE(game.away.oldTime.has_value());
    EXPECT_TRUE(game.away.calculations.empty());
}

TEST_F(SaveAndLoadTest, DevelopmentSwitchBeginsANewGameDespiteASave) {
    PlayAndSave([](GameRun& game) { game.playerData.coins = 999; });

    // The switch is set before the load, so the save with 999 coins stays on disk but is not used.
    GameRun& game = Start([](GameRun& g) { g.save->loadGame = false; });

    EXPECT_EQ(game.playerData.coins, GameRun::kStartCoins);
    for (const UpgradesData& data : game.definitions) EXPECT_EQ(data.level, 1);
}

TEST_F(SaveAndLoadTest, NewGameSwitchDeletesTheSaveAndTheNextStartIsNew) {
    PlayAndSave([](GameRun& game) { game.playerData.coins = 999; });
    PlayAndSave([](GameRun& game) { game.playerData.coins = 1000; });  // a backup exists now
    GameRun& game = Start();
    game.playerData.musicOff = game.playerData.debugMenuEnabled = true;
    game.playerData.CurrentWorld = 4;
    LogCapture log;

    game.save->NewGameSetData();

    EXPECT_FALSE(std::filesystem::exists(File()));
    // The backup has to go as well, since a load can fall back on it and bring the old progress
    // back.
    EXPECT_FALSE(std::filesystem::exists(file->BackupFile()));
    EXPECT_TRUE(log.Contains("Save data deleted"));
    EXPECT_EQ(prefs.GetInt("LoadGame", -1), 0);
    // The preference must already be written out, not just set in memory, so that it holds if the
    // program ends here.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_FALSE(game.save->loadGame);
    const PlayerData& p = game.playerData;
    EXPECT_FALSE(p.loadGame || p.musicOff || p.debugMenuEnabled);
    EXPECT_EQ(p.CurrentWorld, 1);
    // The switch itself leaves 0 here. The 1 checked further down comes from the new game that the
    // next start sets up.
    EXPECT_EQ(p.ReachedWorld, 0);

    // `game` and `p` refer to the game that this call destroys and must not be used after it.
    GameRun& next = Start();
    EXPECT_EQ(next.playerData.coins, GameRun::kStartCoins);
    EXPECT_EQ(next.playerData.ReachedWorld, 1);

    next.save->LoadGameSetData();
    EXPECT_EQ(prefs.GetInt("LoadGame", -1), 1);
    EXPECT_TRUE(next.save->loadGame);
    EXPECT_TRUE(next.playerData.loadGame);
}

TEST_F(SaveAndLoadTest, LoadGamePreferenceOfZeroLeavesTheProgressToLoad) {
    // The preference gates only the card-ownership record; the rest of a save still loads.
    PlayAndSave([](GameRun& game) { game.playerData.coins = 999; });
    prefs.SetInt("LoadGame", 0);

    EXPECT_EQ(Start().playerData.coins, 999);
}

enum class Action { Claim, ClaimLonger, Leave };

// One moment in a replay. `atSeconds` counts from the start of the game, not from the previous
// step, so the steps must be in rising order. `writes` says whether exactly one write or none is
// expected.
struct Step {
    float atSeconds;
    Action action;
    bool writes;
};

// Replays a timetable of save requests against the in-memory file and checks after each step
// whether it wrote.
class SaveMomentsTest : public SaveAndLoadTest {
protected:
    void Replay(const std::vector<Step>& steps) {
        GameRun& game = StartInMemory();
        float now = 0;
        for (const Step& step : steps) {
            // Ticks take a duration, so the time of the previous step is subtracted: going from 3
            // s to 13 s ticks 10 s.
            game.scene->Tick(step.atSeconds - now);
            now = step.atSeconds;
            const int32_t before = memoryFile.WriteCount();
            if (step.action == Action::Claim) game.save->SaveGameWithCheck();
            if (step.action == Action::ClaimLonger) game.save->SaveGameWithCheckLonger();
            if (step.action == Action::Leave) GameEvents::SaveGame();
            EXPECT_EQ(memoryFile.WriteCount() - before, step.writes ? 1 : 0) << "at " << step.atSeconds << " s";
        }
    }
};

// The save at 1.5 s does not start the 15 s wait, or the claim at 3 s would be refused. A refused
// claim does not restart it either: 19 s is only 6 s after the refusal at 13 s, but 16 s after the
// write at 3 s.
TEST_F(SaveMomentsTest, GuardedSaveWritesAtMostOncePer15Seconds) {
    Replay({
        {1, Action::Claim, false},    // saving is not allowed yet
        {1.5f, Action::Leave, true},  // leaving always saves
        {3, Action::Claim, true},
        {13, Action::Claim, false},  // 10 s after the last guarded save
        {19, Action::Claim, true},   // 16 s after it
        {20, Action::Claim, false},
    });
}

// The wait counts from the last write at 3 s: 50 s is 47 s later and is refused, 64 s is 61 s
// later and writes.
TEST_F(SaveMomentsTest, LongerGuardWaitsAMinute) {
    Replay({
        {3, Action::ClaimLonger, true},
        {50, Action::ClaimLonger, false},
        {64, Action::ClaimLonger, true},
    });
}

TEST_F(SaveAndLoadTest, LeavingTheGameSavesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameRun&)> leave;
    };
    const std::vector<Case> cases = {
        {"GameSave", [](GameRun&) { GameEvents::SaveGame(); }},
        {"focus lost", [](GameRun& g) { g.app.SetFocus(false); }},
        {"quit path", [](GameRun&) { SaveAndLoad::SaveOnQuit(); }},
    };
    for (const Case& c : cases) {
        GameRun& game = StartInMemory();
        game.scene->RunFrames(1);
        // The count carries over from the cases before, so only the difference belongs to this way
        // of leaving.
        const int32_t before = memoryFile.WriteCount();
        c.leave(game);
        EXPECT_EQ(memoryFile.WriteCount() - before, 1) << c.name;
    }
}

TEST_F(SaveAndLoadTest, RegainingFocusDoesNotSave) {
    GameRun& game = StartInMemory();
    game.scene->RunFrames(1);
    game.app.SetFocus(false);
    // Taken after the loss of focus, which saves by itself, so that only the return is measured.
    const int32_t before = memoryFile.WriteCount();
    game.app.SetFocus(true);
    EXPECT_EQ(memoryFile.WriteCount(), before);
}

TEST_F(SaveAndLoadTest, QuittingSavesOnceWhetherOrNotTheProgramCalledTheQuitPath) {
    GameRun& game = StartInMemory();
    game.scene->RunFrames(1);
    game.app.Quit();
    // The quit path may run more than once, and the teardown follows it. Together they must add up
    // to a single write.
    SaveAndLoad::SaveOnQuit();
    SaveAndLoad::SaveOnQuit();
    Quit();  // the teardown after App::Quit() would save too
    EXPECT_EQ(memoryFile.WriteCount(), 1);

    // Here nothing calls the quit path, so the teardown has to do the save. The count goes on from
    // 1, and 2 means exactly one more write.
    GameRun& closed = StartInMemory();
    closed.scene->RunFrames(1);
    closed.app.Quit();
    Quit();
    EXPECT_EQ(memoryFile.WriteCount(), 2) << "a teardown after App::Quit() saves by itself";
}

TEST_F(SaveAndLoadTest, TeardownWithoutQuitWritesNothing) {
    StartInMemory().scene->RunFrames(1);
    Quit();
    GameEvents::SaveGame();  // the handler went with its component
    EXPECT_EQ(memoryFile.WriteCount(), 0);
}

TEST_F(SaveAndLoadTest, CorruptSaveLoadsTheBackup) {
    PlayAndSave([](GameRun& game) { game.playerData.coins = 100; });
    PlayAndSave([](GameRun& game) { game.playerData.coins = 200; });
    // Cuts the JSON off in the middle of a string, as a write that stopped halfway would leave it.
    platform::testing::TempDir::WriteText(File(), "{\"playerData\": {\"type\": \"rec");
    LogCapture log;

    GameRun& game = Start();

    // The second save moved the first one into the backup, so the game comes back with 100 coins
    // and the 200 are lost.
    EXPECT_EQ(game.playerData.coins, 100);
    EXPECT_TRUE(log.ContainsSubstring("loaded the backup"));
    game.save->SaveGame();
    Quit();
    EXPECT_EQ(Start().playerData.coins, 100) << "the next save repairs the file";
}

TEST_F(SaveAndLoadTest, SaveInterruptedByAKillLeavesThePreviousSave) {
    GameRun& game = Start();
    game.playerData.coins = 100;
    game.save->SaveGame();
    file->InterruptWritesAfterTemp(true);
    game.playerData.coins = 200;
    LogCapture log;

    game.save->SaveGame();

    // The failure is reported only through the log here, so the test also makes sure that no
    // success line follows.
    EXPECT_TRUE(log.Contains("Save failed: the save file was not written"));
    EXPECT_FALSE(log.Contains("Save complete"));
    Quit();
    // The interruption was set on the old file object, which Quit() dropped. The new one reads the
    // file as the first save left it.
    EXPECT_EQ(Start().playerData.coins, 100);
}

TEST_F(SaveAndLoadTest, AwayProgressIsAskedForAtTheEndOfTheLoadingFrame) {
    PlayAndSave([](GameRun&) {});

    GameRun& game = Start();
    // Start() has loaded the old time but has run no frame yet, so the request is still waiting.
    EXPECT_TRUE(game.away.waitForLoad);
    EXPECT_TRUE(game.away.oldTime.has_value());
    EXPECT_TRUE(game.away.calculations.empty());

    game.scene->RunFrames(1);
    // The braces make a vector with one element of value 0, not an empty one: exactly one request
    // was made.
    EXPECT_EQ(game.away.calculations, std::vector<float>{0});
    EXPECT_EQ(game.away.calculationFrame, 1);
    game.scene->RunFrames(3);
    EXPECT_EQ(game.away.calculations.size(), 1u);
}

TEST_F(SaveAndLoadTest, LoadAndSaveWriteTheirLogLines) {
    const std::string savedAt = SaveDateTime::Format(Moment(GameRun::kStartTime));  // saves here run in frame 0
    PlayAndSave([](GameRun&) {});
    {
        LogCapture log;
        Start();
        EXPECT_EQ(Texts(log), (std::vector<std::string>{"Loading game", "Loading game complete"}));
    }
    // Developer mode traces the load; the stored record's own switch counts once it is loaded.
    PlayAndSave([](GameRun& game) { game.playerData.debugMenuEnabled = true; });
    {
        LogCapture log;
        // The switch has to be on before the load, because the first lines are logged before the
        // stored record replaces this one.
        Start([](GameRun& g) { g.playerData.debugMenuEnabled = true; });
        EXPECT_EQ(Texts(log), (std::vector<std::string>{"Loading game", "loaded time:" + savedAt, "Loading upgrades",
                                                        "Loading timers", "Loading game complete"}));
    }
    LogCapture log;
    // Uses the game started in the block above, which is still running. The capture begins after
    // its load, so it holds only the lines of the save.
    run->save->SaveGame();
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"Saving: " + savedAt, "Save complete"}));
}

TEST_F(SaveAndLoadTest, DeleteSaveDataRemovesTheFile) {
    GameRun& game = Start();
    game.save->SaveGame();
    LogCapture log;

    game.save->DeleteSaveData();

    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log.Contains("Save data deleted"));
    Quit();
    EXPECT_EQ(Start().playerData.coins, GameRun::kStartCoins);
}

// A subsystem's keys as a later feature adds them: one float key, a journal of the calls.
class JournalSection : public SaveSection {
public:
    // Keeps a reference, so the journal must be alive whenever Save(), Load() or NewGame() is
    // called.
    JournalSection(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    void Save(platform::SaveKeySet& keys) override {
        journal_.push_back("save " + name_);
        keys.SetFloat(name_ + "_timeLeft", value);
    }
    void Load(const platform::SaveKeySet& keys) override {
        journal_.push_back("load " + name_);
        // The fallback of -1 differs from the initial 0 and from the saved 12.5, so an absent key
        // could not pass for a loaded value.
        value = keys.GetFloat(name_ + "_timeLeft", -1);
    }
    void NewGame() override { journal_.push_back("new " + name_); }

    float value = 0;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

TEST_F(SaveAndLoadTest, SectionsOfOtherSubsystemsRunInTheirSlotOrder) {
    std::vector<std::string> journal;
    JournalSection* gem = nullptr;
    const auto addSections = [&journal, &gem](GameRun& g) {
        auto gemSection = std::make_unique<JournalSection>("gem", journal);
        // The plain pointer is taken before ownership moves to the save component. It refers to
        // the section of the latest start.
        gem = gemSection.get();
        // The sections are set in a different order from the one expected below, which shows that
        // the slot decides and not the order of the calls.
        g.save->SetSection(SaveSection::Slot::ChapterPass, std::make_unique<JournalSection>("pass", journal));
        g.save->SetSection(SaveSection::Slot::FreeGem, std::move(gemSection));
        g.save->SetSection(SaveSection::Slot::Potions, std::make_unique<JournalSection>("potion", journal));
    };

    GameRun& first = Start(addSections);
    // There is no save yet, so the sections are asked to begin anew and not to load.
    EXPECT_EQ(journal, (std::vector<std::string>{"new gem", "new potion", "new pass"}));
    journal.clear();
    gem->value = 12.5f;
    first.save->SaveGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"save gem", "save potion", "save pass"}));
    journal.clear();

    Start(addSections);
    EXPECT_EQ(journal, (std::vector<std::string>{"load gem", "load potion", "load pass"}));
    // `gem` now points to the second start's section, which began at 0, so 12.5 can only have come
    // from the file.
    EXPECT_EQ(gem->value, 12.5f);
}

}  // namespace
