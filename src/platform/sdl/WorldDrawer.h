#pragma once
#include <vector>

#include "platform/Vector3.h"
#include "platform/sdl/Letterbox.h"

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

    // Fills the area with the camera's background first; without a camera only the background shows.
    void Draw(const Scene& scene, const Letterbox& box);

private:
    struct View {
        const Camera* camera;
        Vector2 viewport;
        Vector2 offset;
        float pixelsPerUnit;
        Vector2 ToOutput(const Vector3& world) const;
    };

    void DrawShape(const ShapeRenderer& shape, const View& view);
    void DrawText(const WorldText& text, const View& view);
    std::vector<Vector2> Project(const ShapeRenderer& shape, const std::vector<Vector2>& local, const View& view) const;

    Painter& painter_;
    TextCache& texts_;
    IconPainter& icons_;
    std::vector<ShapeRenderer*> shapes_;
    std::vector<WorldText*> worldTexts_;
};

}  // namespace rw::platform::sdl
