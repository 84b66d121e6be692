#pragma once
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Tween.h"
#include "platform/Vector2.h"

namespace rw {

// Slides a screen element in from an offset each time it is enabled. The end position is taken on
// first enable, so add it to an inactive object and set its fields before the object is shown.
class SlideAnimation : public platform::Component {
public:
    bool ExecuteOnEnable = true;
    bool isInitialised = false;
    bool FixedEndPosition = false;
    platform::Vector2 EndPosition;
    platform::Vector2 InitialPosition;
    platform::Vector2 InitialDelta;
    float delay = 0.01f;
    float AnimationTime = 0.5f;
    bool useIndexforDelay = false;
    platform::Ease AnimationEase = platform::Ease::OutBack;

    void PlayAnimation();
    void PlayReverse();

protected:
    void OnEnable() override;

private:
    void Initialise();
    platform::Routine SlideInAfterDelay();
    void SlideTo(platform::Vector2 target);
    void Stop();

    RoutineId routine_ = 0;
    platform::Tween::Id tween_ = 0;
};

}  // namespace rw
