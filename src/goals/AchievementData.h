#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

namespace platform {
class JsonReader;
class JsonWriter;
}  // namespace platform

// One goal definition, shared by the achievement chain and the quest rows. The chain changes `level` as
// goals are claimed; the remote handler replaces the tunable fields in memory.
struct AchievementData {
    enum class AchievementType : int32_t {
        enhanceATK = 0,
        enhanceHP = 1,
        enhanceATKSPD = 2,
        enhanceHPRegen = 3,
        killEnemy = 4,
        summonWeapons = 5,
        summonSkills = 6,
        summonArmor = 7,
        reachLevel = 8,
        clearDailyQuests = 9,
        clearDungeonA = 10,
        clearDungeonB = 11,
        clearDungeonC = 12,
        clearDungeonD = 13,
        clearChapters = 14,
        clearAnyDungeon = 15,
    };
    static constexpr int32_t kTypeCount = 16;
    enum class QuestCategory : int32_t { Daily = 0, Weekly = 1, Repeat = 2 };

    AchievementType achievementType = AchievementType::killEnemy;
    QuestCategory questCategory = QuestCategory::Daily;
    int32_t reward = 0;
    bool oneTime = false;
    bool showProgress = true;
    std::string text;
    int32_t level = 0;
    int32_t iD = 0;
    double goalValue = 0;
    double goalAdditionAfterArray = 0;
    std::vector<double> goalValues;
    std::vector<std::string> goalValuesString;
    int32_t default_Reward = 0;
    double default_GoalValue = 0;
    double default_GoalAdditionAfterArray = 0;
    std::vector<double> default_GoalValues;
    std::vector<std::string> default_GoalValuesString;

    static std::string_view TypeName(AchievementType type);
    static bool IsUpgradeType(AchievementType type) { return static_cast<int32_t>(type) <= 3; }

    // The goal at repetition `level`: the authored list first, then a fixed growth per repetition.
    float GoalAtLevel() const;
    // A reachLevel goal's world and chapter at repetition `level`; nothing when the list is used up or the
    // entry is not "world,chapter".
    std::optional<std::pair<int32_t, int32_t>> WorldAndChapter() const;
};

// The remote record of one definition.
struct AchievementRemoteData {
    int32_t reward = 0;
    double goalValue = 0;
    std::vector<double> goalValues;
    double goalAdditionAfterArray = 0;
    std::vector<std::string> goalValuesString;
};
void ReadFields(const platform::JsonReader& reader, AchievementRemoteData& record);
void WriteFields(platform::JsonWriter& writer, const AchievementRemoteData& record);

// Every authored goal of goals.json. The lists never change size after loading, so pointers into them
// stay valid for the scene's life.
struct GoalDefinitions {
    std::vector<AchievementData> achievements;        // the chain's source, in authored order
    std::vector<int32_t> achievementsForeverLooping;  // iDs of achievements, the chain after the first one
    std::vector<AchievementData> dailyQuests;
    AchievementData dailyQuest;  // the daily bonus, met when every daily quest is cleared
    std::vector<AchievementData> repeatingQuests;

    // Nothing, with an "Invalid data in ..." line per fault, when the file is faulty.
    static std::optional<GoalDefinitions> Load(const std::filesystem::path& file);
};

}  // namespace rw
