#include "tools/AutoTest.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "settings/TabButtonS.h"

namespace rw {

bool AutoTest::IsShown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

bool AutoTest::IsPressable(const platform::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

namespace {
bool IsWithin(const platform::GameObject* object, const platform::GameObject* root) {
    for (const platform::GameObject* at = object; at; at = at->parent()) {
        if (at == root) return true;
    }
    return false;
}

void Click(platform::Button* button) {
    const platform::RectTransform* rect = platform::UIFactory::RectOf(button);
    const platform::Vector2 centre = rect ? rect->GetWorldRect().center() : platform::Vector2{};
    platform::EventSystem* events = platform::EventSystem::Instance;
    const platform::Graphic* top = events ? events->RaycastTop(centre) : nullptr;
    if (top && IsWithin(top->gameObject(), button->gameObject())) {
        events->Tap(centre);
        return;
    }
    // Scrolled out of its list or under another screen: the same press reaches the button itself.
    platform::PointerEventData tap;
    tap.position = centre;
    tap.pressPosition = centre;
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
