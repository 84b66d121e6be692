#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace rw::platform::sdl {

class FontLibrary;

// Lays styled runs out in lines and paints them into one transparent surface.
class TextRasterizer {
public:
    struct Layout {
        int pixelSize = 0;  // the size asked for
        int maxWidth = 0;   // wrap lines longer than this; 0: only at line breaks
        int boxWidth = 0;   // with minPixelSize: the box the text must fit
        int boxHeight = 0;
        int minPixelSize = 0;   // above 0: shrink down to this size until the text fits the box
        bool truncate = false;  // drop the lines that do not fit boxHeight whole (one always stays)
        float align = 0;        // each line's position in the block: 0 left, 0.5 centred, 1 right
        bool operator==(const Layout&) const = default;
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
    struct Result {
        Surface surface;  // nullptr for an empty text or when no font opens
        int pixelSize = 0;
    };

    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    Result Rasterize(const std::vector<TextRun>& runs, Layout layout);

private:
    FontLibrary& fonts_;
};

}  // namespace rw::platform::sdl
