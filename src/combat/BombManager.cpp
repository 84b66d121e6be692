/*
 * Drops a skill's volley one piece at a time and tells the skill button when it is over.
 * SpawnBombs prepares shuffled angles and makes the first drop; Update then calls SpawnBomb at
 * each interval, which picks a place and lets DropAt set up a pooled object. Bombs and shots
 * finish once the dropping ends, while mines finish only after each has also reported its blast
 * through MineExploded. Disabling the component abandons the volley.
 */
#include "combat/BombManager.h"

#include <cmath>

#include "combat/Bomb.h"
#include "combat/CirclePositionFunction.h"
#include "combat/MainProjectile.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "combat/SkillButton.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
using platform::Vector3;

namespace {
constexpr float kArcMargin = 15;  // degrees kept free at each end of the spawn arc
constexpr float kAngleJitter = 10;

// A missing singleton or stat counts as 0, which means no cooldown reduction, no reach and no
// damage.
double Stat(UpgradesData* UpgradesAllDataSingleton::*field) {
    const auto* stats = UpgradesAllDataSingleton::Instance;
    return stats && stats->*field ? (stats->*field)->value : 0.0;
}
}  // namespace

float BombManager::Cooldown(float cardCooldown, double skillCooldownStat) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double tenths = std::nearbyint(cardCooldown * (1 - skillCooldownStat / 100) * 10);
    // A shortening of 100 % or more leaves no cooldown at all rather than a negative one.
    return std::max(0.0f, static_cast<float>(tenths / 10));  // narrowing: the button counts in 32-bit seconds
}

void BombManager::Awake() { angles.reserve(16); }

void BombManager::OnEnable() {
    UpdateCountdown();
    updateSkills_ = GameEvents::UpdateSkills.Add(this, [this] { UpdateCountdown(); });
}

void BombManager::OnDisable() {
    // The handler captures this object, so it must not outlive the enabled state.
    GameEvents::UpdateSkills.Remove(updateSkills_);
    Reset();
}

void BombManager::UpdateCountdown() {
    if (skillButton)
        skillButton->cooldownDuration = Cooldown(skillCard.Cooldown, Stat(&UpgradesAllDataSingleton::skillCooldown));
}

void BombManager::SpawnBombs() {
    // A negative amount becomes 0; the first SpawnBomb call then ends the volley at once.
    const int32_t n = std::max(0, skillCard.Amount);
    spawnAmount = n;
    mineSpawnCount = n;
    allBombsSpawned = false;
    currentSpawnCount = 0;
    const float minAngle = (spawnArc ? spawnArc->minAngle : -60) + kArcMargin;
    const float maxAngle = (spawnArc ? spawnArc->maxAngle : 60) - kArcMargin;
    platform::Random& random = platform::Random::Global();
    angles.clear();
    // Two spare angles keep the divisor below at 1 or more, and dropping two later leaves random
    // gaps. With the default arc and 4 bombs, six candidates sit 18 degrees apart from -45 to 45
    // before jitter.
    const int32_t candidates = n + 2;
    for (int32_t i = 0; i < candidates; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(candidates - 1);
        angles.push_back(minAngle + (maxAngle - minAngle) * t + random.Range(-kAngleJitter, kAngleJitter));
    }
    // Shuffles by swapping each slot with itself or a later one, so the drops don't sweep across
    // the arc in order and the cut below removes random angles.
    for (int32_t i = 0; i < candidates; ++i)
        std::swap(angles[static_cast<size_t>(i)], angles[static_cast<size_t>(random.Range(i, candidates))]);
    angles.resize(static_cast<size_t>(n));
    dropping_ = true;
    nextDropIn_ = 0;
    SpawnBomb();
}

void BombManager::Update() {
    if (!dropping_) return;
    // Long frames catch up: with 0.15 s left and a 0.15 s gap, a 0.4 s frame drops two and leaves
    // 0.05 s.
    nextDropIn_ -= platform::Time::deltaTime;
    while (dropping_ && nextDropIn_ <= 0) SpawnBomb();
}

float BombManager::Reach() const { return static_cast<float>(Stat(&UpgradesAllDataSingleton::attackRange)) * 0.5f; }

