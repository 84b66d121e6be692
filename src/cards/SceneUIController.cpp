/*
 * Gives other code static calls that open the card pop-ups, and switches pages by selecting tabs.
 * The static calls go through the one registered instance and do nothing beyond logging when there
 * is none, so they take effect only after Awake. Level-up-all results arrive by event and take the
 * same route.
 */
#include "cards/SceneUIController.h"

#include "cards/CardDetailsPanelUIController.h"
#include "cards/CardEquipPanelUIController.h"
#include "cards/DatabaseController.h"
#include "cards/LevelUpAllPanelUI.h"
#include "cards/SummonProbabilityPanelUI.h"
#include "cards/SummonResultsPanelUI.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"

namespace rw {

namespace {
// Logs the missing instance and returns null, so callers must test the result. A panel that is not
// assigned is skipped without a log line.
SceneUIController* Controller() {
    if (!SceneUIController::instance) platform::Log::Error("SceneUIController instance is null");
    return SceneUIController::instance;
}
}  // namespace

void SceneUIController::Awake() {
    // A second controller removes its own object and returns before subscribing, so a level-up-all
    // is not shown twice.
    if (instance && instance != this) {
        scene()->Destroy(gameObject());
        return;
    }
    instance = this;
    DatabaseController::OnLevelUpAllCards.Add(
        this, [](const std::vector<LeveledUpCardDetails>& cards) { ShowLevelUpAllPanel(cards); });
}

void SceneUIController::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the first.
    if (instance == this) instance = nullptr;
}

void SceneUIController::Open(TabButtonS* barTab, TabButtonS* innerTab) {
    // The bar tab is selected before the category tab inside its page. A tab that is already
    // selected is left alone, so its selection handling does not run again.
    if (barTab && barTab->tabGroup && barTab->tabGroup->selectedTab != barTab) barTab->tabGroup->OnTabSelected(barTab);
    if (innerTab && innerTab->tabGroup && innerTab->tabGroup->selectedTab != innerTab) {
        innerTab->tabGroup->OnTabSelected(innerTab);
    }
}

void SceneUIController::ShowSkillsPage() { Open(cardsTab, categoryTabs[static_cast<size_t>(CardCategoryEnum::Skill)]); }

void SceneUIController::ShowWeaponsPage() {
    Open(cardsTab, categoryTabs[static_cast<size_t>(CardCategoryEnum::Weapon)]);
}

// Without an inner tab only the bar changes.
void SceneUIController::ShowSummonsPage() { Open(summonTab, nullptr); }

void SceneUIController::ShowCardDetails(CardCategoryEnum categoryEnum, Card* card, bool HideCardOptionsOnClick) {
    if (SceneUIController* c = Controller(); c && c->CardDetailsPanel) {
        c->CardDetailsPanel->Show(categoryEnum, card, HideCardOptionsOnClick);
    }
}

void SceneUIController::ShowCardEquip(CardCategoryEnum categoryEnum, Card* card) {
    if (SceneUIController* c = Controller(); c && c->CardEquipPanel) c->CardEquipPanel->Show(categoryEnum, card);
}

// The category is accepted but not used; the panel receives the cards alone.
void SceneUIController::ShowSummonResults(CardCategoryEnum, const std::vector<DroppedCard>& cards) {
    if (SceneUIController* c = Controller(); c && c->SummonResultsPanel) c->SummonResultsPanel->Show(cards);
}

void SceneUIController::ShowLevelUpAllPanel(const std::vector<LeveledUpCardDetails>& leveledUpCards) {
    if (SceneUIController* c = Controller(); c && c->LevelUpAllPanel) c->LevelUpAllPanel->Show(leveledUpCards);
}

void SceneUIController::ShowSummonProbabilityUI(CardCategoryEnum cardCategory) {
    if (SceneUIController* c = Controller(); c && c->SummonProbabilityUI) c->SummonProbabilityUI->Show(cardCategory);
}

}  // namespace rw
