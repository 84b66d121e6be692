#pragma once

namespace rw::platform {
class Image;
}

namespace rw {

class Card_SO;

// Puts a card's picture on screen: its look drawn in its rarity colour, and the rarity frame in the same
// colour. Either image may be absent.
class CardLookImage {
public:
    static void Show(const Card_SO& card, platform::Image* picture, platform::Image* rarityFrame);
};

}  // namespace rw
