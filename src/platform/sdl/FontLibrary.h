#pragma once
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/FrontEndSettings.h"

namespace rw::platform::sdl {

// Opens the game's fonts at the sizes texts ask for. Latin-script locales draw with the regular
// and bold faces, ja/ko/zh with the CJK face; each script's face stands in for glyphs the other
// lacks. A font file that will not open is reported once and another face takes its place.
class FontLibrary {
public:
    enum class Face { Regular = 0, Bold = 1, Cjk = 2 };

    // TTF_Init must have succeeded.
    explicit FontLibrary(const FrontEndSettings& settings);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // True when the locale changed the faces in use.
    bool SetLocale(std::string_view locale);
    static bool UsesCjkFace(std::string_view locale);

    // The font for the locale's script; nullptr only when no font file opens at all.
    TTF_Font* Primary(bool bold, int pixelSize);
    // The other script's font, for glyphs the primary one lacks; may equal Primary.
    TTF_Font* Secondary(bool bold, int pixelSize);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Key = std::tuple<int, int, bool>;  // resolved face, pixel size, synthesised bold

    TTF_Font* Open(Face face, bool bold, int pixelSize);
    // The face that actually serves `face`, after fallbacks; nullopt when none opens.
    std::optional<Face> Resolve(Face face);
    bool Opens(Face face);

    std::array<std::string, 3> paths_;
    std::array<std::optional<bool>, 3> opens_;
    std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    bool cjk_ = false;
    bool reportedNoFont_ = false;
};

}  // namespace rw::platform::sdl
