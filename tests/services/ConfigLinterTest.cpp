/*
 * Fixes which configuration documents ConfigLinter accepts and the exact line it reports for a
 * fault. Linter builds one over a small table of keys and defaults; the type of a default, and the
 * fields inside a default that is a record, determine what a document may hold under that key.
 * Lines runs the check and turns the faults into text. The tests compare whole lists of lines, so
 * both the wording and the order of the faults are part of what they hold in place.
 */
#include "services/ConfigLinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rw {
namespace {

// A few registered keys of every kind the game registers, with their defaults as the handlers give them.
ConfigLinter Linter() {
    // The type of a default matters as much as its value: dungeonKeyRefillAmount is an int64_t and
    // refuses 2.5, while dungeonKeyTraderRewardFactor is a double and also takes the whole number
    // 2. Changing a type or a field here changes what the cases below expect.
    return ConfigLinter({
        {"min_allowed_version", std::string("0.0.2")},
        {"recommended_version", std::string("0.1.0")},
        {"chapterPassEnabled", true},
        {"dungeonKeyRefillAmount", int64_t{3}},
        {"dungeonKeyTraderRewardFactor", 0.5},
        {"SummonUnlockChapter", int64_t{2}},
        {"SummonUnlockWorld", int64_t{1}},
        {"Upgrade_AttackTime", std::string(R"({"factor":1.5,"baseCost":10,"startValue":1,"maxlevel":100})")},
        {"dungeon_1", std::string(R"({"maxDungeonLevel":100,"damageFromHealthDivider":12,"rewardFactor":1.1})")},
        {"quad_attributes", std::string(R"({"enemyhealth_offset":0,"enemyhealth_extraIncreaseStartingChapter":10,)"
                                        R"("enemyhealth_extraIncreaseEndChapter":1000})")},
        {"StarRankProbabilities", std::string(R"({"starRankProbabilities":[0.5,0.3,0.2]})")},
        {"Ability_1", std::string(R"({"value":[1.0,2.0,3.5]})")},
        {"achievement_killEnemy", std::string(R"({"reward":25,"goalValues":[100,300,600]})")},
        {"reward_data_0", std::string(R"({"RewardEntries":[{"Index":1,"FreeRewards":[20,0]}]})")},
    });
}

// Builds a new linter for each call, so no document can influence the next, and keeps the faults
// in the order Check gives them.
std::vector<std::string> Lines(const std::string& document) {
    std::vector<std::string> lines;
    for (const ConfigLinter::Fault& fault : Linter().Check(document)) lines.push_back(fault.Line());
    return lines;
}

TEST(ConfigLinterTest, SoundDocumentsPass) {
    // Leaving out a key or a field is no fault, as the empty document and the dungeon_1 with a
    // single field show. Ability_1 passes with four entries against a default of three; only a
    // shorter list is refused, in the cases below.
    for (const char* document : {
             R"({})",
             R"({"dungeonKeyRefillAmount": 5, "chapterPassEnabled": false, "dungeonKeyTraderRewardFactor": 2})",
             // Records arrive as JSON objects or as their text; an empty text configures nothing.
             R"({"dungeon_1": {"maxDungeonLevel": 50}, "Ability_1": "{\"value\":[1,2,3,4]}", "reward_data_0": ""})",
             // Goal lists may be shorter or longer; offsets may be negative.
             R"({"achievement_killEnemy": {"goalValues": [5]}, "quad_attributes": {"enemyhealth_offset": -3}})",
             R"({"min_allowed_version": "0.1.0", "recommended_version": "0.1.0", "SummonUnlockChapter": 10})",
         }) {
        EXPECT_EQ(Lines(document), std::vector<std::string>{}) << document;
    }
}

