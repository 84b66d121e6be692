/*
 * Encodes an RGBA pixel buffer as a PNG file through libpng. The size check and the file open come
 * before any libpng state exists. That state belongs to the caller of the function that sets the
 * jump target, so a jump still ends in ordinary cleanup. A failed check, open, encode or flush is
 * logged and returned as false.
 */
#include "platform/sdl/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/Log.h"

namespace rw::platform::sdl {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng's destroy call accepts null handles, so a half-built state, with a write struct but no
// info struct, is released too.
struct PngWriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteState() { png_destroy_write_struct(&png, &info); }
};

void LogWriteError(const std::filesystem::path& file, const char* reason) {
    Log::Error("Cannot write the image " + file.string() + ": " + reason);
}

// libpng reports errors by longjmp; keeping that in one small function leaves no C++ object with a
// destructor between setjmp and the jump.
bool Encode(PngWriteState& state, std::FILE* out, int width, int height, const std::vector<uint8_t>& rgba) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, out);
    png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    // Four bytes per pixel: row 2 of a 10-pixel-wide image starts at byte 80. The size check in
    // Write keeps the last row inside the buffer.
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        png_write_row(state.png, rgba.data() + stride * static_cast<size_t>(y));
    }
    png_write_end(state.png, nullptr);
    return true;
}
}  // namespace

bool PngWriter::Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // Both sides are widened before multiplying, so a large image does not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        LogWriteError(file, "the pixel buffer does not match the image size");
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        LogWriteError(file, "the file cannot be opened");
        return false;
    }
    PngWriteState state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state.png) state.info = png_create_info_struct(state.png);
    if (!state.info || !Encode(state, out.get(), width, height, rgba)) {
        LogWriteError(file, "the encoder failed");
        return false;
    }
    // stdio may still hold the last bytes, so a full disk can show up as late as this flush.
    if (std::fflush(out.get()) != 0) {
        LogWriteError(file, "the disk refused the data");
        return false;
    }
    return true;
}

}  // namespace rw::platform::sdl
