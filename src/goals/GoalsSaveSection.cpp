/*
 * Stores the goals' state as flat save keys, a row's key being a prefix followed by its
 * definition's id, and reads it back into the live objects. Save and Load visit the achievement
 * chain, the daily rows, the repeating rows and the bonus row with the same prefixes, so a change
 * to one needs the matching change in the other. Load passes the current value as the default,
 * while NewGame resets the objects in memory and leaves the keys alone.
 */
#include "goals/GoalsSaveSection.h"

#include <cmath>
#include <string>

#include "goals/AchievementManagerB.h"
#include "goals/Quest.h"
#include "goals/QuestResetTimer.h"
#include "goals/QuestsManager.h"
#include "platform/Log.h"
#include "save/SaveDateTime.h"

namespace rw {
namespace {

// With prefix "isClaimed" and id 7 the key is "isClaimed7", so changing a definition's id cuts it
// off from its saved values.
std::string Key(std::string_view prefix, int32_t id) { return std::string(prefix) + std::to_string(id); }

// A progress that is negative or not a number is dropped with a line; the current value stays.
float ReadProgress(const platform::SaveKeySet& keys, const std::string& key, float current) {
    const float value = keys.GetFloat(key, current);
    // Infinity would pass the >= 0 test alone, so isfinite has to reject it; -1 is finite and
    // fails the second test. Zero is accepted.
    if (std::isfinite(value) && value >= 0) return value;
    platform::Log::Warning("Save key \"" + key + "\" holds an invalid progress; using " + std::to_string(current));
    return current;
}

void SaveRow(platform::SaveKeySet& keys, const Quest& quest, std::string_view progress, std::string_view claimed) {
    if (!quest.currentAchievementobject) return;
    const int32_t id = quest.currentAchievementobject->iD;
    keys.SetFloat(Key(progress, id), quest.achievementProgress);
    // An empty prefix marks rows whose claim is not stored, such as the repeating ones; without
    // this test their key would be the bare id.
    if (!claimed.empty()) keys.SetBool(Key(claimed, id), quest.isClaimed);
}

void LoadRow(const platform::SaveKeySet& keys, Quest& quest, std::string_view progress, std::string_view claimed) {
    // A row without a definition has no id to build a key from, so it keeps its values.
    if (!quest.currentAchievementobject) return;
    const int32_t id = quest.currentAchievementobject->iD;
    quest.achievementProgress = ReadProgress(keys, Key(progress, id), quest.achievementProgress);
    if (!claimed.empty()) quest.isClaimed = keys.GetBool(Key(claimed, id), quest.isClaimed);
}

}  // namespace

void GoalsSaveSection::Save(platform::SaveKeySet& keys) {
    if (timer_.clock) {
        SaveDateTime::Write(keys, kResetKey, timer_.nextRefillTime, *timer_.clock);
    } else {
        SaveDateTime::Write(keys, kResetKey, timer_.nextRefillTime);
    }
    for (const AchievementData* d : achievements_.achievementsForSaving)
        keys.SetInt(Key(kLevelPrefix, d->iD), d->level);
    keys.SetFloat(kProgressKey, achievements_.achievementProgress);
    for (const Quest* quest : quests_.dailyQuests) SaveRow(keys, *quest, kDailyProgressPrefix, kDailyClaimedPrefix);
    for (const Quest* quest : quests_.repeatingQuests) SaveRow(keys, *quest, kRepeatingProgressPrefix, {});
    if (quests_.dailyQuest) SaveRow(keys, *quests_.dailyQuest, kBonusProgressPrefix, kBonusClaimedPrefix);
}

void GoalsSaveSection::Load(const platform::SaveKeySet& keys) {
    const SaveDateTime::TimePoint now = timer_.clock ? timer_.clock->Now() : std::chrono::system_clock::now();
    timer_.nextRefillTime = SaveDateTime::Read(keys, kResetKey, now);
    for (AchievementData* d : achievements_.achievementsForSaving) {
        const std::string key = Key(kLevelPrefix, d->iD);
        const int32_t level = keys.GetInt(key, d->level);
        // A stored -2 over a current level of 3 leaves 3, while 0 is a valid level.
        if (level >= 0) {
            d->level = level;
        } else {
            platform::Log::Warning("Save key \"" + key + "\" holds a negative level; using " +
                                   std::to_string(d->level));
        }
    }
    achievements_.achievementProgress =
        ReadProgress(keys, std::string(kProgressKey), achievements_.achievementProgress);
    for (Quest* quest : quests_.dailyQuests) LoadRow(keys, *quest, kDailyProgressPrefix, kDailyClaimedPrefix);
    for (Quest* quest : quests_.repeatingQuests) LoadRow(keys, *quest, kRepeatingProgressPrefix, {});
    if (quests_.dailyQuest) LoadRow(keys, *quests_.dailyQuest, kBonusProgressPrefix, kBonusClaimedPrefix);
}

void GoalsSaveSection::NewGame() {
    for (AchievementData* d : achievements_.achievementsForSaving) d->level = 0;
    achievements_.achievementProgress = 0;
    // Nothing is in progress: the first frame's reset is harmless.
    timer_.nextRefillTime = timer_.clock ? timer_.clock->Now() : std::chrono::system_clock::now();
    for (Quest* quest : quests_.dailyQuests) quest->achievementProgress = 0, quest->isClaimed = false;
    // isClaimed stays as it is here, in line with Save and Load, which carry no claim for
    // repeating rows.
    for (Quest* quest : quests_.repeatingQuests) quest->achievementProgress = 0;
    if (quests_.dailyQuest) quests_.dailyQuest->achievementProgress = 0, quests_.dailyQuest->isClaimed = false;
}

}  // namespace rw
