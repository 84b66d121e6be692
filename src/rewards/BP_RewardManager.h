#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "rewards/BP_RewardData.h"

namespace rw {

namespace platform {
class GameObject;
}

class PlayerData;

// The chapter pass: two reward rows (free and pass) for every world, grouped in passes of 50 worlds. Holds
// the reward tables (authored, replaced by the remote "reward_data_" + i records), the claimed rows (saved)
// and the badge that shows while a reached world has a row left to claim.
class BP_RewardManager : public platform::Component {
public:
    static constexpr int32_t kWorldsPerPass = 50;
    static constexpr int32_t kPassCount = 6;
    static constexpr std::string_view kEnabledKey = "chapterPassEnabled";
    static constexpr std::string_view kSource = "chapter_reward";
    static std::string RemoteKey(int32_t index) { return "reward_data_" + std::to_string(index); }
    // The pass that holds `world`: 1 up to world 50, 2 from 51 on, … 6 from 251 on.
    static int32_t PassOfWorld(int32_t world);

    std::vector<std::string> jsonFiles;  // the authored pass tables as JSON texts, one per pass
    bool defaultChapterPassEnabled = true;
    std::vector<std::optional<BP_RewardData>> rewardData;  // per pass; a pass without data cannot be claimed
    std::vector<bool> claimedFreeRewardsChapters;          // element w - 1: world w's free row claimed
    std::vector<bool> claimedPassRewardsChapters;
    bool chapterPassEnabled = true;
    PlayerData* playerData = nullptr;                  // required
    platform::GameObject* rewardIndication = nullptr;  // the unclaimed badge; optional
    platform::Event<> onChanged;                       // a claim or new reward tables

    // Reads the authored tables; false (with one error naming the file) when the file is unusable.
    bool LoadAsset(const std::filesystem::path& file);

    const std::vector<BP_RewardEntry>* GetRewardEntries(int32_t pass) const;
    const std::vector<std::string>* GetRewardTypes(int32_t pass) const;
    bool IsChapterClaimed(int32_t world, bool isPass) const;
    // Grants the row through the player record and shows it on the reward display; false (logged) when the
    // pass or row does not exist or the row was claimed before.
    bool ClaimChapterRewards(int32_t world, bool isPass, int32_t pass);
    // True when a reached world up to `world` has a row left to claim; the badge follows.
    bool CheckUnclaimedRewards(int32_t world);
    // A save from before the chapter pass: every world before the reached one counts as claimed (free row).
    void InitializeOldPlayerRewards(int32_t reachedWorld);

    void SetDefaultValues() const;
    void LoadDefaultRewardData();
    void ApplyConfigValues();

protected:
    void Start() override;

private:
    platform::Routine IndicationCheck();
    void Index(int32_t pass);
};

}  // namespace rw
