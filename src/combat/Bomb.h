#pragma once
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/ContactListener.h"

namespace rw::platform {
class Collider;
}

namespace rw {

class BombManager;
class ObjectPooler;

// A pooled bomb or mine of a skill. It blows up after its fuse, on its first contact with an enemy, or
// when an enemy comes near, and damages the first few living enemies within its radius.
class Bomb : public platform::Component, public platform::ContactListener {
public:
    static constexpr int32_t kMaxTargets = 4;
    static constexpr float kProximityInterval = 0.15f;  // seconds between the proximity checks

    double damage = 100;
    float radius = 5;
    float delay = 0;         // fuse; a mine's countdown once triggered
    float triggerDelay = 0;  // arming time of a contact bomb
    bool useTrigger = false;
    bool useSphereCollider = false;
    bool isMine = false;
    bool playOnEnable = false;
    platform::Audio::ClipId explosionSound = platform::Audio::kNoClip;
    uint32_t collisionMask = 0;  // the enemies' layer
    BombManager* bombManager = nullptr;
    ObjectPooler* particlePooler = nullptr;  // explosion effects

    void Explode();
    void OnTriggerEnter(platform::Collider* other) override;

    // For the view: whether a triggered mine or a fuse is burning, and how much of it is left (1 .. 0).
    bool Burning() const { return fuseRunning_; }
    float FuseLeft() const { return fuseTotal_ > 0 ? fuseLeft_ / fuseTotal_ : 0; }
    int32_t ContactCount() const { return contactCount_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Triggered();
    void StartFuse(float seconds);
    void ShowEffect();

    platform::Collider* collider_ = nullptr;
    std::vector<platform::Collider*> found_;  // kept so that a blast does not allocate
    int32_t contactCount_ = 0;
    bool arming_ = false;
    float armLeft_ = 0;
    bool watching_ = false;
    float checkLeft_ = 0;
    bool fuseRunning_ = false;
    float fuseLeft_ = 0;
    float fuseTotal_ = 0;
};

}  // namespace rw
