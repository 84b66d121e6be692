/*
 * Hands out objects for reuse, judging by their active state alone whether they are free. No loans
 * are recorded: a request scans for an inactive instance and builds another if there is none, so a
 * caller must activate what it got before asking again.
 */
#include "combat/ObjectPooler.h"

#include "platform/Scene.h"

namespace rw {
namespace {

platform::Routine DeactivateAfter(platform::GameObject* instance, float delay) {
    co_await platform::WaitForSeconds(delay);
    instance->SetActive(false);
}

}  // namespace

void ObjectPooler::Awake() { container_ = scene()->CreateGameObject("Pool - " + prefab_.name); }

platform::GameObject* ObjectPooler::GetInstanceFromPool() {
    for (platform::GameObject* instance : instances_) {
        if (!instance->activeInHierarchy()) return instance;
    }
    return MakeInstance();
}

platform::GameObject* ObjectPooler::MakeInstance() {
    platform::GameObject* instance = prefab_.build(*scene());
    // An instance the builder left active would look taken, so it is switched off before joining
    // the list.
    instance->SetActive(false);
    instance->SetParent(container_);
    instances_.push_back(instance);
    return instance;
}

void ObjectPooler::ReturnToPool(platform::GameObject* instance) { instance->SetActive(false); }

void ObjectPooler::ReturnToPoolWithDelay(platform::GameObject* instance, float delay) {
    StartCoroutine(DeactivateAfter(instance, delay));
}

void ObjectPooler::ReturnAllToPool() {
    for (platform::GameObject* instance : instances_) instance->SetActive(false);
}

}  // namespace rw
