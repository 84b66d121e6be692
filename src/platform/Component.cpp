/*
 * Keeps a component's lifecycle state and runs its coroutines and delayed calls. The Do methods
 * guard each step with flags set before the virtual call, so re-entering a step does nothing.
 * Coroutines and invokes may add to, stop or destroy their own component while running, so
 * stopping only marks a slot and removal waits until it is safe.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace rw::platform {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene* Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!value) {
        DoDisable();
    } else if (awoken_ && gameObject_->activeInHierarchy()) {
        DoEnable();
    }
}

// A component whose destruction is merely pending still counts as active until DoDestroy runs.
bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

Component::RoutineId Component::StartCoroutine(Routine routine) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject_->name + "' is inactive!");
        return 0;
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->routine = std::move(routine);
    slot->id = ++nextRoutineId_;
    // The slot lives on the heap, so this pointer stays valid if the body starts more coroutines
    // and the vector reallocates.
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    if (!listedForTimers_) scene()->ListForTimers(this);
    ++advancing_;
    raw->running = true;
    bool finished = raw->routine.Begin();
    raw->running = false;
    --advancing_;
    if (finished) raw->stopped = true;
    // Read before the sweep, which frees the slot if the routine has already finished.
    RoutineId id = raw->id;
    SweepRoutines();
    return id;
}

void Component::StopCoroutine(RoutineId id) {
    for (auto& slot : routines_) {
        if (slot->id == id) slot->stopped = true;
    }
    SweepRoutines();
}

void Component::StopAllCoroutines() {
    for (auto& slot : routines_) slot->stopped = true;
    SweepRoutines();
}

bool Component::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& s) { return s->id == id && !s->stopped; });
}

size_t Component::RunningRoutines() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->stopped; }));
}

void Component::SweepRoutines() {
    // A routine cannot be freed while its own body (or a sibling's) is on the stack.
    if (advancing_ > 0) return;
    std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running; });
}

void Component::AdvanceRoutines(Routine::Phase phase) {
    ++advancing_;
    // The size is read again each time round, so a routine started by a sibling is also advanced
    // in this pass.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot* slot = routines_[i].get();
        if (slot->stopped) continue;
        slot->running = true;
        bool finished = slot->routine.Advance(phase);
        slot->running = false;
        if (finished) slot->stopped = true;
        if (destroyed_) break;
    }
    --advancing_;
    SweepRoutines();
}

void Component::Invoke(std::function<void()> fn, float delay, std::string name) {
    InvokeRepeating(std::move(fn), delay, -1, std::move(name));
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string name) {
    if (destroyed_) return;
    invokes_.push_back(InvokeSlot{std::move(fn), Time::time + delay, rate, std::move(name), false});
    if (!listedForTimers_ && gameObject_) scene()->ListForTimers(this);
}

void Component::CancelInvoke() {
    // Only marks the calls, as this may run from inside AdvanceInvokes, which erases them after
    // its loop.
    for (auto& i : invokes_) i.cancelled = true;
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& i : invokes_) {
        if (i.name == name) i.cancelled = true;
    }
}

bool Component::IsInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(), [](const InvokeSlot& i) { return !i.cancelled; });
}

bool Component::IsInvoking(const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeSlot& i) { return !i.cancelled && i.name == name; });
}

void Component::AdvanceInvokes() {
    // Calls added during the loop lie beyond this count and wait for the next pass. The destroyed_
    // test also stops the loop before it indexes a list that DoDestroy has cleared.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count && !destroyed_; ++i) {
        if (invokes_[i].cancelled || Time::time < invokes_[i].nextTime) continue;
        std::function<void()> fn = invokes_[i].fn;  // the call may add invokes and move the list
        if (invokes_[i].rate < 0) {
            invokes_[i].cancelled = true;
        } else {
            // Steps from the due time, not from now, so lateness does not add up: a delay of 1 and
            // a rate of 0.5 from time 0 fall due at 1, 1.5 and 2. The minimum step keeps a zero
            // rate moving forward.
            invokes_[i].nextTime += std::max(invokes_[i].rate, 1e-4f);
        }
        fn();
    }
    std::erase_if(invokes_, [](const InvokeSlot& i) { return i.cancelled; });
}

void Component::DoAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::DoEnable() {
    if (enabledState_ || destroyed_ || !enabled_) return;
    enabledState_ = true;
    // Queued on each enable until Start has run.
    if (!started_) scene()->QueueStart(this);
    scene()->JoinFramePasses(this);
    OnEnable();
}

void Component::DoDisable() {
    if (!enabledState_) return;
    enabledState_ = false;
    scene()->LeaveFramePasses(this);
    OnDisable();
}

void Component::DoStart() {
    started_ = true;
    Start();
}

// OnDisable comes before OnDestroy, and destroyed_ is set in between so that OnDestroy cannot
// start new coroutines or invokes. Routines are marked rather than freed, since one may be on the
// stack. The life token goes last, so it is still valid during OnDestroy.
void Component::DoDestroy() {
    DoDisable();
    destroyed_ = true;
    for (auto& slot : routines_) slot->stopped = true;
    invokes_.clear();
    if (awoken_) OnDestroy();
    lifeToken_.reset();
}

}  // namespace rw::platform
