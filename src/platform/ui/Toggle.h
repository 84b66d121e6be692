#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace rw::platform {

class ToggleGroup;

// An on/off control. graphic (the check mark) is enabled while on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_; }
    // Joins a group (nullptr leaves it); joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override { ShowGraphic(); }
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace rw::platform
