#pragma once
#include "platform/ui/PointerEventData.h"

namespace rw::platform {

// Implemented by a Component that takes presses. The EventSystem sends a press to the first
// active and enabled handler found on the hit object or its ancestors; that handler absorbs the
// press even if it ignores it (a non-interactable button still shields what lies below).
// Click follows Up only when the pointer is released over the same handler and no drag began.
// Enter and Exit follow the pointer: on touch the pointer enters at Down and exits after Up.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace rw::platform
