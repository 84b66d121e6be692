#pragma once
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace rw::platform {
class Image;
}

namespace rw {

// One icon of the set: a drawn picture and the tint that tells similar pictures (the four keys) apart.
struct IconImage {
    std::string sprite;
    platform::Color color = platform::Color::white();

    void ApplyTo(platform::Image& image) const;
};

// The currency icons every reward screen shows.
struct ImageAssetsSO {
    IconImage coinImage{"coin"};
    IconImage premiumCurrencyImage{"gem"};
    IconImage rubyImage{"ruby"};
    IconImage keyAImage{"key", platform::Color::FromHex(0xc0c8d4)};
    IconImage keyBImage{"key", platform::Color::FromHex(0x7fd06a)};
    IconImage keyCImage{"key", platform::Color::FromHex(0x6aa8ff)};
    IconImage keyDImage{"key", platform::Color::FromHex(0xd07fe8)};
    IconImage diceImage{"dice"};

    // By the reward kind names "Coin", "PremiumCurrency", "Ruby", "Dice", "KeyA" … "KeyD"; null for any other.
    const IconImage* ForKind(std::string_view kind) const;
};

}  // namespace rw
