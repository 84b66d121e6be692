/*
 * Moves the claimed rows between the reward manager and the save keys, cutting loaded lists to the
 * number of worlds the passes cover.
 */
#include "rewards/ChapterPassSaveSection.h"

#include <string>

#include "core/PlayerData.h"
#include "platform/Log.h"
#include "rewards/BP_RewardManager.h"

namespace rw {
namespace {

constexpr size_t kMaxWorlds = BP_RewardManager::kWorldsPerPass * BP_RewardManager::kPassCount;

// Shorter lists pass unchanged; a list of 320 is cut to the first 300.
std::vector<bool> Bounded(std::vector<bool> claimed, std::string_view key) {
    if (claimed.size() > kMaxWorlds) {
        platform::Log::Warning("Save key \"" + std::string(key) + "\" lists " + std::to_string(claimed.size()) +
                               " worlds; the chapter pass has " + std::to_string(kMaxWorlds) + ", the rest is dropped");
        claimed.resize(kMaxWorlds);
    }
    return claimed;
}

}  // namespace

void ChapterPassSaveSection::Save(platform::SaveKeySet& keys) {
    keys.SetBoolList(kFreeKey, manager_.claimedFreeRewardsChapters);
    keys.SetBoolList(kPassKey, manager_.claimedPassRewardsChapters);
}

void ChapterPassSaveSection::Load(const platform::SaveKeySet& keys) {
    // Runs first so that its result can serve as the fallback for the free list below. It reads
    // ReachedWorld, so the player data must be loaded before this section.
    manager_.InitializeOldPlayerRewards(playerData_.ReachedWorld);
    // Without the free list the pass list is not read either.
    if (!keys.HasKey(kFreeKey)) return;
    manager_.claimedFreeRewardsChapters =
        Bounded(keys.GetBoolList(kFreeKey, manager_.claimedFreeRewardsChapters), kFreeKey);
    manager_.claimedPassRewardsChapters = Bounded(keys.GetBoolList(kPassKey, {}), kPassKey);
}

void ChapterPassSaveSection::NewGame() {
    manager_.claimedFreeRewardsChapters.clear();
    manager_.claimedPassRewardsChapters.clear();
}

}  // namespace rw
