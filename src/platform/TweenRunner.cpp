/*
 * Owns the tweens and steps them once per frame. Stopping one only marks it as finished;
 * LateUpdate erases the marked ones after its pass, so a tween stopped from a callback stays
 * allocated until the loop is over.
 */
#include "platform/TweenRunner.h"

#include <algorithm>

namespace rw::platform {

TweenRunner& TweenRunner::For(Scene& scene) {
    if (!Instance) scene.CreateGameObject("TweenRunner")->AddComponent<TweenRunner>();
    return *Instance;
}

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
    // The reference survives later growth of the vector: only the pointers move, while the tween
    // stays where it is on the heap.
    return *tweens_.back();
}

bool TweenRunner::Kill(Tween::Id id) {
    for (auto& t : tweens_) {
        if (t->id() == id && !t->finished()) {
            t->Stop();
            return true;
        }
    }
    return false;
}

int32_t TweenRunner::KillTarget(const void* target) {
    int32_t killed = 0;
    for (auto& t : tweens_) {
        if (t->IsFor(target) && !t->finished()) {
            t->Stop();
            ++killed;
        }
    }
    return killed;
}

size_t TweenRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished(); }));
}

void TweenRunner::LateUpdate() {
    // Index loop over the tweens present at the start: callbacks may add more.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) tweens_[i]->Advance();
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

}  // namespace rw::platform
