/*
 * Draws a scene from back to front: background, shapes in list order, then world texts. Draw
 * chooses between painting straight into the area and painting a smaller image that is stretched
 * over it; DrawArea does the painting for both. The bottom run of shapes that holds still is
 * copied from a kept image, and DrawKeptLayer returns the index at which DrawArea goes on shape by
 * shape. The shape list must therefore be filled before the layer is planned, and stay unchanged
 * until the loop ends.
 */
#include "platform/sdl/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/QualitySettings.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/WorldText.h"
#include "platform/sdl/IconPainter.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Theme.h"

namespace rw::platform::sdl {
namespace {
// Corners go round the centre in order, as both the closed outline and the convex fill need: size
// (4, 2) gives (-2, -1), (2, -1), (2, 1), (-2, 1).
std::vector<Vector2> RectangleCorners(Vector2 size) {
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}
}  // namespace

Vector2 WorldDrawer::View::ToOutput(const Vector3& world) const {
    return camera->WorldToScreen(world, viewport) + offset;
}

// The texture belongs to this drawer, which must be destroyed before the renderer, since SDL frees
// a renderer's textures along with it.
WorldDrawer::~WorldDrawer() {
    if (target_) SDL_DestroyTexture(target_);
}

void WorldDrawer::Draw(const Scene& scene, const Letterbox& box) {
    const Camera* camera = Camera::Main(&scene);
    const SDL_FRect area{box.offsetX, box.offsetY, box.Width(), box.Height()};
    const float scale = camera ? std::clamp(camera->renderScale, 0.1f, 1.0f) : 1.0f;
    if (scale < 1) {
        // An area of 1280 by 720 at scale 0.5 gives 640 by 360; neither side drops below 1,
        // however small the area.
        const int width = std::max(1, static_cast<int>(std::lround(area.w * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(area.h * scale)));
        SDL_Texture* target = Target(width, height);
        // If the image cannot be made or drawn into, control falls through to painting the area at
        // full size.
        if (target && painter_.BeginTarget(target)) {
            DrawArea(scene, camera, {0, 0, static_cast<float>(width), static_cast<float>(height)});
            painter_.EndTarget();
            SDL_SetTextureScaleMode(target, camera->bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_RenderCopyF(painter_.renderer(), target, nullptr, &area);
            return;
        }
    }
    DrawArea(scene, camera, area);
}

SDL_Texture* WorldDrawer::Target(int width, int height) {
    // The size is stored even when creation fails, but the null pointer fails this test, so the
    // next call tries again.
    if (target_ && width == targetWidth_ && height == targetHeight_) return target_;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    targetWidth_ = width;
    targetHeight_ = height;
    // The image is opaque (the background fills it first), so it replaces what lies under it.
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    return target_;
}

void WorldDrawer::DrawArea(const Scene& scene, const Camera* camera, const SDL_FRect& area) {
    const Vector2 viewport{area.w, area.h};
    const float pixelsPerUnit = camera ? camera->PixelsPerUnit(viewport) : 0;
    // Covers both a missing camera and one that yields no usable scale; everything below relies on
    // a camera and a positive scale.
    if (pixelsPerUnit <= 0) {
        painter_.FillRect(area, camera ? camera->backgroundColor : Theme::background);
        return;
    }
    const View view{camera, viewport, {area.x, area.y}, pixelsPerUnit};
    const bool shadows = QualitySettings::shadows != QualitySettings::ShadowQuality::Disable;
    ShapeRenderer::All(&scene, shapes_);
    // The layer is drawn once, as the loop starts. If it holds 30 of 40 shapes, the loop paints 30
    // to 39; if it returns 0, it paints them all.
    for (size_t i = DrawKeptLayer(view, area, shadows); i < shapes_.size(); ++i) {
        if (shadows || !shapes_[i]->isShadow) DrawShape(*shapes_[i], view);
    }
    WorldText::All(&scene, worldTexts_);
    for (const WorldText* text : worldTexts_) DrawText(*text, view);
}

size_t WorldDrawer::DrawKeptLayer(const View& view, const SDL_FRect& area, bool shadows) {
    const Color background = view.camera->backgroundColor;
    // The key holds the view values that the picture depends on, so a change in one of them ends
    // the reuse of the image.
    const size_t count = layer_.Plan(
        shapes_, {view.camera->ViewCenter(), view.pixelsPerUnit, view.viewport, view.offset, background, shadows});
    // Only an area of whole pixels: one that starts or ends inside a pixel (a letterbox of an odd size)
    // fills its edge pixels in ways a copy of an image cannot repeat.
    const bool whole = area.x == std::floor(area.x) && area.y == std::floor(area.y) && area.w == std::floor(area.w) &&
                       area.h == std::floor(area.h) && area.w > 0 && area.h > 0;
    // Image has to run before NeedsDrawing is asked: a texture remade for a new size is blank and
    // raises that flag itself.
    SDL_Texture* image = count > 0 && whole
                             ? layer_.Image(painter_.renderer(), static_cast<int>(area.w), static_cast<int>(area.h))
                             : nullptr;
    if (image && layer_.NeedsDrawing()) {
        if (painter_.BeginTarget(image)) {
            painter_.FillRect({0, 0, area.w, area.h}, background);
            View inside = view;
            // The image has its own origin at 0, 0; the copy at the end puts it at the area's
            // position.
            inside.offset = {0, 0};
            for (size_t i = 0; i < count; ++i) {
                if (shadows || !shapes_[i]->isShadow) DrawShape(*shapes_[i], inside);
            }
            painter_.EndTarget();
            // Reported only after the whole run is painted, so an image that could not be drawn
            // into does not count as finished.
            layer_.Drawn();
        } else {
            image = nullptr;
        }
    }
    if (!image) {
        // Dropping the kept run makes the next Plan start over instead of trusting an image that
        // was not drawn. The caller then paints each shape over the plain background.
        layer_.Forget();
        painter_.FillRect(area, background);
        return 0;
    }
    SDL_RenderCopyF(painter_.renderer(), image, nullptr, &area);
    return count;
}

std::vector<Vector2> WorldDrawer::Project(const ShapeRenderer& shape, const std::vector<Vector2>& local,
                                          const View& view) const {
    std::vector<Vector2> out;
    out.reserve(local.size());
    for (const Vector2& p : local) out.push_back(view.ToOutput(shape.ToWorld(p)));
    return out;
}

void WorldDrawer::DrawShape(const ShapeRenderer& shape, const View& view) {
    if (shape.color.a <= 0) return;
    const float scale = std::abs(shape.transform().lossyScale().x);
    // Scale 2 at 50 pixels per unit gives 100, so a thickness of 0.1 becomes a 10-pixel stroke.
    // Only the x scale counts, for strokes and for the number of circle points.
    const float unit = scale * view.pixelsPerUnit;  // output pixels per local unit
    const float thickness = shape.thickness * unit;
    auto outline = [&](const std::vector<Vector2>& local, bool closed) {
        painter_.Polyline(Project(shape, local, view), thickness, closed, shape.color);
    };
    auto area = [&](const std::vector<Vector2>& local) {
        if (shape.filled) {
            painter_.FillConvex(Project(shape, local, view), shape.color);
        } else {
            outline(local, true);
        }
    };
    auto circle = [&](float radius) {
        // As many points as the circle needs at its size on screen.
        std::vector<Vector2> points = Painter::CirclePoints({0, 0}, radius * unit);
        // Back to local units, because Project applies the scale again: radius 0.5 at unit 100
        // takes the points of a 50-pixel circle and divides them by 100.
        for (Vector2& p : points) p = p / unit;
        return points;
    };
    switch (shape.kind) {
        case ShapeRenderer::Kind::Circle:
            return area(circle(shape.radius));
        case ShapeRenderer::Kind::Ring:
            // The radius is the ring's outer edge, so the stroke's path lies half a thickness
            // inside: radius 1 and thickness 0.2 give a path at 0.9.
            return outline(circle(shape.radius - shape.thickness * 0.5f), true);
        case ShapeRenderer::Kind::Polygon:
            return area(shape.points);
        case ShapeRenderer::Kind::Rectangle:
            return area(RectangleCorners(shape.size));
        case ShapeRenderer::Kind::Line:
            return outline(shape.points, false);
        case ShapeRenderer::Kind::Icon: {
            const Vector2 centre = view.ToOutput(shape.ToWorld({0, 0}));
            const Vector3 lossy = shape.transform().lossyScale();
            // Only the centre goes through the transform, so an icon stays upright when its shape
            // turns. The height takes the z scale because shapes lie on the ground plane.
            const float w = shape.size.x * std::abs(lossy.x) * view.pixelsPerUnit;
            const float h = shape.size.y * std::abs(lossy.z) * view.pixelsPerUnit;
            return icons_.Draw(shape.icon, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, shape.color, painter_);
        }
    }
}

void WorldDrawer::DrawText(const WorldText& text, const View& view) {
    if (text.color.a <= 0 || text.text.empty()) return;
    const float pixels = text.size * std::abs(text.transform().lossyScale().x) * view.pixelsPerUnit;
    if (pixels < 1) return;
    TextRasterizer::Layout layout;
    // Rasterized at its size on screen, not stretched. Rounding lets nearby zoom levels share a
    // size: 23.6 and 24.4 both give 24.
    layout.pixelSize = static_cast<int>(std::lround(pixels));
    layout.align = 0.5f;
    const TextCache::Image* image = texts_.Get({text.text, text.color.WithAlpha(1), true, true}, layout);
    if (!image) return;
    const Vector2 centre = view.ToOutput(text.transform().position());
    const SDL_FRect dst{std::round(centre.x - static_cast<float>(image->width) * 0.5f),
                        std::round(centre.y - static_cast<float>(image->height) * 0.5f),
                        static_cast<float>(image->width), static_cast<float>(image->height)};
    // White leaves the rasterized colours, rich text included, as they are; only the alpha is
    // applied here, as the text was rasterized opaque.
    painter_.Texture(image->texture, dst, Color::white().WithAlpha(text.color.a));
}

}  // namespace rw::platform::sdl
