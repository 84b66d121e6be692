#pragma once
#include <string>

namespace rw::platform {
class Component;
class Text;
}  // namespace rw::platform

namespace rw {

// What the per-frame amount displays share.
class AmountDisplay {
public:
    // The text of the display's own object when it asks for it, else the one it was given.
    static platform::Text* ResolveText(const platform::Component& display, bool useOwner, platform::Text* given);
    // Writes the amount, or logs the missing text.
    static void Show(platform::Text* text, const std::string& amount);
};

}  // namespace rw
