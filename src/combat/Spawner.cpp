/*
 * Runs the battle's normal waves, boss fights and dungeon runs. A mode's start method sets the
 * shared counters; for normal and dungeon modes the WaveStart coroutine then waits and turns
 * spawnEnemies on, and Update releases the wave one enemy at a time. Enemies that die or reach the
 * end come back through RecordEnemy, which starts the next wave or, in a boss fight, ends it. A
 * beaten boss leads to NextChapter, a failed one through ModeFailed back to normal mode. StopModes
 * brings the shared flags and counters back to rest between modes.
 */
#include "combat/Spawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/CirclePositionFunction.h"
#include "combat/DungeonRun.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/ObjectPooler.h"
#include "combat/SpawnedEnemy.h"
#include "core/DataFile.h"
#include "core/GameAnalytics.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {

using GameState = UIStateManager::GameState;

// Rounds to the nearest integer, a value exactly halfway to the even one.
double RoundHalfToEven(double value) {
    // std::round takes halves away from zero, so they are handled apart: 2.5 has the even floor 2
    // and gives 2, 3.5 has the odd floor 3 and gives 4. The floor keeps this right below zero too:
    // -2.5 has floor -3 and gives -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction != 0.5) return std::round(value);
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::string Pair(int32_t a, std::string_view separator, int32_t b) {
    return std::to_string(a) + std::string(separator) + std::to_string(b);
}

}  // namespace

void Spawner::Start() {
    // The remote value must be in place before a mode starts, because StartNormalMode works out
    // the enemy count from it.
    ApplyRemoteEnemyPerChapterIncrease();
    RefreshChapterTotal();
    TraceReachedChapter();
    if (FightBossButton) {
        if (auto* button = FightBossButton->GetComponent<platform::Button>()) {
            button->onClick.Add(this, [this] { FightBossClick(); });
        }
    }
    // A player whose current wave is already MaxWave goes straight to the boss.
    if (playerData->CurrentWave == playerData->MaxWave) {
        StartBossMode();
    } else {
        StartNormalMode();
    }
}

void Spawner::OnEnable() {
    Enemy::OnEndReached.Add(this, [this](Enemy* enemy) { RecordEnemy(enemy); });
    EnemyHealth::OnEnemyKilled.Add(this, [this](Enemy* enemy) { RecordEnemy(enemy); });
}

void Spawner::OnDisable() {
    Enemy::OnEndReached.RemoveAll(this);
    EnemyHealth::OnEnemyKilled.RemoveAll(this);
}

void Spawner::ApplyRemoteEnemyPerChapterIncrease() {
    const std::optional<float> value = battleLinks->RemoteFloat("enemyPerChapterIncrease", enemyPerChapterIncrease);
    if (!value) return;
    // A remote 0 is taken as "not set": it is logged and the local increase stays.
    if (*value == 0) {
        platform::Log::Error("enemyPerChapterIncrease not found in Remote Config");
        return;
    }
    enemyPerChapterIncrease = *value;
}

// Counts down to the next spawn. WaveStart sets the timer to 0 for a normal wave, and 0 still
// returns below, so the first enemy appears on the next frame that takes time off it.
void Spawner::Update() {
    if (!spawnEnemies) return;
    spawnTimer -= platform::Time::deltaTime;
    if (spawnTimer >= 0) return;
    spawnTimer = GetSpawnDelay();
    if (enemiesSpawned < enemyCount && !isBoss) {
        // Counted before the spawn because SpawnEnemy and PlaceEnemy read enemiesSpawned as the
        // number of the current enemy, starting at 1.
        ++enemiesSpawned;
        SpawnEnemy(false);
    }
    if (isBoss && enemiesSpawned <= 0) {
        ++enemiesSpawned;
        SpawnEnemy(true);
    }
}

int32_t Spawner::GetEnemyCount() {
    RefreshChapterTotal();
    // The increase is multiplied in 32-bit before rounding, as the game always has.
    const float increase = enemyPerChapterIncrease * static_cast<float>(playerData->CurrentChapterTotal);
    // With a start count of 10, an increase of 0.5 and chapter total 5, the increase is 2.5,
    // rounds to 2 and gives 12 enemies.
    const double count = enemyStartCount + RoundHalfToEven(increase);
    // The clamp works on the double, so a huge value is cut before the cast to int. Raising a
    // negative maximum to 0 keeps the clamp's bounds in order.
    enemyCount = static_cast<int32_t>(std::clamp(count, 0.0, static_cast<double>(std::max(enemyMaxCount, 0))));
    return enemyCount;
}

