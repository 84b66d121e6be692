#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dungeons/RankChallengeLink.h"
#include "platform/Singleton.h"

namespace rw {

namespace platform {
class Button;
class Image;
class Localization;
class RectTransform;
class Text;
}  // namespace platform

class AbilityManager;
class Dungeon;
class DungeonManager;
class PlayerData;
struct RankValuesSO;

// One ladder row; row i stands for clearing rank i + 1. Parts may be absent.
struct ChallengeUI {
    static constexpr float kRowHeight = 200;
    static constexpr float kChallengeRowHeight = 230;

    platform::RectTransform* row = nullptr;
    platform::Button* challengeButton = nullptr;
    platform::GameObject* currentRankIndication = nullptr;
    platform::GameObject* nextRankIndication = nullptr;
    platform::GameObject* nextRankIndication2 = nullptr;
    platform::GameObject* lockedIndication = nullptr;
    platform::Text* rankATK = nullptr;
    platform::Text* rankHP = nullptr;
    platform::Text* currentATK = nullptr;
    platform::Text* currentHP = nullptr;
    platform::Text* recommendedChapter = nullptr;
    platform::GameObject* recommendedChapterParent = nullptr;
};

// The rank ladder: starts a challenge as a dungeon run of type RankChallenge and takes its result. A clear
// raises the rank level (the permanent attack and health bonus and one more ability slot per setup); a
// failure or leaving changes nothing.
class RankChallengeManagar : public platform::Singleton<RankChallengeManagar>, public RankChallengeLink {
public:
    static constexpr const char* kTable = "Upgrades";

    AbilityManager* abilityManager = nullptr;
    std::vector<ChallengeUI> challengeUIs;  // rank order
    DungeonManager* dungeonManager = nullptr;
    Dungeon* dungeon = nullptr;  // of type RankChallenge
    platform::GameObject* inChallengeUI = nullptr;
    platform::GameObject* mainUI = nullptr;
    platform::GameObject* challengedClearedUI = nullptr;
    platform::GameObject* challengedFailedUI = nullptr;
    platform::GameObject* reasonDied = nullptr;
    platform::GameObject* reasonTimer = nullptr;
    std::vector<std::string> rankIcons;  // sprite per rank level
    platform::Image* rankIcon = nullptr;
    platform::Image* rankIcon2 = nullptr;
    platform::Text* rankText = nullptr;
    platform::Text* rankText2 = nullptr;
    RankValuesSO* rankValuesSO = nullptr;
    PlayerData* playerData = nullptr;
    platform::Localization* localization = nullptr;

    void ChallengeButtonPress(int32_t challengeLevel);
    void ChallengeCleared() override;
    void ChallengeFailed(BattleLinks::DungeonFailReason reason) override;
    void ExitChallenge() override;
    void UpdateUI();

    bool InChallenge() const { return inChallenge_; }
    static std::string RankKey(int32_t rank) { return "Rank " + std::to_string(rank); }

protected:
    void Start() override;
    // The challenge is offered only outside a run.
    void Update() override;

private:
    std::string Word(const std::string& key) const;
    void SetIcon(platform::Image* image, int32_t level) const;

    bool inChallenge_ = false;
};

}  // namespace rw
