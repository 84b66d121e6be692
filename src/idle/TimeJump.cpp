/*
 * Sells a stretch of production for gems: ActivateBoost shows the offer, Jump charges and pays it
 * out, and Close hides the panel.
 */
#include "idle/TimeJump.h"

#include <cmath>

#include "core/PlayerData.h"
#include "idle/SetGeneratorsStart.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"
#include "stats/StringManager.h"

namespace rw {

double TimeJump::JumpCoins() const {
    const double perSecond = playerData->globalATKstrenght + (generators ? generators->TotalProductionPerSecond() : 0);
    // Only whole seconds count: 90.5 seconds at 20 coins each pay 90 * 20 = 1800.
    return std::floor(static_cast<double>(boostData.time)) * perSecond;
}

void TimeJump::ActivateBoost() {
    if (coinsText) coinsText->text = StringManager::FormatCashDouble(JumpCoins());
    if (timeJumpUI) timeJumpUI->SetActive(true);
}

void TimeJump::Jump() {
    if (playerData->premiumCurrency < boostData.cost) return;
    // Worked out afresh, so the payout follows production at the moment of the jump, not when the
    // panel opened.
    const double coins = JumpCoins();
    playerData->SubtractPremiumCurrency(boostData.cost, "time_jump");
    playerData->AddCoins(coins);
    if (RewardDisplay::Instance) RewardDisplay::Instance->DisplaySingleReward("Coin", coins, 0);
    Close();
}

void TimeJump::Close() {
    if (timeJumpUI) timeJumpUI->SetActive(false);
}

}  // namespace rw
