#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace rw::platform {
class RectTransform;
}

namespace rw {

// The bouncing arrow of a tutorial step. Each time it is shown it plays its clips once, one after another;
// a clip marked to loop keeps playing until the arrow is hidden. It only moves its visual: where the arrow
// stands is ArrowParentFix's business.
class TutorialArrow : public platform::Component {
public:
    enum class Motion : int32_t { Appear = 0, Point = 1 };
    struct Clip {
        Motion motion = Motion::Point;
        float length = 1;  // seconds of unscaled time
        bool loop = false;
    };
    static constexpr float kBobHeight = 28;  // reference pixels the arrow dips towards its target

    platform::RectTransform* visual = nullptr;  // the animated child; required
    platform::Vector2 towardsTarget{0, 1};      // the way the arrow points, canvas axes (y down)
    // Scrolled into view the first frame the arrow shows (an arrow drawn inside a scroll list); optional.
    platform::RectTransform* bringIntoView = nullptr;
    std::vector<Clip> clips{{Motion::Appear, 0.3f, false}, {Motion::Point, 0.7f, true}};
    int32_t clipIndex = 0;

    bool IsPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply() const;

    float clipTime_ = 0;
    bool broughtIntoView_ = false;
    bool playing_ = false;
};

}  // namespace rw
