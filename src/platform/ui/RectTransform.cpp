/*
 * Turns anchors, pivot, size delta and local scale into an origin, scale and size. SpaceOf climbs
 * the parents to a canvas or the top of the tree, and SpaceIn then applies each rectangle on the
 * way back down. Nothing is cached here, so each query walks the ancestors again and sees their
 * current values. The remaining methods rewrite the same few fields to express a wanted placement.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace rw::platform {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

RectSpace CanvasSpace(Vector2 size) { return {{0, 0}, {1, 1}, size}; }

// The frame an object's children are laid out in.
RectSpace SpaceOf(const GameObject* object) {
    if (!object) return CanvasSpace(Canvas::defaultReferenceResolution);
    // A canvas ends the climb, so its own ancestors and RectTransform have no effect.
    if (const auto* canvas = object->GetComponent<Canvas>()) return CanvasSpace(canvas->referenceResolution);
    if (const auto* rect = object->GetComponent<RectTransform>()) return rect->SpaceIn(SpaceOf(object->parent()));
    // An object without a rectangle passes its parent's space through, ignoring its own transform.
    return SpaceOf(object->parent());
}

}  // namespace

RectSpace RectTransform::GetWorldSpace() const { return SpaceOf(gameObject()); }

RectSpace RectTransform::GetParentSpace() const { return SpaceOf(gameObject()->parent()); }

RectSpace RectTransform::SpaceIn(const RectSpace& parent) const {
    const Vector2 anchorFrom = Mul(parent.size, anchorMin);
    const Vector2 span = Mul(parent.size, anchorMax) - anchorFrom;
    const Vector2 size = span + sizeDelta;
    const Vector2 pivotInParent = anchorFrom + Mul(span, pivot) + anchoredPosition;
    const Vector2 scale{transform().localScale().x, transform().localScale().y};
    // Scaling happens about the pivot, while the returned size stays unscaled. In an 800x600
    // parent with anchors and pivot at 0.5, sizeDelta (200, 100) and position (10, 0), the pivot
    // is at (410, 300) and the top-left at (310, 250) for scale 1.
    const Vector2 topLeft = pivotInParent - Mul(Mul(size, pivot), scale);
    return {parent.ToWorld(topLeft), Mul(parent.scale, scale), size};
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Uneven insets shift the centre: left 10 and right 30 in a 200 wide parent give width 160 and
    // offset -10, so the left edge lands at 10.
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    // The pivot equals the anchor, so anchor (1, 1) with position zero puts the bottom-right
    // corner on the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const float span = AxisOf(GetParentSpace().size, a) * (AxisOf(anchorMax, a) - AxisOf(anchorMin, a));
    // Uses the parent's size at this moment; with stretched anchors, a later parent resize changes
    // the result.
    SetAxis(sizeDelta, a, size - span);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vector2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    // Keeps the opposite edge fixed. With sizeDelta 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives sizeDelta 80 and position 10, leaving the maximum at 50.
    anchoredPosition += Mul(offset, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Mul(offset, pivot);
}

}  // namespace rw::platform
