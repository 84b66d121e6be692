#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace rw::platform::sdl {

// Writes 8-bit RGBA images; screenshots and render tests go through it.
class PngWriter {
public:
    // `rgba` holds width * height pixels, row by row from the top, 4 bytes each. Logs an error and
    // returns false when the file cannot be written.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace rw::platform::sdl
