#pragma once
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace rw::platform {
class Transform;
}

namespace rw {

class ObjectPooler;
class PlayerData;
class PlayerTurret;

// The firing of the tower or of a companion: at its cadence, a projectile at the target in reach.
// The cadence runs on whether or not there is anything to shoot.
class MainProjectileManager : public platform::Component {
public:
    platform::Transform* projectileSpawnPosition = nullptr;
    bool useRaycast = true;  // passed to the projectiles
    double Damage = 0;       // of the last shot
    ObjectPooler* projectilePool = nullptr;
    PlayerData* playerData = nullptr;

    double nextAttackTime() const { return nextAttackTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool TargetInReach() const;
    void Fire(const platform::Vector3& aim);
    double ShotDamage(bool& isCritical) const;
    double Delay() const;

    PlayerTurret* turret_ = nullptr;
    double nextAttackTime_ = 0;
};

}  // namespace rw
