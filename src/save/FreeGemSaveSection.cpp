/*
 * Stores the free gift's remaining cooldown and checks it on the way back, so a load that finds
 * the key leaves timeLeft finite and not negative.
 */
#include "save/FreeGemSaveSection.h"

#include <cmath>

#include "platform/Log.h"
#include "rewards/ShopProduct.h"

namespace rw {

void FreeGemSaveSection::Save(platform::SaveKeySet& keys) { keys.SetFloat(kKey, product_->timeLeft); }

void FreeGemSaveSection::Load(const platform::SaveKeySet& keys) {
    if (!keys.HasKey(kKey)) return;
    const float timeLeft = keys.GetFloat(kKey, product_->timeLeft);
    // NaN compares false with everything, so `timeLeft < 0` alone would let it through.
    if (!std::isfinite(timeLeft) || timeLeft < 0) {
        platform::Log::Warning(std::string("Save key ") + std::string(kKey) + " holds no time left; the gift is ready");
        product_->timeLeft = 0;
        return;
    }
    product_->timeLeft = timeLeft;
}

}  // namespace rw
