/*
 * Runs the panel that trades dungeon keys for currency. The selected key kind is the shared state:
 * it picks the key count, the dungeon that sets the price, the icons and the currency paid.
 * UpdateUI works out the price into rewardAmount and decides whether the sell button can be
 * pressed; SellKey then pays that stored amount. Whatever changes the selection, the key counts or
 * a dungeon's state therefore has to be followed by UpdateUI.
 */
#include "dungeons/KeyTrader.h"

#include <cmath>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"
#include "services/ConfigManager.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
// Ties a key kind to the ID of its dungeon and to the reward name used for the icon and the reward
// display.
struct KeyRow {
    int32_t dungeonID;
    std::string_view rewardName;
};
// In the order of KeyType, because RowOf uses the enum value as the index. The reward names must
// agree with the currencies paid out in SellKey's switch.
constexpr KeyRow kRows[] = {{1, "Coin"}, {2, "PremiumCurrency"}, {3, "Ruby"}, {4, "Dice"}};

const KeyRow& RowOf(KeyTrader::KeyType key) { return kRows[static_cast<size_t>(key) % 4]; }

// Rounds to the nearest whole number and sends exact halves to the even neighbour: 2.5 gives 2,
// 3.5 gives 4.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}
}  // namespace

void KeyTrader::Start() {
    // Comes before the first UpdateUI, which needs the reward factor for the price.
    FetchRemoteConfig();
    selectedKey = KeyType::KeyA;
    for (platform::CanvasGroup* group : {keyInfoCanvasGroupA, keyInfoCanvasGroupB}) {
        if (group) group->alpha = 0;
    }
    if (sellButton) sellButton->onClick.Add(this, [this] { SellKey(); });
    if (nextKeyButton) nextKeyButton->onClick.Add(this, [this] { NextKey(); });
    if (previousKeyButton) previousKeyButton->onClick.Add(this, [this] { PreviousKey(); });
    GameEvents::DungeonCleared.Add(this, [this](int32_t id) { UpdateUI(id); });
    GameEvents::DungeonFailed.Add(this, [this] { DungeonFailed(); });
    UpdateUI(0);
}

void KeyTrader::FetchRemoteConfig() {
    if (const ConfigManager* config = ConfigManager::Instance) {
        featureEnabled = config->GetBool(kEnabledKey, featureEnabled);
        const float factor = config->GetFloat(kRewardFactorKey, kDefaultRewardFactor);
        // Infinity, NaN and negative factors are refused, since they would flow straight into the
        // amount paid. A refused value leaves the current factor in place.
        if (std::isfinite(factor) && factor >= 0) {
            rewardFactor = factor;
        } else {
            platform::Log::Warning("Remote \"" + std::string(kRewardFactorKey) +
                                   "\" must be a number of at least 0; keeping " + std::to_string(rewardFactor));
        }
    }
    if (featureButton) featureButton->gameObject()->SetActive(featureEnabled);
}

void KeyTrader::OpenMenu() {
    gameObject()->SetActive(true);
    UpdateUI(0);
}

Dungeon* KeyTrader::DungeonOf(KeyType key) const {
    switch (key) {
        case KeyType::KeyA:
            return dungeonA;
        case KeyType::KeyB:
            return dungeonB;
        case KeyType::KeyC:
            return dungeonC;
        case KeyType::KeyD:
            return dungeonD;
    }
    return nullptr;
}

// Returns a pointer into the player data so that reading and decreasing share one mapping from
// kind to counter. It is null without player data, which GetSelectedKeyAmount reports as 0 keys.
int32_t* KeyTrader::KeyCount(KeyType key) const {
    if (!playerData) return nullptr;
    switch (key) {
        case KeyType::KeyA:
            return &playerData->keyA;
        case KeyType::KeyB:
            return &playerData->keyB;
        case KeyType::KeyC:
            return &playerData->keyC;
        case KeyType::KeyD:
            return &playerData->keyD;
    }
    return nullptr;
}

int32_t KeyTrader::GetSelectedKeyAmount() const {
    const int32_t* count = KeyCount(selectedKey);
    return count ? *count : 0;
}

void KeyTrader::DecreaseKeyAmount() {
    if (int32_t* count = KeyCount(selectedKey)) *count -= 1;
}

void KeyTrader::DungeonFailed() { UpdateUI(0); }

