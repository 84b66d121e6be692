/*
 * Checks how served upgrade tuning reaches the live definitions, the prices in the panel rows and
 * the stat values, and how the authored defaults are registered and exported. A test hands over a
 * document with Serve, and AwaitReady or Reconnect then delivers it, after which each Upgrade_
 * entry is applied to the definition of that type. An entry applies whole or is skipped whole;
 * keys it lacks become zero, and an empty entry changes nothing. The clipboard fixture needs no
 * service and runs the export over hand-made definitions under a German culture.
 */
#include "stats/UpgradeConfigHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UpgradePanelFixture.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RecordingApp.h"
#include "services/ServedConfigDocument.h"
#include "stats/StringManager.h"

namespace rw::testing {
namespace {

using Json = nlohmann::json;
using platform::LogCapture;

// A curve unlike the shipped attack curve: exponential 1.5^L × 100 instead of the power law.
Json ExponentialEntry(double baseCost) {
    // At level 1 the price is 1.5 × baseCost, so a base of 100 shows as 150. The startValue of 20
    // is twice the shipped attack's 10, which makes a recomputed stat easy to tell.
    return {{"factor", 1.5},    {"linear", 0},     {"baseCost", baseCost}, {"baseValue", 2},
            {"startValue", 20}, {"maxlevel", 500}, {"multiplier", 0},      {"offset", 0},
            {"curveShape", 0},  {"growthRate", 0}, {"useQuadratic", false}};
}

// Returns pointers into the capture, not copies, so the log must outlive the result.
std::vector<const LogCapture::Line*> LinesNaming(const LogCapture& log, const std::string& key) {
    std::vector<const LogCapture::Line*> found;
    for (const LogCapture::Line& line : log.Lines()) {
        if (line.text.find(key) != std::string::npos) found.push_back(&line);
    }
    return found;
}

// Constructed before the panel fixture, so the served document outlives the scene that points at it.
struct ServedDocumentBase {
    ServedConfigDocument served;
};

// The shipped definitions with their panel, the stat aggregation and the handler over all of them, after
// the first frame; the remote values arrive with AwaitReady or Reconnect.
class UpgradeConfigTest : protected ServedDocumentBase, public UpgradePanelFixture {
protected:
    UpgradeConfigTest() {
        served.Build(scene);
        handler = scene.CreateGameObject("Upgrade Config")->AddComponent<UpgradeConfigHandler>();
        // The handler gets pointers to the fixture's own definitions, so what it applies can be
        // read through Definition.
        for (UpgradesData& data : definitions) handler->upgrades.push_back(&data);
    }

