/*
 * Looks up a currency's icon by its reward kind name and copies an icon's sprite and tint onto an
 * image. ForKind returns a pointer into the asset set itself, so it is valid only while that set
 * lives.
 */
#include "rewards/ImageAssetsSO.h"

#include <array>
#include <utility>

#include "platform/ui/Image.h"

namespace rw {

void IconImage::ApplyTo(platform::Image& image) const {
    image.sprite = sprite;
    image.color = color;
}

const IconImage* ImageAssetsSO::ForKind(std::string_view kind) const {
    const std::array<std::pair<std::string_view, const IconImage*>, 8> kinds{{
        {"Coin", &coinImage},
        {"PremiumCurrency", &premiumCurrencyImage},
        {"Ruby", &rubyImage},
        {"Dice", &diceImage},
        {"KeyA", &keyAImage},
        {"KeyB", &keyBImage},
        {"KeyC", &keyCImage},
        {"KeyD", &keyDImage},
    }};
    for (const auto& [name, icon] : kinds) {
        if (name == kind) return icon;
    }
    return nullptr;
}

}  // namespace rw
