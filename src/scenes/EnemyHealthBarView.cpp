/*
 * Turns the container's fill amount into the colours and corner points of two shapes in each late
 * update, keeping nothing between frames.
 */
#include "scenes/EnemyHealthBarView.h"

#include <algorithm>

#include "combat/EnemyHealthContainer.h"
#include "platform/ShapeRenderer.h"

namespace rw {
namespace {
constexpr platform::Color kFull = platform::Color::FromHex(0x5fd35f);
constexpr platform::Color kEmpty = platform::Color::FromHex(0xf04a3a);
constexpr float kBackAlpha = 0.75f;
constexpr float kFillHalfHeight = 0.11f;
}  // namespace

void EnemyHealthBarView::LateUpdate() {
    // The corners are written by index below, so a fill without exactly four points is left alone.
    if (!bar || !back || !fill || fill->points.size() != 4) return;
    const float f = std::clamp(bar->fillAmount, 0.0f, 1.0f);
    // A transparent shape is skipped by the renderer; toggling the components would churn the draw list.
    const bool shown = f > 0 && f < 0.999f;
    back->color.a = shown ? kBackAlpha : 0;
    fill->color = platform::Color::Lerp(kEmpty, kFull, f).WithAlpha(shown ? 1 : 0);
    // The bar is centred on the local origin: with width 1 and f 0.25, left is -0.5 and right
    // -0.25.
    const float left = -width * 0.5f;
    const float right = left + width * f;
    fill->points[0] = {left, kFillHalfHeight};
    fill->points[1] = {right, kFillHalfHeight};
    fill->points[2] = {right, -kFillHalfHeight};
    fill->points[3] = {left, -kFillHalfHeight};
}

}  // namespace rw
