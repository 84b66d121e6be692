/*
 * Animates values over time. Each factory wraps its work in a starter and hands a new tween to the
 * scene's TweenRunner; the returned reference lets the caller chain settings. Advance moves a
 * tween by one frame: it waits out the delay, calls the starter once to get the function that
 * applies a value, and then feeds that function eased progress until the last run ends. A tween
 * holds a weak life token of its owner and finishes without its callback once that has expired.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TweenRunner.h"

namespace rw::platform {

namespace {

// Lives on every object a transform tween animates: its life token outlasts no part of the object.
class TweenAnchor : public Component {};

// Not clamped, so an ease that leaves 0 to 1 carries the value past its ends.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Fixes both ends now and returns the function that sets the value between them; a starter calls
// it so that `from` is the value at the actual start.
template <typename T, typename Set>
Tween::Apply Towards(T from, T to, Set set) {
    return [from, to, set](float eased) { set(Mix(from, to, eased)); };
}

}  // namespace

Tween::Tween(Starter starter, float duration, const void* target, const GameObject* object, std::weak_ptr<void> life)
    : id_(++lastId_),
      starter_(std::move(starter)),
      duration_(duration),
      target_(target),
      object_(object),
      life_(std::move(life)) {}

Tween& Tween::Create(Transform& target, float duration, Starter starter) {
    GameObject* object = target.gameObject();
    // A Transform is no Component here and has no token of its own, so one anchor per object
    // supplies it and is shared by all its transform tweens.
    auto* anchor = object->GetComponent<TweenAnchor>();
    if (!anchor) anchor = object->AddComponent<TweenAnchor>();
    return TweenRunner::For(*object->scene())
        .Add(std::make_unique<Tween>(std::move(starter), duration, &target, object, anchor->LifeToken()));
}

Tween& Tween::Create(Component& target, float duration, Starter starter) {
    return TweenRunner::For(*target.scene())
        .Add(std::make_unique<Tween>(std::move(starter), duration, &target, target.gameObject(), target.LifeToken()));
}

Tween& Tween::Move(Transform& target, const Vector3& to, float duration) {
    // The raw pointer is used only after Advance has found the life token unexpired.
    Transform* t = &target;
    return Create(target, duration,
                  [t, to] { return Towards(t->position(), to, [t](const Vector3& v) { t->SetPosition(v); }); });
}

Tween& Tween::MoveLocal(Transform& target, const Vector3& to, float duration) {
    Transform* t = &target;
    return Create(target, duration, [t, to] {
        return Towards(t->localPosition(), to, [t](const Vector3& v) { t->SetLocalPosition(v); });
    });
}

Tween& Tween::Scale(Transform& target, const Vector3& to, float duration) {
    Transform* t = &target;
    return Create(target, duration,
                  [t, to] { return Towards(t->localScale(), to, [t](const Vector3& v) { t->SetLocalScale(v); }); });
}

Tween& Tween::PunchScale(Transform& target, const Vector3& punch, float duration, int32_t vibrato, float elasticity) {
    Transform* t = &target;
    const float halfSwings = static_cast<float>(vibrato);
    return Create(target, duration, [t, punch, halfSwings, elasticity] {
        Vector3 from = t->localScale();
        return Apply([t, from, punch, halfSwings, elasticity](float eased) {
            constexpr float kPi = 3.14159265358979f;
            // A sine that fades out: with vibrato 4, eased 0.125 gives 0.875 of the punch, and
            // eased 0.375 gives -0.625, which elasticity then scales. At eased 1 the factor (1 -
            // eased) is 0, so the scale returns to where it began.
            float swing = std::sin(kPi * halfSwings * eased) * (1 - eased);
            if (swing < 0) swing *= elasticity;
            t->SetLocalScale(from + punch * swing);
        });
    });
}

Tween& Tween::Fade(Component& target, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
    return Create(target, duration,
                  [get = std::move(get), set = std::move(set), to] { return Towards(get(), to, set); });
}

Tween& Tween::Value(Component& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Unlike Fade, the start value is given by the caller and not read when the delay ends.
    return Create(owner, duration, [from, to, onUpdate = std::move(onUpdate)] { return Towards(from, to, onUpdate); });
}

Tween& Tween::Value(Component& owner, const Vector3& from, const Vector3& to, float duration,
                    std::function<void(const Vector3&)> onUpdate) {
    return Create(owner, duration, [from, to, onUpdate = std::move(onUpdate)] { return Towards(from, to, onUpdate); });
}

Tween& Tween::Value(Component& owner, const Color& from, const Color& to, float duration,
                    std::function<void(const Color&)> onUpdate) {
    return Create(owner, duration, [from, to, onUpdate = std::move(onUpdate)] { return Towards(from, to, onUpdate); });
}

// Without a runner there is no tween to stop, so the answer is false, and 0 in KillTarget.
bool Tween::Kill(Id id) { return TweenRunner::Instance && TweenRunner::Instance->Kill(id); }

int32_t Tween::KillTarget(const void* target) {
    return TweenRunner::Instance ? TweenRunner::Instance->KillTarget(target) : 0;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes a single run.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    // Replaces only what the tween is filed under. The life token stays, so the tween still ends
    // with the owner it was created for.
    target_ = target;
    object_ = nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Advance() {
    if (finished_) return;
    // Must come before the starter and apply_, which may reach into the owner through raw
    // pointers.
    if (life_.expired()) {
        finished_ = true;
        return;
    }
    elapsed_ += unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    if (elapsed_ < delay_) return;
    // Left until the delay is over, so that the start value includes changes made during the wait.
    if (!apply_) apply_ = starter_();
    // Counts runs since the delay: delay 1, duration 2 and elapsed 4.5 give 1.75, which is run 1
    // at 0.75. Under Yoyo odd runs go backwards, so progress becomes 0.25.
    const double runs = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 0;
    // A duration of 0 or less ends in one step, even with endless loops.
    const bool last = duration_ <= 0 || (loops_ > 0 && runs >= loops_);
    const bool yoyo = loopType_ == LoopType::Yoyo;
    float progress = 1;
    if (last) {
        // The last step lands exactly on an end, however far the frame overshot. An even number of
        // Yoyo runs ends back at the start.
        if (yoyo && loops_ % 2 == 0) progress = 0;
    } else {
        double run = std::floor(runs);
        progress = static_cast<float>(runs - run);  // narrowing: the fraction of one run
        if (yoyo && std::fmod(run, 2.0) == 1) progress = 1 - progress;
    }
    apply_(ApplyEase(ease_, progress));
    // apply_ can run the caller's code; if finished_ was set meanwhile, the completion callback
    // must not follow.
    if (last && !finished_) Complete();
}

void Tween::Complete() {
    finished_ = true;
    if (!onComplete_) return;
    // Moved out first, so that the callback runs at most once and stays intact even if it sets a
    // new onComplete_.
    auto callback = std::move(onComplete_);
    callback();
}

}  // namespace rw::platform
