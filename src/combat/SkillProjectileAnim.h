#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"

namespace rw {

// How a homing skill shot appears: it grows from nothing, faces outwards and a little down, and starts hunting
// (its `scriptToEnable`) only once it has grown.
class SkillProjectileAnim : public platform::Component {
public:
    static constexpr float kGrowSeconds = 0.5f;

    platform::Component* scriptToEnable = nullptr;
    float timeToEnableScript = 0.5f;
    platform::Audio::ClipId spawnSound = platform::Audio::kNoClip;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float age_ = 0;
    bool scriptEnabled_ = false;
};

}  // namespace rw
