/*
 * Replaces the cells of the previous result with one cell per levelled card, then opens the panel.
 * The cells made here are remembered in ShownObjects, so the next call can destroy them before it
 * builds its own; hiding the panel leaves them in place.
 */
#include "cards/LevelUpAllPanelUI.h"

#include <string>

#include "cards/CardInventoryViewUIController.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

namespace {
constexpr float kShade = 0.9f;
}

void LevelUpAllPanelUI::Show(const std::vector<LeveledUpCardDetails>& cards) {
    for (platform::GameObject* shown : ShownObjects) scene()->Destroy(shown);
    ShownObjects.clear();
    if (cardCellTemplate && ContentTransform) {
        for (const LeveledUpCardDetails& details : cards) {
            CardInventoryViewUIController* cell = cardCellTemplate(ContentTransform);
            // Both options are set before the cell's Show, so they already hold when it runs.
            cell->HideCardOptionsOnClick = true;
            cell->ShowCardSelectedHighlight = false;
            cell->Show(details.Card, false);
            // A cell without the level line still appears, just without text such as "3 > 5".
            if (auto* line = cell->GetComponent<LevelUpAllCardView>(); line && line->Txt_LevelUpDetails) {
                line->Txt_LevelUpDetails->text = platform::Localization::Format(
                    "{0} > {1}", {std::to_string(details.StartingLevel), std::to_string(details.FinalLevel)});
            }
            ShownObjects.push_back(cell->gameObject());
        }
    }
    if (emptyNote) emptyNote->SetActive(cards.empty());
    PopUpAnimationManager::ShowPanel(*gameObject(), true, kShade);
}

void LevelUpAllPanelUI::OnHideClick() {
    // A click while the panel is already inactive starts no second hide.
    if (gameObject()->activeSelf()) PopUpAnimationManager::HidePanel(*gameObject(), true, true);
}

}  // namespace rw
