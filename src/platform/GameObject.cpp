/*
 * Keeps the effective activity of a tree of objects in step with each object's own flag and its
 * parent's, and attaches components. SetActive and SetParent both lead to RefreshActivation, which
 * compares the cached activeInHierarchy_ with what the parent now implies and, on a difference,
 * walks the subtree with PropagateActivation. Component callbacks run in the middle of that walk
 * and may change the same flags, so they are read again between steps.
 */
#include "platform/GameObject.h"

#include <typeinfo>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace rw::platform {

GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? p->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    transform_.SetParent(newParent ? &newParent->transform() : nullptr, worldPositionStays);
    RefreshActivation();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    GameObject* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now != activeInHierarchy_) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    activeInHierarchy_ = nowActive;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            c->DoAwake();
            // DoAwake may have deactivated this object, so the live flag decides here, not the
            // argument.
            if (activeInHierarchy()) c->DoEnable();
        } else {
            c->DoDisable();
            c->StopAllCoroutines();
            c->CancelInvoke();
        }
    }
    auto& kids = transform_.children();
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* child = kids[i]->gameObject();
        // A callback may have changed this object's state again, or already brought the child along.
        if (activeInHierarchy_ != nowActive) return;
        // A child switched off by its own flag is inactive either way, so its whole subtree is
        // skipped.
        if (child->activeSelf_ && child->activeInHierarchy_ != nowActive) child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set and the component stored and registered before DoAwake runs. `c` stays
    // valid after the move because only the pointer changes hands.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (activeInHierarchy()) {
        c->DoAwake();
        if (activeInHierarchy()) c->DoEnable();
    }
}

bool GameObject::IsComponentDestroyed(const Component* c) { return c->IsDestroyed(); }

GameObject* GameObject::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : transform_.children()) {
        GameObject* o = child->gameObject();
        if (o->name != head) continue;
        if (slash == std::string::npos) return o;
        // For "Panel/Title", "Title" is searched among the children of each direct child named
        // "Panel", so a first "Panel" without it does not end the search.
        if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace rw::platform
