/*
 * Forwards the spawner's calls to the tower, the stats, the configuration, the effects or a
 * plugged-in handler. Each target is checked at the time of the call, so handlers can be set or
 * cleared while the scene runs. Where a target is absent, the call does nothing or gives the same
 * neutral answer as the base class.
 */
#include "combat/BattleSceneLinks.h"

#include "combat/HealthManager.h"
#include "services/ConfigManager.h"
#include "settings/AnimateFX.h"
#include "settings/AudioManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
void PlayUISound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}
}  // namespace

// Without a tower the answer is false, so the battle counts as still going.
bool BattleSceneLinks::IsTowerDead() const { return tower && tower->isDead; }

void BattleSceneLinks::SetTowerFullHealth() {
    if (tower) tower->SetFullHealth();
}

float BattleSceneLinks::TowerAttackRange() const {
    const auto* stats = UpgradesAllDataSingleton::Instance;
    // A missing stat falls back to the base range of 30, not to 0.
    if (!stats || !stats->attackRange) return BattleLinks::TowerAttackRange();
    // narrowing: the turret's range is a 32-bit stat
    return static_cast<float>(stats->attackRange->value);
}

void BattleSceneLinks::RestartSkills() {
    if (restartSkills) restartSkills();
}

std::optional<float> BattleSceneLinks::RemoteFloat(std::string_view key, float defaultValue) const {
    // An empty result means there is no manager at all; with one, the caller gets whatever
    // GetFloat makes of the key and default.
    if (!ConfigManager::Instance) return std::nullopt;
    return ConfigManager::Instance->GetFloat(key, defaultValue);
}

bool BattleSceneLinks::NextWorldWithRewards(bool fadeIn) {
    // An unset handler gives false, which tells the spawner to start normal waves itself. A
    // handler that returns true takes over that duty.
    return nextWorldWithRewards && nextWorldWithRewards(fadeIn);
}

void BattleSceneLinks::NextWorldNoRewards(bool fadeIn) {
    if (nextWorldNoRewards) nextWorldNoRewards(fadeIn);
}

void BattleSceneLinks::ChapterCleared() {
    if (chapterCleared) chapterCleared();
}

void BattleSceneLinks::PlayVictoryEffect() {
    if (victoryEffect) victoryEffect->Play();
    // The sound doesn't depend on the effect: it plays even when no effect is set.
    PlayUISound(AudioManager::UISound::Celebrate);
}

void BattleSceneLinks::PlayTimerRanOutEffect() {
    if (timerRanOutEffect) timerRanOutEffect->Play();
    PlayUISound(AudioManager::UISound::Error);
}

void BattleSceneLinks::DungeonCleared() {
    if (dungeonCleared) dungeonCleared();
}

void BattleSceneLinks::DungeonFailed(DungeonFailReason reason) {
    if (dungeonFailed) dungeonFailed(reason);
}

int32_t BattleSceneLinks::BossHealthFromChapter(int32_t rankChallengeLevel) const {
    return bossHealthFromChapter ? bossHealthFromChapter(rankChallengeLevel)
                                 : BattleLinks::BossHealthFromChapter(rankChallengeLevel);
}

}  // namespace rw
