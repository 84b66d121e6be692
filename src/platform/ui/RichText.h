#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace rw::platform {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// The rich-text tags the game writes into texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// <b>, and their closing tags </color>, </b>. Tags nest; a tag that is malformed, unknown or
// closes nothing open is kept as literal text; tags left open run to the end.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, bool baseBold);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // Named colours understood by <color=name>; false for an unknown name.
    static bool NamedColor(std::string_view name, Color& out);
};

}  // namespace rw::platform
