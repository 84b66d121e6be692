#include "tools/AutoTest.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "settings/TabButtonS.h"

namespace rw {

bool AutoTest::IsShown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

bool AutoTest::IsPressable(const platform::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

namespace {
// The button's own pointer handling, as the event system runs it for a finger on the button: down, up and
// click. Hit-testing is left out: the press reaches the named control even when it sits scrolled out of its
// list, and it costs no walk over every canvas.
void Click(platform::Button* button) {
    const platform::RectTransform* rect = platform::UIFactory::RectOf(button);
    platform::PointerEventData tap;
    tap.position = tap.pressPosition = rect ? rect->GetWorldRect().center() : platform::Vector2{};
    button->OnPointerDown(tap);
    button->OnPointerUp(tap);
    button->OnPointerClick(tap);
}
}  // namespace

bool AutoTest::Press(platform::Button* button) {
    if (!IsPressable(button)) return false;
    Click(button);
    return true;
}

void AutoTest::PressIfShown(platform::Button* button) {
    if (button && button->gameObject()->activeInHierarchy()) Click(button);
}

bool AutoTest::SelectIfDeselected(TabButtonS* tab) {
    if (!tab || !tab->Deselected) return false;
    tab->SelectDebug();
    return true;
}

void AutoTest::Select(TabButtonS* tab) {
    if (tab) tab->SelectDebug();
}

platform::Routine AutoTest::PressPasses(std::vector<platform::Button*> order) {
    for (;;) {
        bool pressed = false;
        for (platform::Button* button : order) {
            if (!Press(button)) continue;
            pressed = true;
            co_await platform::WaitForSeconds(standardWaitTime);
        }
        co_await platform::NextFrame();
        if (!pressed) co_return;
    }
}

bool AutoTest::IsLocked(const TabButtonS* tab) { return !tab || tab->isLocked; }

}  // namespace rw
