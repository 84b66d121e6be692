/*
 * Turns a list of reward kinds and amounts into badges that appear one after another. All public
 * display calls end in the list overload, which stops the running row, hides its badges and starts
 * the ShowRewards coroutine. That coroutine takes a badge from NextBadge for each non-zero amount
 * and fills it in ShowBadge. The order of rewardPool is shared state: the next badge to reuse
 * stands at the front.
 */
#include "rewards/RewardDisplay.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AnimateFX.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"

namespace rw {

void RewardDisplay::Start() {
    while (static_cast<int32_t>(rewardPool.size()) < poolSize) {
        // A failed build adds nothing to the pool, so the loop would never end without this
        // return.
        if (!CreateBadge()) return;
    }
}

void RewardDisplay::DisplayRewards(RewardMap rewards, double coins) {
    if (coins > 0) {
        // An existing "Coin" entry is overwritten, not summed: {"Coin", 5} with coins 20 shows one
        // badge of 20.
        const auto coin = std::find_if(rewards.begin(), rewards.end(), [](const auto& e) { return e.first == "Coin"; });
        if (coin != rewards.end()) {
            coin->second = coins;
        } else {
            rewards.emplace_back("Coin", coins);
        }
    }
    // The old row must stop before the badges are hidden, or it would go on popping its remaining
    // badges in between the new ones.
    StopCoroutine(displayRoutine_);
    ResetRewardDisplay();
    displayRoutine_ = StartCoroutine(ShowRewards(std::move(rewards)));
}

void RewardDisplay::DisplayRewards(double premiumCurrency, double rubies, double dice, int32_t keyA, int32_t keyB,
                                   int32_t keyC, int32_t keyD, double coins) {
    DisplayRewards({{"PremiumCurrency", premiumCurrency},
                    {"Ruby", rubies},
                    {"Dice", dice},
                    {"KeyA", keyA},
                    {"KeyB", keyB},
                    {"KeyC", keyC},
                    {"KeyD", keyD}},
                   coins);
}

void RewardDisplay::DisplaySingleReward(const std::string& kind, double amount, double coins) {
    DisplayRewards({{kind, amount}}, coins);
}

void RewardDisplay::ResetRewardDisplay() {
    for (RewardDisplayHolder* badge : rewardPool) badge->gameObject()->SetActive(false);
}

platform::Routine RewardDisplay::ShowRewards(RewardMap rewards) {
    for (const auto& [kind, amount] : rewards) {
        // Zero amounts cost neither a badge nor a wait, so the overload with fixed currencies
        // shows no gaps for those the bundle lacks.
        if (amount == 0) continue;
        RewardDisplayHolder* badge = NextBadge();
        if (!badge) co_return;
        ShowBadge(*badge, kind, amount);
        if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::GetCoins);
        co_await platform::WaitForSeconds(kBadgeInterval);
    }
}

void RewardDisplay::ShowBadge(RewardDisplayHolder& badge, const std::string& kind, double amount) const {
    if (badge.icon) {
        const IconImage* icon = imageAssets.ForKind(kind);
        badge.icon->SetEnabled(icon != nullptr);
        if (icon) icon->ApplyTo(*badge.icon);
    }
    if (badge.amountText) badge.amountText->text = "+" + StringManager::FormatCashDouble(amount);
    // Reused badges keep their old place among the siblings; moving each to the end makes the row
    // follow the order of showing.
    badge.transform().SetAsLastSibling();
    if (badge.animateFX) {
        badge.animateFX->PlayRestart();
    } else {
        badge.gameObject()->SetActive(true);
    }
}

// The front badge goes to the back of the queue; when even the front one is on screen in this row,
// every badge is in use and the pool grows.
RewardDisplayHolder* RewardDisplay::NextBadge() {
    if (rewardPool.empty() || rewardPool.front()->gameObject()->activeSelf()) return CreateBadge();
    RewardDisplayHolder* badge = rewardPool.front();
    rewardPool.pop_front();
    rewardPool.push_back(badge);
    return badge;
}

RewardDisplayHolder* RewardDisplay::CreateBadge() {
    if (!badgeTemplate.build || !rewardContainer) {
        platform::Log::Error("RewardDisplay has no badge template or container");
        return nullptr;
    }
    platform::GameObject* object = badgeTemplate.build(*scene());
    // A badge has to enter the pool inactive, because NextBadge takes an active front badge as in
    // use.
    object->SetActive(false);
    object->SetParent(rewardContainer);
    auto* badge = object->GetComponent<RewardDisplayHolder>();
    if (!badge) {
        platform::Log::Error("Reward badge '" + object->name + "' has no RewardDisplayHolder");
        scene()->Destroy(object);
        return nullptr;
    }
    // With A, B and C on screen, a new D goes behind them and A stays the next to be reused.
    rewardPool.push_back(badge);
    return badge;
}

}  // namespace rw
