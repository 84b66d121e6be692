/*
 * Shows a summon's amount and price and starts that summon on a tap. Refresh copies the catalogue
 * record, if there is one, into the button's own fields, and the texts, the resource check and
 * OnClick all work from those fields.
 */
#include "cards/SummonButtons.h"

#include "cards/AppDatabase_SO.h"
#include "cards/SummonMainPanelUI.h"
#include "idle/ButtonResourceCheck.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rw {

void SummonButtons::Start() {
    if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { OnClick(); });
    if (buttonResourceCheck) buttonResourceCheck->value = summonCost;
}

void SummonButtons::OnEnable() { Refresh(); }

// Only amount and price are watched; a changed category, ID or isAD is picked up by the next
// Refresh. Once copied, the values match again, so one change causes one redraw.
void SummonButtons::Update() {
    // Remote values change the record; the button follows within the frame.
    if (data && (data->summonAmount != summonAmount || data->summonCost != summonCost)) Refresh();
}

void SummonButtons::Refresh() {
    if (data) {
        cardCategory = data->cardCategory;
        buttonID = data->buttonID;
        summonAmount = data->summonAmount;
        summonCost = data->summonCost;
        isAD = data->isAD;
    }
    if (Txt_SummonAmount) {
        Txt_SummonAmount->text = localization->Get("Summon and Dungeons", "Summon x", {std::to_string(summonAmount)});
    }
    if (Txt_SummonCost) Txt_SummonCost->text = std::to_string(summonCost);
    if (buttonResourceCheck) buttonResourceCheck->value = summonCost;
}

void SummonButtons::OnClick() {
    // A bonus button's summon comes from its reward button.
    if (isAD || !summonMainPanelUI) return;
    summonMainPanelUI->SummonButtonPressed(cardCategory, summonAmount, summonCost, false);
}

}  // namespace rw
