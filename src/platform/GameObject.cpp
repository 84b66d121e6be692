#include "platform/GameObject.h"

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
    bool was = activeInHierarchy();
    transform_.SetParent(newParent ? &newParent->transform() : nullptr, worldPositionStays);
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            c->DoAwake();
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
        if (child->activeSelf_ && child->activeInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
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
        if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace rw::platform
