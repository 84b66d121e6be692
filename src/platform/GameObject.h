#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Transform.h"

namespace rw::platform {

class Component;
class Scene;

// A scene object: a name, an active flag, a Transform and its components. Owned by its Scene.
class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    void SetParent(GameObject* parent, bool worldPositionStays = false);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // The component's own (most derived) type.
    static const std::type_info& TypeOf(const Component& c);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                // A final type is found by its exact type, its one type_info object compared by address: far
                // cheaper than a cast, or a name comparison, that fails on most components.
                if (&TypeOf(*c) == &typeid(T) && !IsComponentDestroyed(c.get())) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy()) {
            if (T* t = GetComponent<T>()) return t;
        }
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Finds a descendant by name ("Panel/Title" walks a path).
    GameObject* Find(const std::string& path) const;

private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroyed(const Component* c);
    // Runs OnEnable/OnDisable down the subtree when the effective activity changes.
    void PropagateActivation(bool nowActive);
    void RefreshActivation();

    Scene* scene_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept up to date on every activation change; read every frame
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rw::platform
