#pragma once
#include <filesystem>

#include "core/PlayerData.h"
#include "platform/Component.h"

namespace rw {

// The starting balances of a new game. Kept disabled (or on an inactive object) until a new game
// is begun; its first enabling writes them into the record.
class SetStartValues : public platform::Component {
public:
    PlayerData* playerData = nullptr;
    double coins = 0;
    double premiumCurrency = 0;
    double rubies = 0;
    float weaponUpgradesMultiplier = 1;

    // Reads "startValues" of the player asset file; false (with an error naming file and key) when
    // unusable, and the fields keep their values.
    bool LoadAsset(const std::filesystem::path& file);

protected:
    void OnEnable() override;

private:
    bool written_ = false;
};

}  // namespace rw
