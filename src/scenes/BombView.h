#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

class Bomb;

// A bomb's or mine's look: its body, the faint circle of its blast, and a fuse that blinks faster as it burns.
class BombView : public platform::Component {
public:
    platform::ShapeRenderer* body = nullptr;
    platform::ShapeRenderer* mineBody = nullptr;
    platform::ShapeRenderer* spark = nullptr;
    platform::ShapeRenderer* blast = nullptr;  // radius 1: scaled by the object to the blast radius
    platform::Color bombColor;
    platform::Color mineColor;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    const Bomb* bomb_ = nullptr;
    float age_ = 0;
};

}  // namespace rw
