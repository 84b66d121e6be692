/*
 * Keeps the fill amount within 0 to 1, so 1.5 becomes 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace rw::platform {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

}  // namespace rw::platform
