#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class ShapeRenderer;
class Transform;
}  // namespace rw::platform

namespace rw {

class Animator;
class HealthManager;
class TowerDamageIndication;

// How the tower looks: its stones glow with the damage flash, go grey while it is destroyed, and its
// barrel kicks back with a muzzle flash at every shot.
class TowerView : public platform::Component {
public:
    TowerDamageIndication* damageIndication = nullptr;
    HealthManager* health = nullptr;
    Animator* animator = nullptr;                  // the turret's, which fires "AttackTrigger" per shot
    std::vector<platform::ShapeRenderer*> stones;  // tinted by the flash
    platform::Transform* barrel = nullptr;
    platform::ShapeRenderer* muzzleFlash = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Tint();
    void Recoil(float dt);

    std::vector<platform::Color> colors_;
    int32_t shots_ = 0;
    float recoil_ = 0;
    float barrelRest_ = 0;
};

}  // namespace rw
