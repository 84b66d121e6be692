#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace rw {

// The systems around the battle as the spawner reaches them: the tower, skills, remote configuration,
// worlds and their rewards, achievements, screen effects, the dungeon manager and the rank values.
// Each call here does what it means when that system is not running; the scene builder wires a
// subclass that forwards to the real ones.
class BattleLinks {
public:
    enum class DungeonFailReason : int32_t { NotEnoughTime = 0, PlayerDeath = 1 };

    virtual ~BattleLinks() = default;

    virtual bool IsTowerDead() const { return false; }
    virtual void SetTowerFullHealth() {}
    // The tower's current attackRange stat value.
    virtual float TowerAttackRange() const { return 30.0f; }

    virtual void RestartSkills() {}

    // A float of the remote configuration; nothing when there is no configuration manager.
    virtual std::optional<float> RemoteFloat(std::string_view /*key*/, float /*defaultValue*/) const {
        return std::nullopt;
    }

    // The world rewards take over and start normal waves once they are claimed; false when no
    // reward flow runs, and the spawner starts normal waves itself.
    virtual bool NextWorldWithRewards(bool /*fadeIn*/) { return false; }
    virtual void NextWorldNoRewards(bool /*fadeIn*/) {}

    // A new highest chapter was reached (achievements count it).
    virtual void ChapterCleared() {}

    virtual void PlayVictoryEffect() {}
    virtual void PlayTimerRanOutEffect() {}

    virtual void DungeonCleared() {}
    virtual void DungeonFailed(DungeonFailReason /*reason*/) {}
    // bossHealthFromChapter[rankChallengeLevel] of the rank values.
    virtual int32_t BossHealthFromChapter(int32_t /*rankChallengeLevel*/) const { return 1; }
};

}  // namespace rw
