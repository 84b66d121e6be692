/*
 * Drives one upgrade row from the first display to the purchase. Start wires the button and the
 * texts, and UpdateStats then recomputes the upgrade's value and caches the price of the next
 * batch in costValue. Update compares that cached price with the player's balance to enable the
 * button. A press or a held button ends in purchaseUpgrade, which pays, raises the level,
 * announces the purchase through GameEvents and calls UpdateStats again for the next price. The
 * level lives in the shared UpgradesData, so the row itself keeps little more than the price.
 */
#include "stats/UpgradeItem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "combat/UpgradeAnimations.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "settings/LevelUpFX.h"
#include "stats/CostUIMultiplier.h"
#include "stats/QuickeningButtonPress.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {

using Data = UpgradesData;
using Display = Data::ValueDisplayType;

constexpr NumberPattern kTwoDecimals{2, 2, false};  // "0.00"
constexpr NumberPattern kWhole{0, 0, false};        // "0"

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

std::string Fixed(double value, NumberPattern pattern) {
    return StringManager::FormatNumber(value, pattern, StringManager::CurrentCulture());
}

// "{0}h {1}m": the whole hours and the minutes of a duration in seconds.
std::string HoursAndMinutes(double seconds) {
    // Flooring to whole minutes before splitting keeps the minute part within 0 to 59 for a
    // non-negative duration: 7199 seconds give 119 minutes and so "1h 59m", never "1h 60m".
    const auto wholeMinutes = static_cast<int64_t>(std::floor(seconds / 60));
    return std::to_string(wholeMinutes / 60) + "h " + std::to_string(wholeMinutes % 60) + "m";
}

std::string ValueText(const Data& data) {
    const double V = data.value;
    switch (data.valueDisplayType) {
        case Display::Normal:
            return StringManager::FormatCashDouble(V);
        case Display::Percentage:
            return Fixed(V, kTwoDecimals) + "%";
        case Display::xNumber:
            return "x" + Fixed(V, kTwoDecimals);
        case Display::Meters:
            return Fixed(V, kTwoDecimals) + "m";
        case Display::MetersPerSecond:
            return Fixed(V, kTwoDecimals) + "m/s";
        case Display::WholeNumbers:
            return Fixed(V, kWhole);
        case Display::PerSecond:
            return StringManager::FormatCashDoubleDecimal(V) + "/s";
        case Display::TwoDecimals:
            return Fixed(V, kTwoDecimals);
        case Display::Time:
            // addToDisplayValue counts for durations alone and is in seconds, like the value it is
            // added to; with 3600 and 1800 the text is "1h 30m".
            return HoursAndMinutes(V + data.addToDisplayValue);
    }
    return {};
}

void UpdateValue(Data* data) {
    if (data && UpgradesAllDataSingleton::Instance) UpgradesAllDataSingleton::Instance->UpdateValue(*data);
}

void UpdateTowerHealth() {
    if (PlayerTurret::Instance && PlayerTurret::Instance->healthManager) {
        PlayerTurret::Instance->healthManager->UpdateHealth();
    }
}

}  // namespace

// SetData writes the definition's own description first, and it stays when there is no
// localization, no key, or the arguments are already filled. Otherwise the localized text replaces
// it now and at each locale change.
void UpgradeItem::Start() {
    SetData();
    UpdateStats();
    LocalizedString& localized = descriptionLocalizedString;
    if (!localization || localized.key.empty() || !localized.arguments.empty()) return;
    localized.arguments = {DescriptionArgument()};
    localeToken_ = localization->LocaleChanged().Add([this] { UpdateLocalizedText(LocalizedDescription()); });
    UpdateLocalizedText(LocalizedDescription());
}

void UpgradeItem::OnDestroy() {
    // The locale callback captures this row, so it must be gone before the row is. A token of 0
    // means Start never subscribed.
    if (localization && localeToken_) localization->LocaleChanged().Remove(localeToken_);
}

// Polling lets the button follow balance changes made elsewhere, such as income or another row's
// purchase. It uses the price stored by UpdateStats and doesn't compute a new one.
void UpgradeItem::Update() { upgradeButton->interactable = CanBuy(); }

void UpgradeItem::SetData() {
    // Click and hold share one handler, so a repeated purchase passes the same checks as a single
    // press.
    upgradeButton->onClick.Add(this, [this] { purchaseUpgrade(); });
    if (quickeningButtonPress) quickeningButtonPress->onQuickeningButtonPress.Add(this, [this] { purchaseUpgrade(); });
    if (description)
        description->text = platform::Localization::Format(upgradeDataC->description, {DescriptionArgument()});
    if (image) image->sprite = upgradeDataC->sprite;
    SetText(maxLevel, std::to_string(upgradeDataC->maxlevel));
}

std::string UpgradeItem::DescriptionArgument() const {
    if (upgradeDataC->upgradeType == Data::UpgradeType::IdleTime) {
        // the away-time upgrade is described in minutes, as a 32-bit number
        return StringManager::FormatNumber(static_cast<float>(upgradeDataC->baseValue / 60), {0, 7, false},
                                           StringManager::CurrentCulture());
    }
    // Up to 15 decimals with none forced, so a base value of 0.25 shows as 0.25 and 5 as 5, apart
    // from the culture's decimal mark.
    return Fixed(upgradeDataC->baseValue, {0, 15, false});
}

