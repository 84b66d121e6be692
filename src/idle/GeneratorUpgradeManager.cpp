/*
 * Runs the upgrade panel for whichever generator is selected. A selection sets generatorData and
 * GeneratorObject together, and SwitchGenerator then opens the panel and recalculates. Purchases
 * spend the costs stored in the data, change it, and refresh the panel. Those stored costs also
 * decide which buttons Update enables, so UpdateProductionStats must follow whatever alters a
 * level, a sheep count or a multiplier.
 */
#include "idle/GeneratorUpgradeManager.h"

#include <cstdio>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/Generator.h"
#include "idle/GeneratorData.h"
#include "idle/SetGeneratorsStart.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void PlayUISound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}

// Seconds a press must last before it starts to repeat, so that a short tap buys a single level.
constexpr float kHoldDelay = 0.6f;
}  // namespace

void GeneratorUpgradeManager::Start() {
    if (productionAutoCollectButton) {
        productionAutoCollectButton->onClick.Add(this, [this] { ProductionAutoCollectClick(); });
    }
    if (nextGenerator) nextGenerator->onClick.Add(this, [this] { NextGeneratorClick(); });
    if (previousGenerator) previousGenerator->onClick.Add(this, [this] { PreviousGeneratorClick(); });
    if (sheepButton) sheepButton->onClick.Add(this, [this] { SheepPurchaseClick(); });
    if (productionUpgradeButton) {
        // Pressing buys one level at once; holding repeats (CheckButton).
        productionUpgradeButton->onPointerDown.Add(this, [this] {
            // Set before the click, because the CheckButton routine which that click may start
            // tests it first.
            buttonHold = true;
            ProductionLevelUpClick();
        });
        productionUpgradeButton->onPointerUp.Add(this, [this] {
            buttonHold = false;
            platform::Log::Info("pointer up");
        });
    }
}

void GeneratorUpgradeManager::Update() {
    if (!generatorData) return;
    if (productionUpgradeButton)
        productionUpgradeButton->interactable = playerData->coins >= generatorData->productionUpgradeCost;
    // Once auto-collect is bought the button is hidden by UpdateProductionText, so its state no
    // longer matters.
    if (productionAutoCollectButton && !generatorData->autoCollect) {
        productionAutoCollectButton->interactable = playerData->premiumCurrency >= generatorData->autoCollectCost;
    }
    if (sheepButton) sheepButton->interactable = playerData->coins >= generatorData->sheepCost;
}

void GeneratorUpgradeManager::SwitchGenerator() {
    if (!generatorData) return;
    if (panel) panel->SetActive(true);
    // Shows the looked-up name when a lookup is set, otherwise the raw string key.
    SetText(generatorName, nameOf ? nameOf(generatorData->generatorName) : generatorData->generatorName);
    UpdateProductionStats();
}

void GeneratorUpgradeManager::UpdateProductionStats() {
    if (!generatorData || !GeneratorObject) return;
    GeneratorData& data = *generatorData;
    // Refreshes the generator's own incomes first, since the text written at the end shows them
    // beside the costs computed here.
    GeneratorObject->UpdateAllStats();
    data.productionUpgradeNext = Calculations::CalculateNextDifference(
        data.productionLevel, 0, playerData->CpsMultiplier, data.generatorBaseIncome, 0, 0, data.sheepCount,
        playerData->CpsTimeBoostMultipler);
    data.productionUpgradeCost = Calculations::CalculateGeneratorUpgradeCostNew(
        data.productionLevel, data.generatorCost, data.upgradeCostMultFactor, costDiscountUpgrade.level,
        costDiscountUpgrade.multiplier);
    data.secondsToComplete = GeneratorObject->ProductionTime();
    data.sheepCost = Calculations::CalculateSheepCost(data.sheepCount, data.generatorCost, data.upgradeCostMultFactor);
    // The flag is raised by a level purchase and used up here, so switching generators or buying a
    // sheep does not announce a level-up.
    if (generatorLevelUp) GameEvents::GeneratorLevelUpVoid();
    generatorLevelUp = false;
    UpdateProductionText();
}

// Does not check generatorData itself; its callers have done so. It only prints stored values, so
// it is enough by itself when no cost or income has changed.
void GeneratorUpgradeManager::UpdateProductionText() {
    const GeneratorData& data = *generatorData;
    SetText(productionLevel, std::to_string(data.productionLevel));
    SetText(productionStrenght, StringManager::FormatCashDouble(data.productionPerSession));
    SetText(productionUpgradeCost, StringManager::FormatCashDouble(data.productionUpgradeCost));
    SetText(productionUpgradeNext, "+" + StringManager::FormatCashDouble(data.productionUpgradeNext));
    SetText(autoCollectCost, StringManager::FormatCashDouble(data.autoCollectCost));
    SetText(productionPerSecond, StringManager::FormatCashDouble(data.productionPerSecond));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(data.secondsToComplete));
    SetText(timeToCollect, seconds);
    // The first unit is not part of sheepCount: a count of 0 reads "1", in line with the children
    // that ShowSheep makes visible.
    SetText(sheepCount, std::to_string(data.sheepCount + 1));
    SetText(sheepMax, std::to_string(data.sheepMaxCount));
    SetText(sheepCost, StringManager::FormatCashDouble(data.sheepCost));
    if (productionFill) productionFill->fillAmount = data.LevelFill(data.productionLevel);
    if (autoCollectOn) autoCollectOn->SetActive(data.autoCollect);
    if (productionAutoCollectButton) productionAutoCollectButton->gameObject()->SetActive(!data.autoCollect);
}

