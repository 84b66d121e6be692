/*
 * Turns pointer input on a tab into calls on its TabGroup, and raises the tab's own events when
 * the group calls back. A tap goes through SelectDebug to the group, which closes the old tab and
 * then calls Select here. While locked, a tap raises onLockedPress instead.
 */
#include "settings/TabButtonS.h"

#include "platform/ui/Image.h"
#include "settings/TabGroup.h"

namespace rw {

void TabButtonS::Start() {
    // Must come before Subscribe, which may paint the tab at once and skips a null background.
    background = GetComponent<platform::Image>();
    if (tabGroup) tabGroup->Subscribe(this);
    SetLockedState(isLocked);
}

void TabButtonS::Select() {
    if (isLocked) return;
    // Listeners run before the flag changes, so they still see the previous Deselected value.
    onTabSelected.Raise();
    Deselected = false;
}

void TabButtonS::Deselect() {
    if (isLocked) return;
    onTabDeselected.Raise();
    Deselected = true;
}

void TabButtonS::SelectDebug() {
    if (isLocked || !tabGroup) return;
    tabGroup->OnTabSelected(this);
}

void TabButtonS::SetLockedState(bool locked) {
    isLocked = locked;
    if (Locked) Locked->SetActive(locked);
}

void TabButtonS::OnPointerClick(const platform::PointerEventData&) {
    if (isLocked) {
        onLockedPress.Raise();
        return;
    }
    SelectDebug();
}

void TabButtonS::OnPointerEnter(const platform::PointerEventData&) {
    if (isLocked || !tabGroup) return;
    tabGroup->OnTabEnter(this);
}

void TabButtonS::OnPointerExit(const platform::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabExit(this);
}

}  // namespace rw
