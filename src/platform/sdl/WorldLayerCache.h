#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/ShapeRenderer.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace rw::platform::sdl {

// The bottom of the world picture, kept in an image: the background and the longest run of shapes at
// the start of the drawing order that looked the same last frame. The arena's ground, rings and lines
// stand still while enemies and shots move above them, and filling most of the screen with blended
// triangles again every frame is what drawing the world costs; copying the kept image costs little.
// Whether a shape looks the same is decided by everything it is drawn from, compared bit for bit.
class WorldLayerCache {
public:
    // What the whole picture is drawn through: a change to any of it starts the image afresh.
    struct View {
        Vector3 center;
        float pixelsPerUnit = 0;
        Vector2 viewport;
        Vector2 offset;
        Color background;
        bool shadows = false;
    };

    WorldLayerCache() = default;
    ~WorldLayerCache();
    WorldLayerCache(const WorldLayerCache&) = delete;
    WorldLayerCache& operator=(const WorldLayerCache&) = delete;

    // Compares this frame's shapes and view with the last frame's, and says how many shapes from the
    // start the image should hold this frame: `Kept()` of them when it is still good, or a fresh count
    // the caller draws into `Image()` first when `NeedsDrawing()`. 0: draw everything directly.
    size_t Plan(const std::vector<ShapeRenderer*>& shapes, const View& view);
    bool NeedsDrawing() const { return needsDrawing_; }
    // The image for `Plan`'s count at the given size, made or remade as needed; null when the renderer has
    // none (then draw directly and call Forget).
    SDL_Texture* Image(SDL_Renderer* renderer, int width, int height);
    // The image now holds the planned count.
    void Drawn() { needsDrawing_ = false; }
    void Forget();

private:
    struct ShapeKey {
        const ShapeRenderer* shape = nullptr;
        ShapeRenderer::Kind kind{};
        bool filled = false;
        bool isShadow = false;
        Color color;
        float radius = 0;
        float thickness = 0;
        Vector2 size;
        uint64_t worldVersion = 0;  // of its transform: moved, turned or scaled, itself or by a parent
        std::vector<Vector2> points;
        std::string icon;
        void Take(const ShapeRenderer& s);
        bool Same(const ShapeRenderer& s) const;
    };
    static bool SameView(const View& a, const View& b);

    // A prefix that grew is taken into the image only after it has stood this many frames, so that a shape
    // that changes now and then does not make the image drawn again each time.
    static constexpr int kFramesBeforeGrowing = 30;

    std::vector<ShapeKey> keys_;  // last frame's shapes, in drawing order
    View view_;
    bool haveView_ = false;
    size_t kept_ = 0;  // shapes the image holds (or is to hold, while it needs drawing); 0: no image
    bool needsDrawing_ = false;
    int framesSinceDrawn_ = 0;
    SDL_Texture* image_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rw::platform::sdl
