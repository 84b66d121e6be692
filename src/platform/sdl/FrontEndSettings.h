#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rw::platform {
class JsonReader;
}

namespace rw::platform::sdl {

// What the windowed front end reads from its settings file ("window.json" in the data directory, or
// the file named by --settings) and from its command-line flags, which win.
struct FrontEndSettings {
    int windowWidth = 540;
    int windowHeight = 960;
    int targetFrameRate = 60;
    bool vsync = true;
    // "accelerated" (the GPU through SDL's GL renderer), "software" (SDL's own, on one core), or "auto":
    // accelerated unless the display has no GPU drawing to give (see OffersGpuDrawing) and the window is
    // small enough for the software renderer to keep the frame rate.
    std::string renderer = "auto";
    std::string fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The first of these that exists serves ja, ko and zh.
    std::vector<std::string> fontCjk = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };

    // A missing file leaves the defaults; a broken one is logged and leaves them too.
    static FrontEndSettings Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

void ReadFields(const JsonReader& reader, FrontEndSettings& settings);
// Whether `name` is one of the renderer choices.
bool IsRendererChoice(const std::string& name);

}  // namespace rw::platform::sdl
