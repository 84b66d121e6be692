/*
 * Checks when the scene calls each component callback, how activity passes from parent to child,
 * and when destruction takes effect. Probe components write their calls to a journal, which the
 * tests clear between steps so that each comparison covers one step only. Waking and enabling
 * happen at once inside the call that causes them, while starts, updates and teardown wait for a
 * frame to run. The last two tests cover the singleton rule and the two clocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Singleton.h"
#include "platform/Time.h"

using namespace rw::platform;

namespace {

// Records every lifecycle call into a shared journal as "<name>.<Call>".
class Probe : public Component {
public:
    // Keeps the pointer, not a copy, so the journal must live longer than the scene that holds the
    // probe.
    Probe(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { journal_->push_back(name_ + "." + call); }
    std::vector<std::string>* journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, RunsCallbacksInOrderAcrossFrames) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    auto* a = scene.CreateGameObject("a");
    a->AddComponent<Probe>(&j, "a");
    auto* b = scene.CreateGameObject("b");
    b->AddComponent<Probe>(&j, "b");
    // No frame has run yet: adding a component to an active object wakes and enables it before
    // AddComponent returns.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    j.clear();
    scene.RunFrames(1);
    // Each phase finishes for all components before the next begins, so both starts come before
    // the first update, and both updates before the first late update.
    EXPECT_EQ(j, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    j.clear();
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// The child's own flag is on, but an inactive parent keeps it asleep, even through two frames.
// Activating the parent gives it the Awake it missed; later switches of the parent touch only
// enabling and disabling.
TEST(SceneLifecycle, InactiveObjectDefersAwakeUntilActivatedThroughParent) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    auto* parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    auto* child = scene.CreateGameObject("child", parent);
    child->AddComponent<Probe>(&j, "child");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    scene.RunFrames(2);
    EXPECT_TRUE(j.empty());

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));
    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"child.OnDisable"}));
    j.clear();
    // Re-activating the parent of an object that is itself inactive wakes nothing.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(j.empty());
}

TEST(SceneLifecycle, DestroyHappensAtEndOfFrameAndStopsUpdates) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    auto* a = scene.CreateGameObject("a");
    a->AddComponent<Probe>(&j, "a");
    auto* child = scene.CreateGameObject("kid", a);
    child->AddComponent<Probe>(&j, "kid");
    scene.RunFrames(1);
    j.clear();
    scene.Destroy(a);
    // The mark is set at once, while the callbacks and the removal wait for the end of the next
    // frame run.
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(j.empty());  // nothing runs until the frame ends
    scene.RunFrames(1);
    // Children are torn down before their parent, and neither object gets an Update in the frame
    // that removes it.
    EXPECT_EQ(j, (Journal{"kid.OnDisable", "kid.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneLifecycle, DisabledComponentSkipsUpdateAndPairsEnableDisable) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    auto* o = scene.CreateGameObject("o");
    auto* p = o->AddComponent<Probe>(&j, "p");
    j.clear();
    p->SetEnabled(false);
    // Repeating the same state is no change, so only one OnDisable is recorded.
    p->SetEnabled(false);
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"p.OnDisable"}));  // no Start before the first enabled Update
    j.clear();
    p->SetEnabled(true);
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// Turns its own object off again as soon as it wakes, as a pooled prefab's first activation may.
class SelfHider : public Component {
protected:
    // Runs inside the outer SetActive(true) on the same object, so the scene must notice the
    // change before it goes on to the children.
    void OnEnable() override { gameObject()->SetActive(false); }
};

TEST(SceneLifecycle, ObjectTurnedOffDuringItsActivationLeavesChildrenAsleep) {
    Journal j;
    Scene scene;
    auto* parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    parent->AddComponent<SelfHider>();
    auto* child = scene.CreateGameObject("child", parent);
    child->AddComponent<Probe>(&j, "child");
    // The hider wakes and switches the parent off before the child is reached; the child must not
    // even get Awake, now or in the next frame.
    parent->SetActive(true);
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(j.empty());
    scene.RunFrames(1);
    EXPECT_TRUE(j.empty());
}

TEST(SceneLifecycle, ReparentingUnderAnInactiveParentDisables) {
    Journal j;
    Scene scene;
    auto* off = scene.CreateGameObject("off");
    off->SetActive(false);
    auto* o = scene.CreateGameObject("o");
    o->AddComponent<Probe>(&j, "o");
    j.clear();
    // Moving under an inactive parent acts like switching off. The object's own flag stays on, so
    // returning it to the root enables it again, without a second Awake.
    o->SetParent(off);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"o.OnDisable"}));
    j.clear();
    o->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"o.OnEnable"}));
}

class Manager : public Singleton<Manager> {};

TEST(SceneLifecycle, SecondSingletonDestroysItsOwnObject) {
    Scene scene;
    auto* first = scene.CreateGameObject("first")->AddComponent<Manager>();
    auto* second = scene.CreateGameObject("second");
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance, first);
    // The later instance gives way, and its whole object is marked for destruction. It is still
    // counted until a frame has run.
    EXPECT_TRUE(second->IsDestroyed());
    scene.RunFrames(1);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    scene.Destroy(first->gameObject());
    scene.RunFrames(1);
    // Destroying the holder clears the static pointer, so it does not dangle once the object is
    // gone.
    EXPECT_EQ(Manager::Instance, nullptr);
}

TEST(SceneLifecycle, TimeScalesGameClockButNotRealClock) {
    Scene scene;
    Time::timeScale = 2;
    // Tick takes real seconds: one second is 60 frames whatever the scale, and a scale of 2 turns
    // it into two seconds of game time. At scale 0 frames still run, with a delta of 0.
    scene.Tick(1.0f);
    EXPECT_NEAR(Time::time, 2.0, 1e-3);
    EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-3);
    EXPECT_EQ(Time::frameCount, 60);
    Time::timeScale = 0;
    scene.RunFrames(10);
    EXPECT_NEAR(Time::time, 2.0, 1e-3);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0);
}

}  // namespace
