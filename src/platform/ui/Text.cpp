/*
 * Splits the label into styled runs, or returns it whole as one run when richText is off.
 */
#include "platform/ui/Text.h"

namespace rw::platform {

std::vector<TextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text, color, bold);
    if (text.empty()) return {};
    return {TextRun{text, color, bold}};
}

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

}  // namespace rw::platform
