/*
 * Runs a row of buttons as a switch with one active choice, which sets the purchase quantity. A
 * press, or Start on behalf of the first button, clears the whole row, marks the chosen button and
 * stores its quantity. UpdateStats comes last so that its listeners can read the new quantity.
 */
#include "stats/CostUIMultiplier.h"

#include "core/GameEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw {

void CostUIMultiplier::Start() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (buttons[i]) buttons[i]->onClick.Add(this, [this, index] { OnButtonPressed(index); });
    }
    OnButtonPressed(0);
}

void CostUIMultiplier::OnButtonPressed(int32_t index) {
    for (size_t i = 0; i < buttons.size(); ++i) ShowButton(i, false);
    if (index >= 0 && static_cast<size_t>(index) < buttons.size()) ShowButton(static_cast<size_t>(index), true);
    activeButtonIndex = index;
    // An index without an entry in the table leaves the previous quantity in force.
    if (index >= 0 && static_cast<size_t>(index) < kQuantities.size()) {
        purchaseQuantity = kQuantities[static_cast<size_t>(index)];
    }
    GameEvents::UpdateStats();
}

// The image and text lists may be shorter than the button list, but index must be valid for
// buttons. The active button is made non-interactable.
void CostUIMultiplier::ShowButton(size_t index, bool active) {
    if (index < activatedImages.size() && activatedImages[index])
        activatedImages[index]->gameObject()->SetActive(active);
    if (index < buttonTexts.size() && buttonTexts[index]) {
        buttonTexts[index]->color = active ? activeTextColor : inactiveTextColor;
    }
    if (buttons[index]) buttons[index]->interactable = !active;
}

}  // namespace rw
