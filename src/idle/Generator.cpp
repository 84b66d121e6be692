/*
 * Drives one generator's cycle and its purchase. Update fills the bar, ProgressDone moves the
 * cycle's coins into storage, and CollectStorage pays them out and restarts the bar. The flag
 * produce separates a filling bar from one waiting for collection. The state lives in a
 * GeneratorData that the upgrade panel also changes, so UpdateAllStats has to run after a change
 * to refresh incomes and visibility.
 */
#include "idle/Generator.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/GeneratorData.h"
#include "idle/GeneratorUpgradeManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayUISound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}
}  // namespace

float Generator::ProductionTime() const {
    const float time = GeneratorData::ProductionTime(generatorData->baseProductionTime, generatorData->productionLevel,
                                                     playerData->speedFactorUpgrade);
    // Written as "greater than" so that a NaN also falls back to the minimum, as a negative time
    // does. Update divides by this result, so it must stay above zero.
    return time > kMinimumProductionTime ? time : kMinimumProductionTime;
}

void Generator::UpdateTimeStats() { generatorData->secondsToComplete = ProductionTime(); }

void Generator::UpdateAllStats() {
    GeneratorData& data = *generatorData;
    // Generators open one after another. generatorNumber counts from 0, so with 2 bought, numbers
    // 0 to 2 pass the second test and number 2 is the next on offer, provided generatorsLimit is
    // at least 3.
    const bool unlocked =
        data.generatorNumber < playerData->generatorsLimit && data.generatorNumber <= playerData->generatorsPurchased;
    Show(purchaseButtonParent, !data.purchased && unlocked);
    Show(purchasedVisuals, data.purchased);
    Show(notYetPurchasedVisuals, !data.purchased && unlocked);
    data.productionPerSession = Calculations::CalculateGeneratorIncomePerSession(
        data.productionLevel, data.generatorBaseIncome, data.secondsToComplete, playerData->CpsMultiplier,
        data.sheepCount, playerData->CpsTimeBoostMultipler);
    data.productionPerSecond = Calculations::CalculateGeneratorIncomePerSecond(
        data.productionLevel, 0, playerData->CpsMultiplier, data.generatorBaseIncome, 0, 0, data.sheepCount,
        playerData->CpsTimeBoostMultipler);
    UpdateTimeStats();
}

void Generator::ShowBought(bool bought) {
    Show(collectingUI, bought);
    Show(purchaseButtonParent, !bought);
}

void Generator::ShowSheep() {
    if (!sheepVisuals) return;
    const auto& children = sheepVisuals->transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        // The comparison includes sheepCount itself, so the first child is shown even at 0 and a
        // count of 2 shows three.
        children[i]->gameObject()->SetActive(static_cast<int32_t>(i) <= generatorData->sheepCount);
    }
}

void Generator::Start() {
    GameEvents::UpgradePurchased.Add(this, [this] { UpdateAllStats(); });
    GameEvents::StatsUpdate.Add(this, [this] { UpdateAllStats(); });
    GeneratorData& data = *generatorData;
    // A new game clears the running state left in the data before anything is shown from it.
    if (!playerData->loadGame) {
        data.ResetState();
        ShowBought(false);
    } else if (data.purchased) {
        ShowBought(true);
        if (progressImage) progressImage->fillAmount = std::min(data.progress, 1.0f);
        // A bar saved full pays its cycle once; one saved waiting keeps its storage as it is.
        if (data.produce && data.progress >= 1) ProgressDone();
    } else {
        ShowBought(false);
    }
    // Brings the bubble back for a bar that was saved full and uncollected; without it the player
    // would have nothing to tap.
    Show(collectCoinUI, data.purchased && !data.produce && data.storage > 0);
    if (purchaseCost) purchaseCost->text = StringManager::FormatCashDouble(data.generatorCost);
    // The first cycle's coins are computed from the production time, so it is known before them.
    UpdateTimeStats();
    // Comes after ShowBought, which shows the buy button for any unbought generator; this call
    // hides it again while the generator is still locked.
    UpdateAllStats();
    ShowSheep();
}

