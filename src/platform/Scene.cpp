#include "platform/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Time.h"

namespace rw::platform {

Scene::Scene() {
    Time::Reset();
    current_ = this;
}

Scene::~Scene() {
    // Every callback runs before any memory goes, so OnDestroy may still look at other objects.
    for (Component* c : framePasses_) c->inFramePasses_ = false;
    framePasses_.clear();
    for (Component* c : components_) c->DoDisable();
    for (Component* c : components_) {
        if (!c->destroyed_) c->DoDestroy();
    }
    components_.clear();
    startQueue_.clear();
    timed_.clear();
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
    for (auto& c : object->components_) {
        c->destroyPending_ = true;
        LeaveFramePasses(c.get());
    }
    for (Transform* child : object->transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->destroyPending_ = true;
    LeaveFramePasses(component);
    pendingComponents_.push_back(component);
}

bool Scene::Alive(const Component* c, bool includeInactive) {
    return !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy());
}

void Scene::Register(Component* component) {
    component->order_ = nextOrder_++;
    components_.push_back(component);
    const std::type_info* quiet = component->noFrameCallsType_;
    component->framePasses_ = !quiet || typeid(*component) != *quiet;
    if (component->HasTimers()) ListForTimers(component);
}

void Scene::InsertInOrder(std::vector<Component*>& list, Component* component, size_t& cursor) {
    const auto at = std::upper_bound(list.begin(), list.end(), component->order_,
                                     [](uint64_t order, const Component* c) { return order < c->order_; });
    const auto index = static_cast<size_t>(at - list.begin());
    list.insert(at, component);
    if (index <= cursor) ++cursor;
}

void Scene::JoinFramePasses(Component* component) {
    if (!component->framePasses_ || component->inFramePasses_ || component->destroyPending_ || component->destroyed_) {
        return;
    }
    component->inFramePasses_ = true;
    const auto at = std::upper_bound(framePasses_.begin(), framePasses_.end(), component->order_,
                                     [](uint64_t order, const Component* c) { return order < c->order_; });
    if (static_cast<size_t>(at - framePasses_.begin()) < frameCursor_) ++frameCursor_;
    framePasses_.insert(at, component);
}

void Scene::LeaveFramePasses(Component* component) {
    if (!component->inFramePasses_) return;
    component->inFramePasses_ = false;
    const auto at = std::lower_bound(framePasses_.begin(), framePasses_.end(), component->order_,
                                     [](const Component* c, uint64_t order) { return c->order_ < order; });
    if (static_cast<size_t>(at - framePasses_.begin()) < frameCursor_) --frameCursor_;
    framePasses_.erase(at);
}

void Scene::RunFramePass(uint64_t joinedBefore, bool late) {
    // What is enabled during the pass is called if it comes later in creation order, what is disabled is
    // not, as in a walk over every component asking each whether it is live.
    for (frameCursor_ = 0; frameCursor_ < framePasses_.size();) {
        Component* c = framePasses_[frameCursor_++];
        if (c->order_ >= joinedBefore) break;  // added this frame: waits for the next
        if (!c->started_) continue;
        if (late) {
            if (!c->noLateUpdate_) c->LateUpdate();
        } else if (!c->noUpdate_) {
            c->Update();
        }
        // A type with neither of its own leaves the passes for good once both have been tried.
        if (c->noUpdate_ && c->noLateUpdate_ && c->inFramePasses_) {
            LeaveFramePasses(c);
            c->framePasses_ = false;
        }
    }
    frameCursor_ = 0;
}

void Scene::ListForTimers(Component* component) {
    if (component->listedForTimers_) return;
    component->listedForTimers_ = true;
    InsertInOrder(timed_, component, timedCursor_);
}

void Scene::QueueStart(Component* component) {
    if (component->queuedForStart_) return;
    component->queuedForStart_ = true;
    InsertInOrder(startQueue_, component, startCursor_);
}

void Scene::Step(float realSeconds) {
    Time::unscaledDeltaTime = realSeconds;
    Time::deltaTime = realSeconds * Time::timeScale;
    Time::unscaledTime += realSeconds;
    Time::time += static_cast<double>(Time::deltaTime);
    ++Time::frameCount;

    // Components added during this frame wait for the next.
    const uint64_t joinedBefore = nextOrder_;
    // OnEnable has run and OnDisable has not: enabled, awake and active in the hierarchy, in one flag.
    auto live = [](Component* c) { return c->enabledState_ && !c->destroyPending_ && !c->destroyed_ ? c : nullptr; };
    for (startCursor_ = 0; startCursor_ < startQueue_.size(); ++startCursor_) {
        Component* c = startQueue_[startCursor_];
        if (c->order_ >= joinedBefore) continue;
        if (live(c) && !c->started_) c->DoStart();
    }
    startCursor_ = 0;
    // What started, or went before it could, leaves the queue; enabling it again queues it again.
    std::erase_if(startQueue_, [joinedBefore](Component* c) {
        const bool waits = !c->started_ && !c->destroyed_ && (c->enabledState_ || c->order_ >= joinedBefore);
        if (!waits) c->queuedForStart_ = false;
        return !waits;
    });
    RunFramePass(joinedBefore, false);
    Routine::currentPhase = Routine::Phase::Update;
    // Index loops with a cursor that insertions keep in place: a component that gets its first timer
    // during the pass is visited if it comes later in creation order, as in a walk over all components.
    for (timedCursor_ = 0; timedCursor_ < timed_.size(); ++timedCursor_) {
        Component* c = timed_[timedCursor_];
        if (c->order_ >= joinedBefore) continue;
        if (!c->HasTimers() || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        c->AdvanceInvokes();
        if (!c->routines_.empty()) c->AdvanceRoutines(Routine::Phase::Update);
    }
    RunFramePass(joinedBefore, true);
    Routine::currentPhase = Routine::Phase::EndOfFrame;
    for (timedCursor_ = 0; timedCursor_ < timed_.size(); ++timedCursor_) {
        Component* c = timed_[timedCursor_];
        if (c->order_ >= joinedBefore) continue;
        if (c->routines_.empty() || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        c->AdvanceRoutines(Routine::Phase::EndOfFrame);
    }
    timedCursor_ = 0;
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
        std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
        std::erase_if(timed_, [](Component* c) { return c->destroyed_; });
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
