#pragma once
#include "platform/Component.h"
#include "platform/Scene.h"

namespace rw::platform {

// A scene component reached through T::Instance. The first copy registers itself in Awake; a
// second copy destroys its own object. Subclasses put their own start-up in SingletonAwake and
// their tear-down in SingletonDestroy, which run only for the registered copy.
template <typename T>
class Singleton : public Component {
public:
    static inline T* Instance = nullptr;

protected:
    virtual void SingletonAwake() {}
    virtual void SingletonDestroy() {}

    void Awake() override {
        if (Instance && Instance != static_cast<T*>(this)) {
            SetEnabled(false);
            scene()->Destroy(gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        SingletonAwake();
    }

    void OnDestroy() override {
        if (Instance != static_cast<T*>(this)) return;
        SingletonDestroy();
        Instance = nullptr;
    }
};

}  // namespace rw::platform
