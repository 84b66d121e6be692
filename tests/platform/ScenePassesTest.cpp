#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/ui/Image.h"

using namespace rw::platform;

namespace {

using Journal = std::vector<std::string>;

// Notes its Start and Update; its Start may run an action (enabling others, starting timers).
class Starter : public Component {
public:
    Starter(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override {
        journal_->push_back(name_ + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        journal_->push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal_->push_back(name_ + ".Late"); }

private:
    Journal* journal_;
    std::string name_;
};

// A type the scene leaves out of the Update pass, extended by a game type that does update.
class BlinkingImage : public Image {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
};

// The frame passes walk short lists instead of every component; what they call, and in what order, must
// be what a walk over every component in creation order gives.
TEST(ScenePasses, StartsRunInCreationOrderWhateverTheOrderOfEnabling) {
    Journal j;
    Scene scene;
    std::vector<GameObject*> objects;
    std::vector<Starter*> starters;
    for (const char* name : {"a", "b", "c", "d"}) {
        objects.push_back(scene.CreateGameObject(name));
        objects.back()->SetActive(false);
        starters.push_back(objects.back()->AddComponent<Starter>(&j, name));
    }
    scene.RunFrames(1);
    EXPECT_TRUE(j.empty());
    // Enabled last to first, and b enables a (earlier: starts next frame) and d (later: starts now).
    starters[1]->onStart = [&] {
        objects[0]->SetActive(true);
        objects[3]->SetActive(true);
    };
    objects[2]->SetActive(true);
    objects[1]->SetActive(true);
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"b.Start", "c.Start", "d.Start", "b.Update", "c.Update", "d.Update", "b.Late", "c.Late",
                          "d.Late"}));
    j.clear();
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "b.Update", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late",
                          "d.Late"}));
    j.clear();
    // Disabled before its Start, then enabled again: it starts once, when it is enabled.
    GameObject* late = scene.CreateGameObject("e");
    late->AddComponent<Starter>(&j, "e");
    late->SetActive(false);
    scene.RunFrames(1);
    late->SetActive(true);
    scene.RunFrames(2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "e.Start"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "e.Update"), 2);
}

// Objects switched on and off, and destroyed, while the Update pass is under way: what comes later in
// creation order is called or not by its state when the pass reaches it; what came earlier waits.
TEST(ScenePasses, ChangesDuringAPassActAsAWalkOverEveryComponent) {
    Journal j;
    Scene scene;
    std::vector<GameObject*> o;
    std::vector<Starter*> s;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
        o.push_back(scene.CreateGameObject(name));
        s.push_back(o.back()->AddComponent<Starter>(&j, name));
    }
    o[5]->SetActive(false);
    scene.RunFrames(1);
    o[5]->SetActive(true);
    scene.RunFrames(1);
    o[0]->SetActive(false);
    o[5]->SetActive(false);
    j.clear();
    // c switches a on (earlier: next frame), b off (earlier, already called), d off (later: not called),
    // f on (later: called), destroys e (later: not called) and switches itself off (no LateUpdate).
    bool acted = false;
    s[2]->onUpdate = [&] {
        if (std::exchange(acted, true)) return;
        o[0]->SetActive(true);
        o[1]->SetActive(false);
        o[3]->SetActive(false);
        o[5]->SetActive(true);
        scene.Destroy(o[4]);
        o[2]->SetActive(false);
    };
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"b.Update", "c.Update", "f.Update", "g.Update", "a.Late", "f.Late", "g.Late"}));
    j.clear();
    o[1]->SetActive(true);
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "f.Update", "g.Update", "a.Late", "b.Late", "f.Late", "g.Late"}));
}

// Types with only one of the two passes, or neither: each is called in what it has, every frame, also
// after being switched off and on again.
TEST(ScenePasses, EachTypeIsCalledInThePassesItHas) {
    struct UpdateOnly : Component {
        int* calls;
        explicit UpdateOnly(int* c) : calls(c) {}
        void Update() override { ++*calls; }
    };
    struct LateOnly : Component {
        int* calls;
        explicit LateOnly(int* c) : calls(c) {}
        void LateUpdate() override { ++*calls; }
    };
    struct Neither : Component {};
    Scene scene;
    int updates = 0, lates = 0;
    GameObject* o = scene.CreateGameObject("o");
    o->AddComponent<Neither>();
    o->AddComponent<UpdateOnly>(&updates);
    o->AddComponent<LateOnly>(&lates);
    o->AddComponent<Neither>();
    scene.RunFrames(3);
    o->SetActive(false);
    scene.RunFrames(1);
    o->SetActive(true);
    scene.RunFrames(2);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(lates, 5);
}

TEST(ScenePasses, TypesDerivedFromQuietOnesStillUpdate) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("o");
    o->AddComponent<Image>();
    o->AddComponent<ShapeRenderer>();
    auto* blinking = o->AddComponent<BlinkingImage>();
    scene.RunFrames(3);
    EXPECT_EQ(blinking->updates, 6);
}

TEST(ScenePasses, TimersStartedDuringAPassKeepCreationOrder) {
    Journal j;
    Scene scene;
    auto* first = scene.CreateGameObject("first")->AddComponent<Starter>(&j, "first");
    auto* second = scene.CreateGameObject("second")->AddComponent<Starter>(&j, "second");
    auto* third = scene.CreateGameObject("third")->AddComponent<Starter>(&j, "third");
    scene.RunFrames(1);
    j.clear();
    // second's invoke gives first and third their first timers while the timer pass is at second.
    second->Invoke(
        [&] {
            j.push_back("second.fires");
            first->Invoke([&] { j.push_back("first.fires"); }, 0);
            third->Invoke([&] { j.push_back("third.fires"); }, 0);
        },
        0);
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"first.Update", "second.Update", "third.Update", "second.fires", "third.fires", "first.Late",
                          "second.Late", "third.Late"}));
    j.clear();
    scene.RunFrames(1);
    EXPECT_EQ(j, (Journal{"first.Update", "second.Update", "third.Update", "first.fires", "first.Late", "second.Late",
                          "third.Late"}));
}

}  // namespace
