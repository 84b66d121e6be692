/*
 * Keeps a reward's amount and type and shows them as a plain number and an icon from the cell's
 * own ImageAssets.
 */
#include "rewards/RewardDataHolder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

const IconImage* IconOfType(const ImageAssetsSO& assets, const std::string& type) {
    // These type names differ from the kinds ForKind knows: "Gems" here is "PremiumCurrency"
    // there, and "Rubies" is "Ruby".
    if (type == "Gems") return &assets.premiumCurrencyImage;
    if (type == "Rubies") return &assets.rubyImage;
    if (type == "KeyA") return &assets.keyAImage;
    if (type == "KeyB") return &assets.keyBImage;
    if (type == "KeyC") return &assets.keyCImage;
    if (type == "Dice") return &assets.diceImage;
    return nullptr;
}

// The amount as a plain number: no suffix, no grouping, at most two decimals.
constexpr NumberPattern kPlainNumber{0, 2, false};

}  // namespace

void RewardDataHolder::SetReward(double value, const std::string& type) {
    // Stored before the widget checks, so a cell without text or image still holds its reward.
    rewardValue = value;
    rewardType = type;
    if (RewardText)
        RewardText->text = StringManager::FormatNumber(value, kPlainNumber, StringManager::CurrentCulture());
    const IconImage* icon = IconOfType(ImageAssets, type);
    if (icon && RewardImage) icon->ApplyTo(*RewardImage);
}

}  // namespace rw
