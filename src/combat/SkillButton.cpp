/*
 * Takes a skill through its ready, active and cooling phases and mirrors them on the UI. Clicks,
 * the auto-skill test and the waiting check all lead to UseSkill, which opens the active phase and
 * spawns the bombs. Depending on useActiveEvent, that phase ends when the delay begun by Done runs
 * out or when activeDuration is reached; StartCooldown then leaves the timing to Update until
 * LeaveCooldown makes the skill ready again. The state is kept here, so the phases advance even
 * without a UI holder.
 */
#include "combat/SkillButton.h"

#include <string>

#include "combat/BombManager.h"
#include "combat/PlayerTurret.h"
#include "combat/SkillUIReferences.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw {

namespace {
constexpr platform::Color kCoolingTint{0.5f, 0.5f, 0.5f, 1};

void Show(platform::GameObject* object, bool shown) {
    // Objects already in the wanted state are left alone, as Update calls this on every cooling
    // frame.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void SkillButton::OnEnable() {
    Bind();
    if (referenceHolder) {
        if (referenceHolder->cooldownText) referenceHolder->cooldownText->text.clear();
        if (referenceHolder->cooldownImage) referenceHolder->cooldownImage->SetFillAmount(1);
        if (referenceHolder->skillImage) referenceHolder->skillImage->color = platform::Color::white();
    }
    originalSkillColor = platform::Color::white();
    shownSeconds_ = -1;
    // A skill that has just been equipped starts cooling down.
    isOnCooldown = true;
    isActive = false;
    cooldownTimer = 0;
}

void SkillButton::OnDisable() {
    // Unbinding comes first, so the disabled button no longer takes clicks when ResetSkill marks
    // the skill ready.
    Unbind();
    ResetSkill();
}

void SkillButton::SetReferences(SkillUIReferences* references) {
    if (references == referenceHolder) return;
    // The handler must leave the old button before the holder changes. Binding again waits for
    // OnEnable if the component is inactive.
    Unbind();
    referenceHolder = references;
    // Forgetting the cached second makes the next countdown value get written to the new holder's
    // text, even if the number is the same.
    shownSeconds_ = -1;
    if (isActiveAndEnabled()) Bind();
}

void SkillButton::Bind() {
    if (!referenceHolder || !referenceHolder->button) return;
    boundButton_ = referenceHolder->button;
    click_ = boundButton_->onClick.Add(this, [this] { UseSkill(); });
}

void SkillButton::Unbind() {
    if (boundButton_) boundButton_->onClick.Remove(click_);
    boundButton_ = nullptr;
}

bool SkillButton::EnemyInReach() {
    return PlayerTurret::Instance && PlayerTurret::Instance->CurrentEnemyTargetWithinRange != nullptr;
}

void SkillButton::Update() {
    const float dt = platform::Time::deltaTime;
    // doneLeft_ only counts down while doneRunning_ is set, since the first operand guards the
    // subtraction.
    if (doneRunning_ && (doneLeft_ -= dt) <= 0) {
        doneRunning_ = false;
        if (useActiveEvent && isActive) StartCooldown();
    }
    SkillUIReferences* ui = referenceHolder;
    if (isOnCooldown) {
        isActive = false;
        if (ui) {
            Show(ui->isActiveIndication, false);
            Show(ui->enabledFX, false);
        }
        cooldownTimer += dt;
        if (ui && ui->cooldownImage) {
            ui->cooldownImage->SetFillAmount(cooldownDuration > 0 ? cooldownTimer / cooldownDuration : 1);
        }
        // The cast drops the fraction: with 15 seconds and 0.4 elapsed, 14.6 shows as 14, and the
        // last partial second shows as 0.
        ShowCooldownSeconds(static_cast<int32_t>(cooldownDuration - cooldownTimer));
        if (ui && ui->skillImage) ui->skillImage->color = kCoolingTint;
        if (cooldownTimer >= cooldownDuration || (playerData && playerData->skipSkillCooldown)) LeaveCooldown();
    } else if (isActive) {
        activeTimer += dt;
        if (!useActiveEvent && activeTimer >= activeDuration) StartCooldown();
    }
    if (waiting_ && (waitingCheckLeft_ -= dt) <= 0) {
        // Adding the interval instead of resetting to it keeps the rhythm: a check 0.1 s late
        // leaves 0.4 s until the next.
        waitingCheckLeft_ += kWaitingCheckInterval;
        UseSkill();
    }
    // Tested after the phases have been updated, so a cooldown that ended in this frame can lead
    // straight to the next use.
    if (!isOnCooldown && !isActive && playerData && playerData->autoSkill && !PlayerTurret::TowerIsDead()) {
        UseSkill();
    }
}

void SkillButton::UseSkill() {
    // Several callers may try in one frame; after the first succeeds, isActive turns the others
    // away.
    if (isButtonDisabled || isOnCooldown || isActive) return;
    activeTimer = 0;
    // While autoSkill is on, clicks are held back for enemies as well. The check interval starts
    // only when waiting begins, so repeated calls do not postpone it.
    if (playerData && playerData->autoSkill && waitForEnemiesBeforeSpawnUsingAutoSkill && !EnemyInReach()) {
        if (!waiting_) waitingCheckLeft_ = kWaitingCheckInterval;
        ShowWaiting(true);
        return;
    }
    ShowWaiting(false);
    // Set before the bombs are spawned, so a call back into UseSkill from there does nothing.
    isActive = true;
    if (referenceHolder) Show(referenceHolder->isActiveIndication, true);
    if (bombManager) bombManager->SpawnBombs();
}

// The active phase does not end here: Update lets activeDurationAdd more seconds pass first, and
// calling again restarts that wait.
void SkillButton::Done() {
    if (isButtonDisabled) return;
    doneRunning_ = true;
    doneLeft_ = activeDurationAdd;
}

void SkillButton::StartCooldown() {
    isActive = false;
    if (referenceHolder) Show(referenceHolder->isActiveIndication, false);
    cooldownTimer = 0;
    isOnCooldown = true;
}

void SkillButton::LeaveCooldown() {
    isOnCooldown = false;
    SkillUIReferences* ui = referenceHolder;
    if (!ui) return;
    if (ui->cooldownImage) ui->cooldownImage->SetFillAmount(1);
    ShowCooldownSeconds(-1);
    if (ui->skillImage) ui->skillImage->color = originalSkillColor;
    Show(ui->enabledFX, true);
}

void SkillButton::ResetSkill() {
    cooldownTimer = 0;
    activeTimer = 0;
    isOnCooldown = false;
    isActive = false;
    // A pending delay is dropped, so it cannot cut short an active phase begun after the reset.
    doneRunning_ = false;
    ShowWaiting(false);
    SkillUIReferences* ui = referenceHolder;
    if (!ui) return;
    if (ui->cooldownImage) ui->cooldownImage->SetFillAmount(1);
    ShowCooldownSeconds(-1);
    Show(ui->enabledFX, true);
    Show(ui->isActiveIndication, false);
    if (ui->skillImage) ui->skillImage->color = platform::Color::white();
}

void SkillButton::ShowWaiting(bool shown) {
    waiting_ = shown;
    if (referenceHolder) Show(referenceHolder->waitingForEnemiesIndication, shown);
}

// Only a change of the whole second rewrites the text; -1 clears it.
void SkillButton::ShowCooldownSeconds(int32_t seconds) {
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (!referenceHolder || !referenceHolder->cooldownText) return;
    if (seconds < 0) {
        referenceHolder->cooldownText->text.clear();
    } else {
        referenceHolder->cooldownText->text = std::to_string(seconds);
    }
}

}  // namespace rw
