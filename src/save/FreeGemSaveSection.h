#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class ShopProduct;

// The free gift's cooldown under "FreeGem_timeLeft"; read only when the key exists, so an older save keeps
// the gift's starting value.
class FreeGemSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "FreeGem_timeLeft";

    explicit FreeGemSaveSection(ShopProduct* product) : product_(product) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading free gem"; }

private:
    ShopProduct* product_;
};

}  // namespace rw
