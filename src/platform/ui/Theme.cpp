/*
 * Looks up a rarity's colour in a fixed table.
 */
#include "platform/ui/Theme.h"

#include <array>
#include <cstddef>

namespace rw::platform {

Color Theme::RarityColor(int32_t rarity) {
    static constexpr std::array<Color, 7> kRarity{
        Color::FromHex(0x9aa0a6),  // Common
        Color::FromHex(0x4cc263),  // Uncommon
        Color::FromHex(0x3f8fe0),  // Rare
        Color::FromHex(0xa259e6),  // Epic
        Color::FromHex(0xf2a033),  // Legendary
        Color::FromHex(0xe0504a),  // Mythic
        Color::FromHex(0x3fe0d0),  // Arcane
    };
    // The sign is tested before the cast below, which would turn -1 into a huge index; 7 is the
    // first value too large.
    if (rarity < 0 || rarity >= static_cast<int32_t>(kRarity.size())) return kRarity[0];
    return kRarity[static_cast<size_t>(rarity)];
}

}  // namespace rw::platform
