#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "BattleFixture.h"
#include "combat/MainProjectile.h"
#include "platform/SilentAudio.h"

// Counts every allocation of this test program; only the battle frames below look at the count. The
// address sanitizer brings its own allocator, so sanitized builds do not count.
namespace {
std::atomic<int64_t> gAllocations{0};
}

#ifndef __SANITIZE_ADDRESS__
// The replacement pairs malloc with free by design; inlined, the compiler sees only new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
constexpr bool kCounting = true;
#else
constexpr bool kCounting = false;
#endif

namespace {
using namespace rw;
using platform::GameObject;
using platform::Vector3;

class BattleFrameAllocationTest : public rw::testing::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (AudioSource* source : {audioManager->SFXAudioSource, audioManager->SFXRepeatingAudioSource}) {
            source->audio = &silent;  // the recording double keeps a list of every sound
        }
        SetStat(Type::Health, 1e15f);
        SetStat(Type::HealthRegen, 5);
        SetStat(Type::CriticalChance, 30);
        for (int i = 0; i < 4; ++i) AddCompanion(Vector3(i < 2 ? -3.0f : 3.0f, 0, i % 2 ? -3.0f : 3.0f));
        tower->damageNumber = numbers;
        StartBattle();
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) * 0.157f;
            Spawn({22 * std::sin(a), 0, 22 * std::cos(a)}, 1e12, 1);
        }
        Spawn({0, 0, -22}, 1e13, 2, true);
    }

    void AddCompanion(const Vector3& at) {
        GameObject* object = scene.CreateGameObject("Companion");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto* companion = object->AddComponent<PlayerTurret>();
        companion->isCompanion = true;
        companion->companionCard = {50, 0.4f};
        auto* gun = object->AddComponent<MainProjectileManager>();
        gun->projectilePool = towerProjectiles;
        gun->playerData = &playerData;
        object->SetActive(true);
    }

    // Keeps `count` slow shots flying outwards besides the turrets' own.
    void KeepStrayShots(int count) {
        int flying = 0;
        for (GameObject* shot : strays_) flying += shot->activeSelf();
        for (GameObject* shot : strays_) {
            if (flying >= count) break;
            if (shot->activeSelf()) continue;
            shot->transform().SetPosition({0, 6, 0});  // above the enemies
            shot->transform().SetRotation(platform::Quaternion::Yaw(static_cast<float>(flying) * 3.6f));
            shot->SetActive(true);
            ++flying;
        }
    }

    void MakeStrays(int count) {
        auto* pool = scene.CreateGameObject("Strays")->AddComponent<ObjectPooler>(
            settings.ProjectilePrefab("Stray", settings.towerProjectile));
        for (int i = 0; i < count; ++i) {
            GameObject* shot = pool->GetInstanceFromPool();
            shot->GetComponent<MainProjectile>()->moveSpeed = 1;
            strays_.push_back(shot);
            shot->SetActive(true);  // so the next request makes a new one
        }
        for (GameObject* shot : strays_) shot->SetActive(false);
    }

    platform::SilentAudio silent;
    std::vector<GameObject*> strays_;
};

TEST_F(BattleFrameAllocationTest, AFullBattleFrameAllocatesNothingOnceWarm) {
    if (!kCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    MakeStrays(100);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            KeepStrayShots(100);
            scene.RunFrames(1);
        }
    };
    run(600);  // pools, lists and parameters reach their size
    const int64_t before = gAllocations.load();
    ASSERT_GT(before, 0);  // the count does see allocations
    run(300);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(EnemiesManager::Instance->GetEnemies().size(), 41u);
    EXPECT_GT(playerData.coins, 0);
}

}  // namespace
