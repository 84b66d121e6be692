#include "tools/DeveloperCorner.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace rw {

void DeveloperCorner::Tapped() {
    // Real time: the automatic player may run the game at many times its speed.
    const double now = platform::Time::unscaledTime;
    if (taps_ == 0 || now - firstTapAt_ > kWithinSeconds) {
        taps_ = 0;
        firstTapAt_ = now;
    }
    if (++taps_ < kTaps) return;
    taps_ = 0;
    if (panel) panel->SetActive(!panel->activeSelf());
}

}  // namespace rw
