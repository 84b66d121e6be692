/*
 * Tweens a UI element's anchoredPosition between an offset start point and its resting place.
 * Enabling works out both points once, puts the element at the start and, if ExecuteOnEnable is
 * set, slides it in after the delay. Each play call first cancels what is pending or running, so
 * two slides don't compete for the position.
 */
#include "settings/SlideAnimation.h"

#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace rw {

void SlideAnimation::OnEnable() {
    Initialise();
    if (auto* rect = GetComponent<platform::RectTransform>()) rect->anchoredPosition = InitialPosition;
    if (ExecuteOnEnable) PlayAnimation();
}

void SlideAnimation::Initialise() {
    // OnEnable moves the element afterwards, so a second reading would drift: with x at 0 and an
    // InitialDelta of -300, the end would become -300 and the start -600.
    if (isInitialised) return;
    isInitialised = true;
    if (!FixedEndPosition) {
        if (auto* rect = GetComponent<platform::RectTransform>()) EndPosition = rect->anchoredPosition;
    }
    InitialPosition = EndPosition + InitialDelta;
    // Replaces the set delay: sibling index 3 waits 0.15 s, so a row enters one by one.
    if (useIndexforDelay) delay = 0.05f * static_cast<float>(transform().GetSiblingIndex());
}

void SlideAnimation::PlayAnimation() {
    Stop();
    routine_ = StartCoroutine(SlideInAfterDelay());
}

void SlideAnimation::PlayReverse() {
    Stop();
    SlideTo(InitialPosition);
}

platform::Routine SlideAnimation::SlideInAfterDelay() {
    const int milliseconds = static_cast<int>(delay * 1000);  // the delay counts in whole milliseconds
    co_await platform::WaitForSecondsRealtime(static_cast<float>(milliseconds) / 1000.0f);
    SlideTo(EndPosition);
}

void SlideAnimation::SlideTo(platform::Vector2 target) {
    auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    // Starting from the current position lets a reversed slide turn round without a jump.
    const platform::Vector2 from = rect->anchoredPosition;
    tween_ = platform::Tween::Value(*rect, platform::Vector3{from.x, from.y, 0},
                                    platform::Vector3{target.x, target.y, 0}, AnimationTime,
                                    [rect](const platform::Vector3& v) {
                                        rect->anchoredPosition = {v.x, v.y};
                                    })
                 .SetEase(AnimationEase)
                 .id();
}

void SlideAnimation::Stop() {
    // The coroutine covers the wait and the tween the movement; stopping one leaves the other
    // alive.
    StopCoroutine(routine_);
    platform::Tween::Kill(tween_);
}

}  // namespace rw
