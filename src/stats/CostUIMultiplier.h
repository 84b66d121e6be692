#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Singleton.h"

namespace rw::platform {
class Button;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

// The switch above the coin upgrades that sets how many levels one press buys: 1, 10 or 50.
class CostUIMultiplier : public platform::Singleton<CostUIMultiplier> {
public:
    // Levels per press, by the index of the pressed button.
    static constexpr std::array<int32_t, 3> kQuantities{1, 10, 50};

    std::vector<platform::Button*> buttons;
    std::vector<platform::Image*> activatedImages;  // one per button
    std::vector<platform::Text*> buttonTexts;
    platform::Color activeTextColor;
    platform::Color inactiveTextColor;
    int32_t activeButtonIndex = 0;
    int32_t purchaseQuantity = 1;

    // Every row recomputes its price for the new batch size.
    void OnButtonPressed(int32_t index);

protected:
    void Start() override;

private:
    void ShowButton(size_t index, bool active);
};

}  // namespace rw