std::string UpgradeItem::LocalizedDescription() const {
    const LocalizedString& localized = descriptionLocalizedString;
    return localization->Get(localized.table, localized.key, localized.arguments);
}

void UpgradeItem::UpdateLocalizedText(const std::string& text) { SetText(description, text); }

// Upgrades not priced in coins go one level at a time whatever the switch says. For coins the
// quantity is cut to the levels left, and the result is at least 1 even at the maximum, so callers
// need their own check for a finished upgrade.
int32_t UpgradeItem::BatchSize() const {
    if (upgradeDataC->costType != Data::CostType::Coins) return 1;
    const int32_t quantity = costUIMultiplier ? costUIMultiplier->purchaseQuantity : 1;
    return std::max(1, std::min(quantity, upgradeDataC->maxlevel - upgradeDataC->level));
}

void UpgradeItem::UpdateStats() {
    // The value is recomputed first because the last line of this method prints it from the
    // definition.
    UpdateValue(upgradeDataC);
    const int32_t n = BatchSize();
    SetText(currentLevel, std::to_string(upgradeDataC->level));
    // Tests the last level a step would start from. At level 95 of 100 with quantity 10 the batch
    // is 5 and 5 + 95 - 1 = 99, so a price is shown; at level 100 the batch is 1 and the sum is
    // 100, so the row is maxed.
    const bool maxed = n + upgradeDataC->level - 1 >= upgradeDataC->maxlevel;
    if (!maxed) {
        costValue = upgradeDataC->PriceForLevels(n);
        SetText(cost, StringManager::FormatCashDouble(costValue));
    } else {
        upgradeButton->interactable = false;
        SetText(cost, localization ? localization->Get("Main", "Max") : "Max");
    }
    if (currencyIcon) currencyIcon->SetActive(!maxed);
    SetText(value, ValueText(*upgradeDataC));
}

// Compares with costValue as UpdateStats left it, so it means something only after that has run. A
// cost type outside the three cases counts as not covered.
bool UpgradeItem::PriceCovered() const {
    switch (upgradeDataC->costType) {
        case Data::CostType::Coins:
            return costValue <= playerData->coins;
        case Data::CostType::Gems:
            return costValue <= playerData->premiumCurrency;
        case Data::CostType::Rubies:
            return costValue <= playerData->rubies;
    }
    return false;
}

bool UpgradeItem::CanBuy() const {
    return PriceCovered() && BatchSize() - 1 + upgradeDataC->level < upgradeDataC->maxlevel;
}

void UpgradeItem::purchaseUpgrade() {
    // The check is repeated here because the button's state dates from the last Update, and the
    // balance may have dropped since then.
    if (!gameObject()->activeInHierarchy() || !CanBuy()) return;
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::LevelUp);
    Pay();
    // Taken before the level rises, since the batch depends on the levels left: going from 95 to
    // 100 it is 5 before and 1 after. Payment comes earlier still, because UpdateStats overwrites
    // costValue with the next price.
    const int32_t n = BatchSize();
    upgradeDataC->level += n;
    // The estimate listens to UpgradePurchased: it must read the value of the level just bought.
    UpdateValue(upgradeDataC);
    GameEvents::PurchaseUpgrade();
    GameEvents::UpgradePurchasedTypeEvent(*upgradeDataC);
    GameEvents::UpgradePurchasedAmountEvent(*upgradeDataC, n);
    UpdateStats();
    if (levelUpFX) levelUpFX->Animate();
    ApplyPurchaseEffects();
}

// Charged in the currency the price was compared with, so no definition is ever bought for free.
void UpgradeItem::Pay() {
    switch (upgradeDataC->costType) {
        case Data::CostType::Coins:
            playerData->SubtractCoins(costValue);
            return;
        case Data::CostType::Gems:
            playerData->SubtractPremiumCurrency(costValue, "special_upgrade");
            return;
        case Data::CostType::Rubies:
            playerData->SubtractRubies(costValue, Data::UpgradeTypeName(upgradeDataC->upgradeType));
            return;
    }
}

// Runs after the level, value and row texts are up to date. Upgrade types without a case need
// nothing beyond the events already raised.
void UpgradeItem::ApplyPurchaseEffects() {
    UpgradesAllDataSingleton* stats = UpgradesAllDataSingleton::Instance;
    switch (upgradeDataC->upgradeType) {
        case Data::UpgradeType::AttackRange:
            if (UpgradeAnimations::Instance) UpgradeAnimations::Instance->UpdateAttackRange(true);
            return;
        case Data::UpgradeType::Health:
            UpdateTowerHealth();
            return;
        case Data::UpgradeType::SupremeATK:
            // The upgrade's own value is refreshed before the attack value, and UpdateStats is
            // raised last so that its listeners read both new numbers.
            UpdateValue(upgradeDataC);
            if (stats) UpdateValue(stats->attack);
            GameEvents::UpdateStats();
            return;
        case Data::UpgradeType::SupremeHP:
            UpdateValue(upgradeDataC);
            if (stats) UpdateValue(stats->health);
            if (stats) UpdateValue(stats->healthRegen);
            // Health and regeneration are recomputed before the tower is told to update its
            // health.
            UpdateTowerHealth();
            GameEvents::UpdateStats();
            return;
        case Data::UpgradeType::SkillCooldown:
            GameEvents::UpdateSkills.Raise();
            return;
        default:
            return;
    }
}

}  // namespace rw
