#pragma once
#include <string>

#include "platform/Vector2.h"

namespace rw::platform {
class Button;
class GameObject;
}  // namespace rw::platform

namespace rw {

class BackButtonManager;

// The feature pages' pop-ups: a card over a shade that catches taps, hidden until shown.
class PopupBuilder {
public:
    // Returns the card; `root` receives the shade, which is what shows and hides.
    static platform::GameObject* Modal(platform::GameObject* canvas, const std::string& name, platform::Vector2 size,
                                       platform::GameObject*& root);
    // The button hides the pop-up; the pop-ups stand above the menu pages, so the back key closes them first.
    static void CloseWith(platform::Button* button, platform::GameObject* popup, BackButtonManager* back);
};

}  // namespace rw
