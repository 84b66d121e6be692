/*
 * Shows pooled text objects that drift along +z for a limited time and are then deactivated. Spawn
 * places an instance and lists it with its hide time; Update moves or hides the listed ones and
 * then prunes the list.
 */
#include "combat/DamageNumberSpawner.h"

#include <algorithm>

#include "combat/ObjectPooler.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WorldText.h"

namespace rw {

void DamageNumberSpawner::Spawn(const platform::Vector3& position, std::string_view text) {
    if (!pool) return;
    platform::GameObject* number = pool->GetInstanceFromPool();
    number->transform().SetPosition(position);
    if (auto* label = number->GetComponent<platform::WorldText>()) label->text = text;
    number->SetActive(true);
    // The pool may hand out an object that is still listed. Its old entry has to go, or the
    // earlier hide time would cut the new number short and it would rise twice per frame.
    std::erase_if(shown_, [number](const Shown& s) { return s.number == number; });
    shown_.push_back({number, platform::Time::time + lifetime});
}

void DamageNumberSpawner::Update() {
    const platform::Vector3 rise(0, 0, riseSpeed * platform::Time::deltaTime);
    for (const Shown& s : shown_) {
        if (platform::Time::time >= s.hideAt) {
            s.number->SetActive(false);
        } else {
            s.number->transform().Translate(rise);
        }
    }
    // A number taken back by its pool early (or reused) is dropped the same way.
    std::erase_if(shown_, [](const Shown& s) { return !s.number->activeSelf() || platform::Time::time >= s.hideAt; });
}

Prefab DamageNumberSpawner::NumberPrefab(std::string name, platform::Color color, float size) {
    // The look is captured by value because the factory can run long after this call has returned.
    return Prefab{name, [name, color, size](platform::Scene& scene) {
                      platform::GameObject* number = scene.CreateGameObject(name);
                      number->SetActive(false);
                      auto* label = number->AddComponent<platform::WorldText>();
                      label->color = color;
                      label->size = size;
                      label->sortingOrder = 100;
                      return number;
                  }};
}

}  // namespace rw
