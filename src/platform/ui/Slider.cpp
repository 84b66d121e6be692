/*
 * Maps pointer positions to a value, and the value to the anchors of the fill and the handle.
 * Input passes through SetFromPointer and SetNormalizedValue to Set, which clamps, stores, updates
 * the visuals and raises the event last, so handlers see the finished state. Reversed directions
 * flip the fraction on the way in and again on the way out, so the value itself still runs from
 * minValue to maxValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

bool IsHorizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}

bool IsReversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::BottomToTop;
}

}  // namespace

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // An empty range would otherwise divide by zero.
    if (maxValue <= minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f)); }

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

float Slider::ClampValue(float v) const {
    v = std::max(minValue, std::min(v, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->GetWorldRect();
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const float length = AxisOf(r.size(), axis);
    if (length <= 0) return;
    const float n = (AxisOf(canvasPoint, axis) - AxisOf(r.min(), axis)) / length;
    // n may lie outside 0 to 1 when a drag leaves the rectangle; SetNormalizedValue clamps it. For
    // RightToLeft, x = 150 on a rectangle from 100 to 300 gives n = 0.25 and so 0.75.
    SetNormalizedValue(IsReversed(direction) ? 1 - n : n);
}

void Slider::UpdateVisuals() {
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const bool reversed = IsReversed(direction);
    const float n = normalizedValue();
    const float edge = reversed ? 1 - n : n;
    if (fillRect) {
        // Reversed with n = 0.3, edge is 0.7 and the fill spans 0.7 to 1.
        SetAxis(fillRect->anchorMin, axis, reversed ? edge : 0);
        SetAxis(fillRect->anchorMax, axis, reversed ? 1 : edge);
    }
    if (handleRect) {
        SetAxis(handleRect->anchorMin, axis, edge);
        SetAxis(handleRect->anchorMax, axis, edge);
    }
}

}  // namespace rw::platform
