#include "idle/SetUIFromBoostData.h"

#include "core/PlayerData.h"
#include "idle/CPSTimeBoost.h"
#include "idle/TimeJump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {

void SetUIFromBoostData::Start() {
    if (boostButton) boostButton->onClick.Add(this, [this] { OnBoostButtonClicked(); });
    if (boostCost) boostCost->text = boostData.ad ? "AD" : StringManager::FormatCashDouble(boostData.cost);
    if (boostImage) boostImage->sprite = boostData.image;
    if (boostType == boostDataType::CPSTimeBoost && CPSTimeBoostScript) CPSTimeBoostScript->boostUIHolder = this;
}

void SetUIFromBoostData::OnBoostButtonClicked() {
    if (playerData->premiumCurrency < boostData.cost) return;
    if (boostType == boostDataType::CPSTimeBoost) {
        if (!CPSTimeBoostScript || CPSTimeBoostScript->boostActive) return;
        // Spent directly: the boost is a price the player pays inside the idle economy.
        playerData->premiumCurrency -= boostData.cost;
        CPSTimeBoostScript->ActivateBoost();
    } else if (TimeJumpScript) {
        // The jump charges its gems when the player jumps in its panel.
        TimeJumpScript->ActivateBoost();
    }
}

}  // namespace rw