float Spawner::GetSpawnDelay() const {
    // A dungeon brings its own delay, which wins over spawnMode.
    if (isDungeon) return delayBtwSpawnsDungeon;
    return spawnMode == SpawnModes::Random ? GetRandomDelay() : delayBtwSpawns;
}

float Spawner::GetRandomDelay() const {
    // Each chapter adds 5% to the divisor: at chapter total 20 it is 2, so a drawn delay of 3
    // seconds becomes 1.5.
    return platform::Random::Global().Range(minRandomDelay, maxRandomDelay) /
           (static_cast<float>(playerData->CurrentChapterTotal) * 0.05f + 1.0f);
}

// Starts normal waves at the current chapter and wave. The remaining count is set to the full
// count before the UI update, so the progress bar begins empty. After a failed boss fight the
// chosen state is the one with the boss button.
void Spawner::StartNormalMode() {
    Trace("StartNormalMode");
    enemyCount = GetEnemyCount();
    enemiesRamaining = enemyCount;
    SetGameState(playerData->hasFailedBossFight ? GameState::GameplayBossButton : GameState::Gameplay);
    UpdateWaveUI();
    battleLinks->RestartSkills();
    battleLinks->SetTowerFullHealth();
    StartWaveRoutine();
}

void Spawner::StartWaveRoutine() { StartCoroutine(WaveStart()); }

// Prepares one wave and ends; it does not wait for the wave to be fought. RecordEnemy starts it
// again when the last enemy is gone. spawnLoops counts the routines under way, so a second one
// started during the pause cancels itself and takes back its own count.
platform::Routine Spawner::WaveStart() {
    ++spawnLoops;
    enemySpawnData.GenerateSpawnArray(playerData->CurrentWorld);
    if (spawnLoops >= 2) {
        platform::Log::Warning("Warning! More than one spawnloop is active! Cancelling...");
        --spawnLoops;
        co_return;
    }
    co_await platform::WaitForSeconds(delayBtwWaves);
    if (isDungeon) {
        // currentDungeonWave counts finished waves: with three waves, 0, 1 and 2 each start one,
        // and 3 clears the dungeon.
        if (currentDungeonWave >= dungeonWaveCount) {
            spawnEnemies = false;
            // Clearing stops every mode and resets the loop count, this routine's included.
            DungeonModeCleared();
            co_return;
        }
        enemiesSpawned = 0;
        enemiesRamaining = enemyCount;
        spawnEnemies = true;
        UpdateWaveUI();
    } else if (isBoss && spawnedBosses == 1) {
        // A wave routine still in its pause when the boss button is pressed wakes up here and ends
        // without spawning.
        platform::Log::Warning("Warning, trying to spawn when a boss is still alive");
    } else if (playerData->CurrentWave != playerData->MaxWave || playerData->hasFailedBossFight) {
        spawnEnemies = true;
        enemiesRamaining = enemyCount;
        spawnTimer = 0;
        enemiesSpawned = 0;
        UpdateWaveUI();
    } else {
        StartBossMode();
    }
    // Must balance the increment at the top, or the next wave's routine would cancel itself.
    --spawnLoops;
}

void Spawner::SpawnEnemy(bool IsBoss) {
    // The dungeon's pool comes first, whatever the boss flag says; normal enemies are picked by
    // their number within the wave.
    ObjectPooler* pool = isDungeon ? dungeonEnemyPooler
                         : IsBoss  ? bossPooler
                                   : enemySpawnData.PoolForEnemy(enemiesSpawned);
    if (!pool) {
        platform::Log::Error("Spawner has no enemy pool to spawn from");
        return;
    }
    platform::GameObject* object = pool->GetInstanceFromPool();
    auto* enemy = object->GetComponent<SpawnedEnemy>();
    if (!enemy) {
        platform::Log::Error("Pooled object '" + object->name + "' is not an enemy");
        return;
    }
    enemy->SetIsBoss(IsBoss);
    PlaceEnemy(object);
    enemy->ResetEnemy();
    EnemiesManager::Instance->AddEnemy(object);
    GiveAttributes(*enemy, IsBoss);
    // Switched on last, once place, state and attributes belong to this spawn rather than to the
    // object's former use.
    object->SetActive(true);
}

