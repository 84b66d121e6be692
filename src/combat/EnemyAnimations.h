#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace rw {

class Enemy;
class EnemyHealth;

// An enemy's death: the death effect, a short pause, then back to its pool.
class EnemyAnimations : public platform::Component {
public:
    static constexpr float kBossDeathSeconds = 1.0f;
    static constexpr float kDeathSeconds = 0.1f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKilled();
    void ReturnToPool();

    Enemy* enemy_ = nullptr;
    EnemyHealth* health_ = nullptr;
    platform::Event<Enemy*>::Handle handle_ = 0;
};

}  // namespace rw
