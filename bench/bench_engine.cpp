/*
 * Times two engine basics on their own: a scene step over many components and coroutines, and an
 * event raised to many handlers. The components do almost nothing, so the engine's own cost per
 * object dominates.
 */
#include <benchmark/benchmark.h>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace rw::platform;

namespace {

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override {
        angle += 90.f * Time::deltaTime;
        transform().SetLocalRotation(Quaternion::Yaw(angle));
    }
};

class Waiter : public Component {
public:
    int wakes = 0;
    Routine Loop() {
        for (;;) {
            // The routine never finishes; it suspends here on each pass, so all 1,000 stay
            // scheduled throughout the measurement.
            co_await WaitForSeconds(0.05f);
            ++wakes;
        }
    }

protected:
    void Start() override { StartCoroutine(Loop()); }
};

// 1,000 objects with an updating component, 1,000 running routines: one frame.
void BM_SceneTick1000(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 1000; ++i) {
        auto* o = scene.CreateGameObject("o");
        o->AddComponent<Spinner>();
        o->AddComponent<Waiter>();
    }
    // Lets every Start run and every routine reach its first wait before timing begins.
    scene.RunFrames(2);
    for (auto _ : state) scene.Step(Time::fixedStep);
}
BENCHMARK(BM_SceneTick1000);

void BM_EventRaise100(benchmark::State& state) {
    Event<int> e;
    int64_t sum = 0;
    // Each handler adds the raised value, so one Raise(1) increases the sum by 100.
    for (int i = 0; i < 100; ++i) e.Add([&sum](int v) { sum += v; });
    for (auto _ : state) {
        e.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaise100);

}  // namespace

BENCHMARK_MAIN();
