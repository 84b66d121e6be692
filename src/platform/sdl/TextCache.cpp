/*
 * Looks up a ready texture by everything that affects the drawn text, and rasterizes and uploads
 * only on a miss. Get stamps the entry with the current frame number; EndFrame advances that
 * number and frees entries left unused for too long. A returned Image points into its entry, so it
 * must not be kept across EndFrame or Clear.
 */
#include "platform/sdl/TextCache.h"

#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace rw::platform::sdl {
namespace {
uint32_t Pack(const Color& color) {
    const SDL_Color c = Painter::ToSdl(color);
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}
}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    const TextRasterizer::Layout& l = k.layout;
    size_t h = std::hash<std::string>()(k.text);
    // Only the hash cuts align to hundredths. Key's comparison is exact, so alignments of 0.501
    // and 0.502 share a hash but not an entry.
    for (const int v :
         {static_cast<int>(k.rgba), static_cast<int>(k.richText), static_cast<int>(k.bold), l.pixelSize, l.maxWidth,
          l.boxWidth, l.boxHeight, l.minPixelSize, static_cast<int>(l.truncate), static_cast<int>(l.align * 100)}) {
        h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), rasterizer_(fonts) {}

TextCache::~TextCache() = default;

const TextCache::Image* TextCache::Get(const Look& look, const TextRasterizer::Layout& layout) {
    if (look.text.empty()) return nullptr;
    Key key{std::string(look.text), Pack(look.color), look.richText, look.bold, layout};
    auto it = entries_.find(key);
    // A failed rasterization is stored too, without a texture, so it is not retried each frame
    // while the text keeps being asked for.
    if (it == entries_.end()) it = entries_.emplace(std::move(key), Make(look, layout)).first;
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.image : nullptr;
}

TextCache::Entry TextCache::Make(const Look& look, const TextRasterizer::Layout& layout) {
    ++rasterizations_;
    Entry entry;
    const std::vector<TextRun> runs = look.richText
                                          ? RichText::Parse(look.text, look.color, look.bold)
                                          : std::vector<TextRun>{{std::string(look.text), look.color, look.bold}};
    const TextRasterizer::Result result = rasterizer_.Rasterize(runs, layout);
    if (!result.surface) return entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, result.surface.get()));
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.image = {entry.texture.get(), result.surface->w, result.surface->h};
    }
    return entry;
}

void TextCache::EndFrame() {
    ++frame_;
    // An entry last used in frame 10 survives while frame_ is at most 130 and goes at 131.
    std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

void TextCache::Clear() { entries_.clear(); }

}  // namespace rw::platform::sdl
