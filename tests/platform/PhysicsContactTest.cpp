#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/ContactListener.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using namespace rw::platform;

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<Call>(<other object>)" for every contact call it hears.
class Recorder : public Component, public ContactListener {
public:
    explicit Recorder(Journal* journal) : journal_(journal) {}
    std::function<void(Collider*)> onEnter;

    void OnTriggerEnter(Collider* other) override {
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* call, Collider* other) {
        journal_->push_back(gameObject()->name + "." + call + "(" + other->gameObject()->name + ")");
    }
    Journal* journal_;
};

class PhysicsContact : public ::testing::Test {
protected:
    PhysicsContact() {
        scene.CreateGameObject("physics")->AddComponent<PhysicsWorld>();
        zone = Add("zone", {0, 0, 0}, 1, true);
        walker = Add("walker", {5, 0, 0}, 0.5f, false);
    }

    GameObject* Add(const char* name, const Vector3& at, float radius, bool trigger) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetLocalPosition(at);
        auto* c = o->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->isTrigger = trigger;
        o->AddComponent<Recorder>(&journal);
        return o;
    }

    void Step(const Vector3& walkerAt) {
        walker->transform().SetLocalPosition(walkerAt);
        scene.RunFrames(1);
    }

    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;  // before the scene: its teardown still ends contacts
    Scene scene;
    GameObject* zone;
    GameObject* walker;
};

TEST_F(PhysicsContact, EnterStayExitInOrder) {
    Step({5, 0, 0});
    EXPECT_TRUE(Take().empty());
    Step({1.2f, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Enter(walker)", "walker.Enter(zone)"}));
    Step({0.5f, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Stay(walker)", "walker.Stay(zone)"}));
    Step({3, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Exit(walker)", "walker.Exit(zone)"}));
    Step({3, 0, 0});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Instance->ContactCount(), 0u);
}

TEST_F(PhysicsContact, DeactivatingEndsTheContactAtOnceAndReactivatingEntersAgain) {
    Step({0, 0, 0});
    Take();
    walker->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"zone.Exit(walker)"}));  // the walker's own listener is off with it
    Step({0, 0, 0});
    EXPECT_TRUE(Take().empty());
    walker->SetActive(true);
    Step({0, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Enter(walker)", "walker.Enter(zone)"}));
}

TEST_F(PhysicsContact, DisablingTheColliderAloneTellsBothSides) {
    Step({0, 0, 0});
    Take();
    walker->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"zone.Exit(walker)", "walker.Exit(zone)"}));
}

TEST_F(PhysicsContact, DestroyingEndsTheContactOnce) {
    Step({0, 0, 0});
    Take();
    scene.Destroy(walker);
    scene.RunFrames(2);
    EXPECT_EQ(Take(), (Journal{"zone.Exit(walker)"}));
    EXPECT_EQ(PhysicsWorld::Instance->ContactCount(), 0u);
}

TEST_F(PhysicsContact, DestroyingTheTriggerTellsTheOtherSide) {
    Step({0, 0, 0});
    Take();
    scene.Destroy(zone);
    Step({0, 0, 0});
    EXPECT_EQ(Take(), (Journal{"walker.Exit(zone)"}));
}

TEST_F(PhysicsContact, HandlerDeactivatingTheOtherObjectGetsItsExitAndNoMore) {
    zone->GetComponent<Recorder>()->onEnter = [](Collider* other) { other->gameObject()->SetActive(false); };
    Step({0, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Enter(walker)", "zone.Exit(walker)"}));
    Step({0, 0, 0});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Instance->ContactCount(), 0u);
}

TEST_F(PhysicsContact, OnlyTriggersAndOnlyDifferentObjectsMakeContacts) {
    zone->GetComponent<SphereCollider>()->isTrigger = false;
    Step({0, 0, 0});
    EXPECT_TRUE(Take().empty());

    auto* inner = walker->AddComponent<BoxCollider>();
    inner->isTrigger = true;  // on the same object as the walker's sphere
    Step({0, 0, 0});
    EXPECT_EQ(Take(), (Journal{"zone.Enter(walker)", "walker.Enter(zone)"}));
}

TEST_F(PhysicsContact, DisabledListenersHearNothing) {
    zone->GetComponent<Recorder>()->SetEnabled(false);
    Step({0, 0, 0});
    EXPECT_EQ(Take(), (Journal{"walker.Enter(zone)"}));
}

TEST_F(PhysicsContact, TurnedBoxTriggerMeetsASphereAtItsCorner) {
    GameObject* gate = scene.CreateGameObject("gate");
    gate->transform().SetLocalPosition({10, 0, 0});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->isTrigger = true;
    Step({11.6f, 0, 0});  // 0.1 short of the unturned face
    EXPECT_TRUE(Take().empty());
    gate->transform().SetLocalRotation(Quaternion::Yaw(45));  // corner out to x = 11.41
    Step({11.6f, 0, 0});
    EXPECT_EQ(Take(), (Journal{"walker.Enter(gate)"}));
}

}  // namespace
