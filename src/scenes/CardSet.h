#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// The player's cards as the simulator reports them: owned per rarity, and the equipped set.
struct CardSet {
    std::array<int32_t, 7> ownedPerRarity{};  // Common .. Arcane, all categories together
    // One line per equipped card in slot order: "<Category> slot <SlotId>: <Name> (level <L>)".
    std::vector<std::string> equipped;

    // Of the card database in the scene; empty when there is none.
    static CardSet Current();
};

}  // namespace rw
