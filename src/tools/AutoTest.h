#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace rw::platform {
class Button;
class GameObject;
}  // namespace rw::platform

namespace rw {

class TabButtonS;

// One feature's part of the automatic player: it presses that feature's buttons with waits between the
// presses and announces its end through TestComplete. Presses go to the scene's own controls, so that they
// run exactly what a finger's tap runs.
class AutoTest : public platform::Component {
public:
    platform::Event<> TestComplete;
    float standardWaitTime = 0;

    virtual void StartTest() = 0;
    virtual void StopTest() { StopAllCoroutines(); }

    // Shown and interactable; a control the scene does not have is never pressable.
    static bool IsPressable(const platform::Button* button);
    static bool IsShown(const platform::GameObject* object);
    // Runs exactly what a tap on the button runs (its press, release and click). False when it was not
    // pressable.
    static bool Press(platform::Button* button);
    // Presses the button when its object is shown, interactable or not (a close control).
    static void PressIfShown(platform::Button* button);
    // Switches the tab bar to the tab as a tap would, only when it is not the open tab; false when it was open.
    static bool SelectIfDeselected(TabButtonS* tab);
    static void Select(TabButtonS* tab);
    static bool IsLocked(const TabButtonS* tab);

protected:
    void Complete() { TestComplete.Raise(); }
    // Passes over the buttons in order, each pressable one pressed and followed by standardWaitTime, one
    // frame after each pass; ends after the first pass that pressed nothing.
    platform::Routine PressPasses(std::vector<platform::Button*> order);
};

}  // namespace rw