void Spawner::PlaceEnemy(platform::GameObject* enemy) const {
    // The spawn circle grows at half the rate of the tower's range: a range of 20 gives a radius
    // of 17.
    const float radius = battleLinks->TowerAttackRange() * 0.5f + 7.0f;
    const CirclePositionFunction* arc = CirclePositionFunction::Instance;
    const bool evenly = isDungeon && dungeonObject && dungeonObject->EvenlySpawn();
    enemy->transform().SetPosition(
        evenly ? arc->GetEvenlySpacedPosition(enemiesSpawned - 1, dungeonObject->EnemyCountPerWave(), radius)
               : arc->GetRandomPosition(radius));
}

// Chooses where health and damage come from: the challenge curve, the dungeon's own values, or the
// scaling by chapter and world. A dungeon without a dungeonObject falls through to the last.
void Spawner::GiveAttributes(SpawnedEnemy& enemy, bool IsBoss) const {
    EnemyAttributes attributes;
    if (isDungeon && dungeonObject && dungeonObject->IsRankChallenge()) {
        // Without its own curve switch a challenge enemy keeps the attributes it had.
        if (!dungeonObject->UseQuad()) return;
        const int32_t rankChapter =
            battleLinks->BossHealthFromChapter(playerData->rankChallengeLevel) * chaptersPerWorld;
        attributes = enemyHealthAndDamageManager->RankChallengeAttributes(rankChapter, chaptersPerWorld);
    } else if (isDungeon && dungeonObject) {
        attributes = EnemyHealthAndDamageManager::DungeonAttributes(*dungeonObject);
    } else {
        const int32_t chapterTotal = playerData->CurrentChapter + chaptersPerWorld * (playerData->CurrentWorld - 1);
        attributes = enemyHealthAndDamageManager->ScaledAttributes(enemy.EnemyId(), IsBoss, chapterTotal,
                                                                   playerData->CurrentWorld, chaptersPerWorld);
    }
    enemy.SetBaseAttributes(attributes.InitialHealth, attributes.InitialDamage);
}

void Spawner::UpdateWaveUI() {
    if (WorldStageText) WorldStageText->text = Pair(playerData->CurrentWorld, " - ", playerData->CurrentChapter);
    if (isDungeon) {
        if (KillsText) KillsText->text = Pair(enemiesKilled, " / ", enemiesTotal);
    } else {
        if (WaveText) WaveText->text = Pair(playerData->CurrentWave, " / ", playerData->MaxWave);
        if (WaveUIProgress) {
            WaveUIProgress->maxValue = static_cast<float>(enemyCount);
            // The bar shows enemies gone: 10 in the wave with 7 remaining gives 3 of 10.
            WaveUIProgress->SetValue(static_cast<float>(enemyCount - enemiesRamaining));
        }
    }
    // GetRandomDelay divides by this total, so it is brought up to date whenever the wave display
    // is.
    RefreshChapterTotal();
}

void Spawner::RefreshChapterTotal() {
    // Chapters are numbered through all worlds: world 3, chapter 4 with 10 chapters per world
    // gives 4 + 10 * 2 = 24. The world is taken to start at 1.
    playerData->CurrentChapterTotal = playerData->CurrentChapter + chaptersPerWorld * (playerData->CurrentWorld - 1);
}

// Called alike for a killed enemy and for one that reached the end, so both count towards
// finishing the wave, and in a dungeon towards the kills.
void Spawner::RecordEnemy(Enemy* /*enemy*/) {
    --enemiesRamaining;
    if (WaveUIProgress) {
        // With worldLevelSystem the bar fills as enemies go, without it the bar drains: of 10 with
        // 4 remaining it shows 6 or 4.
        WaveUIProgress->SetValue(
            static_cast<float>(worldLevelSystem ? enemyCount - enemiesRamaining : enemiesRamaining));
    }
    if (isDungeon) {
        ++enemiesKilled;
        if (KillsText) KillsText->text = Pair(enemiesKilled, " / ", enemiesTotal);
    }
    if (enemiesRamaining > 0) return;
    if (isDungeon) {
        ++currentDungeonWave;
        platform::Log::Info("Sending Start wave event from enemy record");
        StartWaveRoutine();
    } else if (!isBoss) {
        // The limit lies one above MaxWave, so waves cleared after a failed boss fight move the
        // number past MaxWave and hold it there.
        playerData->CurrentWave = std::clamp(playerData->CurrentWave + 1, 0, playerData->MaxWave + 1);
        StartWaveRoutine();
    } else {
        BossBeaten();
    }
}

