#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Routine.h"

namespace rw::platform {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. The Scene calls, in this order: Awake (once, when the object
// is first active), OnEnable (each time it becomes active and enabled), Start (once, before its
// first Update), Update and LateUpdate (every frame while active and enabled), OnDisable, OnDestroy.
class Component {
public:
    using RoutineId = uint64_t;

    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_ || destroyPending_; }
    // Whether this is a UI graphic: the UI's walks ask it of every component on every object they pass,
    // far more cheaply than a cast that fails on most of them.
    bool IsGraphic() const { return isGraphic_; }

    template <typename T>
    T* GetComponent() const;

    // Runs the routine's body up to its first wait at once; the scene resumes it afterwards.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    bool IsRunning(RoutineId id) const;
    size_t RunningRoutines() const;

    // Delayed and repeated calls in scaled time; a name lets them be cancelled selectively.
    void Invoke(std::function<void()> fn, float delay, std::string name = {});
    void InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string name = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Expires when the component is destroyed; events hold it to drop handlers of dead owners.
    std::weak_ptr<void> LifeToken() const { return lifeToken_; }

protected:
    // For a component type that overrides neither Update nor LateUpdate, called from its constructor with
    // its own type: the scene then leaves objects of exactly that type out of those two passes, which
    // thousands of UI parts would otherwise fill with empty calls. A type derived from it is not left
    // out, since it may override them.
    void DeclareNoFrameCalls(const std::type_info& type) { noFrameCallsType_ = &type; }
    void DeclareGraphic() { isGraphic_ = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only by types that do not override them: the scene then stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    struct RoutineSlot {
        Routine routine;
        RoutineId id = 0;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeSlot {
        std::function<void()> fn;
        double nextTime = 0;
        float rate = -1;  // below zero: a single call
        std::string name;
        bool cancelled = false;
    };

    // Lifecycle steps driven by GameObject and Scene.
    void DoAwake();
    void DoEnable();
    void DoDisable();
    void DoStart();
    void DoDestroy();
    void AdvanceRoutines(Routine::Phase phase);
    void AdvanceInvokes();
    bool HasTimers() const { return !routines_.empty() || !invokes_.empty(); }
    void SweepRoutines();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;  // Destroy was called; freed at the end of the frame
    int advancing_ = 0;
    uint64_t order_ = 0;            // when it joined its scene; the order of every frame pass
    bool listedForTimers_ = false;  // in its scene's list of components that have had timers
    bool queuedForStart_ = false;   // in its scene's list of enabled components not started yet
    bool isGraphic_ = false;
    bool framePasses_ = false;    // of a type the Update and LateUpdate passes call
    bool inFramePasses_ = false;  // in its scene's list of what those passes call now
    bool noUpdate_ = false;       // its type has no Update of its own
    bool noLateUpdate_ = false;   // nor LateUpdate
    const std::type_info* noFrameCallsType_ = nullptr;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<InvokeSlot> invokes_;
    static inline RoutineId nextRoutineId_ = 0;
};

}  // namespace rw::platform

#include "platform/GameObject.h"

namespace rw::platform {
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
inline const std::type_info& GameObject::TypeOf(const Component& c) { return typeid(c); }
}  // namespace rw::platform
