#pragma once
#include "platform/Event.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Selectable.h"

namespace rw::platform {

class RectTransform;

// A value picked by pressing or dragging along the slider's own rectangle. fillRect grows from
// the start edge to the value; handleRect is centred on the value.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to [minValue, maxValue] (rounds when wholeNumbers); notifies only on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void Start() override { Set(value_, false); }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void SetFromPointer(Vector2 canvasPoint);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace rw::platform
