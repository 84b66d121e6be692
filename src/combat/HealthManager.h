#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Slider;
class Text;
}  // namespace rw::platform

namespace rw {

class DamageNumberSpawner;
class PlayerData;
class TowerDamageIndication;

// The tower's health: damage taken, regeneration, death and the health bar. Health is not saved;
// every mode starts at full health.
class HealthManager : public platform::Component {
public:
    static constexpr float kDeathPanelDelay = 1.0f;

    double currentHealth = 0;
    platform::Slider* health = nullptr;  // the bar; optional, the maximum is kept here as well
    platform::Text* maxHealthText = nullptr;
    platform::Text* currentHealthText = nullptr;
    DamageNumberSpawner* damageNumber = nullptr;
    bool isDead = false;
    bool godMode = false;  // developer switch: health may go below 0 without death
    platform::GameObject* deathFlash = nullptr;
    TowerDamageIndication* towerDamageIndication = nullptr;
    platform::GameObject* switchStageButton = nullptr;
    platform::GameObject* youDiedPanel = nullptr;
    PlayerData* playerData = nullptr;

    // The bar's maximum: the health stat, 32-bit like the bar.
    float maxHealth() const { return maxHealth_; }

    // Takes the health stat again, keeping the health fraction.
    void UpdateHealth();
    void SetFullHealth();
    void DealDamage(double x);
    // Regeneration: never above the maximum nor below 0.
    void Regenerate(double amount);

protected:
    void Start() override;

private:
    // A lethal hit: the dungeon run fails, or the tower is destroyed.
    void Fall();
    void Die();
    void RefreshCurrent();

    float maxHealth_ = 1;  // a new bar's maximum
};

}  // namespace rw
