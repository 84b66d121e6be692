/*
 * Plays a skill shot's entrance. Enabling it restarts its age, size and aim, each frame then grows
 * it and switches the linked script on at its time, and disabling switches the script off again.
 */
#include "combat/SkillProjectileAnim.h"

#include <algorithm>

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "settings/AudioManager.h"

namespace rw {

void SkillProjectileAnim::OnEnable() {
    age_ = 0;
    scriptEnabled_ = false;
    transform().SetLocalScale({0, 0, 0});
    const platform::Vector3 at = transform().position();
    // The direction is the shot's own offset from the world's centre with -1 as height: at x 3, z
    // 4 it is (3, -1, 4) before normalizing.
    transform().SetRotation(platform::Quaternion::LookRotation(platform::Vector3{at.x, -1, at.z}.normalized()));
    if (spawnSound != platform::Audio::kNoClip && AudioManager::Instance) {
        AudioManager::Instance->PlayCustomSkillSound(spawnSound);
    }
    if (scriptToEnable) scriptToEnable->SetEnabled(timeToEnableScript <= 0);
    scriptEnabled_ = timeToEnableScript <= 0;
}

void SkillProjectileAnim::Update() {
    age_ += platform::Time::deltaTime;
    // The share of the growth time stops at 1, so the size holds once grown. OutBack overshoots
    // full size shortly before it settles.
    const float grown = platform::ApplyEase(platform::Ease::OutBack, std::min(1.0f, age_ / kGrowSeconds));
    transform().SetLocalScale({grown, grown, grown});
    if (!scriptEnabled_ && age_ >= timeToEnableScript) {
        scriptEnabled_ = true;
        if (scriptToEnable) scriptToEnable->SetEnabled(true);
    }
}

void SkillProjectileAnim::OnDisable() {
    if (scriptToEnable) scriptToEnable->SetEnabled(false);
    transform().SetLocalScale({1, 1, 1});
}

}  // namespace rw
