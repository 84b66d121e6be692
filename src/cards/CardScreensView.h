#pragma once
#include <array>
#include <vector>

#include "cards/CardCategoryEnum.h"

namespace rw::platform {
class Button;
class GameObject;
class Localization;
}  // namespace rw::platform

namespace rw {

class ButtonTimer;
class CardDetailsPanelUIController;
class CardEquipPanelUIController;
class CardInventoryUIController;
class IndicationUI;
class LevelUpAllPanelUI;
class MenuBarView;
class PlayerData;
class RewardedAdsButton;
class SceneUIController;
class SelectedCardViewUI;
class SummonButtons;
class SummonMainPanelUI;
class SummonPortalDetailsUI;
class SummonProbabilityPanelUI;
class SummonResultsPanelUI;

// The card screens: the Cards page of the bottom bar with a tab per category (selected-card view over the
// category's grid), the Summon page with a portal per category, and their pop-ups.
struct CardScreensView {
    SceneUIController* controller = nullptr;
    std::array<SelectedCardViewUI*, kCardCategoryCount> selectedCards{};  // by CardCategoryEnum
    std::array<CardInventoryUIController*, kCardCategoryCount> grids{};
    std::array<IndicationUI*, kCardCategoryCount> markers{};
    std::array<SummonPortalDetailsUI*, kCardCategoryCount> portals{};
    std::vector<SummonButtons*> summonButtons;
    platform::GameObject* slotUnlockedBadge = nullptr;  // on the Cards tab until the tab is opened
    std::vector<RewardedAdsButton*> bonusSummons;       // one per portal with a bonus button, in category order
    std::vector<ButtonTimer*> bonusSummonTimers;        // their waits, saved after the idle economy's timers
    SummonMainPanelUI* summonPanel = nullptr;
    CardDetailsPanelUIController* cardDetails = nullptr;
    CardEquipPanelUIController* slotPicker = nullptr;
    SummonResultsPanelUI* summonResults = nullptr;
    LevelUpAllPanelUI* levelUpAll = nullptr;
    SummonProbabilityPanelUI* dropChances = nullptr;
};

// Builds the card and summon pages into the bar's Cards and Summon pages (unlocking those tabs) and the
// pop-ups over `screen`, registering every pop-up's close button with the back key. The card database
// (DatabaseController) must exist; `localization` and `playerData` must outlive the scene.
CardScreensView BuildCardScreens(const MenuBarView& menu, platform::GameObject* screen,
                                 platform::Localization& localization, PlayerData& playerData);

}  // namespace rw
