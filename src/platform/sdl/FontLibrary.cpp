#include "platform/sdl/FontLibrary.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace rw::platform::sdl {
namespace {
// Indexed by Face, like kStandIns, paths_ and opens_; their order must match the enum.
constexpr std::array<const char*, 3> kFaceNames = {"regular", "bold", "CJK"};
// Who stands in when a face's file will not open, best first.
constexpr std::array<std::array<FontLibrary::Face, 2>, 3> kStandIns = {{
    {FontLibrary::Face::Cjk, FontLibrary::Face::Cjk},
    {FontLibrary::Face::Regular, FontLibrary::Face::Cjk},
    {FontLibrary::Face::Regular, FontLibrary::Face::Regular},
}};
constexpr int kProbeSize = 16;

// When none exists, the last candidate is returned so that the later error can name a path. The
// error_code overload keeps a failed lookup from throwing.
std::string FirstExisting(const std::vector<std::string>& candidates) {
    std::error_code error;
    for (const std::string& path : candidates) {
        if (std::filesystem::exists(path, error)) return path;
    }
    return candidates.empty() ? std::string() : candidates.back();
}

size_t Index(FontLibrary::Face face) { return static_cast<size_t>(face); }
}  // namespace

FontLibrary::FontLibrary(const FrontEndSettings& settings)
    : paths_{settings.fontRegular, settings.fontBold, FirstExisting(settings.fontCjk)} {}

// Closes the cached fonts, so it must run before TTF_Quit.
FontLibrary::~FontLibrary() = default;

bool FontLibrary::UsesCjkFace(std::string_view locale) {
    return locale == "ja" || locale == "ko" || locale == "zh" || locale.starts_with("zh-");
}

bool FontLibrary::SetLocale(std::string_view locale) {
    const bool cjk = UsesCjkFace(locale);
    if (cjk == cjk_) return false;
    cjk_ = cjk;
    return true;
}

TTF_Font* FontLibrary::Primary(bool bold, int pixelSize) {
    // The CJK face has no separate bold file, so the bold flag is passed on and Open emboldens the
    // font.
    if (cjk_) return Open(Face::Cjk, bold, pixelSize);
    return Open(bold ? Face::Bold : Face::Regular, false, pixelSize);
}

TTF_Font* FontLibrary::Secondary(bool bold, int pixelSize) {
    if (cjk_) return Open(bold ? Face::Bold : Face::Regular, false, pixelSize);
    return Open(Face::Cjk, bold, pixelSize);
}

// Probes a face once and remembers the answer, which also limits the error to one report per face.
bool FontLibrary::Opens(Face face) {
    std::optional<bool>& known = opens_[Index(face)];
    if (known) return *known;
    const std::string& path = paths_[Index(face)];
    TTF_Font* probe = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), kProbeSize);
    known = probe != nullptr;
    if (probe) {
        TTF_CloseFont(probe);
    } else {
        Log::Error(std::string("Cannot open the ") + kFaceNames[Index(face)] + " font \"" + path + "\" (" +
                   TTF_GetError() + "); another font takes its place. Set the font paths in " +
                   FrontEndSettings::DefaultFile().string() + " or with --font, --font-bold and --font-cjk.");
    }
    return *known;
}

std::optional<FontLibrary::Face> FontLibrary::Resolve(Face face) {
    if (Opens(face)) return face;
    for (Face standIn : kStandIns[Index(face)]) {
        if (Opens(standIn)) return standIn;
    }
    if (!reportedNoFont_) {
        Log::Error("No font file opens; texts are not drawn");
        reportedNoFont_ = true;
    }
    return std::nullopt;
}

TTF_Font* FontLibrary::Open(Face face, bool bold, int pixelSize) {
    const std::optional<Face> resolved = Resolve(face);
    if (!resolved) return nullptr;
    // A bold request served by a regular face is drawn emboldened.
    const bool synthesise = bold || (face == Face::Bold && *resolved != Face::Bold);
    const Key key{static_cast<int>(*resolved), pixelSize, synthesise};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* font = TTF_OpenFont(paths_[Index(*resolved)].c_str(), pixelSize);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (synthesise) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        // A null font is stored too, so a size that failed is not tried again for each text.
        it = fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font)).first;
    }
    return it->second.get();
}

}  // namespace rw::platform::sdl