TEST(ConfigLinterTest, EachFaultIsOneLineNamingItsKey) {
    struct Case {
        const char* document;
        // An empty list does not mean that no fault is expected: it marks the document that is not
        // JSON, which is checked by prefix. A sound document therefore cannot be listed here.
        std::vector<std::string> lines;
    };
    // Some cases sit right beside a limit. The probabilities 0.6, 0.3 and 0.2 add up to 1.1, while
    // the default's 0.5, 0.3 and 0.2 make exactly 1. The list with 1.5 also exceeds 1 in total,
    // but only the impossible entry is reported. SummonUnlockChapter fails at 11 and passes at 10
    // above. The faults of Upgrade_AttackTime come out by field name, baseCost before maxlevel,
    // although the document has them the other way round.
    const std::vector<Case> cases = {
        {"[1, 2]", {"(document): is a list, not a record of keys"}},
        {"{\"a\": ", {}},  // not JSON: checked below by prefix, the parser's words vary
        {R"({"dungeonKeyRefilAmount": 3})", {"dungeonKeyRefilAmount: unknown key (the game registers no such key)"}},
        {R"({"chapterPassEnabled": "yes"})", {"chapterPassEnabled: expects true or false, got a text"}},
        {R"({"dungeonKeyRefillAmount": 2.5})", {"dungeonKeyRefillAmount: expects a whole number, got 2.5"}},
        {R"({"dungeonKeyRefillAmount": -1})", {"dungeonKeyRefillAmount: is negative (-1)"}},
        {R"({"dungeon_1": "not json"})", {"dungeon_1: expects a record (as JSON), got a text"}},
        {R"({"dungeon_1": {"maxDungeonLevl": 5}})",
         {"dungeon_1: maxDungeonLevl: unknown field (the game reads no such field here)"}},
        {R"({"dungeon_1": {"rewardFactor": "1.1"}})", {"dungeon_1: rewardFactor: expects a number, got a text"}},
        {R"({"dungeon_1": {"damageFromHealthDivider": 0}})",
         {"dungeon_1: damageFromHealthDivider: is zero, and the game divides by it"}},
        {R"({"Upgrade_AttackTime": {"startValue": 0}})",
         {"Upgrade_AttackTime: startValue: is zero, and the game divides by it"}},
        {R"({"Upgrade_AttackTime": {"maxlevel": -5, "baseCost": -1}})",
         {"Upgrade_AttackTime: baseCost: is negative (-1)", "Upgrade_AttackTime: maxlevel: is negative (-5)"}},
        {R"({"quad_attributes": {"enemyhealth_extraIncreaseStartingChapter": 50, "enemyhealth_extraIncreaseEndChapter": 20}})",
         {"quad_attributes: enemyhealth_extraIncreaseStartingChapter: starts after its end "
          "enemyhealth_extraIncreaseEndChapter (50 > 20)"}},
        {R"({"StarRankProbabilities": {"starRankProbabilities": [0.6, 0.3, 0.2]}})",
         {"StarRankProbabilities: starRankProbabilities: adds up to 1.1, more than 1"}},
        {R"({"StarRankProbabilities": {"starRankProbabilities": [1.5, 0, 0]}})",
         {"StarRankProbabilities: starRankProbabilities: holds 1.5, which is no probability"}},
        {R"({"Ability_1": {"value": [1, 2]}})", {"Ability_1: value: has 2 entries where the game reads 3"}},
        {R"({"Ability_1": {"value": [1, "2", 3]}})", {"Ability_1: value[1]: expects a number, got a text"}},
        {R"({"reward_data_0": {"RewardEntries": [{"Index": 1, "FreeRewards": [20]}]}})",
         {"reward_data_0: RewardEntries[0].FreeRewards: has 1 entries where the game reads 2"}},
        {R"({"SummonUnlockWorld": 0})", {"SummonUnlockWorld: names 0; the first is 1"}},
        {R"({"SummonUnlockChapter": 11})", {"SummonUnlockChapter: names chapter 11 of a world of 10"}},
        {R"({"min_allowed_version": "0.2.0", "recommended_version": "0.1.9"})",
         {"recommended_version: is older than min_allowed_version (0.1.9 < 0.2.0)"}},
        {R"({"recommended_version": "one"})", {"recommended_version: is no version of the form 1.2.3"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.document);
        if (c.lines.empty()) {
            // The size is asserted first because the next line reads lines[0].
            ASSERT_EQ(lines.size(), 1u) << c.document;
            EXPECT_EQ(lines[0].rfind("(document): is not JSON: ", 0), 0u) << lines[0];
            // Skips the full comparison, which would fail against the empty list.
            continue;
        }
        EXPECT_EQ(lines, c.lines) << c.document;
    }
}

TEST(ConfigLinterTest, EveryFaultOfADocumentIsReported) {
    // Three keys are at fault and dungeon_1 twice, so the check has to go on after a fault, both
    // between keys and inside a record.
    const std::vector<std::string> lines =
        Lines(R"({"nope": 1, "chapterPassEnabled": 1, "dungeon_1": {"maxDungeonLevel": 0, "x": 1}})");
    // The lines are ordered by key and not by place in the document, which is why `nope` comes
    // last here though it is written first.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "chapterPassEnabled: expects true or false, got a whole number",
                         "dungeon_1: maxDungeonLevel: is zero, and the game divides by it",
                         "dungeon_1: x: unknown field (the game reads no such field here)",
                         "nope: unknown key (the game registers no such key)",
                     }));
}

}  // namespace
}  // namespace rw
