/*
 * Checks the texts of an upgrade row: its value in each tested display type, its description,
 * levels and cost, and how they react to a purchase or a change of language. Most tests change a
 * definition or buy a level through the shared fixture and read the row's labels. The language
 * test builds its own panel instead, over a localization that echoes what it was asked for, so it
 * depends on keys and arguments and not on translated texts.
 */
#include <gtest/gtest.h>

#include "UpgradePanelFixture.h"
#include "platform/Localization.h"
#include "platform/ui/Image.h"
#include "stats/StringManager.h"

namespace rw::testing {
namespace {

using Display = UpgradesData::ValueDisplayType;

class UpgradePanelDisplayTest : public UpgradePanelFixture {};

TEST_F(UpgradePanelDisplayTest, TheValueIsShownInTheUpgradesDisplayType) {
    struct Case {
        Display display;
        float value;
        float addToDisplayValue;
        const char* text;
    };
    // The whole-number case rounds, 2.5 giving 3, while the time case drops what is below a
    // minute: 5430 s is 1 h, 30 min and 30 s. In the last case the value is 0 and the added 14400
    // s alone make the 4 hours.
    const Case cases[] = {
        {Display::Normal, 1234, 0, "1.23K"},
        {Display::Percentage, 12.5f, 0, "12.50%"},
        {Display::xNumber, 1.5f, 0, "x1.50"},
        {Display::Meters, 26, 0, "26.00m"},
        {Display::MetersPerSecond, 0.25f, 0, "0.25m/s"},
        {Display::WholeNumbers, 2.5f, 0, "3"},
        {Display::PerSecond, 12.5f, 0, "12,5/s"},  // below 1000 in the German culture
        {Display::TwoDecimals, 7, 0, "7.00"},
        {Display::Time, 5430, 0, "1h 30m"},
        {Display::Time, 0, 14400, "4h 0m"},
    };
    // A plain level curve: at level 1 the value is the start value.
    UpgradesData& data = Definition(Type::DamagePerMeter);
    // One row serves all cases, so each pass sets all three fields and then has the row rewrite
    // its text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        data.valueDisplayType = c.display;
        data.startValue = c.value;
        data.addToDisplayValue = c.addToDisplayValue;
        Row(Type::DamagePerMeter).UpdateStats();
        EXPECT_EQ(Row(Type::DamagePerMeter).value->text, c.text);
    }
}

TEST_F(UpgradePanelDisplayTest, ARowShowsItsUpgradesIconDescriptionAndLevels) {
    UpgradeItem& row = Row(Type::Attack);
    EXPECT_EQ(row.image->sprite, "upgrade_attack");
    EXPECT_EQ(row.description->text, "Attack +1.5 per level");
    EXPECT_EQ(row.currentLevel->text, "1");
    EXPECT_EQ(row.maxLevel->text, "10000");
    EXPECT_TRUE(row.currencyIcon->activeSelf());
}

TEST_F(UpgradePanelDisplayTest, TheAwayTimeUpgradeIsDescribedInMinutes) {
    // The definition holds seconds and the text minutes: 1800 / 60 = 30. If the data changes, this
    // stops the test before the text comparison can mislead.
    ASSERT_EQ(Definition(Type::IdleTime).baseValue, 1800);
    EXPECT_EQ(Row(Type::IdleTime).description->text, "Away time +30 minutes per level");
}

TEST_F(UpgradePanelDisplayTest, ABoughtLevelShowsAtOnce) {
    playerData.coins = 1e30;
    TapBuy(Type::Attack);
    EXPECT_EQ(Row(Type::Attack).currentLevel->text, "2");
    // Expected texts come from the definition after the purchase, so the cost is that of the step
    // from level 2 to 3.
    EXPECT_EQ(Row(Type::Attack).value->text, StringManager::FormatCashDouble(Definition(Type::Attack).value));
    EXPECT_EQ(Row(Type::Attack).cost->text,
              StringManager::FormatCashDouble(Definition(Type::Attack).PriceForLevels(1)));
}

}  // namespace
}  // namespace rw::testing

namespace rw::testing {
namespace {

// Answers every lookup with the locale, the key and the arguments, so a test sees which text was asked for.
class EchoLocalization : public platform::Localization {
public:
    // Answers before returning, so whoever waits for the texts can go on at once.
    void WhenInitialized(const std::function<void(bool)>& done) override { done(true); }
    std::string Get(std::string_view, std::string_view key, const std::vector<std::string>& args) override {
        std::string text = Locale() + ":" + std::string(key);
        for (const std::string& arg : args) text += ":" + arg;
        return text;
    }
};

TEST(UpgradePanelLocalization, RowsAndLabelsFollowTheLanguage) {
    // Declared before the scene so that it outlives the rows and labels, which unsubscribe from it
    // when destroyed.
    EchoLocalization localization;
    std::vector<UpgradesData> definitions = LoadDefinitions();
    PlayerData playerData;
    platform::Scene scene;
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    auto* stats = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
    stats->SetDefinitions(definitions);
    stats->playerData = &playerData;
    UpgradePanelView panel = BuildUpgradePanel(canvas->gameObject(), *stats, playerData, localization);
    scene.RunFrames(1);
    UpgradeItem& attack = *panel.row(Type::Attack);
    EXPECT_EQ(attack.description->text, "en:Upgrade_Attack_Description:1.5");
    EXPECT_EQ(panel.tab(CostType::Rubies)->text->text, "en:tab_rubies");

    // No frame runs after this call: the description and the tab must follow the change of locale
    // by themselves.
    localization.SetLocale("fr");
    EXPECT_EQ(attack.description->text, "fr:Upgrade_Attack_Description:1.5");
    EXPECT_EQ(panel.tab(CostType::Rubies)->text->text, "fr:tab_rubies");
    EXPECT_EQ(panel.row(Type::DamagePerMeter)->cost->text, "en:Max");  // until the next stat update
    GameEvents::UpdateStats();
    EXPECT_EQ(panel.row(Type::DamagePerMeter)->cost->text, "fr:Max");
}

}  // namespace
}  // namespace rw::testing
