#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace rw::platform {

// Owns every object, runs the frame and the lifecycle in creation order, and destroys objects at
// the end of the frame in which Destroy was called.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive.
    static Scene* Current() { return current_; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // One frame of `realSeconds` (scaled by Time::timeScale for game time).
    void Step(float realSeconds);
    // Headless: fixed steps of Time::fixedStep until `realSeconds` have passed.
    void Tick(float realSeconds);
    void RunFrames(int frames);

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && Alive(c, includeInactive)) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && Alive(c, includeInactive)) out.push_back(t);
        }
        return out;
    }

    GameObject* Find(const std::string& name) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* component);
    // Called once per component, when it first gets a routine or an invoke.
    void ListForTimers(Component* component);
    // Called when a component that has not started is enabled.
    void QueueStart(Component* component);
    // Called as a component becomes enabled and live, and as it stops being either.
    void JoinFramePasses(Component* component);
    void LeaveFramePasses(Component* component);
    void RunFramePass(uint64_t joinedBefore, bool late);
    // Puts a component into a list kept in creation order; a pass over the list at `cursor` stays on the
    // component it is at.
    static void InsertInOrder(std::vector<Component*>& list, Component* component, size_t& cursor);
    static bool Alive(const Component* c, bool includeInactive);
    void MarkDestroyed(GameObject* object);
    void FlushDestroyed();
    void TearDown(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order, the order of every frame pass
    // The same order, cut to what each pass can call: the enabled, live components of types with Update
    // or LateUpdate (kept as they are enabled, disabled and destroyed, so that the thousands of parts of
    // closed screens cost nothing), the enabled components not started yet, and only the components that
    // have ever had timers.
    std::vector<Component*> framePasses_;
    size_t frameCursor_ = 0;  // the next component the Update or LateUpdate pass visits
    std::vector<Component*> startQueue_;
    size_t startCursor_ = 0;
    std::vector<Component*> timed_;
    size_t timedCursor_ = 0;  // the timed component a pass is at; an insertion before it moves it on
    uint64_t nextOrder_ = 0;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    float tickRemainder_ = 0;
    static inline Scene* current_ = nullptr;
};

}  // namespace rw::platform
