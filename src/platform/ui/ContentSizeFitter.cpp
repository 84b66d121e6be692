/*
 * Keeps enabled fitters registered with their scene and, on Apply, sets the rectangle's size from
 * the layout properties, one axis at a time.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/GameObject.h"
#include "platform/SceneRegistry.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

void ContentSizeFitter::OnEnable() { SceneRegistry<ContentSizeFitter>::Add(scene(), this); }
void ContentSizeFitter::OnDisable() { SceneRegistry<ContentSizeFitter>::Remove(scene(), this); }

void ContentSizeFitter::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || (!GetComponent<LayoutGroup>() && !GetComponent<LayoutElement>())) return;
    // Read once before either axis is resized, so setting the width here does not change the
    // height used in the same call; an unconstrained axis keeps its size.
    const LayoutProperties p = LayoutElement::PropertiesOf(*gameObject());
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::PreferredSize ? AxisOf(p.preferred, axis) : AxisOf(p.min, axis);
        rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

}  // namespace rw::platform
