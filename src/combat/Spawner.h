#pragma once
#include <cstdint>
#include <filesystem>

#include "combat/BattleLinks.h"
#include "combat/EnemySpawnData.h"
#include "core/UIStateManager.h"
#include "platform/Singleton.h"

namespace rw {

namespace platform {
class Analytics;
class Image;
class Slider;
class Text;
}  // namespace platform

class DungeonRun;
class Enemy;
class EnemyHealthAndDamageManager;
class ObjectPooler;
class PlayerData;
class SpawnedEnemy;

// Runs the battle in front of the tower: normal waves of the current chapter, the boss fight that
// ends it, and dungeon and rank-challenge runs. Counts the enemies leaving the field and advances
// waves, chapters and worlds.
class Spawner : public platform::Singleton<Spawner> {
public:
    enum class SpawnModes : int32_t { Fixed = 0, Random = 1 };
    static constexpr float kBossFightSeconds = 60;

    PlayerData* playerData = nullptr;
    SpawnModes spawnMode = SpawnModes::Fixed;
    int32_t enemyStartCount = 15;
    int32_t enemyMaxCount = 40;
    int32_t enemyCount = 15;
    float enemyPerChapterIncrease = 0.5f;
    float delayBtwWaves = 1;
    bool worldLevelSystem = true;
    int32_t chaptersPerWorld = 10;
    int32_t dungeonWaveCount = 0;
    float modeTimer = kBossFightSeconds;
    float delayBtwSpawns = 1;
    float minRandomDelay = 0.5f;
    float maxRandomDelay = 1.5f;
    ObjectPooler* bossPooler = nullptr;
    ObjectPooler* dungeonEnemyPooler = nullptr;
    platform::Slider* WaveUIProgress = nullptr;
    platform::Text* WorldStageText = nullptr;
    platform::Text* WaveText = nullptr;
    platform::Text* KillsText = nullptr;
    platform::GameObject* FightBossButton = nullptr;
    platform::Image* BossHealthFill = nullptr;
    platform::Text* TimerText = nullptr;
    platform::Image* TimerFill = nullptr;
    bool isBoss = false;
    bool isDungeon = false;
    int32_t spawnedBosses = 0;
    int32_t spawnLoops = 0;
    int32_t maxWave = 2;
    float spawnTimer = 0;
    int32_t enemiesSpawned = 0;
    int32_t enemiesRamaining = 0;
    int32_t currentDungeonWave = 0;
    int32_t enemiesTotal = 0;
    int32_t enemiesKilled = 0;
    float delayBtwSpawnsDungeon = 0;
    bool spawnEnemies = false;
    DungeonRun* dungeonObject = nullptr;
    int32_t bossTries = 0;
    EnemySpawnData enemySpawnData;
    EnemyHealthAndDamageManager* enemyHealthAndDamageManager = nullptr;

    // Wiring beside the scene fields: the analytics service (may be null) and the systems around the
    // battle (never null; the default answers "nothing running").
    platform::Analytics* analytics = nullptr;
    BattleLinks* battleLinks = &noLinks_;

    void StartNormalMode();
    void StartBossMode();
    void FightBossClick();
    void StartDungeonMode(DungeonRun* dungeon);
    void StopModes();
    void ModeFailed(bool timerRanOut);
    void Revive();
    void NextChapter();
    void Reset();
    // An enemy died or reached its end point.
    void RecordEnemy(Enemy* enemy);

    int32_t GetEnemyCount();
    // The remote "enemyPerChapterIncrease"; an exact 0 is refused with an error and the value stays.
    void ApplyRemoteEnemyPerChapterIncrease();
    float GetSpawnDelay() const;
    float GetRandomDelay() const;
    void UpdateWaveUI();

    // The scene values of assets/data/spawner.json ("spawner" and "spawnAmountsPerWorld"); false
    // (with an error per faulty key, nothing changed) when the file is unusable.
    bool LoadAsset(const std::filesystem::path& file);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine WaveStart();
    platform::Routine ModeTimer(float seconds);
    platform::Routine AdvanceAfterBossWin();
    void StartWaveRoutine();
    void StartModeTimer(float seconds);
    void SpawnEnemy(bool IsBoss);
    void PlaceEnemy(platform::GameObject* enemy) const;
    void GiveAttributes(SpawnedEnemy& enemy, bool IsBoss) const;
    void ClearField();
    void BossBeaten();
    void DungeonModeCleared();
    void SetGameState(UIStateManager::GameState state) const;
    void HideFightBossButton() const;
    void RefreshChapterTotal();
    void TraceReachedChapter() const;
    void Trace(std::string_view line) const;
    void LogBossResult(std::string_view event, std::string_view triesKey, std::string_view reason) const;

    BattleLinks noLinks_;
    RoutineId modeTimerRoutine_ = 0;
};

}  // namespace rw
