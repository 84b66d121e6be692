/*
 * Holds raw pointers to its member toggles and turns the others off when one goes on; toggle and
 * group each cut the link when destroyed.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace rw::platform {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff() {
    const std::vector<Toggle*> toggles = toggles_;  // a handler may leave the group
    for (Toggle* t : toggles) t->SetIsOn(false);
}

void ToggleGroup::OnDestroy() {
    // Cleared directly, since SetGroup would erase from the list during this loop.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy, as handlers run by Set may join or leave the group.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        // Does not recurse, because Set calls back only when turning on.
        if (t != toggle) t->Set(false, notify);
    }
}

}  // namespace rw::platform
