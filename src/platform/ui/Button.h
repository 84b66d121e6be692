#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace rw::platform {

// A pressable control. onPointerDown/onPointerUp bracket every press that began while the button
// was interactable (hold-to-repeat listens to them); onPointerUp also comes when a scroll takes
// the press over or the button is deactivated while held. onClick needs down and up on the button.
class Button : public Selectable {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void ReleaseHold();
    bool holding_ = false;
};

}  // namespace rw::platform
