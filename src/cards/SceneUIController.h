#pragma once
#include <array>
#include <vector>

#include "cards/Card.h"
#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

class CardDetailsPanelUIController;
class CardEquipPanelUIController;
class LevelUpAllPanelUI;
class SummonProbabilityPanelUI;
class SummonResultsPanelUI;
class TabButtonS;

// The card area's pages and pop-ups, reached through the one instance.
class SceneUIController : public platform::Component {
public:
    static inline SceneUIController* instance = nullptr;

    platform::GameObject* SkillsInventoryPage = nullptr;   // skills and companions
    platform::GameObject* WeaponsInventoryPage = nullptr;  // weapons and armor
    platform::GameObject* SummonsPage = nullptr;
    CardDetailsPanelUIController* CardDetailsPanel = nullptr;
    CardEquipPanelUIController* CardEquipPanel = nullptr;
    SummonResultsPanelUI* SummonResultsPanel = nullptr;
    LevelUpAllPanelUI* LevelUpAllPanel = nullptr;
    SummonProbabilityPanelUI* SummonProbabilityUI = nullptr;
    // The bottom-bar tabs of the card pages and the summons page, and the category tabs of the card page.
    TabButtonS* cardsTab = nullptr;
    TabButtonS* summonTab = nullptr;
    std::array<TabButtonS*, kCardCategoryCount> categoryTabs{};  // by CardCategoryEnum

    // Open that page of the bottom bar (a card page on its first category tab).
    void ShowSkillsPage();
    void ShowWeaponsPage();
    void ShowSummonsPage();

    static void ShowCardDetails(CardCategoryEnum categoryEnum, Card* card, bool HideCardOptionsOnClick);
    static void ShowCardEquip(CardCategoryEnum categoryEnum, Card* card);
    static void ShowSummonResults(CardCategoryEnum cardCategory, const std::vector<DroppedCard>& cards);
    static void ShowLevelUpAllPanel(const std::vector<LeveledUpCardDetails>& leveledUpCards);
    static void ShowSummonProbabilityUI(CardCategoryEnum cardCategory);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(TabButtonS* barTab, TabButtonS* innerTab);
};

}  // namespace rw
