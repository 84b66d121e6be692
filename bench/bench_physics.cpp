/*
 * Times a sphere overlap, a raycast and a contact step against the same arrangement of colliders.
 * Each benchmark builds its own Scene and populates it before the timed loop, so the setup is not
 * measured. Positions, shapes, layers and triggers all follow from the loop index, with no random
 * numbers, so every run meets the same arena.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"
#include "platform/Time.h"

using namespace rw::platform;

namespace {

// A battle at full load: 200 colliders spread over the arena, a fifth of them boxes, a tenth triggers.
void Populate(Scene& scene) {
    for (int i = 0; i < 200; ++i) {
        GameObject* o = scene.CreateGameObject("c");
        float angle = static_cast<float>(i) * 0.7f;
        float radius = 2.f + static_cast<float>(i % 20);
        o->transform().SetLocalPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        o->layer = i % 4;
        Collider* c = nullptr;
        if (i % 5 == 0) {
            c = o->AddComponent<BoxCollider>();
        } else {
            c = o->AddComponent<SphereCollider>();
        }
        // Multiples of 10 are also multiples of 5, so the 20 triggers are all boxes; the other 20
        // boxes and the 160 spheres are solid.
        c->isTrigger = i % 10 == 0;
    }
}

void BM_OverlapSphere200(benchmark::State& state) {
    Scene scene;
    Populate(scene);
    std::vector<Collider*> out;
    // Room for all 200 colliders, so a result list up to that size needs no growth while timed.
    out.reserve(200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere({3, 0, 1}, 5, Physics::kAllLayers, out));
    }
}
BENCHMARK(BM_OverlapSphere200);

void BM_Raycast200(benchmark::State& state) {
    Scene scene;
    Populate(scene);
    RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast({0, 0, 0}, {1, 0, 1}, 30, Physics::kAllLayers, &hit));
    }
}
BENCHMARK(BM_Raycast200);

// One contact step of the physics world over the same 200 colliders.
void BM_ContactStep200(benchmark::State& state) {
    Scene scene;
    scene.CreateGameObject("physics")->AddComponent<PhysicsWorld>();
    Populate(scene);
    scene.RunFrames(2);
    for (auto _ : state) scene.Step(Time::fixedStep);
}
BENCHMARK(BM_ContactStep200);

}  // namespace

BENCHMARK_MAIN();