double KeyTrader::SaleAmount(KeyType key, double dungeonReward, float factor) {
    // With a factor of 0.5, a dungeon reward of 5 makes 2.5: KeyA sells for 2.5, the other kinds
    // for 2.
    const double amount = dungeonReward * factor;
    return key == KeyType::KeyA ? amount : RoundHalfToEven(amount);
}

void KeyTrader::UpdateUI(int32_t /*id*/) {
    const DungeonManager* manager = DungeonManager::Instance;
    // -1 stands for no run under way and matches no row's dungeonID.
    const int32_t runningID =
        manager && manager->inDungeonMode && manager->currentDungeon ? manager->currentDungeon->dungeonID : -1;
    for (platform::CanvasGroup* group : {keyInfoCanvasGroupA, keyInfoCanvasGroupB}) {
        if (!group) continue;
        // An earlier fade may still be running after quick clicks; it is stopped first so that two
        // tweens do not drive the same alpha.
        platform::Tween::KillTarget(group);
        group->alpha = 0;
        platform::Tween::Fade(
            *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, kFadeSeconds);
    }
    const IconImage* keyImages[] = {&imageAssets.keyAImage, &imageAssets.keyBImage, &imageAssets.keyCImage,
                                    &imageAssets.keyDImage};
    const KeyRow& row = RowOf(selectedKey);
    if (keyIcon) keyImages[static_cast<size_t>(selectedKey) % 4]->ApplyTo(*keyIcon);
    if (const IconImage* icon = imageAssets.ForKind(row.rewardName); icon && rewardIcon) icon->ApplyTo(*rewardIcon);
    const int32_t keys = GetSelectedKeyAmount();
    if (keyAmountText) keyAmountText->text = "/" + std::to_string(keys);

    const Dungeon* dungeon = DungeonOf(selectedKey);
    // Stored as well as shown, because SellKey pays this value without working it out again. A
    // missing dungeon gives a price of 0.
    rewardAmount = SaleAmount(selectedKey, dungeon ? dungeon->GetDungeonRewardAmount() : 0, rewardFactor);
    if (rewardAmountText) rewardAmountText->text = StringManager::FormatCashDouble(rewardAmount);

    // KeyA is never locked. For the other kinds a missing dungeon counts as locked.
    const bool locked = selectedKey != KeyType::KeyA && !(dungeon && dungeon->unlocked);
    if (lockedPanel) lockedPanel->SetActive(locked);
    if (locked) {
        if (sellButton) sellButton->interactable = false;
        // Leaves before the key count is looked at, so a locked kind cannot be sold from the
        // button however many keys are held.
        return;
    }
    // One key stays for the run that is under way.
    const int32_t keep = runningID == row.dungeonID ? 1 : 0;
    // With one key left, the button works for a dungeon that is not running (1 > 0) but not for
    // the running one (1 > 1 is false).
    if (sellButton) sellButton->interactable = keys > keep;
}

void KeyTrader::SellKey() {
    // Without player data the count is 0, so the sale ends here before a reward is displayed.
    if (GetSelectedKeyAmount() <= 0) {
        platform::Log::Info("Not enough keys!");
        return;
    }
    DecreaseKeyAmount();
    const KeyRow& row = RowOf(selectedKey);
    if (RewardDisplay::Instance)
        RewardDisplay::Instance->DisplaySingleReward(std::string(row.rewardName), rewardAmount, 0);
    if (playerData) {
        switch (selectedKey) {
            case KeyType::KeyA:
                playerData->AddCoins(rewardAmount);
                break;
            case KeyType::KeyB:
                playerData->AddPremiumCurrency(rewardAmount, "SellDungeonKey");
                break;
            case KeyType::KeyC:
                playerData->AddRubies(rewardAmount, "SellDungeonKey");
                break;
            case KeyType::KeyD:
                playerData->AddDices(rewardAmount, "SellDungeonKey");
                break;
        }
    }
    // Must come last: it recalculates rewardAmount, which both the display and the payment above
    // still use, and it refreshes the key count.
    UpdateUI(0);
}

void KeyTrader::NextKey() {
    selectedKey = static_cast<KeyType>((static_cast<int32_t>(selectedKey) + 1) % 4);
    UpdateUI(0);
}

void KeyTrader::PreviousKey() {
    // Adding 3 is a step back by one modulo 4 that never goes negative: KeyA (0) wraps to KeyD
    // (3), and KeyC (2) goes to (2 + 3) % 4 = 1, KeyB.
    selectedKey = static_cast<KeyType>((static_cast<int32_t>(selectedKey) + 3) % 4);
    UpdateUI(0);
}

}  // namespace rw
