/*
 * Reads goal definitions from a data file, checks them, and works out which goal applies at a
 * given level. GoalDefinitions::Load runs ReadList over three lists, which passes their entries to
 * ReadDefinition; the single bonus quest goes to ReadDefinition directly. Checking goes on after a
 * fault so that one load can report several, but a single fault makes Load return nothing. During
 * play, GoalAtLevel and WorldAndChapter turn the current level into a goal, while ReadFields and
 * WriteFields carry the remotely adjustable values from and to JSON.
 */
#include "goals/AchievementData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/DataFile.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace rw {
namespace {

// Indexed by the numeric value of AchievementType, so the order must follow the enum. The names
// also form the remote config keys; renaming one would detach the definition from the record
// stored under the old key.
constexpr std::array<std::string_view, AchievementData::kTypeCount> kTypeNames{
    "enhanceATK",    "enhanceHP",     "enhanceATKSPD", "enhanceHPRegen",   "killEnemy",     "summonWeapons",
    "summonSkills",  "summonArmor",   "reachLevel",    "clearDailyQuests", "clearDungeonA", "clearDungeonB",
    "clearDungeonC", "clearDungeonD", "clearChapters", "clearAnyDungeon"};
constexpr std::array<std::string_view, 3> kCategoryNames{"Daily", "Weekly", "Repeat"};

// Accepts a whole decimal number with optional spaces around it. from_chars stops at the first
// character it cannot use, so the end check is what refuses "3x"; empty text and values beyond
// int32_t are caught by the error code.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::pair<int32_t, int32_t>> SplitWorldChapter(std::string_view text) {
    // Splits at the first comma: "2, 10" gives {2, 10}, while "1,2,3" is refused because "2,3" is
    // not a number.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int32_t> world = ParseInt(text.substr(0, comma));
    const std::optional<int32_t> chapter = ParseInt(text.substr(comma + 1));
    if (!world || !chapter) return std::nullopt;
    return std::pair{*world, *chapter};
}

// Quests count towards `goalValue`; the chain towards `goalValues` (or the world list for reachLevel).
std::optional<AchievementData> ReadDefinition(DataFile& data, bool quest) {
    AchievementData d;
    // Read before the goals, because the type decides together with `quest` which goal fields are
    // required.
    data.ReadEnum("achievementType", d.achievementType, kTypeNames);
    if (data.Has("questCategory")) data.ReadEnum("questCategory", d.questCategory, kCategoryNames);
    data.ReadAtLeast("reward", d.reward, 0);
    if (data.Has("oneTime")) data.Read("oneTime", d.oneTime);
    if (data.Has("showProgress")) data.Read("showProgress", d.showProgress);
    data.Read("text", d.text);
    data.ReadAtLeast("iD", d.iD, 0);
    if (quest) {
        // A clearDailyQuests quest is read without a goalValue, so the field keeps its initial
        // value.
        if (d.achievementType != AchievementData::AchievementType::clearDailyQuests) {
            data.ReadAbove("goalValue", d.goalValue, 0.0);
            if (d.goalValue > std::numeric_limits<float>::max()) data.Fail("goalValue", "must fit a float");
        }
    } else if (d.achievementType == AchievementData::AchievementType::reachLevel) {
        data.Read("goalValuesString", d.goalValuesString);
        for (size_t i = 0; i < d.goalValuesString.size(); ++i) {
            if (!SplitWorldChapter(d.goalValuesString[i])) {
                data.Fail("goalValuesString", "must hold \"world,chapter\" texts (entry " + std::to_string(i) + ")");
            }
        }
    } else {
        data.Read("goalValues", d.goalValues);
        // Reports an empty list only if nothing has failed so far, so a field that could not be
        // read does not draw a second complaint.
        if (data.ok() && d.goalValues.empty()) data.Fail("goalValues", "must hold at least one goal");
        for (double goal : d.goalValues) {
            if (!(goal > 0 && goal <= std::numeric_limits<float>::max())) {
                data.Fail("goalValues", "must hold goals above 0 that fit a float");
                break;
            }
        }
        data.ReadAtLeast("goalAdditionAfterArray", d.goalAdditionAfterArray, 0.0);
    }
    if (!data.ok()) return std::nullopt;
    // Taken once the checks have passed. Remote records later overwrite the working fields, while
    // these copies stay as authored and are what gets registered as defaults.
    d.default_Reward = d.reward;
    d.default_GoalValue = d.goalValue;
    d.default_GoalAdditionAfterArray = d.goalAdditionAfterArray;
    d.default_GoalValues = d.goalValues;
    d.default_GoalValuesString = d.goalValuesString;
    return d;
}

bool ReadList(DataFile& file, std::string_view key, bool quest, std::vector<AchievementData>& out,
              AchievementData::QuestCategory category) {
    bool ok = true;
    // A broken entry is skipped, not the rest of the list, so the faults of later entries are
    // reported in the same load.
    for (DataFile& entry : file.Items(key)) {
        std::optional<AchievementData> d = ReadDefinition(entry, quest);
        if (!d) {
            ok = false;
            continue;
        }
        // `category` matters for quests alone; for achievements the argument has no effect.
        if (quest && d->questCategory != category) {
            entry.Fail("questCategory",
                       std::string("must be ") + std::string(kCategoryNames[static_cast<size_t>(category)]));
            ok = false;
        }
        for (const AchievementData& other : out) {
            // Entries of one type in a list share one remote record, which would overwrite them all alike.
            if (other.achievementType == d->achievementType) {
                entry.Fail("achievementType", "must differ from every other entry's of the list (" +
                                                  std::string(AchievementData::TypeName(d->achievementType)) +
                                                  " is taken)");
                ok = false;
            }
            if (other.iD == d->iD) {
                entry.Fail("iD",
                           "must differ from every other entry's of the list (" + std::to_string(d->iD) + " is taken)");
                ok = false;
            }
        }
        // Added even if a check above failed, so that later entries are still compared with it;
        // `ok` already rules out the result.
        out.push_back(std::move(*d));
    }
    return ok && file.ok();
}

}  // namespace

