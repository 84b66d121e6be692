#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Rect.h"

namespace rw::platform {

class RectTransform;

// Scrolls content inside viewport by dragging, with inertia and an elastic edge. Every descendant
// of the scroll view's object is clipped to the viewport, for drawing and for hit testing.
// Normalized positions run from 0 (content at its start: top, or left) to 1 (at its end).
class ScrollRect final : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // nullptr: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Event<Vector2> onValueChanged;    // normalized position

    // The viewport's rectangle, or nullptr when neither a viewport nor an own RectTransform exists.
    RectTransform* ViewportTransform() const;
    Rect GetViewportRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    Vector2 velocity() const { return velocity_; }  // content units per second
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    bool CanScroll() const;
    void SetNormalizedAxis(int axis, float value);
    // Content movement (in content units) that brings it back inside the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void Settle(float dt);
    bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
};

}  // namespace rw::platform
