#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace rw::platform {

// A timed routine: a C++20 coroutine owned by a Component and advanced by the Scene.
//   Routine Spawner::WaveStart() { co_await WaitForSeconds(delay); ... }
// Awaiting another Routine runs it to completion before the caller continues.
class Routine {
public:
    enum class Phase { Update, EndOfFrame };

    struct promise_type {
        enum class Wait { None, Frames, Seconds, SecondsRealtime, EndOfFrame, Until };
        Wait wait = Wait::None;
        double resumeAt = 0;
        int64_t resumeFrame = 0;
        int64_t suspendFrame = 0;
        Phase suspendPhase = Phase::Update;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void Suspend(Wait kind);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the body up to its first wait. Returns true if it already finished.
    bool Begin();
    // Resumes the routine if what it waits for has happened. Returns true once it has finished.
    bool Advance(Phase phase);

    // Nested routines: `co_await Child();`
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // The phase the scene is running now; awaitables read it to know when they suspended.
    static inline Phase currentPhase = Phase::Update;

private:
    static bool Step(Handle h, Phase phase);
    static bool Ready(const promise_type& p, Phase phase);
    Handle handle_;
};

// Waits in scaled game time (stops while timeScale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits in real time, unaffected by timeScale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    explicit WaitFrames(int n) : frames(n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};

// Resumes after every Update and LateUpdate of the frame has run.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace rw::platform
