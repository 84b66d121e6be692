#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class BP_RewardManager;
class PlayerData;

// The chapter pass rows claimed, world by world: "ChapterPass_Claimed_Free" and "ChapterPass_Claimed_Pass".
// A save from before the chapter pass (no free list) counts every world before the reached one as claimed
// on the free row, so that an old player is not paid again for worlds long done.
class ChapterPassSaveSection : public SaveSection {
public:
    static constexpr std::string_view kFreeKey = "ChapterPass_Claimed_Free";
    static constexpr std::string_view kPassKey = "ChapterPass_Claimed_Pass";

    ChapterPassSaveSection(BP_RewardManager& manager, const PlayerData& playerData)
        : manager_(manager), playerData_(playerData) {}

    void Save(platform::SaveKeySet& keys) override;
    // A list of another type is dropped with the key set's warning: the free list then loads as an old
    // save's, the pass list as empty.
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;
    std::string_view LoadTrace() const override { return "Loading chapter pass"; }

private:
    BP_RewardManager& manager_;
    const PlayerData& playerData_;
};

}  // namespace rw
