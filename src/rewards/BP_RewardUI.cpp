/*
 * Fills one reward cell from a kind and an amount: the amount is written even when the icon set
 * has no image, and the icon object is then hidden.
 */
#include "rewards/BP_RewardUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ImageAssetsSO.h"

namespace rw {

void BP_RewardUI::Setup(std::string_view kind, int32_t amount, const ImageAssetsSO& icons) {
    if (amountText) amountText->text = std::to_string(amount);
    if (!icon) return;
    const IconImage* image = icons.ForKind(kind);
    icon->gameObject()->SetActive(image != nullptr);
    if (image) image->ApplyTo(*icon);
}

}  // namespace rw
