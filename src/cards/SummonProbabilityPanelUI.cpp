/*
 * Shows the rarity odds of a category's portal and lets the player page through its levels. Show
 * opens the panel at the player's current portal level; from there CurrentLevel is only the level
 * being viewed, and paging never changes the player's portal. Both paging handlers end in
 * ShowLevel, which redraws the rows and decides which arrows can be pressed.
 */
#include "cards/SummonProbabilityPanelUI.h"

#include <string>

#include "cards/CardScreenTexts.h"
#include "cards/CardStatTexts.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/SessionData.h"
#include "cards/SummonPortalLevel_SO.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

namespace {
constexpr float kShade = 0.8f;
constexpr float kOpenScale = 0.9f;  // it grows from here rather than from nothing
}  // namespace

void SummonProbabilityPanelUI::Show(CardCategoryEnum category) {
    CategoryEnum = category;
    // The rows are filled before the panel is animated in. CategoryEnum must already be set,
    // because ShowLevel looks the portal up by it.
    ShowLevel(SessionData::GetSummonPortal(category).Level);
    PopUpAnimationManager::ShowPanel(*gameObject(), true, kShade);
    // The scale tween reads its start when it first runs, after this.
    gameObject()->transform().SetLocalScale({kOpenScale, kOpenScale, 1});
}

void SummonProbabilityPanelUI::ShowLevel(int32_t level) {
    CurrentLevel = level;
    if (Txt_Lvl) Txt_Lvl->text = localization->Get("Main", "LVL") + " " + std::to_string(level);
    const SummonPortalLevel_SO* portal = DatabaseController::GetSummonPortalLevel(CategoryEnum, level);
    // An unknown level counts as zero rows, so every row object is hidden and portal is not
    // touched in the loop.
    const size_t rows = portal ? portal->DropTable.size() : 0;
    const double total = portal ? portal->GetTotalWeight() : 0;
    for (size_t i = 0; i < rarityObjectUIs.size(); ++i) {
        SummonProbabilityPanelRarityObjectUI* row = rarityObjectUIs[i];
        // Row objects are reused between levels: with six of them and a table of four, the last
        // two are hidden.
        row->gameObject()->SetActive(i < rows);
        if (i >= rows) continue;
        const SummonChance& chance = portal->DropTable[i];
        const CardRarity rarity = chance.Rarity ? chance.Rarity->Rarity : CardRarity::Common;
        if (row->Txt_Rarity) row->Txt_Rarity->text = CardScreenTexts::RarityName(*localization, rarity);
        if (row->Img_Rarity && chance.Rarity) row->Img_Rarity->color = chance.Rarity->RarityColor;
        // Drop chances are relative weights, so the total is needed to make a percentage: 20 out
        // of 80 stands for 25%.
        if (row->Txt_DropChance) row->Txt_DropChance->text = CardStatTexts::DropChance(chance.DropChance, total) + "%";
    }
    // An arrow works only if the catalogue has a level on that side, so gaps and both ends stop
    // the paging.
    if (Btn_Next) Btn_Next->interactable = DatabaseController::GetSummonPortalLevel(CategoryEnum, level + 1) != nullptr;
    if (Btn_Prev) Btn_Prev->interactable = DatabaseController::GetSummonPortalLevel(CategoryEnum, level - 1) != nullptr;
}

void SummonProbabilityPanelUI::OnNextClick() {
    // Checks the level again, so a call that does not come through the button cannot leave the
    // known levels.
    if (DatabaseController::GetSummonPortalLevel(CategoryEnum, CurrentLevel + 1)) ShowLevel(CurrentLevel + 1);
}

void SummonProbabilityPanelUI::OnPrevClick() {
    if (DatabaseController::GetSummonPortalLevel(CategoryEnum, CurrentLevel - 1)) ShowLevel(CurrentLevel - 1);
}

void SummonProbabilityPanelUI::Close() {
    // A panel that is already closed is left alone, so the hide animation does not start twice.
    if (gameObject()->activeSelf()) PopUpAnimationManager::HidePanel(*gameObject(), true, true);
}

}  // namespace rw
