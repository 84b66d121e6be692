/*
 * Drives contact reporting through a scene: colliders are moved, switched off or destroyed, frames
 * are run, and the calls that reach the Recorder components are compared as text. All Recorders of
 * a test write to one shared journal, so the comparison covers the order of calls between objects
 * as well as their number. The small tests use a trigger and a solid sphere; the last one sets a
 * moving crowd against a simple model of the contact list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/ContactListener.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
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
        // Noted before the hook runs, so that an Exit caused by the hook lands after this Enter in
        // the journal.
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
    // The zone has radius 1 and the walker 0.5, so with the zone at the origin they overlap when
    // the walker is nearer than 1.5. The zone's collider is created first, and the tests expect
    // its call before the walker's.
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

    // Moves first, then runs the frame, so the contacts are worked out from the new position.
    void Step(const Vector3& walkerAt) {
        walker->transform().SetLocalPosition(walkerAt);
        scene.RunFrames(1);
    }

    // Empties the journal as it hands it over, so each check sees just the calls since the last
    // Take. The journal object itself stays put, which keeps the Recorders' pointers good.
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
    // No frame has run since SetActive, so the Exit has to come from within that call.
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
    // The walker's object and its Recorder are still active, so unlike deactivation this lets the
    // walker hear its own Exit.
    EXPECT_EQ(Take(), (Journal{"zone.Exit(walker)", "walker.Exit(zone)"}));
}

TEST_F(PhysicsContact, DestroyingEndsTheContactOnce) {
    Step({0, 0, 0});
    Take();
    scene.Destroy(walker);
    // The second frame would bring out an Exit sent twice.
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
    // The zone is told first, and its hook turns the walker off before the walker's own Enter is
    // due, so walker.Enter is missing.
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
    // The box inside the walker overlaps two solid spheres, the walker's own and the zone's. Just
    // the zone's counts, as the other shares its object, and sphere against sphere still has no
    // trigger.
    EXPECT_EQ(Take(), (Journal{"zone.Enter(walker)", "walker.Enter(zone)"}));
}

TEST_F(PhysicsContact, DisabledListenersHearNothing) {
    zone->GetComponent<Recorder>()->SetEnabled(false);
    Step({0, 0, 0});
    // Only the zone's listener is off, not its collider, so the contact still forms and the walker
    // hears of it.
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
    // The sphere's near side is at 11.6 - 0.5 = 11.1, short of the face at 11 but past the corner
    // at 11.41.
    Step({11.6f, 0, 0});
    // The gate carries no Recorder, so its side of the contact leaves no entry.
    EXPECT_EQ(Take(), (Journal{"walker.Enter(gate)"}));
}

// A crowd of triggers and solid colliders, spheres and boxes, moving each frame, some far off the grid:
// the world must make exactly the calls, in exactly the order, that testing every pair makes, as a
// model of the contact list kept beside it (every pair in list order, contacts kept in the order they
// began) works them out.
TEST_F(PhysicsContact, ACrowdHearsWhatTestingEveryPairGivesInTheSameOrder) {
    // A fixed seed repeats the same moves on each run, so a frame that fails can be reached again.
    std::mt19937 random{4242};
    auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    std::vector<GameObject*> crowd{zone, walker};
    for (int i = 0; i < 60; ++i) {
        GameObject* o = i % 5 == 4 ? crowd.back() : nullptr;  // a second collider on one
        if (!o) {
            o = Add(("c" + std::to_string(i)).c_str(), {between(-12, 12), 0, between(-12, 12)}, between(0.3f, 1.5f),
                    i % 2 == 0);
            crowd.push_back(o);
        } else {
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize({between(0.5f, 3), 1, between(0.5f, 3)});
            // With i running 4, 9, 14 and so on here, this makes triggers of the boxes at 9, 24,
            // 39 and 54.
            box->isTrigger = i % 3 == 0;
        }
    }
    GameObject* far = Add("far", {900, 0, 900}, 40, true);  // wider than the grid files by cell
    crowd.push_back(far);

    // `a` is the collider earlier in the list. `entered` turns true once Enter has been noted;
    // `touching` is worked out afresh each frame.
    struct Model {
        Collider* a;
        Collider* b;
        bool entered = false, touching = false;
    };
    std::vector<Model> model;
    auto note = [](Journal& j, Collider* self, const char* call, Collider* other) {
        j.push_back(self->gameObject()->name + "." + call + "(" + other->gameObject()->name + ")");
    };
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Each object takes its turn one frame in three, so every frame mixes moved and resting
        // colliders.
        for (size_t k = static_cast<size_t>(frame) % 3; k < crowd.size(); k += 3) {
            Transform& t = crowd[k]->transform();
            t.SetLocalPosition(t.localPosition() + Vector3{between(-0.8f, 0.8f), 0, between(-0.8f, 0.8f)});
            if (k % 4 == 0) t.SetLocalRotation(Quaternion::Yaw(between(0, 360)));
        }
        // From (8, 8) its radius of 40 covers the crowd's starting square, whose far corner is
        // about 28 away. Even frames thus bring a burst of Enters and odd frames the matching
        // Exits.
        far->transform().SetLocalPosition({frame % 2 ? 900.f : 8.f, 0, frame % 2 ? 900.f : 8.f});
        scene.RunFrames(1);

        // Every pair, in list order, as the world once tested them all.
        const std::vector<Collider*>& colliders = SceneRegistry<Collider>::Items(&scene);
        for (Model& m : model) m.touching = false;
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (!colliders[i]->isTrigger) continue;
            for (size_t j = 0; j < colliders.size(); ++j) {
                // Two triggers would otherwise be met twice: those at 2 and 5 are taken at i = 2
                // and skipped at i = 5. If 2 is solid, the pair is taken at i = 5.
                if (j == i || (j < i && colliders[j]->isTrigger)) continue;
                // Sorting by list position gives a pair the same key, and the same order of calls,
                // whichever of the two is the trigger.
                Collider* a = colliders[std::min(i, j)];
                Collider* b = colliders[std::max(i, j)];
                if (a->gameObject() == b->gameObject() || !a->Overlaps(*b)) continue;
                auto found =
                    std::find_if(model.begin(), model.end(), [&](const Model& m) { return m.a == a && m.b == b; });
                if (found == model.end()) {
                    // New contacts go to the end, so their Enter follows the calls of older
                    // contacts.
                    model.push_back({a, b, false, true});
                } else {
                    found->touching = true;
                }
            }
        }
        Journal expected;
        for (Model& m : model) {
            // An entry is created touching, so one that no longer touches has already had its
            // Enter.
            const char* call = !m.touching ? "Exit" : !m.entered ? "Enter" : "Stay";
            note(expected, m.a, call, m.b);
            note(expected, m.b, call, m.a);
            m.entered = true;
        }
        // Dropped only after its Exit is noted. The rest keep their order, and a pair that meets
        // again starts anew at the end.
        std::erase_if(model, [](const Model& m) { return !m.touching; });
        ASSERT_EQ(Take(), expected);
    }
}

}  // namespace
