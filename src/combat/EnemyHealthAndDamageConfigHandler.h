#pragma once
#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

class EnemyHealthAndDamageManager;

// Remote tuning of enemy scaling: the six initial attributes ("enemyA_health" … "bossA_damage") and the
// JSON objects "multipliers_config" and "quad_attributes". The manager's values when the handler starts
// are registered as the defaults; the remote values are applied then and again at every activation.
class EnemyHealthAndDamageConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    EnemyHealthAndDamageManager* enemyHealthAndDamageManager = nullptr;

    void SetDefaultValues() override;
    // A malformed value is skipped with one line naming its key; the other keys still apply.
    void ApplyConfigValues();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace rw
