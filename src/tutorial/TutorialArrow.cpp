#include "tutorial/TutorialArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ArrowParentFix.h"

namespace rw {

void TutorialArrow::OnEnable() {
    clipIndex = 0;
    clipTime_ = 0;
    playing_ = !clips.empty();
    broughtIntoView_ = false;
    Apply();
}

void TutorialArrow::Update() {
    // Not at enabling: the list lays out its rows only in the frame's late update.
    if (bringIntoView && !broughtIntoView_) {
        broughtIntoView_ = true;
        ArrowParentFix::BringIntoView(*bringIntoView);
    }
    if (!playing_) return;
    // Unscaled: a raised game speed must not make the arrow twitch.
    clipTime_ += platform::Time::unscaledDeltaTime;
    while (playing_ && clipTime_ >= clips[static_cast<size_t>(clipIndex)].length) {
        const Clip& clip = clips[static_cast<size_t>(clipIndex)];
        if (clip.loop) {
            clipTime_ = clip.length > 0 ? std::fmod(clipTime_, clip.length) : 0;
            break;
        }
        clipTime_ -= clip.length;
        if (++clipIndex >= static_cast<int32_t>(clips.size())) {
            playing_ = false;
            clipIndex = static_cast<int32_t>(clips.size()) - 1;
            clipTime_ = 0;
        }
    }
    Apply();
}

void TutorialArrow::Apply() const {
    if (!visual) return;
    float dip = 0;
    float scale = 1;
    if (playing_ && !clips.empty()) {
        const Clip& clip = clips[static_cast<size_t>(clipIndex)];
        const float t = clip.length > 0 ? std::clamp(clipTime_ / clip.length, 0.f, 1.f) : 1;
        if (clip.motion == Motion::Appear) {
            // Drops in from above while it grows to full size.
            scale = 0.4f + 0.6f * t;
            dip = -kBobHeight * (1 - t);
        } else {
            dip = kBobHeight * std::abs(std::sin(t * std::numbers::pi_v<float>));
        }
    }
    visual->anchoredPosition = {towardsTarget.x * dip, towardsTarget.y * dip};
    visual->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace rw
