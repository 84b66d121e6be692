#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/TextRasterizer.h"

namespace rw::platform::sdl {

// Keeps one texture per distinct text look (string, size, style, colour, box), so a steady frame
// draws without rasterizing; textures not drawn for a while are freed.
class TextCache {
public:
    static constexpr int64_t kKeepFrames = 120;

    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels, before any UI scale
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // What a text says and how it looks before any tags are applied.
    struct Look {
        std::string_view text;
        Color color;
        bool bold = false;
        bool richText = true;
    };

    // nullptr when there is nothing to draw.
    const Image* Get(const Look& look, const TextRasterizer::Layout& layout);
    void EndFrame();
    void Clear();  // after the fonts changed
    size_t Size() const { return entries_.size(); }
    int64_t Rasterizations() const { return rasterizations_; }

private:
    struct Key {
        std::string text;
        uint32_t rgba;
        bool richText;
        bool bold;
        TextRasterizer::Layout layout;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        Image image;
        int64_t lastUsed = 0;
    };

    Entry Make(const Look& look, const TextRasterizer::Layout& layout);

    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int64_t frame_ = 0;
    int64_t rasterizations_ = 0;
};

}  // namespace rw::platform::sdl