std::string_view AchievementData::TypeName(AchievementType type) {
    const auto index = static_cast<size_t>(type);
    // A value outside the table gives "None" instead of reading past its end.
    return index < kTypeNames.size() ? kTypeNames[index] : "None";
}

// Levels inside goalValues take their entry, and levels past it grow from the last one by a fixed
// step. With goals {10, 20, 50} and an addition of 25, level 2 gives 50, level 3 gives 25 * (3 - 3
// + 1) + 50 = 75 and level 4 gives 100. A negative level counts as 0. reachLevel has no numeric
// goal and gives 0; its target comes from WorldAndChapter.
float AchievementData::GoalAtLevel() const {
    if (achievementType == AchievementType::reachLevel || goalValues.empty()) return 0;
    const auto k = static_cast<int64_t>(goalValues.size());
    const int64_t n = std::max<int64_t>(level, 0);
    // Goals are shown and compared as f32; a goal past its range stays at the largest one.
    const auto narrow = [](double value) {
        return static_cast<float>(std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
    };
    if (n < k) return narrow(goalValues[static_cast<size_t>(n)]);
    const double last = narrow(goalValues.back());
    return narrow(goalAdditionAfterArray * static_cast<double>(n - k + 1) + last);
}

std::optional<std::pair<int32_t, int32_t>> AchievementData::WorldAndChapter() const {
    // Unlike GoalAtLevel, the world list does not continue past its end: a level beyond the last
    // entry has no target.
    if (level < 0 || static_cast<size_t>(level) >= goalValuesString.size()) return std::nullopt;
    return SplitWorldChapter(goalValuesString[static_cast<size_t>(level)]);
}

// The field names must match those in WriteFields, since defaults written there are looked up
// under the same keys as the records read here.
void ReadFields(const platform::JsonReader& reader, AchievementRemoteData& record) {
    reader.Read("reward", record.reward);
    reader.Read("goalValue", record.goalValue);
    reader.Read("goalValues", record.goalValues);
    reader.Read("goalAdditionAfterArray", record.goalAdditionAfterArray);
    reader.Read("goalValuesString", record.goalValuesString);
}

void WriteFields(platform::JsonWriter& writer, const AchievementRemoteData& record) {
    writer.Write("reward", record.reward);
    writer.Write("goalValue", record.goalValue);
    writer.Write("goalValues", record.goalValues);
    writer.Write("goalAdditionAfterArray", record.goalAdditionAfterArray);
    writer.Write("goalValuesString", record.goalValuesString);
}

std::optional<GoalDefinitions> GoalDefinitions::Load(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return std::nullopt;
    GoalDefinitions g;
    bool ok = ReadList(*data, "achievements", false, g.achievements, AchievementData::QuestCategory::Daily);
    // The call stands to the left of `&& ok` so that it runs even after an earlier list failed;
    // the other way round, short-circuiting would skip its checks.
    ok = ReadList(*data, "dailyQuests", true, g.dailyQuests, AchievementData::QuestCategory::Daily) && ok;
    ok = ReadList(*data, "repeatingQuests", true, g.repeatingQuests, AchievementData::QuestCategory::Repeat) && ok;
    // The bonus quest is a single required object and must be of type clearDailyQuests; a missing
    // object or another type fails the load.
    if (std::optional<DataFile> bonus = data->Object("dailyQuest")) {
        std::optional<AchievementData> d = ReadDefinition(*bonus, true);
        if (d && d->achievementType != AchievementData::AchievementType::clearDailyQuests) {
            bonus->Fail("achievementType", "must be clearDailyQuests");
            d.reset();
        }
        if (d) g.dailyQuest = std::move(*d);
        ok = d.has_value() && ok;
    } else {
        ok = false;
    }
    // The iDs are compared with the achievements only if everything before was sound. Otherwise an
    // achievement dropped for its own fault would also be reported here as an unknown iD.
    if (data->Read("achievementsForeverLooping", g.achievementsForeverLooping) && ok) {
        if (g.achievementsForeverLooping.empty()) ok = data->Fail("achievementsForeverLooping", "must not be empty");
        for (int32_t id : g.achievementsForeverLooping) {
            bool found = false;
            for (const AchievementData& a : g.achievements) found = found || a.iD == id;
            if (!found)
                ok = data->Fail("achievementsForeverLooping",
                                "must name iDs of achievements (" + std::to_string(id) + " is none)");
        }
        bool endless = false;
        // One achievement without oneTime is enough to pass; a list made up of oneTime entries is
        // refused.
        for (const AchievementData& a : g.achievements) endless = endless || !a.oneTime;
        if (!endless) ok = data->Fail("achievements", "must hold at least one entry without oneTime");
    }
    // Both are needed: `ok` gathers the results of the steps above, and data->ok() covers a failed
    // read of achievementsForeverLooping, which skips the block without changing `ok`.
    if (!ok || !data->ok()) return std::nullopt;
    return g;
}

}  // namespace rw
