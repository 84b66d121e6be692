#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/DungeonRun.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class GameObject;
class JsonReader;
class JsonWriter;
}  // namespace platform

class DungeonCardUI;
class ObjectPooler;

// The authored part of a dungeon (assets/data/dungeons.json): its run, its curves and what it pays.
struct DungeonDefinition {
    enum class DungeonType : int32_t { Normal = 0, Boss = 1, Treasure = 2, RankChallenge = 3 };
    enum class RewardType : int32_t { Coins = 0, Gems = 1, Rubies = 2, Challenge = 3, Dice = 4 };
    enum class KeyType : int32_t { KeyA = 0, KeyB = 1, KeyC = 2, KeyD = 3 };

    std::string Name;
    std::string Description;
    int32_t enemy = 0;  // the enemy kind's position in enemies.json; the builder fills the pool with it
    int32_t enemyCountPerWave = 10;
    int32_t waves = 3;
    float timeBetweenSpawns = 0.5f;
    float timeBetweenWaves = 1;  // no run reads it: dungeon waves follow the spawner's own wave delay
    float damageFromHealthDivider = 10;
    bool showEnemyHealth = true;
    bool evenlySpawn = false;
    bool useQuad = false;
    float enemyBaseHealthFactor = 1.2f;
    double enemyBaseHealthValue = 100;
    int32_t maxDungeonLevel = 100;
    float rewardBaseValue = 100;
    float rewardAdditionLinear = 0;
    float rewardFactor = 1.1f;
    int32_t dungeonID = 0;
    DungeonType dungeonType = DungeonType::Normal;
    RewardType rewardType = RewardType::Coins;
    KeyType keyType = KeyType::KeyA;
    int32_t timer = 60;
    bool useAtkSCalculation = false;
    std::string environmentColor = "#3a2f4f";  // the arena floor while the run lasts

    // Every dungeon of the file in its order, which is also the order of their save keys; nothing (with an
    // error per fault naming the file and the key) when the file is unusable.
    static std::optional<std::vector<DungeonDefinition>> LoadAll(const std::filesystem::path& file);
};

// One dungeon of the scene: its definition, its progress (level and tries, saved) and its run as the
// spawner sees it.
class Dungeon : public platform::Component, public DungeonDefinition, public DungeonRun {
public:
    // The remote record under "dungeon_" + dungeonID. A key missing from the object reads as zero or false.
    struct DungeonConfig {
        float enemyBaseHealthFactor = 0;
        double enemyBaseHealthValue = 0;
        int32_t maxDungeonLevel = 0;
        float rewardBaseValue = 0;
        float rewardAdditionLinear = 0;
        float rewardFactor = 0;
        float damageFromHealthDivider = 0;
        bool useAtkSCalculation = false;
    };
    static constexpr std::string_view kConfigPrefix = "dungeon_";

    ObjectPooler* objectPooler = nullptr;
    int32_t level = 1;
    int32_t tries = 0;
    bool unlocked = true;  // the chapter unlocks may lock it again as they start
    DungeonCardUI* dungeonCardUI = nullptr;
    platform::GameObject* environment = nullptr;
    double currentAtkS = 0;
    // The authored remote values, kept when the remote ones replace them; registered as the defaults.
    DungeonConfig defaultConfig;

    void SetDefinition(const DungeonDefinition& definition);
    std::string ConfigKey() const { return std::string(kConfigPrefix) + std::to_string(dungeonID); }
    DungeonConfig CurrentConfig() const;

    // The reward for clearing at the current level.
    double GetDungeonRewardAmount() const;
    // Applies the remote record under `configKey`; without a configuration manager or a record the values stay.
    void InitializeDungeon(std::string_view configKey);
    void ApplyConfig(const DungeonConfig& config, std::string_view source);
    bool IsMaxDungeonLevel() const { return level >= maxDungeonLevel; }

    // DungeonRun
    bool IsRankChallenge() const override { return dungeonType == DungeonType::RankChallenge; }
    ObjectPooler* EnemyPooler() const override { return objectPooler; }
    int32_t EnemyCountPerWave() const override { return enemyCountPerWave; }
    int32_t Waves() const override { return waves; }
    float TimeBetweenSpawns() const override { return timeBetweenSpawns; }
    int32_t Timer() const override { return timer; }
    bool EvenlySpawn() const override { return evenlySpawn; }
    bool UseQuad() const override { return useQuad; }
    int32_t Level() const override { return level; }
    double EnemyBaseHealthValue() const override { return enemyBaseHealthValue; }
    float EnemyBaseHealthFactor() const override { return enemyBaseHealthFactor; }
    float DamageFromHealthDivider() const override { return damageFromHealthDivider; }

protected:
    void Start() override;

private:
    platform::Routine InitializeAfterFrames();
};

void ReadFields(const platform::JsonReader& reader, Dungeon::DungeonConfig& config);
void WriteFields(platform::JsonWriter& writer, const Dungeon::DungeonConfig& config);

// The names of the enumerations as logs and texts spell them.
std::string_view KeyTypeName(DungeonDefinition::KeyType type);

}  // namespace rw
