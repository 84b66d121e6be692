#include "save/WorldRewardSaveSection.h"

#include <string>

#include "combat/LevelManager.h"
#include "core/PlayerData.h"
#include "platform/Log.h"

namespace rw {

// The claim always pays for the world before the current one: the chapter advance moved on first.
void WorldRewardSaveSection::Save(platform::SaveKeySet& keys) {
    if (levelManager_.ClaimWaiting()) {
        keys.SetInt(kKey, playerData_.CurrentWorld - 1);
    } else {
        keys.DeleteKey(kKey);
    }
}

void WorldRewardSaveSection::Load(const platform::SaveKeySet& keys) {
    if (!keys.HasKey(kKey)) return;
    const int32_t world = keys.GetInt(kKey, 0);
    if (world < 1 || world != playerData_.CurrentWorld - 1) {
        platform::Log::Warning("Save key \"" + std::string(kKey) + "\" names world " + std::to_string(world) +
                               ", not the world just finished; its reward is not offered again");
        return;
    }
    levelManager_.OfferUnclaimedReward();
}

}  // namespace rw
