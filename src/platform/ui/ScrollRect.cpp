/*
 * Moves content by rewriting its anchoredPosition, driven by drags, by settling after a release
 * and by the normalized-position setters. Edges are compared in canvas pixels while positions and
 * velocity are in content units, so the parent space's scale converts between them.
 * CalculateOffset measures how far a proposed position lies outside the viewport, for dragging and
 * settling alike, and moves end in SetContentPosition, which raises the event. OnBeginDrag must
 * run before OnDrag, as it stores the start points and sets the flag OnDrag checks.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

// Critically damped spring towards target; velocity is carried between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot
        output = target;
        velocity = 0;
    }
    return output;
}

// How far the content follows a drag past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but does not pass it: 100 over in a view of 550 gives (1 - 1 / 1.1) *
    // 550 = 50.
    const float stretched = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -stretched : stretched;
}

}  // namespace

bool ScrollRect::CanScroll() const {
    if (!content || !ViewportTransform()) return false;
    // A view scaled to nothing (a pop-up starting its scale-in) has no sensible content position.
    const Vector2 scale = content->GetParentSpace().scale;
    // Callers divide by this scale to turn pixels into content units.
    return scale.x != 0 && scale.y != 0;
}

RectTransform* ScrollRect::ViewportTransform() const { return viewport ? viewport : GetComponent<RectTransform>(); }

Rect ScrollRect::GetViewportRect() const {
    const RectTransform* view = ViewportTransform();
    return view ? view->GetWorldRect() : Rect{};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content || !ViewportTransform()) return {};
    const Rect c = content->GetWorldRect(), v = GetViewportRect();
    Vector2 n;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = AxisOf(c.size(), axis) - AxisOf(v.size(), axis);
        // Content 1000 long in a view of 400, with its start 300 before the view's, gives 300 /
        // 600 = 0.5. Content that fits has no range to divide by and keeps the default.
        if (range > 0) SetAxis(n, axis, (AxisOf(v.min(), axis) - AxisOf(c.min(), axis)) / range);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!CanScroll()) return;
    const Rect c = content->GetWorldRect(), v = GetViewportRect();
    // Content that fits gets range 0, so whatever the value its start lands on the view's start.
    const float range = std::max(0.f, AxisOf(c.size(), axis) - AxisOf(v.size(), axis));
    const float targetMin = AxisOf(v.min(), axis) - value * range;
    const float worldDelta = targetMin - AxisOf(c.min(), axis);
    Vector2 position = content->anchoredPosition;
    SetAxis(position, axis, AxisOf(position, axis) + worldDelta / AxisOf(content->GetParentSpace().scale, axis));
    SetContentPosition(position);
}

// Drops the speed left over from an earlier drag, so the content stops coasting.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!CanScroll()) return;
    dragging_ = true;
    pointerStart_ = e.position;
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !CanScroll()) return;
    const Vector2 scale = content->GetParentSpace().scale;
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) continue;
        const float moved = (AxisOf(e.position, axis) - AxisOf(pointerStart_, axis)) / AxisOf(scale, axis);
        // Rebuilt from the drag's start instead of added up per event, so edge corrections do not
        // accumulate and the content follows the pointer back.
        SetAxis(position, axis, AxisOf(contentStart_, axis) + moved);
    }
    // CalculateOffset expects a move relative to the current position, not the position itself.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewportTransform()->GetWorldRect().size();
        for (int axis = 0; axis < 2; ++axis) {
            const float over = AxisOf(offset, axis);
            if (over == 0) continue;
            const float view = AxisOf(viewSize, axis) / AxisOf(scale, axis);
            // The offset has just put the content on its edge; this gives part of the overshoot
            // back. Pulled 100 past the start of a 550 view, offset is -100 and the content ends
            // 50 past the edge.
            SetAxis(position, axis, AxisOf(position, axis) - RubberDelta(over, view));
        }
    }
    SetContentPosition(position);
}

// velocity_ is kept, so the next LateUpdate lets Settle coast on from it.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime;
    if (!CanScroll() || dt <= 0) return;
    if (!dragging_) Settle(dt);
    if (dragging_ && inertia) {
        const Vector2 frameVelocity = (content->anchoredPosition - prevPosition_) / dt;
        // Smooths the drag speed: a frame of 0.02 s moves it 0.2 of the way to the latest value.
        // The cap at 1 stops a long frame from overshooting it.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(1.f, dt * 10));
    }
    // Recorded on undragged frames too, so a drag's first frame does not measure an old movement
    // as speed.
    prevPosition_ = content->anchoredPosition;
}

void ScrollRect::Settle(float dt) {
    const Vector2 offset = CalculateOffset({});
    if (offset == Vector2{} && velocity_ == Vector2{}) return;
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float speed = AxisOf(velocity_, axis);
        float p = AxisOf(position, axis);
        if (!AxisEnabled(axis)) {
            speed = 0;
        } else if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
            // Outside the edge the spring replaces coasting. It starts from the current speed and
            // updates it by reference; p plus the offset is the edge position.
            p = SmoothDamp(p, p + AxisOf(offset, axis), speed, elasticity, dt);
        } else if (inertia) {
            // The power of dt makes the decay independent of frame rate: with 0.135, half a second
            // keeps about 0.37 of the speed.
            speed *= std::pow(decelerationRate, dt);
            p += speed * dt;
        } else {
            speed = 0;
        }
        // Ends the long tail of the decay, so that the early return above can take effect.
        if (std::abs(speed) < 1) speed = 0;
        SetAxis(velocity_, axis, speed);
        SetAxis(position, axis, p);
    }
    // Corrected after the move, so coasting stops exactly at the edge.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Vector2 scale = content->GetParentSpace().scale;
    const Rect c = content->GetWorldRect(), v = GetViewportRect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) continue;
        const float s = AxisOf(scale, axis);
        const float cMin = AxisOf(c.min(), axis) + AxisOf(delta, axis) * s;
        const float cMax = cMin + AxisOf(c.size(), axis);
        const float vMin = AxisOf(v.min(), axis), vMax = AxisOf(v.max(), axis);
        float world = 0;
        // With the view at 0 to 400, content 1000 long starting at -700 ends at 300 and falls to
        // the second case, which moves it by 100.
        if (cMax - cMin <= vMax - vMin || cMin > vMin) {
            world = vMin - cMin;  // too short to scroll, or pulled past the start: back to the start
        } else if (cMax < vMax) {
            world = vMax - cMax;
        }
        SetAxis(offset, axis, world / s);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    // Raised after the write, so handlers read the new position.
    onValueChanged.Raise(normalizedPosition());
}

}  // namespace rw::platform