// Entry point for both the first press and the repeats, so each level is checked against the
// current coins. Holding exactly the price is enough.
void GeneratorUpgradeManager::ProductionLevelUpClick() {
    if (!generatorData || playerData->coins < generatorData->productionUpgradeCost) return;
    generatorLevelUp = true;
    ProductionLevelUp();
}

void GeneratorUpgradeManager::ProductionLevelUp() {
    GeneratorData& data = *generatorData;
    PlayUISound(AudioManager::UISound::LevelUp);
    // The stored cost belongs to the level being left, so it is paid before UpdateProductionStats
    // replaces it with the next one.
    playerData->SubtractCoins(data.productionUpgradeCost);
    ++data.productionLevel;
    // A level at which the milestone bar starts again grants a free sheep.
    if (data.LevelFill(data.productionLevel) == 0 && data.productionLevel >= 1) {
        ++data.sheepCount;
        if (GeneratorObject) GeneratorObject->ShowSheep();
    }
    // The repeat loop itself comes back through this method, and without the flag every repeated
    // level would start another loop. A first press that cannot be afforded never gets here and so
    // starts none.
    if (!inButtonCheckLoop) StartCoroutine(CheckButton());
    UpdateProductionStats();
}

// Waits out the hold delay, then tries to buy a level after every timeToCheckForHoldButton seconds
// until the button is released. When the coins run out the loop keeps going, but
// ProductionLevelUpClick refuses.
platform::Routine GeneratorUpgradeManager::CheckButton() {
    inButtonCheckLoop = true;
    if (buttonHold) co_await platform::WaitForSeconds(kHoldDelay);
    while (buttonHold) {
        co_await platform::WaitForSeconds(timeToCheckForHoldButton);
        // The button may have been released during the wait; without this test one more level
        // would be bought after letting go.
        if (!buttonHold) break;
        ProductionLevelUpClick();
    }
    inButtonCheckLoop = false;
}

void GeneratorUpgradeManager::ProductionAutoCollectClick() {
    if (!generatorData || generatorData->autoCollect || playerData->premiumCurrency < generatorData->autoCollectCost) {
        return;
    }
    generatorData->autoCollect = true;
    // Collects coins already waiting, so that a full bar starts again under auto-collect instead
    // of standing still.
    if (GeneratorObject) GeneratorObject->AutoToggle();
    playerData->SubtractPremiumCurrency(generatorData->autoCollectCost, "generator_auto");
    // The text alone is enough: auto-collect is no input to the incomes or costs.
    UpdateProductionText();
}

void GeneratorUpgradeManager::SheepPurchaseClick() {
    if (!generatorData || playerData->coins < generatorData->sheepCost) return;
    // Raising the count before paying is harmless to the price, because sheepCost keeps its stored
    // value until UpdateProductionStats runs.
    ++generatorData->sheepCount;
    playerData->SubtractCoins(generatorData->sheepCost);
    if (GeneratorObject) GeneratorObject->ShowSheep();
    UpdateProductionStats();
}

// Moves the selection by generator number. If At gives null or the generator is not bought, the
// current selection stays; the search does not skip ahead to a later one.
void GeneratorUpgradeManager::SelectAt(int32_t number) {
    Generator* next = allGeneratorData ? allGeneratorData->At(number) : nullptr;
    if (!next || !next->generatorData || !next->generatorData->purchased) return;
    generatorData = next->generatorData;
    GeneratorObject = next;
    // Moves the shared highlight to the new generator, which SwitchGenerator does not do.
    next->SelectVisuals();
    SwitchGenerator();
}

void GeneratorUpgradeManager::NextGeneratorClick() {
    if (generatorData) SelectAt(generatorData->generatorNumber + 1);
}

void GeneratorUpgradeManager::PreviousGeneratorClick() {
    if (generatorData) SelectAt(generatorData->generatorNumber - 1);
}

// Hides the panel and the highlight but keeps the selection, so generatorData and GeneratorObject
// still point to the last generator.
void GeneratorUpgradeManager::ClosePanel() {
    if (panel) panel->SetActive(false);
    if (GeneratorObject && GeneratorObject->selectedVisual) GeneratorObject->selectedVisual->SetActive(false);
}

}  // namespace rw
