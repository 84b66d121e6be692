#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace rw::platform {
class Button;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;

// The affordability check of a priced button: the button is pressable exactly while the player holds the
// price in its currency. With showOwningAmount the text shows what the player owns instead of the price.
class ButtonResourceCheck : public platform::Component {
public:
    enum class currencyType : int32_t { coins = 0, premiumCurrency = 1, keyA = 2, keyB = 3, keyC = 4, keyD = 5 };

    PlayerData* playerData = nullptr;  // required
    currencyType currency = currencyType::coins;
    platform::Button* button = nullptr;  // its own, taken when it starts
    double value = 0;                    // the price
    platform::Text* textValue = nullptr;
    bool showOwningAmount = false;
    bool isButton = false;

    double Owned() const;
    bool CanAfford() const { return value <= Owned(); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rw
