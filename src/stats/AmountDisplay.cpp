/*
 * Picks the text component a display writes to and puts the finished amount into it; without a
 * text, each call logs a warning and changes nothing.
 */
#include "stats/AmountDisplay.h"

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace rw {

platform::Text* AmountDisplay::ResolveText(const platform::Component& display, bool useOwner, platform::Text* given) {
    return useOwner ? display.GetComponent<platform::Text>() : given;
}

void AmountDisplay::Show(platform::Text* text, const std::string& amount) {
    if (!text) {
        platform::Log::Warning("Missing Textcomponent for value formation");
        return;
    }
    text->text = amount;
}

}  // namespace rw