    UpgradeConfigHandler* handler = nullptr;
};

TEST_F(UpgradeConfigTest, ARemoteCurveChangesThePriceShownOnceTheValuesAreReady) {
    UpgradesData& attack = Definition(Type::Attack);
    // Both shipped numbers are taken before anything is delivered, since attack is a reference and
    // will show the new tuning afterwards.
    const double shippedPrice = attack.PriceForLevels(1);
    const double shippedValue = attack.value;
    ASSERT_FLOAT_EQ(attack.startValue, 10);
    ASSERT_EQ(Row(Type::Attack).cost->text, StringManager::FormatCashDouble(shippedPrice));
    // The shipped attack uses the power law and the served entry switches it off, so the flag has
    // to arrive along with the numbers for the price to come out at 150.
    ASSERT_TRUE(attack.useQuadratic);
    served.Serve({{"Upgrade_Attack", ExponentialEntry(100)}});

    ASSERT_TRUE(served.AwaitReady());

    EXPECT_FALSE(attack.useQuadratic);
    EXPECT_DOUBLE_EQ(attack.baseCost, 100);
    EXPECT_EQ(attack.maxlevel, 500);
    EXPECT_EQ(Row(Type::Attack).cost->text, StringManager::FormatCashDouble(150));
    // The stats were recomputed from the new curve: at level 1 the value is the start value, doubled here.
    EXPECT_DOUBLE_EQ(attack.value, 2 * shippedValue);
    // Tuning is never taken for the defaults or the level.
    EXPECT_TRUE(attack.default_UseQuadratic);
    EXPECT_EQ(attack.level, 1);
}

TEST_F(UpgradeConfigTest, EveryReturnOfTheNetworkAppliesTheDocumentAgain) {
    served.Serve({{"Upgrade_Attack", ExponentialEntry(100)}});
    ASSERT_TRUE(served.AwaitReady());
    ASSERT_EQ(Row(Type::Attack).cost->text, StringManager::FormatCashDouble(150));

    // The new price of 1.5 × 1000 = 1500 is expected only after the reconnect has delivered this
    // second document.
    served.Serve({{"Upgrade_Attack", ExponentialEntry(1000)}});
    ASSERT_TRUE(served.Reconnect());

    // One signal came from the first arrival and one from the reconnect.
    EXPECT_EQ(served.readyCount, 2);
    EXPECT_DOUBLE_EQ(Definition(Type::Attack).baseCost, 1000);
    EXPECT_EQ(Row(Type::Attack).cost->text, StringManager::FormatCashDouble(1500));
}

TEST_F(UpgradeConfigTest, AnUnreadableEntryIsSkippedWithOneLineAndTheOtherEntriesApply) {
    struct Case {
        const char* name;
        Json served;
    };
    // The first two are strings that do not parse; the others are JSON of the wrong shape. In the
    // fourth, baseCost alone would be usable, yet it must stay out as well, because an entry is
    // not applied in part.
    const Case cases[] = {
        {"not JSON", "fast and cheap"},
        {"cut short", R"({"factor": 1.5, "baseCost")"},
        {"an array", Json::array({1.5, 100})},
        {"a field of the wrong kind", {{"factor", "fast"}, {"baseCost", 100}}},
        {"a truth value where a number belongs", {{"maxlevel", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradesData& attack = Definition(Type::Attack);
        UpgradesData& health = Definition(Type::Health);
        // A copy, while attack above is a reference: it keeps the values from before this round's
        // delivery for the comparisons below.
        const UpgradesData attackBefore = attack;
        health.baseCost = 0;  // so each case shows the other entry applying again
        served.Serve({{"Upgrade_Attack", c.served}, {"Upgrade_Health", ExponentialEntry(40)}});
        LogCapture log;

        // All cases share one scene. The first brings the first arrival of remote values, and the
        // later ones are delivered by reconnecting.
        ASSERT_TRUE(served.readyCount == 0 ? served.AwaitReady() : served.Reconnect());

        const auto lines = LinesNaming(log, "Upgrade_Attack");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->level, platform::Log::Level::Warning);
        // rfind with position 0 can match only at the very start, so this checks the prefix and
        // leaves the reason after the colon open.
        EXPECT_EQ(lines[0]->text.rfind("Skipping remote config key Upgrade_Attack: ", 0), 0u) << lines[0]->text;
        EXPECT_EQ(attack.factor, attackBefore.factor);
        EXPECT_EQ(attack.baseCost, attackBefore.baseCost);
        EXPECT_EQ(attack.maxlevel, attackBefore.maxlevel);
        EXPECT_EQ(attack.useQuadratic, attackBefore.useQuadratic);
        EXPECT_DOUBLE_EQ(health.baseCost, 40);
        EXPECT_EQ(Row(Type::Health).cost->text, StringManager::FormatCashDouble(health.PriceForLevels(1)));
    }
}

TEST_F(UpgradeConfigTest, AnEmptyEntryMeansNothingIsConfigured) {
    // An empty string and an object without keys both count as no entry: no warning is logged and
    // the tuning stays. An entry with at least one key is different, as it zeroes the keys it
    // lacks.
    for (const Json& empty : {Json(""), Json::object()}) {
        SCOPED_TRACE(empty.dump());
        const UpgradesData before = Definition(Type::Attack);
        served.Serve({{"Upgrade_Attack", empty}});
        LogCapture log;
        ASSERT_TRUE(served.readyCount == 0 ? served.AwaitReady() : served.Reconnect());
        EXPECT_TRUE(LinesNaming(log, "Upgrade_Attack").empty());
        EXPECT_EQ(Definition(Type::Attack).growthRate, before.growthRate);
        EXPECT_EQ(Definition(Type::Attack).maxlevel, before.maxlevel);
    }
}

TEST_F(UpgradeConfigTest, KeysAnEntryLacksAreSetToZero) {
    // Two of the eleven tunable keys are served. The other nine fall to 0 or false and do not keep
    // their shipped values.
    served.Serve({{"Upgrade_Health", {{"factor", 2}, {"baseCost", 5}}}});
    ASSERT_TRUE(served.AwaitReady());

    const UpgradesData& health = Definition(Type::Health);
    EXPECT_FLOAT_EQ(health.factor, 2);
    EXPECT_DOUBLE_EQ(health.baseCost, 5);
    EXPECT_EQ(health.maxlevel, 0);
    EXPECT_DOUBLE_EQ(health.baseValue, 0);
    EXPECT_FALSE(health.useQuadratic);
    EXPECT_EQ(Row(Type::Health).cost->text, "Max");  // no levels left to buy
}

// The defaults are read back from the service and compared with the asset file itself, not with the
// definitions built from it.
TEST_F(UpgradeConfigTest, TheRegisteredDefaultsAreTheAuthoredValues) {
    const auto assets =
        platform::Json::LoadFile(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "upgrades.json");
    ASSERT_TRUE(assets.has_value());
    const char* tunables[] = {"factor",     "linear", "baseCost",   "baseValue",  "startValue",  "maxlevel",
                              "multiplier", "offset", "curveShape", "growthRate", "useQuadratic"};
    for (const auto& [type, authored] : assets->items()) {
        SCOPED_TRACE(type);
        // A default is registered as JSON text under the key that a remote entry for the same type
        // would use.
        const Json registered = Json::parse(served.client->GetString("Upgrade_" + type));
        // The count catches a key registered beyond the listed ones, while at() below throws if a
        // listed one is absent.
        EXPECT_EQ(registered.size(), std::size(tunables));
        for (const char* key : tunables) EXPECT_EQ(registered.at(key), authored.at(key)) << key;
    }
}

TEST_F(UpgradeConfigTest, TheManagerAsksTheHandlerForItsDefaultsOnlyWhileItLives) {
    EXPECT_EQ(served.manager->upgradeConfigHandler, handler);
    // The manager holds a plain pointer to the handler and asks it for the defaults, so the
    // pointer has to be cleared when the handler goes.
    scene.Destroy(handler->gameObject());
    scene.RunFrames(1);
    EXPECT_EQ(served.manager->upgradeConfigHandler, nullptr);
    served.manager->SetBasicDefaultValues();  // must not reach the destroyed handler
}

// A handler over hand-made definitions: the developer copy and its number format.
class UpgradeConfigClipboardTest : public ::testing::Test {
protected:
    // German writes a decimal comma, so an export that followed the current culture would print
    // 1,15 and fail the comparison.
    void SetUp() override { StringManager::SetCurrentCulture(NumberCulture::German()); }
    void TearDown() override { StringManager::SetCurrentCulture(NumberCulture::English()); }

    // Sets only the type and the default_ fields, so the numbers in the copied text must come from
    // the defaults and not from the live tuning. 0.0625, 1234567.8125 and 0.1875 are exact in
    // binary, which makes them true halves at the third decimal; StringManager would round such
    // halves away from zero.
    static UpgradesData Definition(UpgradesData::UpgradeType type) {
        UpgradesData data;
        data.upgradeType = type;
        data.default_Factor = 1.15f;
        data.default_Linear = 0.0625f;         // a half below the last decimal: to the even 0.062
        data.default_BaseCost = 1234567.8125;  // to the even 1234567.812
        data.default_BaseValue = 0.1875;       // to the even 0.188
        data.default_StartValue = 10;
        data.default_MaxLevel = 99;
        data.default_Multiplier = -2.5f;
        data.default_Offset = 0.0004f;
        data.default_CurveShape = 3.12f;
        data.default_GrowthRate = 0.013f;
        data.default_UseQuadratic = true;
        return data;
    }

    platform::RecordingApp app;
    // The order of these members matters: the handler is created from the scene, so the scene
    // comes before it, and the app and definitions come earlier still so that they outlive the
    // scene.
    std::vector<UpgradesData> definitions{Definition(UpgradesData::UpgradeType::Attack),
                                          Definition(UpgradesData::UpgradeType::SkillCooldown)};
    platform::Scene scene;
    UpgradeConfigHandler* handler = scene.CreateGameObject("Upgrade Config")->AddComponent<UpgradeConfigHandler>();
};

TEST_F(UpgradeConfigClipboardTest, TheDefaultsAreCopiedAsRemoteEntriesWithAFixedDecimalMark) {
    // The export writes to the clipboard of this app, which keeps the text for the test to read.
    handler->app = &app;
    for (UpgradesData& data : definitions) handler->upgrades.push_back(&data);
    LogCapture log;

    handler->CopyUpgradesToClipboard();

    // The body begins with the space that follows an entry's name; substr(1) later drops it to
    // leave a bare JSON object. The offset of 0.0004 is less than half of the last decimal and
    // prints as 0.
    const std::string body =
        " {\n"
        "  \"factor\": 1.15,\n"
        "  \"linear\": 0.062,\n"
        "  \"baseCost\": 1234567.812,\n"
        "  \"baseValue\": 0.188,\n"
        "  \"startValue\": 10,\n"
        "  \"maxlevel\": 99,\n"
        "  \"multiplier\": -2.5,\n"
        "  \"offset\": 0,\n"
        "  \"curveShape\": 3.12,\n"
        "  \"growthRate\": 0.013,\n"
        "  \"useQuadratic\": true\n"
        "}\n";
    // Both definitions carry the same defaults, so one body serves for both. The comma between the
    // entries stands on its own line, because each body already ends with a line break.
    EXPECT_EQ(app.Clipboard(), "Upgrade_Attack" + body + ",\nUpgrade_SkillCooldown" + body);
    EXPECT_TRUE(log.Contains("Upgrades copied to clipboard."));
    // Each entry's object is what the remote console takes, and it reads back as the tuning record.
    const auto record = UpgradeConfigJson::FromJson(body.substr(1), "clipboard");
    ASSERT_TRUE(record.has_value());
    EXPECT_FLOAT_EQ(record->factor, 1.15f);
    EXPECT_TRUE(record->useQuadratic);
}

TEST_F(UpgradeConfigClipboardTest, ValuesArePrintedWithAtMostThreeDecimalsAndNoGrouping) {
    struct Case {
        double value;
        const char* text;
    };
    // 2.0006 rounds up at the third decimal, −0.125 needs exactly three and keeps them, and 10
    // gets no decimal mark. 1234567.25 stays ungrouped although the fixture's culture has a group
    // mark.
    for (const Case c : {Case{1.5, "1.5"}, Case{10, "10"}, Case{0.0004, "0"}, Case{2.0006, "2.001"},
                         Case{1234567.25, "1234567.25"}, Case{-0.125, "-0.125"}}) {
        EXPECT_EQ(UpgradeConfigHandler::FormatValue(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace rw::testing
