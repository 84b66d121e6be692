#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace rw::platform::sdl {

// Filled and outlined shapes in output pixels, built from triangles with a one-pixel soft edge so
// that curves do not stair-step. Clip rectangles nest: each one is cut to the one around it.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Clear(Color color);
    // A convex outline, or a star-shaped one around its centroid (icons); either winding.
    void FillConvex(std::span<const Vector2> outline, Color color);
    void FillRect(const SDL_FRect& rect, Color color);
    void FillRoundedRect(const SDL_FRect& rect, float radius, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    // A band between radius - width / 2 and radius + width / 2.
    void Ring(Vector2 centre, float radius, float width, Color color);
    // A filled wedge from `startDegrees` turning clockwise on screen by `sweepDegrees`; 0 is straight up.
    void FillPie(Vector2 centre, float radius, float startDegrees, float sweepDegrees, Color color);
    void Line(Vector2 a, Vector2 b, float width, Color color);
    void Polyline(std::span<const Vector2> points, float width, bool closed, Color color);
    // `tint` multiplies the texture's colours and alpha.
    void Texture(SDL_Texture* texture, const SDL_FRect& destination, Color tint);

    void PushClip(const SDL_FRect& rect);
    void PopClip();
    // Draws into `target` (a render-target texture), in its own pixels and unclipped, until EndTarget, which
    // returns to what was drawn into before (targets nest).
    bool BeginTarget(SDL_Texture* target);
    void EndTarget();
    SDL_Renderer* renderer() const { return renderer_; }
    // True when nothing inside `rect` can show through the current clip.
    bool ClippedAway(const SDL_FRect& rect) const;

    // Points on a circle, enough for the radius to look round.
    static std::vector<Vector2> CirclePoints(Vector2 centre, float radius);
    static std::vector<Vector2> RoundedRectPoints(const SDL_FRect& rect, float radius);
    static SDL_Color ToSdl(Color color, float alphaScale = 1);

private:
    void Submit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    void ApplyClip();

    SDL_Renderer* renderer_;
    std::vector<SDL_Rect> clips_;
    // What drawing went to before each target begun and not yet ended, with its clips.
    struct SavedTarget {
        SDL_Texture* target = nullptr;
        std::vector<SDL_Rect> clips;
    };
    std::vector<SavedTarget> savedTargets_;
    size_t targetDepth_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> order_;
};

}  // namespace rw::platform::sdl
