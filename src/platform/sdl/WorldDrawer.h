#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Vector3.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/WorldLayerCache.h"

namespace rw::platform {
class Camera;
class Scene;
class ShapeRenderer;
class WorldText;
}  // namespace rw::platform

namespace rw::platform::sdl {

class IconPainter;
class Painter;
class TextCache;

// Draws the ground-plane shapes and world texts through the scene's main camera into the
// letterboxed area.
class WorldDrawer {
public:
    WorldDrawer(Painter& painter, TextCache& texts, IconPainter& icons)
        : painter_(painter), texts_(texts), icons_(icons) {}
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    // Fills the area with the camera's background first; without a camera only the background shows.
    // A camera with a render scale below 1 is drawn into a smaller image that is then stretched over the area.
    void Draw(const Scene& scene, const Letterbox& box);

private:
    struct View {
        const Camera* camera;
        Vector2 viewport;
        Vector2 offset;
        float pixelsPerUnit;
        Vector2 ToOutput(const Vector3& world) const;
    };

    void DrawArea(const Scene& scene, const Camera* camera, const SDL_FRect& area);
    // The background and the kept bottom run of shapes (see WorldLayerCache); how many shapes it drew.
    size_t DrawKeptLayer(const View& view, const SDL_FRect& area, bool shadows);
    // The off-screen image of that many pixels, made or remade as needed; null when the renderer has none.
    SDL_Texture* Target(int width, int height);
    void DrawShape(const ShapeRenderer& shape, const View& view);
    void DrawText(const WorldText& text, const View& view);
    std::vector<Vector2> Project(const ShapeRenderer& shape, const std::vector<Vector2>& local, const View& view) const;

    Painter& painter_;
    TextCache& texts_;
    IconPainter& icons_;
    std::vector<ShapeRenderer*> shapes_;
    std::vector<WorldText*> worldTexts_;
    WorldLayerCache layer_;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace rw::platform::sdl
