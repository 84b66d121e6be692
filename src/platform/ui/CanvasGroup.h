#pragma once
#include "platform/Component.h"

namespace rw::platform {

// Fades and locks a whole subtree. Alphas multiply down the hierarchy; interactable=false makes
// every Selectable below non-interactable (presses are still absorbed); blocksRaycasts=false makes
// every graphic below invisible to hit testing, so presses reach whatever lies underneath.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over this object and its ancestors; disabled groups do not count.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace rw::platform
