/*
 * Times SaveAndLoad writing and reading a late game's save, with and without the disk.
 * AddOtherSubsystems first puts the other systems' keys into a save file through Update, then
 * SaveBench wires a SaveAndLoad component to that file, and the timed loop calls SaveGame or
 * LoadGame on it. SaveBench keeps only a pointer to the file, so the file is declared before the
 * bench and outlives it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Scene.h"
#include "save/SaveAndLoad.h"
#include "stats/UpgradesData.h"

using namespace rw;

namespace {

// The keys a full save holds besides the ones written here: the card record and what the other
// subsystems keep, at the sizes of a late game.
void AddOtherSubsystems(platform::SaveKeySet& keys) {
    nlohmann::json cards = nlohmann::json::array();
    for (int i = 0; i < 140; ++i) {
        // Each inner list is a pair that starts with a string, so the JSON library makes an object
        // of the five. Card 31, for example, gets level 1 + 31 % 30 = 2 and 93 copies.
        cards.push_back({{"id", i}, {"level", 1 + i % 30}, {"copies", i * 3}, {"isUnlocked", true}, {"isNew", false}});
    }
    keys.SetRecord("PlayerData", {{"cards", cards}, {"equippedSkills", {1, 2, 3, 4, 5, 6}}, {"portalLevel", 7}});
    for (int i = 1; i <= 40; ++i) keys.SetInt("achievementLevel" + std::to_string(i), i % 5);
    keys.SetFloat("AchievementProgress", 12.5f);
    for (int i = 1; i <= 8; ++i) {
        keys.SetFloat("dailyQuestsProgress" + std::to_string(i), 3.5f);
        keys.SetBool("isClaimed" + std::to_string(i), i % 2 == 0);
        // The repeating quests carry on the numbering after the daily ones: i from 1 to 8 gives
        // the keys 9 to 16.
        keys.SetFloat("repeatingQuestsProgress" + std::to_string(i + 8), 120.0f);
    }
    keys.SetFloat("dailyQuestProgress20", 1);
    keys.SetBool("dailyQuestIsClaimed20", false);
    for (const char* key : {"questResetTimer", "KeyRefillTime", "PotionRefill", "LastLogin"}) {
        keys.SetString(key, "2025-03-14T09:26:53.589+01:00");
    }
    keys.SetFloat("FreeGem_timeLeft", 300);
    for (int i = 1; i <= 4; ++i) {
        keys.SetInt("dungeon" + std::to_string(i) + "_level", 12);
        keys.SetInt("dungeon" + std::to_string(i) + "_tries", 40);
    }
    for (int i = 1; i <= 3; ++i) {
        keys.SetFloat("potion" + std::to_string(i) + "_timeLeft", 600);
        keys.SetInt("potion" + std::to_string(i) + "_usedAmount", 2);
    }
    for (int i = 1; i <= 10; ++i) keys.SetFloat("buttonTimer" + std::to_string(i) + "_timeLeft", 30);
    for (int i = 1; i <= 6; ++i) {
        keys.SetBool("skillSlot_IsUnlocked_" + std::to_string(i), i < 4);
        keys.SetBool("companionSlot_IsUnlocked_" + std::to_string(i), i < 3);
    }
    for (int i = 0; i < 15; ++i) keys.SetBool("Tutorial_flag" + std::to_string(i), true);
    keys.SetStringList("RedeemCodes", {"WELCOME", "SPRING", "LAUNCH", "GIFT100", "RINGS"});
    keys.SetInt("GraphicsSetting", 2);
    keys.SetBoolList("ChapterPass_Claimed_Free", std::vector<bool>(20, true));
    keys.SetBoolList("ChapterPass_Claimed_Pass", std::vector<bool>(20, false));
    keys.SetInt("Ability_CurrentSetup", 1);
    // Three setups of six slots with four keys each make 72 keys. Only slots 5 and 6 of a setup
    // are locked, so AbilitySlot_setup2_5_locked is true and AbilitySlot_setup2_4_locked is false.
    for (int s = 1; s <= 3; ++s) {
        for (int i = 1; i <= 6; ++i) {
            const std::string slot = "AbilitySlot_setup" + std::to_string(s) + "_" + std::to_string(i);
            keys.SetBool(slot + "_frozen", false);
            keys.SetBool(slot + "_locked", i > 4);
            keys.SetInt(slot + "_rank", 3);
            keys.SetInt(slot + "_abilityID", i);
        }
    }
    keys.SetInt("RollCount", 250);
    keys.SetInt("DaysCount", 30);
    for (const char* key :
         {"AutoPlayer_elapsedSeconds", "AutoPlayer_afkTime", "AutoPlayer_elapsedSecondsResetSession"}) {
        keys.SetFloat(key, 86400);
    }
    keys.SetInt("AutoPlayer_day", 30);
}

// Holds what SaveAndLoad points to: the player data, the upgrade definitions and the prefs. They
// are declared before the scene, and members are destroyed in reverse order, so the scene goes
// first while its component's pointers are still valid.
class SaveBench {
public:
    explicit SaveBench(platform::SaveFile& file) {
        platform::Log::SetQuiet(true);
        for (int32_t t = 0; t < UpgradesData::kUpgradeTypeCount; ++t) {
            // Growing the vector can move its elements, so this loop only fills it; their
            // addresses are taken in a second loop, once the size is final. Adding a definition
            // after that could leave the pointers in SaveAndLoad dangling.
            definitions.emplace_back();
            definitions.back().upgradeType = static_cast<UpgradesData::UpgradeType>(t);
            definitions.back().level = 40 + t;
        }
        playerData.coins = 1.5e18;
        platform::GameObject* object = scene.CreateGameObject("SaveAndLoad");
        // The object stays inactive while the component is added and its references are set, and
        // is activated once they are all in place.
        object->SetActive(false);
        save = object->AddComponent<SaveAndLoad>();
        save->playerData = &playerData;
        for (UpgradesData& data : definitions) save->upgrades.push_back(&data);
        save->saveFile = &file;
        save->prefs = &prefs;
        object->SetActive(true);
    }

    PlayerData playerData;
    std::vector<UpgradesData> definitions;
    platform::MemoryPrefs prefs;
    platform::Scene scene;
    // Not owned here: the component belongs to the object created in the scene.
    SaveAndLoad* save = nullptr;
};

// A directory of its own for each benchmark, removed with everything in it at the end. Declare it
// before the save file that uses its path, so that it is destroyed after it.
class TempFile {
public:
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rw-bench-save-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer
        // and not a constant.
        dir_ = mkdtemp(pattern.data());
    }
    ~TempFile() { std::filesystem::remove_all(dir_); }
    std::filesystem::path Path() const { return dir_ / std::string(SaveAndLoad::kSaveFileName); }

private:
    std::filesystem::path dir_;
};

// One save as leaving the game writes it: the key set built, encoded and written atomically with a backup.
void BM_SaveGameToDisk(benchmark::State& state) {
    TempFile temp;
    platform::JsonSaveFile file(temp.Path());
    file.Update(AddOtherSubsystems);
    SaveBench bench(file);
    for (auto _ : state) bench.save->SaveGame();
    // The size left by the last save, read while the directory still exists. This form of
    // file_size throws if there is no file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(temp.Path()));
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMillisecond);

// The same save without the disk: building the key set only.
void BM_SaveGameKeySet(benchmark::State& state) {
    platform::MemorySaveFile file;
    file.Update(AddOtherSubsystems);
    SaveBench bench(file);
    for (auto _ : state) bench.save->SaveGame();
}
BENCHMARK(BM_SaveGameKeySet)->Unit(benchmark::kMicrosecond);

// A cold start's load: the file read and parsed by a fresh save-file object, then every key applied.
void BM_LoadGameFromDisk(benchmark::State& state) {
    TempFile temp;
    platform::JsonSaveFile written(temp.Path());
    written.Update(AddOtherSubsystems);
    SaveBench bench(written);
    // One untimed save puts the player's and upgrades' keys on disk beside the seeded ones, so the
    // loop has a complete file to read.
    bench.save->SaveGame();
    for (auto _ : state) {
        platform::JsonSaveFile file(temp.Path());
        bench.save->saveFile = &file;
        bench.save->LoadGame();
        // The local file object dies at the end of this pass, so the component is pointed back at
        // the one that lives on; otherwise it would be left with a dangling pointer.
        bench.save->saveFile = &written;
    }
}
BENCHMARK(BM_LoadGameFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
