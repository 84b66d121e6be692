#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/BattleLinks.h"
#include "platform/Event.h"
#include "platform/Singleton.h"
#include "rewards/ImageAssetsSO.h"

namespace rw {

namespace platform {
class Analytics;
class Image;
class Localization;
class Text;
class Toggle;
}  // namespace platform

class AnimateFX;
class Dungeon;
class PlayerData;
class RankChallengeLink;
class Spawner;
class TabButtonS;

// Runs dungeons around the spawner's dungeon mode: entering a run, paying and levelling on a clear (one key
// spent per clear, never for a failure or for leaving), the failure and cleared screens, the fades, the
// arena dressing and the tab badge. The rank challenge runs through here as well; its results go to the
// rank challenge manager.
class DungeonManager : public platform::Singleton<DungeonManager> {
public:
    using DungeonFailReason = BattleLinks::DungeonFailReason;
    static constexpr float kEntryDelay = 1;
    static constexpr float kChallengeEntryDelay = 0.15f;
    static constexpr float kDeathScreenDelay = 1;

    Dungeon* currentDungeon = nullptr;
    bool inDungeonMode = false;
    bool inChallengeMode = false;
    bool ShowEnemyHealth = false;
    std::vector<Dungeon*> dungeons;  // data order, which fixes the save keys
    bool showDungeonIndication = true;

    platform::GameObject* DungeonClearedUI = nullptr;
    platform::GameObject* DungeonClearedUI2 = nullptr;
    platform::GameObject* DungeonIndication = nullptr;
    platform::GameObject* DungeonFailedUI = nullptr;
    platform::GameObject* NotEnoughTimeUI = nullptr;
    platform::GameObject* YouDiedUI = nullptr;
    platform::Text* rewardText = nullptr;
    platform::Text* rewardText2 = nullptr;
    platform::Text* rewardText3 = nullptr;
    platform::Text* dungeonName = nullptr;
    platform::Text* dungeonDescription = nullptr;
    platform::Text* dungeonNamePopup = nullptr;
    platform::Text* dungeonNamePopup2 = nullptr;
    platform::Text* dungeonDescriptionPopup = nullptr;
    platform::Text* dungeonLevel = nullptr;
    platform::Image* rewardIcon = nullptr;
    platform::Image* rewardIcon2 = nullptr;
    platform::Image* rewardIcon3 = nullptr;
    platform::Toggle* autoDungeonToggle = nullptr;
    AnimateFX* FadeIn = nullptr;
    platform::GameObject* EnemyHealth = nullptr;
    ImageAssetsSO imageAssets;
    platform::GameObject* dungeonInfoPopup = nullptr;
    platform::GameObject* tabBarIndication = nullptr;
    TabButtonS* dungeonButton = nullptr;
    RankChallengeLink* rankChallengeManagar = nullptr;
    platform::GameObject* mainEnvironment = nullptr;

    // Wiring beside the scene fields.
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    BattleLinks* battleLinks = nullptr;  // the tower's health
    platform::Localization* localization = nullptr;
    platform::Analytics* analytics = nullptr;

    // Every entry into a dungeon run (not the rank challenge); the tutorial completes its dungeon step.
    platform::Event<> onDungeonEntered;

    void StartDungeonMode(Dungeon* dungeon);
    void DungeonCleared();
    void DungeonFailed(DungeonFailReason reason);
    void EndDungeonMode();
    void Reset();
    double GetDungeonRewardAmount() const;
    void CheckIndication();
    void ShowInfoPopup(Dungeon* dungeon);
    void ToggleAutoPlayDungeon(bool value);

    // The player's keys of the dungeon's kind.
    int32_t KeysFor(const Dungeon& dungeon) const;
    static std::string NameKey(int32_t dungeonID) { return "Dungeon_" + std::to_string(dungeonID) + "_Name"; }
    static std::string DescriptionKey(int32_t dungeonID) { return "Dungeon_" + std::to_string(dungeonID) + "_Desc"; }
    static constexpr std::string_view kTable = "Summon and Dungeons";

protected:
    void Start() override;

private:
    platform::Routine StartRunAfter(Dungeon* dungeon, float seconds);
    platform::Routine FailAfterDeath();
    platform::Routine SetUpToggleAfterFrames();
    void ReturnToNormalMode();
    void StartNormalWavesNextFrame();
    void LeaveArena();
    void PlayFade() const;
    const IconImage* RewardIcon(const Dungeon& dungeon) const;
    void LogDungeonEvent(std::string_view event, std::string_view reason) const;
    std::string Word(std::string_view key) const;

    RoutineId runRoutine_ = 0;
};

}  // namespace rw
