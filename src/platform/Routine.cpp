/*
 * Drives coroutines by polling. An awaitable records in the promise what it waits for and when it
 * suspended; Advance then walks down to the innermost nested routine, checks that record and
 * resumes it once it is due. A finished child is destroyed and its parent resumed in the same
 * step.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Time.h"

namespace rw::platform {

void Routine::promise_type::unhandled_exception() {
    Log::Error("Routine: unhandled exception");
    std::terminate();
}

void Routine::promise_type::Suspend(Wait kind) {
    wait = kind;
    suspendFrame = Time::frameCount;
    suspendPhase = Routine::currentPhase;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Destroying a coroutine also destroys the child it awaits, through the promise's
        // destructor.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Call this once, before any Advance; an empty routine counts as finished.
bool Routine::Begin() {
    if (!handle_) return true;
    handle_.resume();
    return handle_.done();
}

bool Routine::Advance(Phase phase) { return Done() || Step(handle_, phase); }

bool Routine::await_suspend(Handle parent) {
    Handle child = handle_;
    // Ownership moves from this object to the parent's promise, so the awaited temporary can't
    // destroy a child that is still running.
    handle_ = {};
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // finished at once: the caller goes on without a frame's pause
    }
    parent.promise().child = child;
    parent.promise().wait = promise_type::Wait::None;
    return true;
}

bool Routine::Step(Handle h, Phase phase) {
    auto& p = h.promise();
    if (p.child) {
        if (!Step(p.child, phase)) return false;
        p.child.destroy();
        p.child = {};
        h.resume();
        return h.done();
    }
    if (!Ready(p, phase)) return false;
    p.wait = promise_type::Wait::None;
    // Cleared before resuming, since the body may set a new condition at its next wait.
    p.until = nullptr;
    h.resume();
    return h.done();
}

bool Routine::Ready(const promise_type& p, Phase phase) {
    using Wait = promise_type::Wait;
    if (p.wait == Wait::EndOfFrame) {
        // A wait made during the update of frame 10 ends with frame 10; one made in its
        // end-of-frame phase ends with frame 11, so a loop can't resume twice in one phase.
        return phase == Phase::EndOfFrame && (Time::frameCount > p.suspendFrame || p.suspendPhase != Phase::EndOfFrame);
    }
    // Every other wait resumes in the update phase, never in the frame it was made in.
    if (phase != Phase::Update || Time::frameCount <= p.suspendFrame) return false;
    switch (p.wait) {
        case Wait::Frames:
            return Time::frameCount >= p.resumeFrame;
        case Wait::Seconds:
            return Time::time >= p.resumeAt;
        case Wait::SecondsRealtime:
            return Time::unscaledTime >= p.resumeAt;
        case Wait::Until:
            return !p.until || p.until();
        default:
            return true;
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.Suspend(Routine::promise_type::Wait::Seconds);
    p.resumeAt = Time::time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.Suspend(Routine::promise_type::Wait::SecondsRealtime);
    p.resumeAt = Time::unscaledTime + seconds;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.Suspend(Routine::promise_type::Wait::Frames);
    // Waiting 3 frames from frame 10 resumes in frame 13; zero or less counts as 1.
    p.resumeFrame = Time::frameCount + (frames < 1 ? 1 : frames);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().Suspend(Routine::promise_type::Wait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.Suspend(Routine::promise_type::Wait::Until);
    p.until = predicate;
}

}  // namespace rw::platform
