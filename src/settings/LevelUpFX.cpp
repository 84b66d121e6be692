/*
 * Sets every image to full opacity and fades each to nothing over the same duration.
 */
#include "settings/LevelUpFX.h"

#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace rw {

void LevelUpFX::Animate() {
    // Ends the fades of an earlier flash, which would otherwise go on lowering the alpha;
    // SetTarget(this) below is what lets this call find them.
    platform::Tween::KillTarget(this);
    for (platform::Image* image : images) {
        if (!image) continue;
        image->color.a = 1;
        platform::Tween::Fade(
            *image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f, duration)
            .SetEase(platform::Ease::OutQuad)
            .SetTarget(this);
    }
}

}  // namespace rw
