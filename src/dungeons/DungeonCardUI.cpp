/*
 * Draws one dungeon's card from the dungeon's state and the player's keys. UpdateUI redraws
 * everything and remembers the key count and running state it showed; Update compares these with
 * the live values each frame and redraws only on a difference. Start, enabling and a cleared
 * dungeon also trigger a redraw. UpdateUI writes to the dungeon as well, passing on the attack
 * value its reward depends on.
 */
#include "dungeons/DungeonCardUI.h"

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DungeonCardUI::Start() {
    UpdateUI(0);
    // The id is ignored, so clearing one dungeon refreshes the cards of the others as well.
    GameEvents::DungeonCleared.Add(this, [this](int32_t id) { UpdateUI(id); });
}

void DungeonCardUI::OnEnable() {
    // The card can be enabled before its dungeon is assigned; Start draws it later.
    if (dungeon) UpdateUI(0);
}

// Keys change from many places (the refill, the trader, rewards); the start button follows them.
void DungeonCardUI::Update() {
    const DungeonManager* manager = DungeonManager::Instance;
    const int32_t keys = manager && dungeon ? manager->KeysFor(*dungeon) : 0;
    const bool running = manager && (manager->inDungeonMode || manager->inChallengeMode);
    if (keys != shownKeys_ || running != shownRunning_) UpdateUI(0);
}

bool DungeonCardUI::IsMaxDungeonLevel() const { return dungeon && dungeon->IsMaxDungeonLevel(); }

void DungeonCardUI::UpdateUI(int32_t /*id*/) {
    if (!dungeon) return;
    const auto word = [this](std::string_view table, std::string_view key) {
        return localization ? localization->Get(table, key) : std::string(key);
    };
    if (dungeonName) dungeonName->text = word(DungeonManager::kTable, DungeonManager::NameKey(dungeon->dungeonID));
    // Must come before GetDungeonRewardAmount below, which multiplies Coins by this value when the
    // dungeon uses the attack calculation.
    if (playerData) dungeon->currentAtkS = playerData->globalATKstrenght;
    const bool maxed = IsMaxDungeonLevel();
    Show(maxLVLIndication, maxed);
    const DungeonManager* manager = DungeonManager::Instance;
    shownKeys_ = manager ? manager->KeysFor(*dungeon) : 0;
    // One run at a time: a start during a run would drop the run under way without a result.
    shownRunning_ = manager && (manager->inDungeonMode || manager->inChallengeMode);
    if (startDungeonButton) {
        // At the level cap the button disappears; while locked, out of keys or during a run it
        // stays visible but cannot be pressed.
        Show(startDungeonButton->gameObject(), !maxed);
        startDungeonButton->interactable = dungeon->unlocked && shownKeys_ > 0 && !shownRunning_;
    }
    if (keyCountText) keyCountText->text = std::to_string(shownKeys_);
    if (rewardText) rewardText->text = StringManager::FormatCashDouble(dungeon->GetDungeonRewardAmount());
    if (dungeonLevel) dungeonLevel->text = word("Main", "LVL") + " " + std::to_string(dungeon->level);
    using RewardType = DungeonDefinition::RewardType;
    const IconImage* icon = dungeon->rewardType == RewardType::Coins    ? &imageAsset.coinImage
                            : dungeon->rewardType == RewardType::Gems   ? &imageAsset.premiumCurrencyImage
                            : dungeon->rewardType == RewardType::Rubies ? &imageAsset.rubyImage
                                                                        : nullptr;
    if (icon && rewardIcon) icon->ApplyTo(*rewardIcon);
    // The first start raises tries and redraws the card, which removes both badges even if that
    // run fails. DungeonManager::CheckIndication applies the same test for the tab bar.
    const bool fresh = dungeon->tries == 0 && dungeon->level == 1 && dungeon->unlocked;
    Show(newDungeonIndicatorA, fresh);
    Show(newDungeonIndicatorB, fresh);
}

}  // namespace rw
