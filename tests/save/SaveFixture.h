#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/Spawner.h"
#include "core/PlayerData.h"
#include "core/SetStartValues.h"
#include "platform/JsonSaveFile.h"
#include "platform/MemoryPrefs.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "TempDir.h"
#include "platform/Time.h"
#include "save/AwayTimeLink.h"
#include "save/SaveAndLoad.h"
#include "save/SaveDateTime.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::testing {

using TimePoint = SaveDateTime::TimePoint;

// The text must be a valid stored date-time: the parse result is dereferenced unchecked.
inline TimePoint Moment(const char* text) { return *SaveDateTime::Parse(text); }

// Every field of the record away from its default, each to a value of its own.
inline void SetEveryField(PlayerData& p) {
    p.loadGame = true;
    // Far beyond the range of a 64-bit integer (about 9.2e18), so the amount survives only if it
    // is stored as floating point.
    p.coins = 1.25e31;
    p.CPS = 12.5;
    p.premiumCurrency = 1234.75;
    p.rubies = 56.5;
    p.dices = 17;
    p.keyA = 4;
    p.keyB = 5;
    p.keyC = 6;
    p.keyD = 7;
    p.potionA = true;
    p.potionB = true;
    p.potionC = true;
    p.worldLevel = 8;
    p.achievementLevel = 9;
    // Has no exact binary form, unlike 12.5 or 1234.75, so a round trip must keep enough digits to
    // give back the same float.
    p.delayBtwAttacks = 0.7f;
    p.globalATKstrenght = 98765.4321;
    p.CurrentWave = 2;
    p.MaxWave = 3;
    p.CurrentWorld = 4;
    p.CurrentChapter = 7;
    p.CurrentChapterTotal = 37;
    p.ReachedWorld = 5;
    p.ReachedChapter = 2;
    p.hasFailedBossFight = true;
    p.idleTime = 3600.5f;
    p.startIdleTime = 120.25f;
    p.speedFactorUpgrade = 1.1f;
    p.generatorsPurchased = 11;
    p.generatorsLimit = 12;
    p.generatorBaseCost = 13.5;
    p.CpsMultiplier = 1.3f;
    p.CpsTimeBoostMultipler = 2.5f;
    p.upgradeCostFactor1 = 0.1f;
    p.upgradeCostFactor2 = 0.2f;
    p.upgradeCostFactor3 = 0.3f;
    p.dpaFactor1 = 0.4f;
    p.dpaFactor2 = 0.6f;
    p.weaponSummons = 14;
    p.armorSummons = 15;
    p.skillSummons = 16;
    p.companionSummons = 17;
    p.autoSkill = true;
    p.skipSkillCooldown = true;
    p.attackLvl = 18;
    p.attackUpgradeCost = 19.5;
    p.autoPlayDungeons = true;
    p.coinsWhileAway = 2000.5;
    p.coinsWhileAwayCollectable = 1000.25;
    p.debugMenuEnabled = true;
    p.daysPlayed = 20;
    p.playerDeaths = 21;
    p.musicOff = true;
    p.sfxOff = true;
    p.zoomLevel = 2;
    p.rankChallengeLevel = 22;
    p.apexTutorialCleared = true;
}

// Records what a load tells the away-time component, and in which frame.
class RecordingAwayTime : public AwayTimeLink {
public:
    void SetOldTime(TimePoint moment) override { oldTime = moment; }
    void SetWaitForLoad(bool waiting) override { waitForLoad = waiting; }
    void CalculateAwayProgress(float autoSeconds) override {
        // Every call is appended, so a test can see a second calculation as well as the seconds
        // passed; the frame below keeps only the latest call.
        calculations.push_back(autoSeconds);
        calculationFrame = platform::Time::frameCount;
    }

    // Empty until a load passes a moment, which tells "not told" apart from any real time.
    std::optional<TimePoint> oldTime;
    bool waitForLoad = false;
    std::vector<float> calculations;
    // Stays -1 until the first calculation.
    int64_t calculationFrame = -1;
};

