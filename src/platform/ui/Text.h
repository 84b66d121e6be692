#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace rw::platform {

// A label. The string keeps its rich-text tags; the renderer draws Runs().
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() {
        raycastTarget = false;
        DeclareNoFrameCalls(typeid(Text));
    }

    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bold = false;
    float characterSpacing = 0;  // extra reference pixels between characters
    bool richText = true;        // false: tags are shown as typed
    // Shrink the font, down to minFontSize, until the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 24;

    // Styled runs in order: the tags applied over color and bold.
    std::vector<TextRun> Runs() const;
    // The text as the player reads it.
    std::string PlainText() const;
};

}  // namespace rw::platform
