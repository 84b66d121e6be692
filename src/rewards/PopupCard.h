#pragma once
#include <string>

#include "platform/Vector2.h"

namespace rw::platform {
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

// The frame every reward pop-up shares: a full-screen shade that catches stray taps, holding a centred
// card with a title at its top. Built hidden; shown and hidden with PopUpAnimationManager.
struct PopupCard {
    platform::GameObject* root = nullptr;  // the shade: what is shown and hidden
    platform::GameObject* card = nullptr;  // lay the content out in here, below the title
    platform::Text* title = nullptr;

    static constexpr float kTitleBottom = 140;  // card pixels from its top taken by the title

    static PopupCard Build(platform::GameObject* canvas, const std::string& name, platform::Vector2 cardSize);
};

}  // namespace rw
