#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Color.h"
#include "platform/Ease.h"
#include "platform/Vector3.h"

namespace rw::platform {

class Component;
class GameObject;
class Transform;

// An animated value. Create one with a factory, chain its settings at once and keep its id (not the
// reference: a finished tween is freed):
//     moveId_ = Tween::MoveLocal(transform(), target, 0.5f).SetEase(Ease::OutBack).id();
// The start value is read when the tween starts, after its delay. Each tween dies with what it
// animates (the transform's object or the given component) and then never touches it again, nor
// calls OnComplete. The scene's TweenRunner drives every tween once per frame; the first tween
// creates the runner when the scene has none.
class Tween {
public:
    using Id = uint64_t;
    enum class LoopType { Restart, Yoyo };
    using Apply = std::function<void(float eased)>;
    // Reads the start value and returns what applies the eased progress from there.
    using Starter = std::function<Apply()>;

    static Tween& Move(Transform& target, const Vector3& to, float duration);       // world position
    static Tween& MoveLocal(Transform& target, const Vector3& to, float duration);  // local position
    static Tween& Scale(Transform& target, const Vector3& to, float duration);      // local scale
    // Swings the local scale by `punch` and back to where it was, `vibrato` half swings, the
    // swings below the start shrunk by `elasticity` (0 .. 1).
    static Tween& PunchScale(Transform& target, const Vector3& punch, float duration, int32_t vibrato = 10,
                             float elasticity = 1);
    // Any float property of a component: an alpha, a camera size.
    static Tween& Fade(Component& target, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
    // Values handed to a callback; the tween dies with `owner`.
    static Tween& Value(Component& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween& Value(Component& owner, const Vector3& from, const Vector3& to, float duration,
                        std::function<void(const Vector3&)> onUpdate);
    static Tween& Value(Component& owner, const Color& from, const Color& to, float duration,
                        std::function<void(const Color&)> onUpdate);

    // Stops without completing; returns whether the tween was running.
    static bool Kill(Id id);
    // Stops every tween of a target: the transform or component it was made for or the object that
    // owns either, unless SetTarget named another key instead. Returns how many were stopped.
    static int32_t KillTarget(const void* target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` runs of the duration; a negative count repeats forever.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);
    Id id() const { return id_; }

    // Used by the factories and the runner.
    Tween(Starter starter, float duration, const void* target, const GameObject* object, std::weak_ptr<void> life);
    bool IsFor(const void* target) const { return target && (target == target_ || target == object_); }
    bool finished() const { return finished_; }
    void Stop() { finished_ = true; }
    // Advances by this frame's time.
    void Advance();

private:
    static Tween& Create(Transform& target, float duration, Starter starter);
    static Tween& Create(Component& target, float duration, Starter starter);
    void Complete();

    Id id_;
    Starter starter_;
    Apply apply_;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;  // the usual default of tweening libraries
    int32_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool finished_ = false;
    double elapsed_ = 0;  // double: endless loops run for hours
    const void* target_;
    const GameObject* object_;
    std::weak_ptr<void> life_;
    std::function<void()> onComplete_;
    static inline Id lastId_ = 0;
};

}  // namespace rw::platform