// Starts the boss fight, either from WaveStart or from the boss button in the middle of a wave.
// Spawning stops and the field is cleared before the boss is placed, as ClearField would remove
// the boss as well. The remaining count is 1, so the boss's own record ends the fight.
void Spawner::StartBossMode() {
    Trace("StartBossMode");
    ++bossTries;
    SetGameState(GameState::Bossfight);
    spawnEnemies = false;
    ++spawnedBosses;
    isBoss = true;
    HideFightBossButton();
    battleLinks->SetTowerFullHealth();
    ClearField();
    enemiesRamaining = 1;
    UpdateWaveUI();
    SpawnEnemy(true);
    battleLinks->RestartSkills();
    StartModeTimer(kBossFightSeconds);
}

void Spawner::FightBossClick() {
    // A second press while a boss is counted would start another fight and another timer.
    if (spawnedBosses > 0) return;
    HideFightBossButton();
    StartBossMode();
}

void Spawner::StartModeTimer(float seconds) { modeTimerRoutine_ = StartCoroutine(ModeTimer(seconds)); }

// Counts down in steps of one second. While the tower is dead the routine keeps waiting but takes
// nothing off. A time of 2.5 gives three steps and shows 3, 2 and 1. The fill divides by seconds,
// which is above 0 whenever the loop is entered.
platform::Routine Spawner::ModeTimer(float seconds) {
    modeTimer = seconds;
    while (modeTimer > 0) {
        if (TimerText) TimerText->text = std::to_string(std::lround(modeTimer));
        if (TimerFill) TimerFill->SetFillAmount(modeTimer / seconds);
        co_await platform::WaitForSeconds(1);
        if (!battleLinks->IsTowerDead()) modeTimer -= 1;
    }
    if (isBoss) {
        playerData->hasFailedBossFight = true;
        battleLinks->PlayTimerRanOutEffect();
    }
    // ModeFailed stops this very routine, so it has to stay the last step.
    ModeFailed(true);
}

void Spawner::BossBeaten() {
    // When the tower falls together with the boss, the fight does not count as won, and the state
    // is left as it is.
    if (battleLinks->IsTowerDead()) {
        platform::Log::Info("Player is dead at the same time Boss is");
        return;
    }
    // Ends the fight timer, which could otherwise still fail a fight already won. The routine that
    // moves on to the next chapter is started further down, so this does not stop it.
    StopAllCoroutines();
    modeTimerRoutine_ = 0;
    --spawnedBosses;
    playerData->CurrentWave = 1;
    isBoss = false;
    playerData->hasFailedBossFight = false;
    // Sent before bossTries goes back to 0 and before NextChapter changes the numbers, so the
    // report carries the tries and the chapter of the beaten boss.
    LogBossResult("boss_fight_success", "number_of_tries", {});
    bossTries = 0;
    StartCoroutine(AdvanceAfterBossWin());
}

platform::Routine Spawner::AdvanceAfterBossWin() {
    co_await platform::WaitForSeconds(1);
    NextChapter();
    battleLinks->PlayVictoryEffect();
    SetGameState(GameState::Gameplay);
}

void Spawner::LogBossResult(std::string_view event, std::string_view triesKey, std::string_view reason) const {
    if (!playerData) return;
    platform::Analytics::Params params;
    if (!reason.empty()) params.push_back({"reason", std::string(reason)});
    // The event's "chapter" holds the world and its "stage" the chapter within that world.
    params.push_back({"chapter", int64_t{playerData->CurrentWorld}});
    params.push_back({"stage", int64_t{playerData->CurrentChapter}});
    params.push_back({std::string(triesKey), int64_t{bossTries}});
    params.push_back({"days_played", int64_t{playerData->daysPlayed}});
    GameAnalytics::Send(analytics, playerData, event, params);
}

// Ends a mode that was lost. A dungeon hands the result to battleLinks and returns with its state
// untouched. Otherwise normal mode starts over, and after a boss fight hasFailedBossFight makes it
// offer the boss button. bossTries is kept, so it counts attempts until a win.
void Spawner::ModeFailed(bool timerRanOut) {
    Trace("ModeFailed");
    StopCoroutine(modeTimerRoutine_);
    modeTimerRoutine_ = 0;
    if (isDungeon) {
        battleLinks->DungeonFailed(BattleLinks::DungeonFailReason::NotEnoughTime);
        return;
    }
    if (isBoss) {
        playerData->hasFailedBossFight = true;
        isBoss = false;
        spawnedBosses = 0;
        LogBossResult("boss_fight_failed", "number_of_boss_tries", timerRanOut ? "timer_ran_out" : "died");
    }
    StopModes();
    StartNormalMode();
}

