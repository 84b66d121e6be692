/*
 * Displays a portal's level and how far it is towards the next one. It redraws when enabled and on
 * each player data change while enabled; the button to the drop chances is connected once, in
 * Awake.
 */
#include "cards/SummonPortalDetailsUI.h"

#include <string>

#include "cards/DatabaseController.h"
#include "cards/LevelProgressViewUIController.h"
#include "cards/SceneUIController.h"
#include "cards/SessionData.h"
#include "cards/SummonPortalLevel_SO.h"
#include "core/GameEventsAbz.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rw {

void SummonPortalDetailsUI::Awake() {
    if (Btn_DropChances)
        Btn_DropChances->onClick.Add(this, [this] { SceneUIController::ShowSummonProbabilityUI(CardCategory); });
}

void SummonPortalDetailsUI::OnEnable() {
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { Refresh(); });
    // Changes made while the component was disabled were not heard, so it has to catch up here.
    Refresh();
}

void SummonPortalDetailsUI::OnDisable() { GameEventsAbz::OnPlayerDataChanged.RemoveAll(this); }

void SummonPortalDetailsUI::Refresh() {
    const SummonPortalData& portal = SessionData::GetSummonPortal(CardCategory);
    CurrentLevel = portal.Level;
    if (Txt_SummonPortalLevel) Txt_SummonPortalLevel->text = std::to_string(CurrentLevel);
    if (!SummonPortalProgressBar) return;
    // The requirement is stored on the level to be reached: at level 3 the bar uses level 4's
    // amount. No record for the next level means the portal is at its maximum.
    const SummonPortalLevel_SO* next = DatabaseController::GetSummonPortalLevel(CardCategory, CurrentLevel + 1);
    if (next) {
        SummonPortalProgressBar->Show(portal.CurrentProgressAmount, next->AmountRequiredToReach);
    } else {
        SummonPortalProgressBar->Show(localization->Get("Main", "Max"), 1);
    }
}

}  // namespace rw
