/*
 * Walks a list of draw items in order and turns each one into painter calls, mapping canvas
 * rectangles to output pixels through the letterbox. The clip of one item stays pushed for the
 * next while it is the same, and Draw pops the last one before it returns. Images become a shape
 * or icon, cut by their fill, with the outline on top. Texts come from the cache as finished
 * textures, which are then placed, stretched and tinted here.
 */
#include "platform/sdl/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/IconPainter.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw::platform::sdl {
namespace {
SDL_FRect ToOutput(const Rect& r, const Letterbox& box) {
    const Vector2 origin = box.ToOutput(r.min());
    return {origin.x, origin.y, r.width * box.scale, r.height * box.scale};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

int Pixels(float value) { return static_cast<int>(std::lround(value)); }

// The part of the rectangle a linear fill shows.
SDL_FRect LinearFill(const SDL_FRect& r, const Image& image) {
    const float f = std::clamp(image.fillAmount, 0.f, 1.f);
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        // With x 10, width 200 and a fill of 0.25, origin 1 shows 50 pixels from x 160, the other
        // origins 50 pixels from x 10.
        return image.fillOrigin == 1 ? SDL_FRect{r.x + r.w * (1 - f), r.y, r.w * f, r.h}
                                     : SDL_FRect{r.x, r.y, r.w * f, r.h};
    }
    // Output y grows downwards, so origin 1 keeps the top edge and the other origins push the
    // strip down to the bottom edge.
    return image.fillOrigin == 1 ? SDL_FRect{r.x, r.y, r.w, r.h * f}
                                 : SDL_FRect{r.x, r.y + r.h * (1 - f), r.w, r.h * f};
}

// Degrees clockwise from straight up at which a radial fill starts, per fill origin.
float RadialStart(int32_t origin) {
    constexpr float kStarts[] = {180, 90, 0, 270};  // bottom, right, top, left
    return kStarts[std::clamp(origin, 0, 3)];
}
}  // namespace

void UiDrawer::Draw(const std::vector<DrawItem>& items, const Letterbox& box) {
    for (const DrawItem& item : items) {
        if (item.multiply.a <= 0 || item.rect.IsEmpty() || item.clip.IsEmpty()) continue;
        UseClip(item.clip, box);
        if (item.image) {
            DrawImage(item, box);
        } else if (item.text) {
            DrawText(item, box);
        }
    }
    // Leaves the painter's clips as the caller had them. Clearing the flag makes the next Draw
    // push afresh, as its letterbox may differ while the canvas clip is equal.
    if (clipPushed_) painter_.PopClip();
    clipPushed_ = false;
}

// Replaces this drawer's own clip instead of nesting it: clips A, A, B give one push, nothing,
// then a pop and a push. Comparing canvas rectangles is enough because the box is fixed within one
// Draw.
void UiDrawer::UseClip(const Rect& clip, const Letterbox& box) {
    if (clipPushed_ && clip == clip_) return;
    if (clipPushed_) painter_.PopClip();
    painter_.PushClip(ToOutput(clip, box));
    clip_ = clip;
    clipPushed_ = true;
}

