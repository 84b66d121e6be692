// The page has no PNG library: pictures of the browser build come from the browser itself.
#include "platform/Log.h"
#include "platform/sdl/PngWriter.h"

namespace rw::platform::sdl {

bool PngWriter::Write(const std::filesystem::path& file, int, int, const std::vector<uint8_t>&) {
    Log::Error("Cannot write " + file.string() + ": the browser build writes no PNG files");
    return false;
}

}  // namespace rw::platform::sdl