void Generator::Update() {
    GeneratorData& data = *generatorData;
    if (data.purchased) {
        if (data.produce && data.progress < 1) {
            // Adds the frame's share of a cycle: 0.02 s of a 2 s production time adds 0.01. The
            // time is computed anew each frame, so a level bought in mid-cycle speeds up the rest
            // of the bar.
            data.progress += platform::Time::deltaTime / ProductionTime();
            if (progressImage) progressImage->fillAmount = std::min(data.progress, 1.0f);
        }
        // ProgressDone clears produce, so a full bar that waits for collection is not paid again
        // on the next frame. A long frame still pays a single cycle, and the overshoot is dropped
        // when progress returns to 0.
        if (data.progress >= 1 && data.produce) ProgressDone();
        if (storageText) storageText->text = StringManager::FormatCashDouble(data.storage);
        if (strenghtText) strenghtText->text = StringManager::FormatCashDouble(data.productionPerSession);
        return;
    }
    // Refreshed only while unbought; OnTap relies on this flag as the last Update left it.
    data.isPurchasable = playerData->coins >= data.generatorCost;
    if (canvasGroup) {
        canvasGroup->alpha = data.isPurchasable ? 1.0f : 0.5f;
        canvasGroup->interactable = data.isPurchasable;
    }
    if (purchaseButton) purchaseButton->interactable = data.isPurchasable;
}

void Generator::ProgressDone() {
    GeneratorData& data = *generatorData;
    data.produce = false;
    data.storage += data.productionPerSession;
    if (data.autoCollect) {
        data.progress = 0;
        CollectStorage();
        data.produce = true;
    } else {
        Show(collectCoinUI, true);
    }
}

// Pays out whatever is stored and starts the next cycle. Setting produce here is what releases a
// bar that stopped full.
void Generator::CollectStorage() {
    GeneratorData& data = *generatorData;
    playerData->AddCoins(data.storage);
    data.produce = true;
    PlayUISound(AudioManager::UISound::GetCoins);
    data.storage = 0;
    data.progress = 0;
    if (progressImage) progressImage->fillAmount = 0;
}

void Generator::OnTap() {
    // Selecting is tested before buying because PurchaseGenerator sets purchased and selects by
    // itself; the other way round, one tap would select twice.
    if (generatorData->purchased) SelectGenerator();
    if (generatorData->isPurchasable && !generatorData->purchased) PurchaseGenerator();
}

void Generator::PurchaseGenerator() {
    GeneratorData& data = *generatorData;
    // Checks the coins again, since isPurchasable may date from before other spending in the same
    // frame.
    if (data.purchased || playerData->coins < data.generatorCost) return;
    PlayUISound(AudioManager::UISound::Success);
    ++playerData->generatorsPurchased;
    playerData->SubtractCoins(data.generatorCost);
    ShowBought(true);
    // Must be set before SelectGenerator: the panel calls back into UpdateAllStats, which picks
    // the visuals by this flag.
    data.purchased = true;
    data.isPurchasable = false;
    data.produce = true;
    ShowSheep();
    SelectGenerator();
    GameEvents::UpdateStats();
}

void Generator::SelectGenerator() {
    PlayUISound(AudioManager::UISound::ClickB);
    if (generatorManager) {
        // The panel needs both pointers before SwitchGenerator, because its recalculation returns
        // early when either is null.
        generatorManager->generatorData = generatorData;
        generatorManager->GeneratorObject = this;
        generatorManager->SwitchGenerator();
    }
    SelectVisuals();
    UpdateTimeStats();
}

void Generator::SelectVisuals() {
    if (!selectedVisual) return;
    selectedVisual->transform().SetPosition(transform().position());
    selectedVisual->SetActive(true);
}

// Called when auto-collect is bought. A bar that already stands full has produce off, so Update
// would never collect it; emptying the storage here sets the cycle going again.
void Generator::AutoToggle() {
    if (generatorData->storage > 0) {
        CollectStorage();
        Show(collectCoinUI, false);
    }
}

}  // namespace rw
