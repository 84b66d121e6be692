#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Singleton.h"

namespace rw::platform {
class App;
class Button;
class Camera;
class JsonReader;
class JsonWriter;
class ShapeRenderer;
class Text;
}  // namespace rw::platform

namespace rw {

class AnimateFX;
class PlayerData;
class RewardDataHolder;
class Spawner;

// The look of the arena in one world: the colours the battle's floor, rings, background and enemies take.
struct WorldEnvironment {
    std::string name;
    platform::Color background;
    platform::Color floor;
    platform::Color ring;
    platform::Color enemyTint;  // multiplied into every enemy look
};

// Worlds and their rewards: shows the current world's environment and the world and chapter texts,
// fades between worlds, and pays a one-time reward when a world is finished for the first time.
class LevelManager : public platform::Singleton<LevelManager> {
public:
    enum class RewardState : int32_t { Preview = 0, Claim = 1 };

    // The remote "worldRewards" object. Entry i of an array pays for finishing world i + 1.
    struct WorldRewardConfig {
        std::vector<double> Gems;
        std::vector<double> Rubies;
        std::vector<double> KeyA;
        std::vector<double> KeyB;
        std::vector<double> KeyC;
        std::vector<double> Dice;
    };

    static constexpr float kEnvironmentSwapDelay = 0.35f;  // into the fade, when the screen is dark

    bool rewardsEnabled = true;
    std::vector<WorldEnvironment> levels;  // in rotation: world w shows levels[(w - 1) mod count]
    int32_t currentLevelIndex = 0;
    AnimateFX* FadeInOut = nullptr;
    platform::GameObject* RewardsParent = nullptr;
    platform::Button* PreviewRewardButton = nullptr;
    platform::Button* ClaimRewardButton = nullptr;
    platform::Text* WorldText = nullptr;
    platform::Text* ChapterText = nullptr;
    platform::Text* ChaptersPerWorldText = nullptr;
    platform::GameObject* PreviewRewardPopup = nullptr;
    platform::GameObject* ClaimRewardPopup = nullptr;
    RewardDataHolder* PreviewRewardItem1 = nullptr;
    RewardDataHolder* PreviewRewardItem2 = nullptr;
    RewardDataHolder* PreviewRewardItem3 = nullptr;
    RewardDataHolder* PreviewRewardItem4 = nullptr;
    RewardDataHolder* PreviewRewardItem5 = nullptr;
    RewardDataHolder* PreviewRewardItem6 = nullptr;
    RewardDataHolder* ClaimRewardItem1 = nullptr;
    RewardDataHolder* ClaimRewardItem2 = nullptr;
    RewardDataHolder* ClaimRewardItem3 = nullptr;
    RewardDataHolder* ClaimRewardItem4 = nullptr;
    RewardDataHolder* ClaimRewardItem5 = nullptr;
    RewardDataHolder* ClaimRewardItem6 = nullptr;
    std::vector<double> Gems;
    std::vector<double> Rubies;
    std::vector<double> KeyA;
    std::vector<double> KeyB;
    std::vector<double> KeyC;
    std::vector<double> Dice;

    // Wiring beside the scene fields. The arena parts may be absent; app only serves the developer copy.
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    platform::Camera* arenaCamera = nullptr;
    std::vector<platform::ShapeRenderer*> floorShapes;
    std::vector<platform::ShapeRenderer*> ringShapes;
    platform::App* app = nullptr;

    // The chapter advance reached a new highest world: true when the claim pop-up took over (normal
    // waves start once the player claims); false when no reward is shown and the caller starts them.
    bool NextWorldWithRewards(bool fadeIn);
    void NextWorldNoRewards(bool fadeIn);
    void ShowPreviewRewards();
    void ClaimRewards();
    // Fills the preview or the claim cells; false when nothing was opened.
    bool SetRewards(RewardState state);
    // A finished world's reward is shown and not yet claimed; a quit must not lose it.
    bool ClaimWaiting() const { return claimOpen_; }
    // A load found a reward left unclaimed: the claim opens again as the battle starts, in place of the
    // waves, which start once it is claimed.
    void OfferUnclaimedReward() { offerUnclaimed_ = true; }

    // The environment shown for the current world; null when there are none.
    const WorldEnvironment* CurrentEnvironment() const;
    void ApplyRewardConfig(const WorldRewardConfig& config);
    WorldRewardConfig CurrentRewardConfig() const;
    void SetDefaultValues() const;
    // Developer tool: the six tables as indented JSON on the clipboard.
    void CopyWorldRewardConfigToClipboard() const;

    // assets/data/worlds.json: "levelManager" (rewardsEnabled and the scene reward tables) and
    // "environments". False (with an error per faulty key, nothing changed) when the file is unusable.
    bool LoadAsset(const std::filesystem::path& file);

protected:
    void Start() override;

private:
    void ApplyRemoteConfig();
    void SwitchWorld(bool fadeIn);
    platform::Routine SwapEnvironmentInFade();
    void ShowLevel(int32_t index) const;
    int32_t LevelIndexOf(int32_t world) const;
    void UpdateTexts() const;
    void FillCells(const std::array<RewardDataHolder*, 6>& cells, int32_t worldIndex) const;
    void PayReward(const RewardDataHolder& cell) const;
    std::array<RewardDataHolder*, 6> PreviewCells() const;
    std::array<RewardDataHolder*, 6> ClaimCells() const;

    platform::Routine ReofferClaim();

    bool claimOpen_ = false;  // the claim cells have not been paid yet
    bool offerUnclaimed_ = false;
};

void ReadFields(const platform::JsonReader& reader, LevelManager::WorldRewardConfig& config);
void WriteFields(platform::JsonWriter& writer, const LevelManager::WorldRewardConfig& config);

}  // namespace rw
