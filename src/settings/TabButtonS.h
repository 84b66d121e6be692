#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/PointerPressHandler.h"

namespace rw::platform {
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class TabGroup;

// One tab of a TabGroup. Taps on it (and the pointer moving over it) go to its group.
class TabButtonS : public platform::Component, public platform::PointerPressHandler {
public:
    TabGroup* tabGroup = nullptr;
    platform::Text* text = nullptr;            // the label; optional
    platform::GameObject* Active = nullptr;    // shown while selected
    platform::GameObject* Inactive = nullptr;  // shown while not selected
    platform::GameObject* Locked = nullptr;    // shown while locked
    bool isLocked = false;
    bool Deselected = false;  // not the open tab
    platform::Event<> onTabSelected;
    platform::Event<> onTabDeselected;
    platform::Event<> onLockedPress;  // a tap while locked, such as to explain the lock
    platform::Image* background = nullptr;

    // The tab's own actions, without the group.
    void Select();
    void Deselect();
    // Selects as a tap does.
    void SelectDebug();
    // Locking does not close an open tab.
    void SetLockedState(bool locked);

    void OnPointerClick(const platform::PointerEventData& e) override;
    void OnPointerEnter(const platform::PointerEventData& e) override;
    void OnPointerExit(const platform::PointerEventData& e) override;

protected:
    void Start() override;
};

}  // namespace rw
