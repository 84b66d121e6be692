#pragma once
#include <SDL.h>

#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/ui/Canvas.h"

namespace rw::platform::sdl {

class IconPainter;
class Painter;
class TextCache;

// Draws the canvases' draw lists: images (colour, rounded corners, outline, icon, fill) and texts.
class UiDrawer {
public:
    UiDrawer(Painter& painter, TextCache& texts, IconPainter& icons)
        : painter_(painter), texts_(texts), icons_(icons) {}

    // Items in draw order, in canvas pixels; the painter's clip must already hold the canvas area.
    void Draw(const std::vector<DrawItem>& items, const Letterbox& box);

private:
    void DrawImage(const DrawItem& item, const Letterbox& box);
    void DrawImageBody(const Image& image, const SDL_FRect& rect, float radius, Color color);
    void DrawText(const DrawItem& item, const Letterbox& box);
    void UseClip(const Rect& clip, const Letterbox& box);

    Painter& painter_;
    TextCache& texts_;
    IconPainter& icons_;
    bool clipPushed_ = false;
    Rect clip_;
};

}  // namespace rw::platform::sdl
