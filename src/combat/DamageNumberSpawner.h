#pragma once
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace rw {

class ObjectPooler;
struct Prefab;

// Pops damage numbers up in the world: each one rises from where it was spawned and goes back to
// its pool after `lifetime` seconds.
class DamageNumberSpawner : public platform::Component {
public:
    ObjectPooler* pool = nullptr;  // of objects carrying a WorldText
    float lifetime = 0.8f;
    float riseSpeed = 2;  // world units per second

    void Spawn(const platform::Vector3& position, std::string_view text);

    // A damage number: a WorldText of the given look.
    static Prefab NumberPrefab(std::string name, platform::Color color, float size);

protected:
    void Update() override;

private:
    struct Shown {
        platform::GameObject* number;
        double hideAt;
    };
    std::vector<Shown> shown_;
};

}  // namespace rw
