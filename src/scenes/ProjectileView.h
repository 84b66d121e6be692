#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

class MainProjectile;

// A projectile's glowing head and the trail it draws behind it; critical shots burn in their own colours.
class ProjectileView : public platform::Component {
public:
    struct Palette {
        platform::Color core;
        platform::Color glow;
        platform::Color trail;
    };

    Palette normal;
    Palette critical;
    platform::ShapeRenderer* core = nullptr;
    platform::ShapeRenderer* glow = nullptr;
    platform::ShapeRenderer* trail = nullptr;  // a line from the head backwards
    float trailLength = 2;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    const MainProjectile* projectile_ = nullptr;
    platform::Vector3 start_;
};

}  // namespace rw
