#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class RedeemCodeUI;

// The codes already redeemed, under "RedeemCodes"; a save without the key has redeemed none.
class RedeemCodesSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "RedeemCodes";

    explicit RedeemCodesSaveSection(RedeemCodeUI& redeem) : redeem_(redeem) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;

private:
    RedeemCodeUI& redeem_;
};

}  // namespace rw
