#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace rw {

// A pool's template: a plain function that builds one object tree in the scene and returns its root.
// Building the root inactive keeps its components asleep until the first use.
struct Prefab {
    std::string name;
    std::function<platform::GameObject*(platform::Scene&)> build;
};

// Recycles the objects of one kind. An instance is free exactly when its object is inactive, so
// returning it is deactivating it from anywhere.
class ObjectPooler : public platform::Component {
public:
    explicit ObjectPooler(Prefab prefab) : prefab_(std::move(prefab)) {}

    int32_t poolSize = 10;  // nothing is made in advance; the pool grows on demand

    // The first inactive instance, or a new inactive one when all are in use. The caller
    // configures it, then activates it.
    platform::GameObject* GetInstanceFromPool();
    static void ReturnToPool(platform::GameObject* instance);
    void ReturnToPoolWithDelay(platform::GameObject* instance, float delay);
    void ReturnAllToPool();

    const std::string& PrefabName() const { return prefab_.name; }
    const std::vector<platform::GameObject*>& Instances() const { return instances_; }
    platform::GameObject* Container() const { return container_; }

protected:
    void Awake() override;

private:
    platform::GameObject* MakeInstance();

    Prefab prefab_;
    platform::GameObject* container_ = nullptr;
    std::vector<platform::GameObject*> instances_;
};

}  // namespace rw