void Spawner::Revive() {
    spawnEnemies = false;
    ClearField();
    // A loss in normal waves goes back to wave 1. In a boss fight the wave stays, so the player
    // does not have to work up to the boss again.
    if (!isBoss) playerData->CurrentWave = 1;
    ModeFailed(false);
}

void Spawner::StopModes() {
    Trace("StopNormalMode");
    // Routines stop before spawnLoops is set to 0; one still running would take off its count
    // later and leave it at -1.
    StopAllCoroutines();
    modeTimerRoutine_ = 0;
    SetGameState(GameState::Gameplay);
    spawnEnemies = false;
    ClearField();
    spawnLoops = 0;
    spawnTimer = 0;
    enemiesSpawned = 0;
    isBoss = false;
    // Cleared before UpdateWaveUI, which would otherwise write the dungeon's kills instead of the
    // wave.
    isDungeon = false;
    enemiesRamaining = enemyCount;
    spawnedBosses = 0;
    UpdateWaveUI();
}

void Spawner::ClearField() {
    // Deactivating an enemy may run its own clean-up, so walk a copy of the list.
    const std::vector<platform::GameObject*> enemies = EnemiesManager::Instance->GetEnemies();
    for (platform::GameObject* enemy : enemies) enemy->SetActive(false);
    EnemiesManager::Instance->GetEnemies().clear();
    // Numbering starts again with the empty field, since pools and places are chosen by it.
    enemiesSpawned = 0;
}

// Copies the run's values into the shared counters and starts its timer and first wave. isDungeon
// has to be set before UpdateWaveUI and the wave routine, which both branch on it. enemyCount is
// overwritten here; StartNormalMode works it out afresh afterwards.
void Spawner::StartDungeonMode(DungeonRun* dungeon) {
    Trace("StartDungeonMode");
    battleLinks->RestartSkills();
    dungeonObject = dungeon;
    isDungeon = true;
    enemyCount = dungeon->EnemyCountPerWave();
    enemiesKilled = 0;
    currentDungeonWave = 0;
    dungeonWaveCount = dungeon->Waves();
    // Five enemies in each of three waves make a total of 15 kills.
    enemiesTotal = dungeon->EnemyCountPerWave() * dungeon->Waves();
    dungeonEnemyPooler = dungeon->EnemyPooler();
    delayBtwSpawnsDungeon = dungeon->TimeBetweenSpawns();
    StartModeTimer(static_cast<float>(dungeon->Timer()));
    battleLinks->SetTowerFullHealth();
    UpdateWaveUI();
    platform::Log::Info("Sending startWave from button event");
    StartWaveRoutine();
}

void Spawner::DungeonModeCleared() {
    platform::Log::Info("ModeCleared");
    isDungeon = false;
    StopAllCoroutines();
    // The modes are at rest before battleLinks hears of the win, so whatever it starts is not
    // stopped again from here.
    StopModes();
    battleLinks->DungeonCleared();
}

// Moves on one chapter, or to chapter 1 of the next world after the last: with 10 per world, world
// 2 chapter 10 leads to world 3 chapter 1. The reached marks rise only when the player gets
// further than before, so replayed chapters raise no rewards.
void Spawner::NextChapter() {
    const bool worldChanged = playerData->CurrentChapter >= chaptersPerWorld;
    if (!worldChanged) {
        ++playerData->CurrentChapter;
    } else {
        ++playerData->CurrentWorld;
        playerData->CurrentChapter = 1;
        GameEvents::NextWorld.Raise();
        StopModes();
    }
    const bool newWorldReached = playerData->ReachedWorld < playerData->CurrentWorld;
    if (newWorldReached) {
        playerData->ReachedWorld = playerData->CurrentWorld;
        playerData->ReachedChapter = playerData->CurrentChapter;
    }
    const bool newChapterReached = !newWorldReached && playerData->ReachedWorld == playerData->CurrentWorld &&
                                   playerData->ReachedChapter < playerData->CurrentChapter;
    if (newChapterReached) playerData->ReachedChapter = playerData->CurrentChapter;
    if (newWorldReached || newChapterReached) {
        battleLinks->ChapterCleared();
        GameEvents::NextChapterRewards.Raise();
    }
    TraceReachedChapter();
    // Worked out here as well because StartNormalMode may not run below.
    enemyCount = GetEnemyCount();
    // NextWorldWithRewards is asked only for a world reached for the first time. If it returns
    // true, normal mode is not started here. A plain chapter step or an already reached world
    // starts at once and goes to NextWorldNoRewards.
    if (!newWorldReached || !battleLinks->NextWorldWithRewards(worldChanged)) {
        StartNormalMode();
        if (!newWorldReached) battleLinks->NextWorldNoRewards(worldChanged);
    }
    platform::Log::Info("Sending next Chapter, current wave: " + std::to_string(playerData->CurrentWave));
    GameEvents::NextChapter.Raise();
}

