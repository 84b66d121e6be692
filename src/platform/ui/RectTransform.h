#pragma once
#include "platform/Component.h"
#include "platform/ui/Rect.h"

namespace rw::platform {

// A rectangle's own coordinate frame: a local point p (unscaled, origin at the rectangle's
// top-left) lies at origin + p * scale in canvas pixels.
struct RectSpace {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 size;  // unscaled

    Vector2 ToWorld(Vector2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    Rect WorldRect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
};

// Places a UI object inside its parent's rectangle; see Canvas.h for the conventions.
class RectTransform final : public Component {
public:
    RectTransform() { DeclareNoFrameCalls(typeid(RectTransform)); }

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Rect GetWorldRect() const { return GetWorldSpace().WorldRect(); }
    RectSpace GetWorldSpace() const;
    // The space this rectangle is laid out in: the parent's rectangle, or the canvas.
    RectSpace GetParentSpace() const;
    // This rectangle's frame inside a parent frame.
    RectSpace SpaceIn(const RectSpace& parent) const;
    // Unscaled size, as children and layout groups see it.
    Vector2 GetSize() const { return GetWorldSpace().size; }

    // Anchors at both ends 0 and 1, pivot centred, edges inset from the parent's edges.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Anchors and pivot at one point of the parent (e.g. (0.5, 1) bottom centre), then position and size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Offsets of the top-left corner from the anchorMin corner and of the bottom-right corner from
    // the anchorMax corner.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
};

}  // namespace rw::platform
