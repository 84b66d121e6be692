#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class AchievementManagerB;
class QuestResetTimer;
class QuestsManager;

// The achievement chain's repetition counts and progress, every quest row's progress and claim, and the
// next daily reset. Each key is read only when present, so a save from before the goals loads unchanged.
class GoalsSaveSection : public SaveSection {
public:
    static constexpr std::string_view kResetKey = "questResetTimer";
    static constexpr std::string_view kLevelPrefix = "achievementLevel";
    static constexpr std::string_view kProgressKey = "AchievementProgress";
    static constexpr std::string_view kDailyProgressPrefix = "dailyQuestsProgress";
    static constexpr std::string_view kDailyClaimedPrefix = "isClaimed";
    static constexpr std::string_view kRepeatingProgressPrefix = "repeatingQuestsProgress";
    static constexpr std::string_view kBonusProgressPrefix = "dailyQuestProgress";
    static constexpr std::string_view kBonusClaimedPrefix = "dailyQuestIsClaimed";

    GoalsSaveSection(AchievementManagerB& achievements, QuestsManager& quests, QuestResetTimer& timer)
        : achievements_(achievements), quests_(quests), timer_(timer) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;
    std::string_view LoadTrace() const override { return "Loading achievements"; }

private:
    AchievementManagerB& achievements_;
    QuestsManager& quests_;
    QuestResetTimer& timer_;
};

}  // namespace rw
