#pragma once
#include "combat/ObjectPooler.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace rw::platform {
class Transform;
}

namespace rw {

class DamageNumberSpawner;
class Enemy;
class EnemyHealthContainer;
class PlayerData;

// An enemy's health: the damage it takes, the coins each hit pays and its death.
class EnemyHealth : public platform::Component {
public:
    static inline platform::Event<Enemy*> OnEnemyKilled;  // once per death
    static inline platform::Event<Enemy*> OnEnemyHit;     // a hit it survives

    bool showHealthBar = false;
    Prefab barTemplate;  // the over-head bar, made at the first activation
    platform::Transform* barPosition = nullptr;
    DamageNumberSpawner* damageNumber = nullptr;
    DamageNumberSpawner* criticalDamageNumber = nullptr;
    platform::Transform* numberSpawnPosition = nullptr;
    PlayerData* playerData = nullptr;
    bool isDead = false;
    double baseHealth = 0;  // written by the spawner
    double initialHealth = 10;
    double maxHealth = 10;
    double CurrentHealth = 0;
    EnemyHealthContainer* healthSlider = nullptr;  // optional

    // The only way damage reaches an enemy; callers call it only while CurrentHealth is above 0.
    void DealDamage(double damageReceived, bool isCritical);
    void ResetHealth();
    float HealthFraction() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowDamageNumber(double amount, bool isCritical);
    void Die();
    bool PaysCoins() const;

    Enemy* enemy_ = nullptr;
};

}  // namespace rw
