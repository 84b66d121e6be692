#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class LevelManager;
class PlayerData;

// A finished world's reward that was shown but not claimed when the game was left: the number of that
// world under "WorldReward_Unclaimed", present only while the claim waits. The next start offers the
// claim again; a save without the key loads as before.
class WorldRewardSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "WorldReward_Unclaimed";

    WorldRewardSaveSection(LevelManager& levelManager, const PlayerData& playerData)
        : levelManager_(levelManager), playerData_(playerData) {}

    void Save(platform::SaveKeySet& keys) override;
    // A world other than the one just finished (the record moved on, or the entry is damaged) is dropped
    // with a warning: its reward cannot be told apart from another world's.
    void Load(const platform::SaveKeySet& keys) override;

private:
    LevelManager& levelManager_;
    const PlayerData& playerData_;
};

}  // namespace rw
