/*
 * Takes records through JSON and back, then checks the number, error and text helpers underneath.
 * A record type takes part by having free ReadFields and WriteFields functions, which also serve
 * records nested in fields and lists. The reader changes a field only when its key is present and
 * the value fits; a wrong value is logged with its path, a missing one is not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "TempDir.h"

namespace rw::platform {
namespace {

using testing::TempDir;

// The defaulted comparison lets a test compare whole records, including those nested in Config.
struct Reward {
    std::string kind;
    double amount = 0;
    bool operator==(const Reward&) const = default;
};

struct Config {
    int32_t summonAmount = 0;
    int64_t big = 0;
    float rate = 0;
    double cost = 0;
    bool enabled = false;
    std::string name;
    std::vector<int32_t> levels;
    // The elements of vector<bool> are proxies, not real bools, so a reader cannot fill them
    // through a bool reference as it can with other lists.
    std::vector<bool> claimed;
    std::vector<Reward> rewards;
    std::map<std::string, float> weights;
    Reward main;
    bool operator==(const Config&) const = default;
};

// The keys must match those in WriteFields for the same type, or the value is lost on the way
// back.
void ReadFields(const JsonReader& r, Reward& v) {
    r.Read("kind", v.kind);
    r.Read("amount", v.amount);
}

void WriteFields(JsonWriter& w, const Reward& v) {
    w.Write("kind", v.kind);
    w.Write("amount", v.amount);
}

void ReadFields(const JsonReader& r, Config& v) {
    r.Read("summonAmount", v.summonAmount);
    r.Read("big", v.big);
    r.Read("rate", v.rate);
    r.Read("cost", v.cost);
    r.Read("enabled", v.enabled);
    r.Read("name", v.name);
    r.Read("levels", v.levels);
    r.Read("claimed", v.claimed);
    r.Read("rewards", v.rewards);
    r.Read("weights", v.weights);
    r.Read("main", v.main);
}

// A field left out here or in ReadFields comes back with its default, and the round trip below
// fails because it gives each field another value.
void WriteFields(JsonWriter& w, const Config& v) {
    w.Write("summonAmount", v.summonAmount);
    w.Write("big", v.big);
    w.Write("rate", v.rate);
    w.Write("cost", v.cost);
    w.Write("enabled", v.enabled);
    w.Write("name", v.name);
    w.Write("levels", v.levels);
    w.Write("claimed", v.claimed);
    w.Write("rewards", v.rewards);
    w.Write("weights", v.weights);
    w.Write("main", v.main);
}

// The second argument is the document name that the expected warnings begin with.
Config Read(const char* text) { return JsonReader::ReadRecord<Config>(nlohmann::json::parse(text), "summonButton_1"); }

TEST(JsonReaderTest, FillsFlatNestedListAndDictionaryFields) {
    const Config c = Read(R"({"summonAmount": 10, "big": 9007199254740993, "rate": 0.1, "cost": 1e300,
        "enabled": true, "name": "x", "levels": [1, 2], "claimed": [true, false], "rewards": [{"kind": "gems",
        "amount": 5}], "weights": {"Common": 0.5}, "main": {"kind": "coins"}, "unknown": 1})");
    EXPECT_EQ(c.summonAmount, 10);
    // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through one on
    // its way in.
    EXPECT_EQ(c.big, 9007199254740993);
    EXPECT_EQ(c.rate, 0.1f);
    EXPECT_EQ(c.cost, 1e300);
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.name, "x");
    EXPECT_EQ(c.levels, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(c.claimed, (std::vector<bool>{true, false}));
    EXPECT_EQ(c.rewards, (std::vector<Reward>{{"gems", 5}}));
    EXPECT_EQ(c.weights, (std::map<std::string, float>{{"Common", 0.5f}}));
    // The JSON gives no amount here, so the default 0 stays; the unknown key in the same text is
    // ignored.
    EXPECT_EQ(c.main, (Reward{"coins", 0}));
}

TEST(JsonReaderTest, MissingKeysLeaveFieldsAsTheyWere) {
    LogCapture log;
    EXPECT_EQ(Read("{}"), Config{});
    // Starts from 7 so that a reader which writes 0 for a missing key would be caught.
    Reward preset{"dice", 7};
    JsonReader(nlohmann::json::parse(R"({"kind": "keys"})"), "reward").Read("amount", preset.amount);
    EXPECT_EQ(preset.amount, 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonReaderTest, WrongKindsAreLoggedWithDocumentAndKeyAndLeaveTheField) {
    struct Case {
        const char* json;
        const char* warning;
    };
    // 3000000000 is above the 32-bit maximum of 2147483647 and 2.5 has a fraction, so both are
    // refused although they are numbers. List positions and map keys extend the path, as in
    // rewards[1].amount. The last case fails at the document itself, so its message names no key.
    const Case cases[] = {
        {R"({"summonAmount": "ten"})",
         R"(JSON summonButton_1 key "summonAmount" holds string, expected a 32-bit integer; the field keeps its value)"},
        {R"({"summonAmount": 3000000000})",
         R"(JSON summonButton_1 key "summonAmount" holds number, expected a 32-bit integer; the field keeps its value)"},
        {R"({"summonAmount": 2.5})",
         R"(JSON summonButton_1 key "summonAmount" holds number, expected a 32-bit integer; the field keeps its value)"},
        {R"({"enabled": 1})",
         R"(JSON summonButton_1 key "enabled" holds number, expected a bool; the field keeps its value)"},
        {R"({"rewards": [{"amount": 1}, {"amount": "lots"}]})",
         R"(JSON summonButton_1 key "rewards[1].amount" holds string, expected a number; the field keeps its value)"},
        {R"({"weights": {"Rare": null}})",
         R"(JSON summonButton_1 key "weights.Rare" holds null, expected a number; the field keeps its value)"},
        {R"({"main": []})",
         R"(JSON summonButton_1 key "main" holds array, expected an object; the field keeps its value)"},
        {R"([])", R"(JSON summonButton_1 holds array, expected an object; the field keeps its value)"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const Config config = Read(c.json);
        EXPECT_EQ(config.summonAmount, 0);
        EXPECT_TRUE(log.Contains(c.warning)) << c.json;
        // One line per document: the good amount in the first reward, for instance, adds none.
        EXPECT_EQ(log.Lines().size(), 1u) << c.json;
    }
}

// The parser stores 5.0 as a floating-point number; it is accepted because nothing is lost in the
// conversion.
TEST(JsonReaderTest, WholeNumbersWithAFractionFitIntegerFields) {
    EXPECT_EQ(Read(R"({"summonAmount": 5.0, "big": -4.0})").summonAmount, 5);
    EXPECT_EQ(Read(R"({"big": -4.0})").big, -4);
}

TEST(JsonWriterTest, WritesWhatTheReaderReadsBack) {
    Config c;
    c.summonAmount = -3;
    c.big = int64_t{1} << 60;
    c.rate = 0.1f;
    // JSON has no infinity, so it travels as the text "-Infinity" and the reader turns it back.
    c.cost = -std::numeric_limits<double>::infinity();
    c.enabled = true;
    c.name = "Ärger";
    c.levels = {3, 1};
    c.claimed = {false, true};
    c.rewards = {{"rubies", 2.5}, {"gems", 1}};
    c.weights = {{"Epic", 0.25f}};
    c.main = {"coins", 1e12};

    const nlohmann::json json = JsonWriter::WriteRecord(c);

    // Goes through dumped text, not just the object in memory, so the printed form is tested as
    // well.
    EXPECT_EQ(JsonReader::ReadRecord<Config>(nlohmann::json::parse(json.dump()), "copy"), c);
    // Widened to a double, the float 0.1 would print as 0.10000000149011612; the writer picks the
    // short decimal.
    EXPECT_EQ(json["rate"].dump(), "0.1");
    EXPECT_EQ(json["cost"], "-Infinity");
}

// A string literal converts to bool more readily than to std::string, so with just those two
// overloads it would be written as true.
TEST(JsonWriterTest, AStringLiteralStaysText) {
    JsonWriter writer;
    writer.Write("url", "https://example.com");
    EXPECT_EQ(writer.Object(), nlohmann::json({{"url", "https://example.com"}}));
}

TEST(JsonTest, NonFiniteNumbersRoundTrip) {
    // NaN does not compare equal even to itself, hence the isnan check.
    EXPECT_TRUE(std::isnan(*Json::ToDouble(Json::FromDouble(std::nan("")))));
    EXPECT_EQ(*Json::ToDouble(Json::FromFloat(std::numeric_limits<float>::infinity())), HUGE_VAL);
    EXPECT_EQ(Json::ToDouble("Infinite"), std::nullopt);
    EXPECT_EQ(Json::FromFloat(1.1f).get<double>(), 1.1);
}

TEST(JsonTest, LoadErrorsNameTheFile) {
    TempDir dir;
    TempDir::WriteText(dir / "bad.json", "{\"a\": 1,}");
    LogCapture log;

    EXPECT_FALSE(Json::LoadFile(dir / "missing.json"));
    EXPECT_FALSE(Json::LoadFile(dir / "bad.json"));
    // Text that comes from no file is named by the label passed with it.
    EXPECT_FALSE(Json::Parse("[", "remote key Upgrade_Attack"));

    ASSERT_EQ(log.Count(Log::Level::Error), 3u);
    EXPECT_TRUE(log.ContainsSubstring("Cannot read " + (dir / "missing.json").string() + ": No such file"));
    EXPECT_TRUE(log.ContainsSubstring("Invalid JSON in " + (dir / "bad.json").string() + ": "));
    EXPECT_TRUE(log.ContainsSubstring("Invalid JSON in remote key Upgrade_Attack: "));
}

// The byte ff cannot occur in UTF-8, and the JSON library throws on it by default. Here it becomes
// the replacement character U+FFFD, whose bytes are ef bf bd.
TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    const nlohmann::json json = {{"code", std::string("A\xff")}};
    EXPECT_EQ(Json::Dump(json), "{\"code\":\"A\xef\xbf\xbd\"}");
}

}  // namespace
}  // namespace rw::platform
