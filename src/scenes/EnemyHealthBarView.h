#pragma once
#include "platform/Component.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

class EnemyHealthContainer;

// Draws an enemy's over-head bar from its container: hidden while the enemy is unhurt, the fill
// shrinking to the left and turning from green to red as health runs out.
class EnemyHealthBarView : public platform::Component {
public:
    EnemyHealthContainer* bar = nullptr;
    platform::ShapeRenderer* back = nullptr;
    platform::ShapeRenderer* fill = nullptr;  // a four-point polygon, from the bar's left edge
    float width = 1;                          // world units

protected:
    void LateUpdate() override;
};

}  // namespace rw
