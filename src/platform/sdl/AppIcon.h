#pragma once
#include <cstdint>
#include <vector>

namespace rw::platform::sdl {

// The home-screen icon of the installed game, drawn with the game's own painter and icons: the tower in
// the ring of its arena on the game's background. A plain icon is a rounded square on a transparent
// ground; a maskable one fills the whole square and keeps the picture inside the middle 80 %, the part
// every launcher's mask leaves visible.
class AppIcon {
public:
    // `size` x `size` RGBA pixels, rows from the top; empty when `size` is not positive or cannot be drawn.
    static std::vector<uint8_t> Render(int size, bool maskable);
};

}  // namespace rw::platform::sdl