// One start of the program: the records as the editor made them, the services, and a scene with the
// stats, the start values, the spawner and the save component. The wall clock runs with the frames
// from kStartTime, so ticking the scene moves both.
struct GameRun {
    static constexpr double kStartCoins = 50;
    // The written offset makes this the same moment in whatever zone the test runs.
    static constexpr const char* kStartTime = "2025-03-14T09:26:53.500+00:00";

    // Both references are kept, not copied, so the file and the preferences must outlive this
    // object.
    explicit GameRun(platform::SaveFile& file, platform::Prefs& prefs,
                     const std::function<void(GameRun&)>& configure = {})
        : saveFile(file), prefsRef(prefs) {
        // One definition for each type number from 0 up to the count, in order.
        for (int32_t t = 0; t < UpgradesData::kUpgradeTypeCount; ++t) {
            UpgradesData data;
            data.upgradeType = static_cast<UpgradesData::UpgradeType>(t);
            data.level = 5;  // the editor's value, which a load or a new game replaces
            definitions.push_back(data);
        }
        scene = std::make_unique<platform::Scene>();
        // The order matters: BuildSave reads the pointers that the three steps before it set, and
        // takes the upgrade data from stats.
        BuildStats();
        BuildStartValues();
        BuildSpawner();
        BuildSave(configure);
    }

    static TimePoint Now() {
        // At an unscaledTime of 1.5 this gives 09:26:55.000. The cast drops whatever is finer than
        // a TimePoint tick. The time is static, so a later run carries on from its current value
        // rather than from zero.
        return Moment(kStartTime) + std::chrono::duration_cast<TimePoint::duration>(
                                        std::chrono::duration<double>(platform::Time::unscaledTime));
    }

    platform::SaveFile& saveFile;
    platform::Prefs& prefsRef;
    platform::RecordingApp app;
    RecordingAwayTime away;
    PlayerData playerData;
    std::vector<UpgradesData> definitions;
    std::unique_ptr<platform::Scene> scene;  // declared last: torn down while the rest still lives
    // The scene owns these four components; the pointers are valid only as long as it lives.
    UpgradesAllDataSingleton* stats = nullptr;
    SetStartValues* startValues = nullptr;
    Spawner* spawner = nullptr;
    SaveAndLoad* save = nullptr;

private:
    void BuildStats() {
        auto* object = scene->CreateGameObject("Stats");
        // Switched off while the component is added and wired, so that nothing run on activation
        // meets missing definitions or a null record. The other builders do the same.
        object->SetActive(false);
        stats = object->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions);
        stats->playerData = &playerData;
        object->SetActive(true);
    }

    void BuildStartValues() {
        auto* object = scene->CreateGameObject("StartValues");
        object->SetActive(false);
        startValues = object->AddComponent<SetStartValues>();
        // The object is activated below, but the component itself stays disabled; the save
        // component reaches it through its startValues pointer.
        startValues->SetEnabled(false);
        startValues->playerData = &playerData;
        startValues->coins = kStartCoins;
        object->SetActive(true);
    }

    void BuildSpawner() {
        auto* object = scene->CreateGameObject("Spawner");
        object->SetActive(false);  // only its reset is used here
        spawner = object->AddComponent<Spawner>();
        spawner->playerData = &playerData;
        spawner->maxWave = 4;
    }

    void BuildSave(const std::function<void(GameRun&)>& configure) {
        auto* object = scene->CreateGameObject("SaveAndLoad");
        object->SetActive(false);
        save = object->AddComponent<SaveAndLoad>();
        save->playerData = &playerData;
        save->startValues = startValues;
        save->spawner = spawner;
        // Needs BuildStats to have run: a null stats would be dereferenced here.
        save->upgrades = stats->upgradesAllData;
        save->upgradesAllDataSingleton = stats;
        // This and several other pointers lead into the GameRun itself, so it must stay at the
        // address where it was built.
        save->idleTime = &away;
        save->saveFile = &saveFile;
        save->prefs = &prefsRef;
        save->app = &app;
        save->clock = &GameRun::Now;
        // Runs after the default wiring and before activation, so a test can replace any field or
        // prepare the record before the save component starts. An empty function is skipped.
        if (configure) configure(*this);
        object->SetActive(true);
    }
};

}  // namespace rw::testing
