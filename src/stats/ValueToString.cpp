#include "stats/ValueToString.h"

#include "stats/AmountDisplay.h"
#include "stats/StringManager.h"

namespace rw {

// The owner's text is taken at start rather than at creation: builders wire the fields after adding.
void ValueToString::Start() { TextComponent = AmountDisplay::ResolveText(*this, UseOwnerTextComponent, TextComponent); }

void ValueToString::Update() { AmountDisplay::Show(TextComponent, StringManager::FormatCash(Value)); }

}  // namespace rw
