/*
 * Tests an object pool in a scene whose clock moves only when a test ticks it. The prefab counts
 * its builds, so a reused instance can be told from a new one. Being inactive is what marks an
 * instance as free: a test takes one, activates it to claim it, and gives it back by deactivating
 * it directly, through the pool or on a timer.
 */
#include "combat/ObjectPooler.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/ReturnToPool.h"
#include "platform/Scene.h"

using namespace rw;
using rw::platform::GameObject;

namespace {

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = scene.CreateGameObject("Pooler")->AddComponent<ObjectPooler>(
            Prefab{"Spark", [this](platform::Scene& s) {
                       ++built;
                       GameObject* spark = s.CreateGameObject("Spark");
                       spark->AddComponent<ReturnToPool>()->delay = 0.5f;
                       return spark;
                   }});
    }

    platform::Scene scene;
    ObjectPooler* pool = nullptr;
    int built = 0;
};

TEST_F(ObjectPoolerTest, MakesNothingInAdvanceAndKeepsInstancesInItsContainer) {
    EXPECT_EQ(built, 0);
    ASSERT_NE(pool->Container(), nullptr);
    EXPECT_EQ(pool->Container()->name, "Pool - Spark");
    GameObject* spark = pool->GetInstanceFromPool();
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->parent(), pool->Container());
}

TEST_F(ObjectPoolerTest, AnInstanceNotYetActivatedIsHandedOutAgain) {
    // Nothing is activated between the calls, so the first instance still counts as free and no
    // second build happens.
    GameObject* first = pool->GetInstanceFromPool();
    EXPECT_EQ(pool->GetInstanceFromPool(), first);
    EXPECT_EQ(pool->GetInstanceFromPool(), first);
    EXPECT_EQ(built, 1);
}

TEST_F(ObjectPoolerTest, GrowsOnlyWhenEveryInstanceIsInUse) {
    std::vector<GameObject*> active;
    for (int i = 0; i < 12; ++i) {
        active.push_back(pool->GetInstanceFromPool());
        active.back()->SetActive(true);
    }
    EXPECT_EQ(pool->Instances().size(), 12u);
    // All twelve are active here, so this request has to build, and the new instance joins the end
    // of the list.
    GameObject* thirteenth = pool->GetInstanceFromPool();
    EXPECT_EQ(pool->Instances().size(), 13u);
    EXPECT_EQ(pool->Instances().back(), thirteenth);

    thirteenth->SetActive(true);
    active[4]->SetActive(false);  // returned from anywhere
    EXPECT_EQ(pool->GetInstanceFromPool(), active[4]);
    EXPECT_EQ(built, 13);
}

TEST_F(ObjectPoolerTest, ReturnsInstancesAtOnceLaterOrAll) {
    GameObject* a = pool->GetInstanceFromPool();
    a->SetActive(true);
    // Taken only after a is active; otherwise the pool would hand out a again and both names would
    // mean one object.
    GameObject* b = pool->GetInstanceFromPool();
    b->SetActive(true);
    ObjectPooler::ReturnToPool(a);
    EXPECT_FALSE(a->activeSelf());
    a->SetActive(true);
    pool->ReturnToPoolWithDelay(b, 0.25f);
    scene.Tick(0.2f);
    EXPECT_TRUE(b->activeSelf());
    // 0.3 s in total, past the delay of 0.25 s; the check before it was at 0.2 s.
    scene.Tick(0.1f);
    EXPECT_FALSE(b->activeSelf());
    pool->ReturnAllToPool();
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectPoolerTest, AReturnToPoolComponentHandsBackEachActivation) {
    GameObject* spark = pool->GetInstanceFromPool();
    // The second round shows that the 0.5 s start afresh with each activation: still out at 0.4 s,
    // back by 0.6 s.
    for (int activation = 0; activation < 2; ++activation) {
        spark->SetActive(true);
        scene.Tick(0.4f);
        EXPECT_TRUE(spark->activeSelf());
        scene.Tick(0.2f);
        EXPECT_FALSE(spark->activeSelf());
    }
}

}  // namespace