// Puts the player back to the first wave, chapter and world. The reached marks stay, so chapters
// cleared before do not raise their rewards a second time.
void Spawner::Reset() {
    playerData->CurrentWave = 1;
    playerData->CurrentWorld = 1;
    playerData->CurrentChapter = 1;
    playerData->hasFailedBossFight = false;
    playerData->MaxWave = maxWave;
}

void Spawner::SetGameState(GameState state) const {
    if (UIStateManager::Instance) UIStateManager::Instance->SetState(state);
}

void Spawner::HideFightBossButton() const {
    if (FightBossButton) FightBossButton->SetActive(false);
}

void Spawner::Trace(std::string_view line) const {
    if (playerData->debugMenuEnabled) platform::Log::Info(line);
}

void Spawner::TraceReachedChapter() const {
    Trace("Reached Chapter: " + std::to_string(playerData->ReachedWorld) + std::to_string(playerData->ReachedChapter));
}

}  // namespace rw

namespace rw {

// Reads the spawner's values into copies and assigns them after the last check has passed, so a
// faulty file leaves the spawner as it was.
bool Spawner::LoadAsset(const std::filesystem::path& file) {
    std::optional<DataFile> document = DataFile::Load(file);
    if (!document) return false;
    std::optional<DataFile> data = document->Object("spawner");
    EnemySpawnData mix = enemySpawnData;
    // Read before either result is tested, so a missing spawner section does not keep the enemy
    // mix from being checked.
    const bool mixRead = mix.Read(*document);
    if (!data || !mixRead) return false;
    std::string mode;
    if (data->Read("spawnMode", mode) && mode != "Fixed" && mode != "Random") {
        data->Fail("spawnMode", "must be \"Fixed\" or \"Random\"");
    }
    int32_t startCount = enemyStartCount, maxCount = enemyMaxCount, perWorld = chaptersPerWorld, waves = maxWave;
    float increase = enemyPerChapterIncrease, waveDelay = delayBtwWaves, spawnDelay = delayBtwSpawns;
    float minDelay = minRandomDelay, maxDelay = maxRandomDelay;
    bool levelSystem = worldLevelSystem;
    data->ReadAtLeast("enemyStartCount", startCount, 0);
    data->ReadAtLeast("enemyMaxCount", maxCount, 0);
    data->Read("enemyPerChapterIncrease", increase);
    data->ReadAtLeast("delayBtwWaves", waveDelay, 0.0f);
    data->Read("worldLevelSystem", levelSystem);
    data->ReadAtLeast("chaptersPerWorld", perWorld, 1);
    data->ReadAtLeast("delayBtwSpawns", spawnDelay, 0.0f);
    data->ReadAtLeast("minRandomDelay", minDelay, 0.0f);
    // Compares with the minimum read just above, so the two reads must keep this order. Equal
    // values are allowed and give a fixed range.
    if (data->Read("maxRandomDelay", maxDelay) && maxDelay < minDelay) {
        data->Fail("maxRandomDelay", "must be at least minRandomDelay");
    }
    data->ReadAtLeast("maxWave", waves, 1);
    if (!data->ok()) return false;
    spawnMode = mode == "Random" ? SpawnModes::Random : SpawnModes::Fixed;
    enemyStartCount = startCount;
    enemyMaxCount = maxCount;
    enemyPerChapterIncrease = increase;
    delayBtwWaves = waveDelay;
    worldLevelSystem = levelSystem;
    chaptersPerWorld = perWorld;
    delayBtwSpawns = spawnDelay;
    minRandomDelay = minDelay;
    maxRandomDelay = maxDelay;
    maxWave = waves;
    // Just the amounts are taken from the copy; the other parts of enemySpawnData stay as they
    // were.
    enemySpawnData.spawnAmountsPerWorld = std::move(mix.spawnAmountsPerWorld);
    return true;
}

}  // namespace rw
