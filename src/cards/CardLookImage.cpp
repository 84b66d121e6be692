/*
 * Draws a card's sprite and its rarity frame in one colour, taken from the card's rarity asset or,
 * without one, from the theme by rarity number.
 */
#include "cards/CardLookImage.h"

#include "cards/Card_SO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"

namespace rw {

void CardLookImage::Show(const Card_SO& card, platform::Image* picture, platform::Image* rarityFrame) {
    const platform::Color colour =
        card.Rarity ? card.Rarity->RarityColor : platform::Theme::RarityColor(static_cast<int32_t>(card.GetRarity()));
    if (picture) {
        // An image named on the card wins; otherwise look supplies the icon name.
        picture->sprite = card.Image.empty() ? card.look.IconName() : card.Image;
        picture->color = colour;
        picture->SetEnabled(true);
    }
    if (rarityFrame) {
        rarityFrame->color = colour;
        rarityFrame->SetEnabled(true);
    }
}

}  // namespace rw