void UiDrawer::DrawImage(const DrawItem& item, const Letterbox& box) {
    const Image& image = *item.image;
    const SDL_FRect rect = ToOutput(item.rect, box);
    if (painter_.ClippedAway(rect)) return;
    // The rectangle already contains the item's scale, but the corner radius and outline width do
    // not. The smaller axis counts: scale (2, -0.5) with a box scale of 2 gives 1.
    const float uiScale = std::min(std::abs(item.scale.x), std::abs(item.scale.y)) * box.scale;
    const float radius = image.cornerRadius * uiScale;
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
        const float side = std::min(rect.w, rect.h);
        // A round image fills as a round pie; any other shape as a pie cut to the rectangle.
        const bool round = radius * 2 >= side - 0.5f;
        // Half the diagonal reaches the corners: a 60 by 80 rectangle needs 50, and the clip cuts
        // off the rest.
        const float reach = round ? side * 0.5f : std::hypot(rect.w, rect.h) * 0.5f;
        painter_.PushClip(rect);
        const float sweep = 360.f * std::clamp(image.fillAmount, 0.f, 1.f) * (image.fillClockwise ? 1.f : -1.f);
        painter_.FillPie({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, reach, RadialStart(image.fillOrigin), sweep,
                         item.color);
        painter_.PopClip();
    } else if (image.type == Image::Type::Filled) {
        // Clipping the full-size body, rather than shrinking it, keeps its corners and icon in
        // place as the fill changes.
        painter_.PushClip(LinearFill(rect, image));
        DrawImageBody(image, rect, radius, item.color);
        painter_.PopClip();
    } else {
        DrawImageBody(image, rect, radius, item.color);
    }
    if (image.outlineWidth > 0 && image.outlineColor.a > 0) {
        const float width = image.outlineWidth * uiScale;
        // Pulls the path in by half the width: a 4-pixel outline on a 100-pixel rectangle starts 2
        // pixels in and is 96 wide. It is drawn outside the fill's clip, so a partly filled image
        // keeps its whole outline.
        const SDL_FRect inset{rect.x + width * 0.5f, rect.y + width * 0.5f, rect.w - width, rect.h - width};
        painter_.Polyline(Painter::RoundedRectPoints(inset, std::max(radius - width * 0.5f, 0.f)), width, true,
                          Multiply(image.outlineColor, item.multiply));
    }
}

void UiDrawer::DrawImageBody(const Image& image, const SDL_FRect& rect, float radius, Color color) {
    if (image.sprite.empty()) {
        painter_.FillRoundedRect(rect, radius, color);
    } else {
        icons_.Draw(image.sprite, rect, color, painter_);
    }
}

void UiDrawer::DrawText(const DrawItem& item, const Letterbox& box) {
    const Text& text = *item.text;
    const Vector2 scale{std::abs(item.scale.x), std::abs(item.scale.y)};
    // The scale is a divisor below, so a text shrunk to almost nothing is left out first.
    if (scale.x < 1e-3f || scale.y < 1e-3f) return;
    // Laid out at the unscaled size; a scale animation stretches the finished texture instead of
    // rasterizing it again every frame.
    const float boxWidth = item.rect.width / scale.x * box.scale;
    const float boxHeight = item.rect.height / scale.y * box.scale;
    const Vector2 anchor = AnchorFraction(text.alignment);
    TextRasterizer::Layout layout;
    layout.pixelSize = std::max(1, Pixels(text.fontSize * box.scale));
    // A wrapping width of 0 would mean no wrapping at all, so a very narrow box still asks for 1.
    layout.maxWidth = text.horizontalOverflow == Text::HorizontalOverflow::Wrap ? std::max(1, Pixels(boxWidth)) : 0;
    layout.truncate = text.verticalOverflow == Text::VerticalOverflow::Truncate;
    if (text.bestFit) {
        layout.minPixelSize = std::max(1, Pixels(text.minFontSize * box.scale));
        layout.boxWidth = Pixels(boxWidth);
    }
    if (text.bestFit || layout.truncate) layout.boxHeight = Pixels(boxHeight);
    layout.align = anchor.x;
    // The colour's alpha is left to the tint, so that fading a text does not rasterize it again.
    const TextCache::Image* image = texts_.Get({text.text, text.color.WithAlpha(1), text.bold, text.richText}, layout);
    if (!image) return;
    const SDL_FRect rect = ToOutput(item.rect, box);
    // The free space is shared out by the anchor: box 200, image 120, anchor 0.5 and scale 2 shift
    // it by 80 pixels. Text larger than its box gives a negative shift and spills over evenly when
    // centred.
    SDL_FRect dst{rect.x + (boxWidth - static_cast<float>(image->width)) * anchor.x * scale.x,
                  rect.y + (boxHeight - static_cast<float>(image->height)) * anchor.y * scale.y,
                  static_cast<float>(image->width) * scale.x, static_cast<float>(image->height) * scale.y};
    if (scale.x == 1 && scale.y == 1) {
        dst.x = std::round(dst.x);  // whole pixels keep the glyphs sharp
        dst.y = std::round(dst.y);
    }
    painter_.Texture(image->texture, dst, item.multiply.WithAlpha(item.multiply.a * text.color.a));
}

}  // namespace rw::platform::sdl
