#include "cards/IndicationUI.h"

#include "cards/Card.h"
#include "cards/DatabaseController.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"

namespace rw {

namespace {
constexpr float kFirstCheckDelay = 0.1f;

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// U(c): an owned card of the category can level up.
bool Upgradeable(CardCategoryEnum category) {
    for (const Card* card : DatabaseController::GetOwnedCards(category)) {
        if (card->CanLevelUp()) return true;
    }
    return false;
}

// P(c): an owned card of the category beats the equipped one and is not equipped itself.
bool Stronger(CardCategoryEnum category) {
    for (const Card* card : DatabaseController::GetOwnedCards(category)) {
        if (card->IsMostPowerfulAndNotEquipped()) return true;
    }
    return false;
}
}  // namespace

void IndicationUI::Start() {
    SetShown(IndicationTabBar, false);
    // The markers stay current for the whole game, also while their page is closed.
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { checkState(); });
    Invoke([this] { checkState(); }, kFirstCheckDelay);
}

void IndicationUI::checkState() {
    if (Upgradeable(cardCategory)) {
        SetShown(IndicationTabBar, true);
        SetShown(IndicationTabMenu, true);
        SetShown(IndicationLvlUpAll, true);
        return;
    }
    if ((isGear || isBackup) && Stronger(cardCategory)) {
        SetShown(IndicationTabBar, true);
        SetShown(IndicationTabMenu, true);
        SetShown(IndicationLvlUpAll, false);
        return;
    }
    SetShown(IndicationTabMenu, false);
    SetShown(IndicationLvlUpAll, false);
    bool sibling = false;
    if (isGear) {
        sibling = Upgradeable(CardCategoryEnum::Weapon) || Upgradeable(CardCategoryEnum::Armor) ||
                  Stronger(CardCategoryEnum::Weapon) || Stronger(CardCategoryEnum::Armor);
    } else if (isBackup) {
        sibling = Upgradeable(CardCategoryEnum::Skill) || Upgradeable(CardCategoryEnum::Companion) ||
                  Stronger(CardCategoryEnum::Companion);
    }
    SetShown(IndicationTabBar, sibling);
}

bool IndicationUI::IsAnyGearUpgradeable() {
    return Upgradeable(CardCategoryEnum::Weapon) || Upgradeable(CardCategoryEnum::Armor);
}

}  // namespace rw
