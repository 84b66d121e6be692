#pragma once
#include "platform/ui/PointerEventData.h"

namespace rw::platform {

// Implemented by a Component that follows drags (scroll views, sliders). The nearest handler on
// the hit object or its ancestors gets the drag once the pointer has moved past the EventSystem's
// drag threshold; if it is not also the press handler, the press is released and its click lost.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At pointer down, before any movement: the place to stop running inertia.
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace rw::platform