void BombManager::SpawnBomb() {
    nextDropIn_ += delayBetweenSpawns;
    // Completion takes one call more than there are drops, so it comes one interval after the last
    // of them.
    if (currentSpawnCount >= spawnAmount) {
        dropping_ = false;
        allBombsSpawned = true;
        // Nothing is left to wait for with bombs and shots, so the button is released here. Mines
        // hold it until the last one blows up.
        if (!isMine) {
            currentSpawnCount = 0;
            if (skillButton) skillButton->Done();
        } else if (mineSpawnCount <= 0) {
            FinishMines();  // the last mine went off before the volley knew it was complete
        }
        return;
    }
    // Bombs and mines follow the current range stat, at half its value, on each drop; shots keep
    // the configured spawnRadius.
    if (!isProjectile) spawnRadius = Reach();
    Vector3 at;
    if (!(hitEnemies && DropOnEnemy(at))) at = DropOnArc(spawnRadius);
    // Raised only after the place is chosen, because DropOnArc uses the count as its index into
    // angles.
    ++currentSpawnCount;
    DropAt(at);
}

bool BombManager::DropOnEnemy(Vector3& at) {
    const PlayerTurret* tower = PlayerTurret::Instance;
    if (!tower || !tower->CurrentEnemyTarget) return false;
    const Vector3 enemy = tower->CurrentEnemyTarget->transform().position();
    // An enemy at or beyond the spawn radius is refused, and the caller falls back to the arc.
    if (Vector3::Distance(enemy, transform().position()) >= spawnRadius) return false;
    at = {enemy.x, yOffset, enemy.z};
    return true;
}

Vector3 BombManager::DropOnArc(float radius) const {
    // Angle 0 points along +z. With radius 15 and a draw of 0.5, the drop lands 7.5 units ahead of
    // the skill.
    const float a = angles[static_cast<size_t>(currentSpawnCount)] * platform::Quaternion::kDegToRad;
    const float r = platform::Random::Global().Range(minDistanceFromCenter, 1.0f);
    const Vector3 skill = transform().position();
    return {skill.x + std::sin(a) * radius * r, yOffset, skill.z + std::cos(a) * radius * r};
}

// The card's ATK is a percentage of the attack stat: 200 with an attack of 50 deals 100.
void BombManager::DropAt(const Vector3& at) {
    // narrowing: a skill hit is a 32-bit amount
    const float damage = static_cast<float>(skillCard.ATK / 100 * Stat(&UpgradesAllDataSingleton::attack));
    if (isProjectile) {
        if (!projectilePooler) return;
        platform::GameObject* object = projectilePooler->GetInstanceFromPool();
        object->transform().SetPosition(at);
        // Facing outwards from the arena's centre until it locks onto an enemy.
        object->transform().SetRotation(platform::Quaternion::LookRotation(Vector3{at.x, 0, at.z}.normalized()));
        if (auto* shot = object->GetComponent<MainProjectile>()) {
            shot->waitForEnemy = true;
            shot->Damage = damage;
            shot->isCritical = false;
            shot->playerTurret = PlayerTurret::Instance;
            shot->hitEffectPooler = particlePooler;
        }
        object->SetActive(true);
        return;
    }
    if (!bombPooler) return;
    platform::GameObject* object = bombPooler->GetInstanceFromPool();
    object->transform().SetPosition(at);
    // Set up before the object is activated, since the bomb's OnEnable reads the mode, delay and
    // sound. A mine uses the proximity watch, a bomb its fuse.
    if (auto* bomb = object->GetComponent<Bomb>()) {
        bomb->bombManager = this;
        bomb->damage = damage;
        bomb->radius = skillCard.AoE;
        bomb->isMine = isMine;
        bomb->useSphereCollider = isMine;
        bomb->delay = bombDelay;
        bomb->collisionMask = enemyMask;
        bomb->particlePooler = particlePooler;
        bomb->explosionSound = explosionSound;
        bomb->SetEnabled(true);
    }
    object->SetActive(true);
}

void BombManager::MineExploded() {
    mineSpawnCount -= 1;
    // The count starts at the full amount, so mines still to be dropped are included. With 3
    // mines, two blasts leave 1 and the skill keeps waiting.
    if (mineSpawnCount >= 1 || !allBombsSpawned) return;
    FinishMines();
}

void BombManager::FinishMines() {
    if (mineSpawnCount < 0) {
        platform::Log::Warning("Warning ---- minecount was below 0 :   " + std::to_string(mineSpawnCount));
    }
    currentSpawnCount = 0;
    // Clearing this makes a late MineExploded return early instead of releasing the button twice.
    allBombsSpawned = false;
    if (skillButton) skillButton->Done();
}

void BombManager::Reset() {
    currentSpawnCount = 0;
    mineSpawnCount = 0;
    spawnAmount = 0;
    allBombsSpawned = false;
    dropping_ = false;
    // Effects are not in this list, so explosions already showing are left to play. The button
    // isn't released here either.
    for (ObjectPooler* pool : {bombPooler, projectilePooler}) {
        if (pool) pool->ReturnAllToPool();
    }
}

}  // namespace rw
