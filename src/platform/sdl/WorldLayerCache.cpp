#include "platform/sdl/WorldLayerCache.h"

#include <algorithm>
#include <cstring>

#include "platform/Transform.h"

namespace rw::platform::sdl {

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SamePoints(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector2)) == 0);
}

}  // namespace

WorldLayerCache::~WorldLayerCache() {
    if (image_) SDL_DestroyTexture(image_);
}

void WorldLayerCache::ShapeKey::Take(const ShapeRenderer& s) {
    shape = &s;
    kind = s.kind;
    filled = s.filled;
    isShadow = s.isShadow;
    color = s.color;
    radius = s.radius;
    thickness = s.thickness;
    size = s.size;
    worldVersion = s.transform().worldVersion();
    points.assign(s.points.begin(), s.points.end());  // keeps its room: no allocation once grown
    icon.assign(s.icon);
}

bool WorldLayerCache::ShapeKey::Same(const ShapeRenderer& s) const {
    return shape == &s && kind == s.kind && filled == s.filled && isShadow == s.isShadow && SameBits(color, s.color) &&
           SameBits(radius, s.radius) && SameBits(thickness, s.thickness) && SameBits(size, s.size) &&
           worldVersion == s.transform().worldVersion() && SamePoints(points, s.points) && icon == s.icon;
}

bool WorldLayerCache::SameView(const View& a, const View& b) {
    return SameBits(a.center, b.center) && SameBits(a.pixelsPerUnit, b.pixelsPerUnit) &&
           SameBits(a.viewport, b.viewport) && SameBits(a.offset, b.offset) && SameBits(a.background, b.background) &&
           a.shadows == b.shadows;
}

size_t WorldLayerCache::Plan(const std::vector<ShapeRenderer*>& shapes, const View& view) {
    // How far this frame's drawing order starts as the last frame's did.
    const bool sameView = haveView_ && SameView(view, view_);
    size_t same = 0;
    if (sameView) {
        const size_t n = std::min(shapes.size(), keys_.size());
        while (same < n && keys_[same].Same(*shapes[same])) ++same;
    }
    keys_.resize(shapes.size());  // the first `same` are this frame's already
    for (size_t i = same; i < shapes.size(); ++i) keys_[i].Take(*shapes[i]);
    view_ = view;
    haveView_ = true;

    ++framesSinceDrawn_;
    const bool stillGood = kept_ > 0 && same >= kept_;
    const bool grown = same > kept_ && framesSinceDrawn_ >= kFramesBeforeGrowing;
    if (stillGood && !grown) {
        needsDrawing_ = false;
        return kept_;
    }
    // The image no longer matches, or a longer run has stood long enough: draw it afresh over what held
    // still since the last frame.
    kept_ = same;
    needsDrawing_ = kept_ > 0;
    if (needsDrawing_) framesSinceDrawn_ = 0;
    return kept_;
}

SDL_Texture* WorldLayerCache::Image(SDL_Renderer* renderer, int width, int height) {
    if (image_ && width == width_ && height == height_) return image_;
    if (image_) SDL_DestroyTexture(image_);
    // In the renderer's own first format, so that copying the image is a plain copy.
    SDL_RendererInfo info{};
    const Uint32 format = SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0
                              ? info.texture_formats[0]
                              : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    image_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    // Opaque (the background fills it first): it replaces what lies under it.
    if (image_) SDL_SetTextureBlendMode(image_, SDL_BLENDMODE_NONE);
    needsDrawing_ = needsDrawing_ || kept_ > 0;
    return image_;
}

void WorldLayerCache::Forget() {
    kept_ = 0;
    needsDrawing_ = false;
}

}  // namespace rw::platform::sdl
