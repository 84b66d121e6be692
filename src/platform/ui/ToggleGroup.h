#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw::platform {

class Toggle;

// At most one of its toggles is on; without allowSwitchOff, the one that is on cannot be
// switched off by a click.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;  // the first that is on, or nullptr
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void SetAllTogglesOff();

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace rw::platform
