#pragma once
#include <functional>

#include "combat/BattleLinks.h"
#include "platform/Component.h"

namespace rw {

class AnimateFX;
class HealthManager;

// The battle scene's links from the spawner to the systems around it: the tower's health, the range
// stat, the remote configuration and the two screen effects. Systems that join the battle later plug
// their handlers in; a handler left unset does what the call means while that system is absent.
class BattleSceneLinks : public platform::Component, public BattleLinks {
public:
    HealthManager* tower = nullptr;
    AnimateFX* victoryEffect = nullptr;
    AnimateFX* timerRanOutEffect = nullptr;

    std::function<void()> restartSkills;
    std::function<bool(bool)> nextWorldWithRewards;
    std::function<void(bool)> nextWorldNoRewards;
    std::function<void()> chapterCleared;
    std::function<void()> dungeonCleared;
    std::function<void(DungeonFailReason)> dungeonFailed;
    std::function<int32_t(int32_t)> bossHealthFromChapter;

    bool IsTowerDead() const override;
    void SetTowerFullHealth() override;
    float TowerAttackRange() const override;
    void RestartSkills() override;
    std::optional<float> RemoteFloat(std::string_view key, float defaultValue) const override;
    bool NextWorldWithRewards(bool fadeIn) override;
    void NextWorldNoRewards(bool fadeIn) override;
    void ChapterCleared() override;
    void PlayVictoryEffect() override;
    void PlayTimerRanOutEffect() override;
    void DungeonCleared() override;
    void DungeonFailed(DungeonFailReason reason) override;
    int32_t BossHealthFromChapter(int32_t rankChallengeLevel) const override;
};

}  // namespace rw
