/*
 * Pins how ConfigJson turns the text of a remote config key into a record or plain JSON. Parse
 * fills the caller's record or leaves it untouched, staying silent when nothing is configured and
 * logging one warning when the text is bad. TryRead accepts an empty object as a record and
 * returns the reason for a failure instead of logging it. Where logging matters, a LogCapture is
 * opened before the call, so that silence can be checked too.
 */
#include "services/ConfigJson.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace rw {
namespace {
using platform::Log;
using platform::LogCapture;

struct UpgradeTuning {
    double factor = 0;
    int32_t maxlevel = 0;
};

// The ConfigJson templates find this overload through the type of its arguments, so it has to stay
// in the same namespace as UpgradeTuning.
void ReadFields(const platform::JsonReader& reader, UpgradeTuning& tuning) {
    reader.Read("factor", tuning.factor);
    reader.Read("maxlevel", tuning.maxlevel);
}

TEST(ConfigJsonTest, AValidObjectFillsTheRecord) {
    UpgradeTuning tuning;
    LogCapture log;
    EXPECT_TRUE(ConfigJson::Parse("Upgrade_Attack", R"({"factor": 1.15, "maxlevel": 500})", tuning));
    EXPECT_EQ(tuning.factor, 1.15);
    EXPECT_EQ(tuning.maxlevel, 500);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ConfigJsonTest, AMissingFieldKeepsTheRecordsInitialValue) {
    // Values unlike the struct's own zeros show where the result comes from: the record is built
    // afresh and then filled, so factor becomes 1.5 and the caller's 7 gives way to 0.
    UpgradeTuning tuning{2.0, 7};
    EXPECT_TRUE(ConfigJson::Parse("Upgrade_Attack", R"({"factor": 1.5})", tuning));
    EXPECT_EQ(tuning.factor, 1.5);
    EXPECT_EQ(tuning.maxlevel, 0) << "a record read from JSON starts from zero";
}

TEST(ConfigJsonTest, NothingConfiguredIsQuiet) {
    // The spaced-out object counts as empty too, so emptiness cannot be decided by comparing the
    // text with {}.
    for (const char* text : {"", "{}", " { } "}) {
        SCOPED_TRACE(text);
        UpgradeTuning tuning{2.0, 7};
        LogCapture log;
        EXPECT_FALSE(ConfigJson::Parse("Upgrade_Attack", text, tuning));
        EXPECT_EQ(tuning.factor, 2.0);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(ConfigJsonTest, ABadValueIsSkippedWholeWithOneWarningNamingTheKey) {
    const char* cases[] = {
        "{\"factor\": 1.5,",                         // not JSON
        "[1.5, 500]",                                // not an object
        "\"1.5\"",                                   // not an object
        R"({"factor": "fast", "maxlevel": 500})",    // a field of the wrong kind
        R"({"factor": "fast", "maxlevel": "max"})",  // several: still one line
        R"({"factor": 1.5, "maxlevel": 2.5})",       // a fraction for an integer
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        UpgradeTuning tuning{2.0, 7};
        LogCapture log;
        EXPECT_FALSE(ConfigJson::Parse("Upgrade_Attack", text, tuning));
        EXPECT_EQ(tuning.factor, 2.0);
        // The fourth case carries a valid maxlevel of 500, yet 7 must remain: one bad field
        // rejects the whole record, not just itself.
        EXPECT_EQ(tuning.maxlevel, 7);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        // rfind with position 0 is a test for a prefix; the reason that follows it is left open.
        EXPECT_EQ(log.Lines()[0].text.rfind("Skipping remote config key Upgrade_Attack: ", 0), 0u)
            << log.Lines()[0].text;
    }
}

TEST(ConfigJsonTest, TheOtherKeysStillApply) {
    // The map is walked in key order, so the broken Upgrade_Health lies between two good keys and
    // Upgrade_Range proves that the loop carries on after it.
    const std::map<std::string, std::string> remote = {
        {"Upgrade_Attack", R"({"factor": 1.2})"},
        {"Upgrade_Health", "{broken"},
        {"Upgrade_Range", R"({"factor": 1.3})"},
    };
    std::map<std::string, UpgradeTuning> applied;
    LogCapture log;
    for (const auto& [key, text] : remote) {
        UpgradeTuning tuning;
        if (ConfigJson::Parse(key, text, tuning)) applied[key] = tuning;
    }
    EXPECT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied.at("Upgrade_Range").factor, 1.3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Upgrade_Health"), std::string::npos);
}

TEST(ConfigJsonTest, NonRecordValuesParseToJsonOrAreSkipped) {
    LogCapture log;
    const auto probabilities = ConfigJson::Parse("StarRankProbabilities", "[50, 30, 20]");
    ASSERT_TRUE(probabilities);
    EXPECT_EQ(probabilities->size(), 3u);
    // Without a record type, an empty text and an empty object still give no value and no warning;
    // only the truncated list below is worth a line in the log.
    EXPECT_FALSE(ConfigJson::Parse("StarRankProbabilities", ""));
    EXPECT_FALSE(ConfigJson::Parse("reward_data_1", "{}"));
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(ConfigJson::Parse("StarRankProbabilities", "[50, 30"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("Skipping remote config key StarRankProbabilities: ", 0), 0u);
}

TEST(ConfigJsonTest, TryReadTakesAnEmptyObjectAsARecordOfZerosAndExplainsFailures) {
    std::string error;
    const auto zeros = ConfigJson::TryRead<UpgradeTuning>("Upgrade_Attack", "{}", error);
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->maxlevel, 0);

    // The caller gets the reason in `error` and decides what to do with it, so the log has to stay
    // empty.
    LogCapture log;
    EXPECT_FALSE(ConfigJson::TryRead<UpgradeTuning>("Upgrade_Attack", "[]", error));
    EXPECT_EQ(error, "expected a JSON object, found array");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace rw
