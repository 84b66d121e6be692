#include "platform/Scene.h"

#include <algorithm>

#include "platform/Time.h"

namespace rw::platform {

Scene::Scene() {
    Time::Reset();
    current_ = this;
}

Scene::~Scene() {
    // Every callback runs before any memory goes, so OnDestroy may still look at other objects.
    for (Component* c : components_) c->DoDisable();
    for (Component* c : components_) {
        if (!c->destroyed_) c->DoDestroy();
    }
    components_.clear();
    objects_.clear();
    if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->transform().SetParent(&parent->transform(), false);
        o->activeInHierarchy_ = parent->activeInHierarchy_;  // nothing attached yet, so no callbacks are due
    }
    return o;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    MarkDestroyed(object);
    pendingObjects_.push_back(object);
}

void Scene::MarkDestroyed(GameObject* object) {
    object->destroyed_ = true;
    for (auto& c : object->components_) c->destroyPending_ = true;
    for (Transform* child : object->transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->destroyPending_ = true;
    pendingComponents_.push_back(component);
}

bool Scene::Alive(const Component* c, bool includeInactive) {
    return !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy());
}

void Scene::Step(float realSeconds) {
    Time::unscaledDeltaTime = realSeconds;
    Time::deltaTime = realSeconds * Time::timeScale;
    Time::unscaledTime += realSeconds;
    Time::time += static_cast<double>(Time::deltaTime);
    ++Time::frameCount;

    const size_t count = components_.size();  // components added this frame wait for the next
    // OnEnable has run and OnDisable has not: enabled, awake and active in the hierarchy, in one flag.
    auto live = [this](size_t i) {
        Component* c = components_[i];
        return c->enabledState_ && !c->destroyPending_ && !c->destroyed_ ? c : nullptr;
    };
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live(i); c && !c->started_) c->DoStart();
    }
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live(i); c && c->started_) c->Update();
    }
    Routine::currentPhase = Routine::Phase::Update;
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->HasTimers() || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        c->AdvanceInvokes();
        if (!c->routines_.empty()) c->AdvanceRoutines(Routine::Phase::Update);
    }
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live(i); c && c->started_) c->LateUpdate();
    }
    Routine::currentPhase = Routine::Phase::EndOfFrame;
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->routines_.empty() || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        c->AdvanceRoutines(Routine::Phase::EndOfFrame);
    }
    Routine::currentPhase = Routine::Phase::Update;
    FlushDestroyed();
}

void Scene::Tick(float realSeconds) {
    tickRemainder_ += realSeconds;
    while (tickRemainder_ >= Time::fixedStep * 0.999f) {
        tickRemainder_ -= Time::fixedStep;
        Step(Time::fixedStep);
    }
}

void Scene::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(Time::fixedStep);
}

void Scene::TearDown(GameObject* object) {
    for (Transform* child : object->transform().children()) TearDown(child->gameObject());
    for (auto& c : object->components_) {
        if (!c->destroyed_) c->DoDestroy();
    }
}

void Scene::FlushDestroyed() {
    // Destroying may destroy more (OnDestroy calling Destroy); loop until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto objects = std::move(pendingObjects_);
        auto comps = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();
        for (Component* c : comps) {
            if (!c->destroyed_) c->DoDestroy();
        }
        for (GameObject* o : objects) TearDown(o);
        for (GameObject* o : objects) o->transform().SetParent(nullptr, true);
        std::erase_if(components_, [](Component* c) { return c->destroyed_; });
        for (Component* c : comps) {
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    }
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->name == name && !o->destroyed_) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->parent() && !o->destroyed_) roots.push_back(o.get());
    }
    return roots;
}

}  // namespace rw::platform
