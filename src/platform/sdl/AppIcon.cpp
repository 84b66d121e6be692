/*
 * Paints the icon into an off-screen surface with SDL's software renderer, so no window is needed,
 * then reads the pixels back into a plain byte vector. Each SDL step that fails is logged and ends
 * in an empty result.
 */
#include "platform/sdl/AppIcon.h"

#include <SDL.h>

#include <memory>

#include "platform/Log.h"
#include "platform/sdl/IconPainter.h"
#include "platform/sdl/Painter.h"
#include "platform/ui/Theme.h"

namespace rw::platform::sdl {
namespace {
struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererCloser {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
// Fractions of the icon's side: the safe zone of a maskable icon, and the corner of a plain one.
constexpr float kMaskableSafeZone = 0.8f;
constexpr float kCornerRadius = 0.18f;
}  // namespace

std::vector<uint8_t> AppIcon::Render(int size, bool maskable) {
    if (size <= 0) return {};
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, the order the
    // caller receives.
    std::unique_ptr<SDL_Surface, SurfaceCloser> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        Log::Error(std::string("Cannot make the icon surface: ") + SDL_GetError());
        return {};
    }
    // Declared after the surface so that it is destroyed first, as it draws into that surface.
    std::unique_ptr<SDL_Renderer, RendererCloser> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        Log::Error(std::string("Cannot draw the icon: ") + SDL_GetError());
        return {};
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    Painter painter(renderer.get());
    // The zero alpha stays in the corners that the rounded rectangle leaves uncovered.
    painter.Clear(Color{0, 0, 0, 0});
    const float side = static_cast<float>(size);
    if (maskable) {
        painter.FillRect({0, 0, side, side}, Theme::background);
    } else {
        painter.FillRoundedRect({0, 0, side, side}, side * kCornerRadius, Theme::background);
    }
    // The picture's own square: the safe zone of a maskable icon, a margin inside a plain one.
    const float inner = side * (maskable ? kMaskableSafeZone : 0.9f);
    const Vector2 centre{side / 2, side / 2};
    // For a maskable icon of 500 pixels, inner is 400, the ring's radius 160 and its thickness 24,
    // and the tower is 200 wide.
    painter.Ring(centre, inner * 0.4f, inner * 0.06f, Theme::accent);
    IconPainter icons;
    const float tower = inner * 0.5f;
    icons.Draw("tower", {centre.x - tower / 2, centre.y - tower / 2, tower, tower}, Color{1, 1, 1, 1}, painter);
    SDL_RenderPresent(renderer.get());

    std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    // A pitch of size * 4 packs the rows without padding, which is what the vector was sized for.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), size * 4) != 0) {
        Log::Error(std::string("Cannot read the icon back: ") + SDL_GetError());
        return {};
    }
    return rgba;
}

}  // namespace rw::platform::sdl
