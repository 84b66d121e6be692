#pragma once
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector3.h"
#include "stats/CardBonusSource.h"

namespace rw {

class CirclePositionFunction;
class ObjectPooler;
class SkillButton;

// The volley of one skill: its bombs, mines or homing shots dropped over the arena one after another, and
// the skill's cooldown from the card and the skill-cooldown stat.
class BombManager : public platform::Component {
public:
    SkillCardStats skillCard;
    int32_t spawnAmount = 0;
    float delayBetweenSpawns = 0.15f;
    bool hitEnemies = false;    // drop on the nearest enemy when it is in reach
    bool isProjectile = false;  // the volley is homing shots
    bool isMine = false;        // bombs wait for an enemy
    float yOffset = 0;
    float minDistanceFromCenter = 0.3f;
    float spawnRadius = 5;
    float bombDelay = 0.5f;  // fuse of a bomb, countdown of a triggered mine
    ObjectPooler* bombPooler = nullptr;
    ObjectPooler* projectilePooler = nullptr;
    ObjectPooler* particlePooler = nullptr;  // explosion and impact effects
    platform::Audio::ClipId explosionSound = platform::Audio::kNoClip;
    uint32_t enemyMask = 0;
    int32_t currentSpawnCount = 0;
    int32_t mineSpawnCount = 0;
    bool allBombsSpawned = false;
    std::vector<float> angles;  // degrees on the spawn arc
    SkillButton* skillButton = nullptr;
    const CirclePositionFunction* spawnArc = nullptr;

    // Card cooldown shortened by the stat (percent), at a resolution of 0.1 s with halves to even.
    static float Cooldown(float cardCooldown, double skillCooldownStat);

    void SpawnBombs();
    void UpdateCountdown();
    void Reset();
    void MineExploded();
    bool Dropping() const { return dropping_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SpawnBomb();
    void FinishMines();
    bool DropOnEnemy(platform::Vector3& at);
    platform::Vector3 DropOnArc(float radius) const;
    void DropAt(const platform::Vector3& at);
    float Reach() const;

    bool dropping_ = false;
    float nextDropIn_ = 0;
    platform::Event<>::Handle updateSkills_ = 0;
};

}  // namespace rw
