#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ui/PointerPressHandler.h"

namespace rw::platform {

class Graphic;

// Tints of a Selectable's target graphic, multiplied into its colour.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls: the interactable flag and the pressed/disabled look.
class Selectable : public Component, public PointerPressHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    // interactable, and no CanvasGroup above forbids interaction.
    bool IsInteractable() const;
    // Held down by the pointer and the pointer is over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
    // Writes the tint of the current state into the target graphic.
    void ApplyTint();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

protected:
    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace rw::platform
