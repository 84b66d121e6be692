/*
 * Holds an enemy's health from activation to death. DealDamage adjusts a hit, shows its number and
 * pays its coins, then lowers the health and raises either the hit or the death events. The bars
 * are not touched there: Update copies the remaining fraction to them on its own. Activation takes
 * the maximum from baseHealth, so that field has to be written before the object is enabled.
 */
#include "combat/EnemyHealth.h"

#include "combat/DamageNumberSpawner.h"
#include "combat/DungeonRun.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealthContainer.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
void PlaySound(AudioManager::SFXSound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXSound(sound);
}

double BossDamagePercent() {
    const auto* stats = UpgradesAllDataSingleton::Instance;
    return stats && stats->bossDamage ? stats->bossDamage->value : 0.0;
}
}  // namespace

void EnemyHealth::Awake() {
    enemy_ = GetComponent<Enemy>();
    if (!showHealthBar || !barTemplate.build) return;
    platform::GameObject* bar = barTemplate.build(*scene());
    bar->SetParent(gameObject());
    if (barPosition) bar->transform().SetPosition(barPosition->position());
    bar->SetActive(true);
    healthSlider = bar->GetComponent<EnemyHealthContainer>();
}

// Activation revives a reused object at full health. HealthFraction divides by the maximum set
// here, so baseHealth must not be zero.
void EnemyHealth::OnEnable() {
    isDead = false;
    maxHealth = baseHealth;
    CurrentHealth = baseHealth;
}

void EnemyHealth::ResetHealth() {
    isDead = false;
    CurrentHealth = maxHealth;
}

float EnemyHealth::HealthFraction() const {
    // narrowing: the bars are 32-bit
    return static_cast<float>(CurrentHealth / maxHealth);
}

void EnemyHealth::Update() {
    const float fraction = HealthFraction();
    Spawner* spawner = Spawner::Instance;
    if (enemy_ && enemy_->isBoss && spawner && spawner->BossHealthFill)
        spawner->BossHealthFill->SetFillAmount(fraction);
    if (healthSlider) healthSlider->fillAmount = fraction;
}

// Without a spawner the hit pays; in a dungeon with no dungeonObject it does not.
bool EnemyHealth::PaysCoins() const {
    // The rank challenge runs as a dungeon but pays like normal waves.
    const Spawner* spawner = Spawner::Instance;
    if (!spawner || !spawner->isDungeon) return true;
    return spawner->dungeonObject && spawner->dungeonObject->IsRankChallenge();
}

void EnemyHealth::DealDamage(double damageReceived, bool isCritical) {
    double x = damageReceived;
    // The bonus is a percentage: at 50, a hit of 10 on a boss becomes 15.
    if (enemy_ && enemy_->isBoss) x = x * (1 + BossDamagePercent() / 100);
    if (CurrentHealth > 0) {
        ShowDamageNumber(x, isCritical);
        // Coins follow the full hit, not the health it removes: 10 damage against 3 remaining
        // health adds 10.
        if (playerData && PaysCoins()) playerData->AddCoins(x);
    }
    CurrentHealth -= x;
    if (CurrentHealth <= 0) {
        // Clamping keeps the fraction shown by the bars from going negative, and both fields are
        // settled before the death events reach their listeners.
        CurrentHealth = 0;
        isDead = true;
        PlaySound(AudioManager::SFXSound::enemyKillA);
        Die();
    } else {
        PlaySound(AudioManager::SFXSound::enemyHitA);
        OnEnemyHit.Raise(enemy_);
    }
}

void EnemyHealth::ShowDamageNumber(double amount, bool isCritical) {
    DamageNumberSpawner* spawner = isCritical ? criticalDamageNumber : damageNumber;
    if (!spawner) return;
    const platform::Vector3 at = numberSpawnPosition ? numberSpawnPosition->position() : transform().position();
    const std::string text = StringManager::FormatCashDoubleDecimal(amount);
    spawner->Spawn(at, isCritical ? "CRIT " + text : text);
}

void EnemyHealth::Die() {
    GameEvents::EnemyKilled.Raise();
    OnEnemyKilled.Raise(enemy_);
}

}  // namespace rw
