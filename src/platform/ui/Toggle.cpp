/*
 * Sends state changes through Set, which updates the graphic, then has the group turn its other
 * toggles off, and raises this toggle's own event last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace rw::platform {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(this);
    group_ = group;
    if (!group_) return;
    group_->Register(this);
    if (isOn_) group_->NotifyToggleOn(this, true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    // Switching off here would leave the group with nothing on.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
    group_ = nullptr;
}

void Toggle::Set(bool value, bool notify) {
    const bool changed = value != isOn_;
    isOn_ = value;
    // Refreshed even when the value is unchanged, so a graphic assigned later catches up.
    ShowGraphic();
    if (!changed) return;
    if (isOn_ && group_) group_->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace rw::platform
