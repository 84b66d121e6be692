/*
 * Keeps the tower's current health against a maximum taken from the health stat, and mirrors both
 * to an optional bar and texts. Each stats update takes the maximum again and scales the current
 * health with it; hits, regeneration and refills change the current health and redraw it through
 * RefreshCurrent. A lethal hit goes from DealDamage to Fall, which ends a dungeon run or passes on
 * to Die. From then on isDead blocks a second fall until SetFullHealth clears it.
 */
#include "combat/HealthManager.h"

#include "combat/BattleLinks.h"
#include "combat/DamageNumberSpawner.h"
#include "combat/DungeonRun.h"
#include "combat/Spawner.h"
#include "combat/TowerDamageIndication.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/StateMachineEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
void Show(platform::GameObject* object) {
    if (object) object->SetActive(true);
}
}  // namespace

void HealthManager::Start() {
    // The initial maximum is 1 and the initial health 0, a fraction of 0, so unless health was set
    // before, the tower stays at 0 here until SetFullHealth fills it.
    UpdateHealth();
    GameEvents::StatsUpdate.Add(this, [this] { UpdateHealth(); });
}

void HealthManager::UpdateHealth() {
    auto* stats = UpgradesAllDataSingleton::Instance;
    if (!stats || !stats->health) return;
    stats->UpdateValue(*stats->health);
    const float oldMax = maxHealth_;
    // narrowing: the bar holds the maximum as a 32-bit float
    maxHealth_ = static_cast<float>(stats->health->value);
    // The health fraction carries over; a bar that had no maximum has no fraction, and a standing tower
    // comes back full.
    if (oldMax > 0) {
        // 50 of 100 becomes 100 when the maximum rises to 200.
        currentHealth = currentHealth / oldMax * maxHealth_;
    } else if (!isDead) {
        currentHealth = maxHealth_;
    }
    if (health) health->maxValue = maxHealth_;
    if (maxHealthText) maxHealthText->text = StringManager::FormatCashDouble(stats->health->value);
    RefreshCurrent();
}

void HealthManager::SetFullHealth() {
    isDead = false;
    if (playerData && playerData->debugMenuEnabled) platform::Log::Info("Set full health event");
    currentHealth = maxHealth_;
    RefreshCurrent();
}

void HealthManager::Regenerate(double amount) {
    const double regenerated = Calculations::Clamp(currentHealth + amount, 0, maxHealth_);
    // At full health the clamp changes nothing, so the text and bar are not rewritten.
    if (regenerated == currentHealth) return;
    currentHealth = regenerated;
    RefreshCurrent();
}

void HealthManager::DealDamage(double x) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXSound(AudioManager::SFXSound::playerHitA);
    currentHealth -= x;
    if (damageNumber) damageNumber->Spawn(transform().position(), StringManager::FormatCashDoubleDecimal(x));
    if (towerDamageIndication) towerDamageIndication->DamageIndication();
    StateMachineEvents::Broadcast.Raise("_TakeDamage");
    if (currentHealth <= 0 && !godMode) {
        currentHealth = 0;
        // A tower already down takes late hits (shots in flight) without dying, or counting a death, again.
        if (!isDead) Fall();
    }
    RefreshCurrent();
}

void HealthManager::Fall() {
    const Spawner* spawner = Spawner::Instance;
    if (!spawner || !spawner->isDungeon) {
        Die();
        return;
    }
    // Set before the run is told, so that whatever the call triggers already finds the tower down.
    isDead = true;
    spawner->battleLinks->DungeonFailed(BattleLinks::DungeonFailReason::PlayerDeath);
    Show(deathFlash);
}

void HealthManager::Die() {
    const Spawner* spawner = Spawner::Instance;
    // A boss fight does not bring up the button; without a spawner it is shown.
    if (!(spawner && spawner->isBoss)) Show(switchStageButton);
    isDead = true;
    Show(deathFlash);
    Invoke([this] { Show(youDiedPanel); }, kDeathPanelDelay);
    // Counted on this path only: a fall in a dungeon leaves playerDeaths alone.
    if (playerData) playerData->playerDeaths += 1;
}

void HealthManager::RefreshCurrent() {
    if (currentHealthText) currentHealthText->text = StringManager::FormatCashDoubleDecimal(currentHealth);
    // narrowing: the bar is 32-bit
    if (health) health->SetValue(static_cast<float>(currentHealth));
}

}  // namespace rw
