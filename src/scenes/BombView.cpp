#include "scenes/BombView.h"

#include <cmath>

#include "combat/Bomb.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"

namespace rw {

void BombView::Awake() { bomb_ = GetComponent<Bomb>(); }

void BombView::OnEnable() {
    age_ = 0;
    if (!bomb_) return;
    if (body) body->SetEnabled(!bomb_->isMine);
    if (mineBody) mineBody->SetEnabled(bomb_->isMine);
    if (blast) blast->radius = bomb_->radius;
}

void BombView::LateUpdate() {
    if (!bomb_) return;
    age_ += platform::Time::deltaTime;
    // Dropped bombs fall in: they grow to full size in a fifth of a second.
    const float grow = std::min(1.0f, age_ * 5);
    if (body) body->radius = 0.9f * grow;
    // A burning fuse blinks faster the closer it is to the blast; an armed mine pulses slowly.
    const float rate = bomb_->Burning() ? 4 + 14 * (1 - bomb_->FuseLeft()) : 1.5f;
    const float pulse = 0.5f + 0.5f * std::sin(age_ * rate * 6.2832f);
    if (spark) spark->color = spark->color.WithAlpha(0.35f + 0.65f * pulse);
    if (blast) {
        const platform::Color tint = bomb_->isMine ? mineColor : bombColor;
        blast->color = tint.WithAlpha(bomb_->Burning() ? 0.18f + 0.2f * pulse : 0.1f);
    }
}

}  // namespace rw
