#include "stats/DoubleValueToString.h"

#include "stats/AmountDisplay.h"
#include "stats/StringManager.h"

namespace rw {

// The owner's text is taken at start rather than at creation: builders wire the fields after adding.
void DoubleValueToString::Start() {
    TextComponent = AmountDisplay::ResolveText(*this, UseOwnerTextComponent, TextComponent);
}

void DoubleValueToString::Update() { AmountDisplay::Show(TextComponent, StringManager::FormatCashDouble(Value)); }

}  // namespace rw
