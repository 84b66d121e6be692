#pragma once
// Needs the SDL front end (fonts and the text rasterizer): usable by the tests under tests/sdl/.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FrontEndSettings.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace rw::testing {

// The texts of a shown screen as the window draws them: each text is laid out and rasterized as the
// renderer does, and its inked pixels give its drawn bounds. A text whose ink leaves its own rectangle (or
// that the renderer would cut short) overflows; two texts whose ink meets collide, unless a solid enough
// image drawn between them covers the meeting place (a pop-up over the HUD), or they are one text and its
// shadow. Call Faults() for each screen state a test sets up, at each window size that matters.
class ScreenLayoutCheck {
public:
    // The phone sizes every screen must suit: a small one and the reference canvas.
    static constexpr std::pair<int, int> kWindowSizes[] = {{540, 960}, {1080, 1920}};

    ScreenLayoutCheck() : ttf_(TTF_Init() == 0) {
        if (ttf_) fonts_.emplace(settings_);
    }
    ~ScreenLayoutCheck() {
        fonts_.reset();
        if (ttf_) TTF_Quit();
    }
    ScreenLayoutCheck(const ScreenLayoutCheck&) = delete;
    ScreenLayoutCheck& operator=(const ScreenLayoutCheck&) = delete;

    // The texts are drawn with the faces the window uses for this language (the CJK face for ja, ko, zh).
    void SetLocale(std::string_view locale) {
        if (fonts_) fonts_->SetLocale(locale);
    }

    // One line per fault, naming the texts.
    std::vector<std::string> Faults(const platform::Scene& scene, int width, int height) {
        std::vector<std::string> faults;
        if (!fonts_) return {"no font opens"};
        std::vector<platform::Canvas*> canvases;
        platform::Canvas::SortedCanvases(scene, canvases);
        for (platform::Canvas* canvas : canvases) canvas->UpdateLayout();
        std::vector<platform::DrawItem> items;
        platform::Canvas::CollectSceneDrawList(scene, items);
        const platform::sdl::Letterbox box = platform::sdl::Letterbox::Fit(width, height);
        std::vector<Drawn> texts;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].text) continue;
            std::optional<Drawn> drawn = Measure(items[i], box);
            if (!drawn) continue;
            drawn->order = i;
            if (drawn->overflows) faults.push_back("\"" + drawn->label + "\" overflows its box");
            texts.push_back(std::move(*drawn));
        }
        for (size_t a = 0; a < texts.size(); ++a) {
            for (size_t b = a + 1; b < texts.size(); ++b) {
                if (Collide(texts[a], texts[b], items)) {
                    faults.push_back("\"" + texts[a].label + "\" and \"" + texts[b].label + "\" overlap");
                }
            }
        }
        return faults;
    }

    // Fails the calling test with every fault of the shown screen at every phone size.
    void Expect(const platform::Scene& scene, const std::string& screen) {
        for (const auto& [width, height] : kWindowSizes) {
            for (const std::string& fault : Faults(scene, width, height)) {
                ADD_FAILURE() << screen << " at " << width << "x" << height << ": " << fault;
            }
        }
    }

