/*
 * Runs the introduction as a chain of button clicks. Each handler removes its own listener, fades
 * out the current panel, advances step_ and schedules the next panel through a coroutine. The last
 * click marks the tutorial as cleared in PlayerData, which stops later starts.
 */
#include "abilities/AbilitiesTutorial.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace rw {
namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The indicators are hidden even when the tutorial is already cleared. The step_ check keeps a
// second call from adding another listener or restarting the chain.
void AbilitiesTutorial::startTutorial() {
    Show(indicator1, false);
    Show(indicator2, false);
    if (!playerData || playerData->apexTutorialCleared || step_ != 0) return;
    Show(tabBar, false);
    Show(info, false);
    Show(diceInventory, false);
    Show(setupTabBar, false);
    step_ = 1;
    StartCoroutine(ShowAfter(tutorialUI1, 1, 0.5f));
    if (switchAbilities) abilitiesHandle_ = switchAbilities->onClick.Add(this, [this] { OnSwitchAbilities(); });
}

// Zeroing the handle makes a repeated call harmless, since 0 stands for no listener.
void AbilitiesTutorial::Stop(platform::Button* button, uint64_t& handle) {
    if (button && handle) button->onClick.Remove(handle);
    handle = 0;
}

void AbilitiesTutorial::OnSwitchAbilities() {
    Stop(switchAbilities, abilitiesHandle_);
    StartCoroutine(Fade(tutorialUI1, 1, 0, 0.1f, true));
    step_ = 2;
    StartCoroutine(ShowAfter(setupTabBar, 2, 0));
    StartCoroutine(ShowAfter(tutorialUI2, 2, 0.5f));
    if (switchSetup) setupHandle_ = switchSetup->onClick.Add(this, [this] { OnSwitchSetup(); });
    // Either setup button completes this step; OnSwitchSetup then drops both listeners so the
    // other can't trigger it again.
    if (switchSetup2) setup2Handle_ = switchSetup2->onClick.Add(this, [this] { OnSwitchSetup(); });
}

void AbilitiesTutorial::OnSwitchSetup() {
    Stop(switchSetup, setupHandle_);
    Stop(switchSetup2, setup2Handle_);
    StartCoroutine(Fade(tutorialUI2, 1, 0, 0.2f, true));
    step_ = 3;
    StartCoroutine(ShowAfter(tabBar, 2, 0));
    StartCoroutine(ShowAfter(tutorialUI3, 2, 0.5f));
    if (rankTabButton) rankHandle_ = rankTabButton->onClick.Add(this, [this] { OnRankTab(); });
}

void AbilitiesTutorial::OnRankTab() {
    // Set only at the last click, so a tutorial abandoned earlier remains uncleared.
    if (playerData) playerData->apexTutorialCleared = true;
    Stop(rankTabButton, rankHandle_);
    StartCoroutine(Fade(tutorialUI3, 1, 0, 0.2f, true));
    Show(info, true);
    Show(diceInventory, true);
    step_ = 4;
}

// A fade of 0 shows the object at once after the delay, as the tab bars use it.
platform::Routine AbilitiesTutorial::ShowAfter(platform::GameObject* shown, float delay, float fade) {
    co_await platform::WaitForSeconds(delay);
    Show(shown, true);
    if (fade > 0) co_await Fade(shown, 0, 1, fade, false);
}

// Linear blend: from 0 to 1 over 0.5 seconds, alpha is 0.4 at 0.2 seconds. Without a CanvasGroup
// there is no waiting and only hideAtEnd takes effect.
platform::Routine AbilitiesTutorial::Fade(platform::GameObject* object, float from, float to, float seconds,
                                          bool hideAtEnd) {
    auto* group = object ? object->GetComponent<platform::CanvasGroup>() : nullptr;
    for (float t = 0; group && t < seconds; t += platform::Time::deltaTime) {
        group->alpha = from + (to - from) * (t / seconds);
        co_await platform::NextFrame();
    }
    // The loop stops before t reaches the full time, so the exact end value is set here.
    if (group) group->alpha = to;
    if (hideAtEnd) Show(object, false);
}

}  // namespace rw
