/*
 * Declares the state of a click-driven tutorial: the scene objects it shows and hides, the buttons
 * it waits for, and its progress. startTutorial moves it from idle to the first part, and the
 * private click handlers carry it on from there.
 */
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace rw {

namespace platform {
class Button;
}  // namespace platform

class PlayerData;

// The first visit's introduction: rolling, the setups, then the rank ladder. Finished once per game
// (PlayerData::apexTutorialCleared).
class AbilitiesTutorial : public platform::Component {
public:
    // One panel per step, faded in after a delay and faded out by the click that ends the step.
    platform::GameObject* tutorialUI1 = nullptr;
    platform::GameObject* tutorialUI2 = nullptr;
    platform::GameObject* tutorialUI3 = nullptr;
    platform::GameObject* tabBar = nullptr;
    platform::GameObject* setupTabBar = nullptr;
    platform::GameObject* info = nullptr;
    platform::GameObject* diceInventory = nullptr;
    platform::GameObject* indicator1 = nullptr;
    platform::GameObject* indicator2 = nullptr;
    platform::Button* switchAbilities = nullptr;
    platform::Button* switchSetup = nullptr;
    platform::Button* switchSetup2 = nullptr;
    platform::Button* rankTabButton = nullptr;
    // If null, startTutorial hides the indicators and goes no further.
    PlayerData* playerData = nullptr;

    void startTutorial();
    int32_t Step() const { return step_; }  // 0 idle, 1 to 3 the shown part, 4 done

private:
    platform::Routine ShowAfter(platform::GameObject* shown, float delay, float fade);
    platform::Routine Fade(platform::GameObject* object, float from, float to, float seconds, bool hideAtEnd);
    // Takes the handle by reference so that it can reset it to 0.
    void Stop(platform::Button* button, uint64_t& handle);
    void OnSwitchAbilities();
    void OnSwitchSetup();
    void OnRankTab();

    int32_t step_ = 0;
    // Click listener handles, 0 while none is registered.
    uint64_t abilitiesHandle_ = 0, setupHandle_ = 0, setup2Handle_ = 0, rankHandle_ = 0;
};

}  // namespace rw