private:
    struct Drawn {
        std::string label;  // object name and text, for the fault line
        std::string plain;
        platform::Rect ink;   // reference pixels
        platform::Rect clip;  // reference pixels
        size_t order = 0;
        bool overflows = false;
    };

    // A margin of a pixel or two of the window for antialiasing at the edges.
    static float Slack(const platform::sdl::Letterbox& box) { return 2.0f / box.scale; }

    std::optional<Drawn> Measure(const platform::DrawItem& item, const platform::sdl::Letterbox& box) {
        const platform::Text& text = *item.text;
        const std::string plain = text.PlainText();
        if (item.multiply.a * text.color.a < 0.05f || plain.find_first_not_of(" \n") == std::string::npos) {
            return std::nullopt;
        }
        const platform::Vector2 scale{std::abs(item.scale.x), std::abs(item.scale.y)};
        if (scale.x < 0.99f || scale.y < 0.99f) return std::nullopt;  // still growing in: measured when settled
        const float boxWidth = item.rect.width / scale.x * box.scale;
        const float boxHeight = item.rect.height / scale.y * box.scale;
        const auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };
        // As the renderer lays it out, but with every line kept, so that lines it would drop show up.
        platform::sdl::TextRasterizer::Layout layout;
        layout.pixelSize = std::max(1, pixels(text.fontSize * box.scale));
        layout.maxWidth =
            text.horizontalOverflow == platform::Text::HorizontalOverflow::Wrap ? std::max(1, pixels(boxWidth)) : 0;
        if (text.bestFit) {
            layout.minPixelSize = std::max(1, pixels(text.minFontSize * box.scale));
            layout.boxWidth = pixels(boxWidth);
            layout.boxHeight = pixels(boxHeight);
        }
        const platform::Vector2 anchor = platform::AnchorFraction(text.alignment);
        layout.align = anchor.x;
        const std::vector<platform::TextRun> runs =
            text.richText ? platform::RichText::Parse(text.text, text.color, text.bold)
                          : std::vector<platform::TextRun>{{text.text, text.color, text.bold}};
        platform::sdl::TextRasterizer rasterizer(*fonts_);
        const platform::sdl::TextRasterizer::Result result = rasterizer.Rasterize(runs, layout);
        if (!result.surface) return std::nullopt;
        const std::optional<SDL_Rect> inked = Ink(*result.surface);
        if (!inked) return std::nullopt;
        // Placed as the renderer places the finished block in the box.
        const platform::Vector2 origin = box.ToOutput(item.rect.min());
        const float left = origin.x + (boxWidth - static_cast<float>(result.surface->w)) * anchor.x;
        const float top = origin.y + (boxHeight - static_cast<float>(result.surface->h)) * anchor.y;
        const platform::Vector2 inkMin =
            box.ToReference({left + static_cast<float>(inked->x), top + static_cast<float>(inked->y)});
        Drawn drawn;
        drawn.label = text.gameObject()->name + ": " + plain;
        drawn.plain = plain;
        drawn.ink = {inkMin.x, inkMin.y, static_cast<float>(inked->w) / box.scale,
                     static_cast<float>(inked->h) / box.scale};
        drawn.clip = item.clip;
        const float slack = Slack(box);
        drawn.overflows = drawn.ink.x < item.rect.x - slack || drawn.ink.y < item.rect.y - slack ||
                          drawn.ink.xMax() > item.rect.xMax() + slack || drawn.ink.yMax() > item.rect.yMax() + slack;
        // The renderer drops the lines whose line height leaves the box, even when their ink would not.
        if (!drawn.overflows && text.verticalOverflow == platform::Text::VerticalOverflow::Truncate) {
            platform::sdl::TextRasterizer::Layout cut = layout;
            cut.truncate = true;
            cut.boxHeight = pixels(boxHeight);
            const platform::sdl::TextRasterizer::Result shown = rasterizer.Rasterize(runs, cut);
            drawn.overflows = shown.surface && shown.surface->h < result.surface->h;
        }
        return drawn;
    }

    // The bounds of the pixels with any coverage.
    static std::optional<SDL_Rect> Ink(const SDL_Surface& surface) {
        int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
        for (int y = 0; y < surface.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                if ((row[x] >> 24) < 24) continue;  // faint antialiasing does not count
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        if (maxX < 0) return std::nullopt;
        return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    }

    static bool Collide(const Drawn& a, const Drawn& b, const std::vector<platform::DrawItem>& items) {
        if (a.plain == b.plain) return false;  // a text and its shadow
        const platform::Rect meet = platform::Rect::Intersect(platform::Rect::Intersect(a.ink, b.ink),
                                                              platform::Rect::Intersect(a.clip, b.clip));
        if (meet.width < 1 || meet.height < 1) return false;
        for (size_t k = a.order + 1; k < b.order; ++k) {
            const platform::DrawItem& cover = items[k];
            if (!cover.image || cover.color.a < 0.5f) continue;
            const platform::Rect shown = platform::Rect::Intersect(cover.rect, cover.clip);
            if (shown.x <= meet.x && shown.y <= meet.y && shown.xMax() >= meet.xMax() && shown.yMax() >= meet.yMax()) {
                return false;
            }
        }
        return true;
    }

    bool ttf_;
    platform::sdl::FrontEndSettings settings_;
    std::optional<platform::sdl::FontLibrary> fonts_;
};

}  // namespace rw::testing
