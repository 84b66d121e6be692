#pragma once
#include "platform/Component.h"

namespace rw {

// The root of an enemy's over-head health bar; its view draws the filled part.
class EnemyHealthContainer : public platform::Component {
public:
    float fillAmount = 1;  // [0, 1]
};

}  // namespace rw
