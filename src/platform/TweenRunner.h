#pragma once
#include <memory>
#include <vector>

#include "platform/Singleton.h"
#include "platform/Tween.h"

namespace rw::platform {

// Drives every tween once per frame in LateUpdate, after the game has moved things. Tweens made during
// a frame's pass start moving in the next one; finished tweens are freed at the end of the pass.
class TweenRunner : public Singleton<TweenRunner> {
public:
    // The running instance, made on a new object of `scene` when there is none.
    static TweenRunner& For(Scene& scene);

    Tween& Add(std::unique_ptr<Tween> tween);
    bool Kill(Tween::Id id);
    int32_t KillTarget(const void* target);
    size_t Count() const;  // tweens still running

protected:
    void LateUpdate() override;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace rw::platform
