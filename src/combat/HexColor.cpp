/*
 * Turns colour text into a colour, or into nothing when the length, the '#' or a digit is wrong.
 */
#include "combat/HexColor.h"

#include <charconv>
#include <cstdint>

namespace rw {

std::optional<platform::Color> HexColor::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (text.size() == 7) return platform::Color::FromHex(value);
    // "#FF000080" gives 0xFF0000 with an alpha of 128 / 255, about 0.5.
    return platform::Color::FromHex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

}  // namespace rw
