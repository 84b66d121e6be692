/*
 * Gives layout groups their shared parts: per-scene registration while enabled, the list of
 * participating children, and the arithmetic for placing and aligning them.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/SceneRegistry.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

void LayoutGroup::OnEnable() { SceneRegistry<LayoutGroup>::Add(scene(), this); }
void LayoutGroup::OnDisable() { SceneRegistry<LayoutGroup>::Remove(scene(), this); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        GameObject& o = *child->gameObject();
        if (LayoutElement::Participates(o)) children.push_back(o.GetComponent<RectTransform>());
    }
    return children;
}

// With both anchors at the parent's top-left, sizeDelta is the full size and anchoredPosition
// locates the pivot, which is kept. Top-left (10, 20), size (100, 40) and pivot (0.5, 0.5) give
// position (60, 40).
void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 0};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, topLeft.y + size.y * child.pivot.y};
}

float LayoutGroup::AlignmentOffset(int axis, float contentSize, float availableSize) const {
    // Negative when content overflows: 300 in 200 at fraction 0.5 starts at -50.
    return (availableSize - contentSize) * AxisOf(AnchorFraction(childAlignment), axis);
}

}  // namespace rw::platform
