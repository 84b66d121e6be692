#pragma once
#include <optional>
#include <string_view>

#include "platform/Color.h"

namespace rw {

// Colours as the data files write them: "#RRGGBB" or "#RRGGBBAA".
class HexColor {
public:
    static std::optional<platform::Color> Parse(std::string_view text);
};

}  // namespace rw
