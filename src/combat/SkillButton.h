#pragma once
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace rw::platform {
class Button;
}

namespace rw {

class BombManager;
class PlayerData;
struct SkillUIReferences;

// One skill's button: ready, then active while its volley drops, then cooling down. With auto skill on it
// uses itself whenever it is ready and the tower stands.
class SkillButton : public platform::Component {
public:
    static constexpr float kWaitingCheckInterval = 0.5f;

    SkillUIReferences* referenceHolder = nullptr;
    float cooldownDuration = 15;
    float activeDuration = 3;
    float activeDurationAdd = 1;
    bool useActiveEvent = true;  // the active phase ends when the volley is done
    bool waitForEnemiesBeforeSpawnUsingAutoSkill = true;
    float cooldownTimer = 0;
    float activeTimer = 0;
    bool isOnCooldown = false;
    bool isActive = false;
    bool isButtonDisabled = false;
    platform::Color originalSkillColor = platform::Color::white();
    BombManager* bombManager = nullptr;
    PlayerData* playerData = nullptr;

    void UseSkill();
    void Done();
    void ResetSkill();
    // Moves the button onto another slot's controls (the skill kept its place in the bar or moved up).
    void SetReferences(SkillUIReferences* references);
    bool IsWaitingForEnemies() const { return waiting_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Bind();
    void Unbind();
    void StartCooldown();
    void LeaveCooldown();
    void ShowWaiting(bool shown);
    void ShowCooldownSeconds(int32_t seconds);
    static bool EnemyInReach();

    platform::Event<>::Handle click_ = 0;
    platform::Button* boundButton_ = nullptr;
    bool waiting_ = false;
    float waitingCheckLeft_ = 0;
    bool doneRunning_ = false;
    float doneLeft_ = 0;
    int32_t shownSeconds_ = -1;
};

}  // namespace rw
