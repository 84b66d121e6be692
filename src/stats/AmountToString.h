#pragma once
#include <string>

#include "platform/Component.h"
#include "stats/AmountDisplay.h"

namespace rw {

// Prints an amount into a text every frame in one of the cash formats; Value is set from outside.
// The owner's text is taken at start rather than at creation: builders wire the fields after adding.
template <typename T, std::string (*Format)(T)>
class AmountToString : public platform::Component {
public:
    T Value = 0;
    bool UseOwnerTextComponent = false;
    platform::Text* TextComponent = nullptr;

protected:
    void Start() override { TextComponent = AmountDisplay::ResolveText(*this, UseOwnerTextComponent, TextComponent); }
    void Update() override { AmountDisplay::Show(TextComponent, Format(Value)); }
};

}  // namespace rw
