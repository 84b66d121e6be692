#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace rw::platform {
class Image;
class Slider;
class Text;
}  // namespace rw::platform

namespace rw {

// A card's copies towards its next level: "12/20" over a filled bar.
class LevelProgressViewUIController : public platform::Component {
public:
    platform::Text* Txt_CardAmount = nullptr;
    std::string TextFormat = "{0}/{1}";
    platform::Image* ProgressFill = nullptr;  // or
    platform::Slider* SliderFill = nullptr;

    void Show(int32_t currentCards, int32_t maxCards);
    void Show(const std::string& text, float progress);
};

}  // namespace rw
