/*
 * Drives the upgrade panel through taps and holds and checks what a purchase does to levels,
 * balances, prices, events and derived stats. A test usually sets a balance, picks a batch size or
 * a currency tab, taps a row's buy button and compares the result with a price worked out from the
 * same definition. The definitions are shared with the panel, so a level or type written by a test
 * takes effect there. Order matters: the batch switch is visible only over the coin rows, and a
 * price has to be read before the purchase raises the level.
 */
#include <gtest/gtest.h>

#include "UpgradePanelFixture.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"

namespace rw::testing {
namespace {

class UpgradePanelTest : public UpgradePanelFixture {};

TEST_F(UpgradePanelTest, EachBatchSizeBuysThatManyLevelsAtTheBatchPrice) {
    struct Case {
        int32_t switchIndex;
        int32_t levels;
    };
    for (const Case c : {Case{0, 1}, Case{1, 10}, Case{2, 50}}) {
        SCOPED_TRACE(c.levels);
        UpgradesData& attack = Definition(Type::Attack);
        // Back to level 1 on each pass, because the price below is calculated from level 1 and the
        // previous batch has raised it.
        attack.level = 1;
        const double price = Calculations::CalculateTotalCostForLevels(
            1, c.levels, attack.growthRate, attack.multiplier, attack.offset, attack.curveShape);
        // The 5 extra coins must be left over, which shows that exactly the batch price was
        // charged.
        playerData.coins = price + 5;
        ChooseQuantity(c.switchIndex);
        EXPECT_EQ(Row(Type::Attack).cost->text, StringManager::FormatCashDouble(price));
        TapBuy(Type::Attack);
        EXPECT_EQ(attack.level, 1 + c.levels);
        EXPECT_DOUBLE_EQ(playerData.coins, 5);
    }
}

TEST_F(UpgradePanelTest, TooLittleMoneyLocksTheButtonAndBuysNothing) {
    ChooseQuantity(1);
    const double price = Definition(Type::Attack).PriceForLevels(10);
    playerData.coins = price - 1;
    // The button's lock follows the balance once a frame has run.
    scene.RunFrames(1);
    EXPECT_FALSE(Row(Type::Attack).upgradeButton->interactable);
    // The tap lands on the locked button and must change neither level nor coins.
    TapBuy(Type::Attack);
    EXPECT_EQ(Definition(Type::Attack).level, 1);
    EXPECT_DOUBLE_EQ(playerData.coins, price - 1);

    playerData.coins = price;  // exactly the price is enough
    TapBuy(Type::Attack);
    EXPECT_EQ(Definition(Type::Attack).level, 11);
    EXPECT_DOUBLE_EQ(playerData.coins, 0);
}

TEST_F(UpgradePanelTest, ABatchNearTheTopIsShortenedToTheLevelsLeft) {
    UpgradesData& health = Definition(Type::Health);
    // Four levels are left, so the batch of 10 chosen below shrinks to 4 and is priced as 4. The
    // level is written before the switch is tapped because that tap reprices the rows.
    health.level = health.maxlevel - 4;
    playerData.coins = 1e30;
    ChooseQuantity(1);
    const double price = health.PriceForLevels(4);
    EXPECT_EQ(Row(Type::Health).cost->text, StringManager::FormatCashDouble(price));

    TapBuy(Type::Health);
    EXPECT_EQ(health.level, health.maxlevel);
    EXPECT_DOUBLE_EQ(playerData.coins, 1e30 - price);
    EXPECT_EQ(Row(Type::Health).cost->text, "Max");
    EXPECT_FALSE(Row(Type::Health).currencyIcon->activeSelf());
    EXPECT_FALSE(Row(Type::Health).upgradeButton->interactable);
}

TEST_F(UpgradePanelTest, AMaxedRowShowsMaxAndIgnoresPresses) {
    // Authored with a single level.
    ASSERT_EQ(Definition(Type::DamagePerMeter).maxlevel, 1);
    playerData.coins = 1e30;
    UpgradeItem& row = Row(Type::DamagePerMeter);
    EXPECT_EQ(row.cost->text, "Max");
    EXPECT_FALSE(row.currencyIcon->activeSelf());
    scene.RunFrames(1);
    EXPECT_FALSE(row.upgradeButton->interactable);

    RecordPurchaseEvents();
    // Calling the row directly goes past the button's lock, so the row itself has to refuse: same
    // level, same coins and no event.
    row.purchaseUpgrade();  // even a press that got through
    EXPECT_EQ(Definition(Type::DamagePerMeter).level, 1);
    EXPECT_DOUBLE_EQ(playerData.coins, 1e30);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(UpgradePanelTest, CurrencyTabsShowOnlyTheirRowsAndTheSwitchOnlyOverCoins) {
    // Collects the currency of each visible row. A row counts only if its parents are active too,
    // so rows on a hidden tab drop out. Comparing with a list of equal entries checks the number
    // of rows and their currency in one step.
    const auto shownCosts = [this] {
        std::vector<CostType> shown;
        for (UpgradeItem* row : panel.rows) {
            if (row->gameObject()->activeInHierarchy()) shown.push_back(row->upgradeDataC->costType);
        }
        return shown;
    };
    EXPECT_EQ(panel.tab(CostType::Gems), nullptr);  // no shipped upgrade is priced in gems
    // The counts, 10 here and 5 for rubies, come from the shipped definitions and change when an
    // upgrade is added or repriced.
    EXPECT_EQ(shownCosts(), std::vector<CostType>(10, CostType::Coins));
    EXPECT_TRUE(panel.quantitySwitch->gameObject()->activeInHierarchy());

    ChooseCurrency(CostType::Rubies);
    EXPECT_EQ(shownCosts(), std::vector<CostType>(5, CostType::Rubies));
    EXPECT_FALSE(panel.quantitySwitch->gameObject()->activeInHierarchy());

    ChooseCurrency(CostType::Coins);
    EXPECT_EQ(shownCosts(), std::vector<CostType>(10, CostType::Coins));
    EXPECT_TRUE(panel.quantitySwitch->gameObject()->activeInHierarchy());
}

TEST_F(UpgradePanelTest, SwitchingTheQuantityRepricesEveryCoinRowInTheSameFrame) {
    scene.RunFrames(1);
    // No frame runs between this tap and the checks, so the new prices must be written while the
    // tap is handled.
    events->Tap(CentreOf(panel.quantitySwitch->buttons[2]));
    EXPECT_EQ(panel.quantitySwitch->purchaseQuantity, 50);
    for (UpgradeItem* row : panel.rows) {
        const UpgradesData& data = *row->upgradeDataC;
        // Rows in other currencies ignore the switch, and a row at its top level shows no price.
        if (data.costType != CostType::Coins || data.level >= data.maxlevel) continue;
        SCOPED_TRACE(UpgradesData::UpgradeTypeName(data.upgradeType));
        // With 20 levels left, for example, the batch of 50 would be priced as 20.
        const int32_t levels = std::min(50, data.maxlevel - data.level);
        EXPECT_EQ(row->cost->text, StringManager::FormatCashDouble(data.PriceForLevels(levels)));
    }
}

TEST_F(UpgradePanelTest, APurchaseRaisesTheUpgradeEventsInOrder) {
    struct Case {
        Type type;
        Journal after;  // the events that follow the three purchase events
    };
    const std::vector<Case> cases{
        {Type::Attack, {}},
        {Type::Health, {}},
        {Type::SupremeATK, {"StatsUpdate"}},
        {Type::SupremeHP, {"StatsUpdate"}},
        {Type::SkillCooldown, {"UpdateSkills"}},
        {Type::BossDamage, {}},
    };
    RecordPurchaseEvents();
    playerData.coins = 1e30;
    playerData.rubies = 1e30;
    for (const Case& c : cases) {
        const std::string name(UpgradesData::UpgradeTypeName(c.type));
        SCOPED_TRACE(name);
        // The row has to be on the visible tab before it can be tapped. The journal is cleared
        // after that, so it holds what the purchase raises.
        ChooseCurrency(Definition(c.type).costType);
        journal.clear();
        TapBuy(c.type);
        Journal expected{"UpgradePurchased", "UpgradePurchasedType " + name, "UpgradePurchasedAmount " + name + " 1"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(UpgradePanelTest, RubyUpgradesAlwaysBuyOneLevelAndArePaidInRubies) {
    // Tapped first, while the coin tab is open; the switch is hidden over rubies. The 50 chosen
    // here must not reach the ruby row.
    ChooseQuantity(2);
    UpgradesData& supreme = Definition(Type::SupremeATK);
    const double price = supreme.PriceForLevels(1);
    playerData.coins = 1e30;
    // Enough for more than one level, so a larger batch would not fail merely for lack of rubies;
    // one level leaves 99 prices.
    playerData.rubies = price * 100;
    ChooseCurrency(CostType::Rubies);
    EXPECT_EQ(Row(Type::SupremeATK).cost->text, StringManager::FormatCashDouble(price));
    TapBuy(Type::SupremeATK);
    EXPECT_EQ(supreme.level, 2);
    EXPECT_DOUBLE_EQ(playerData.rubies, price * 99);
    EXPECT_DOUBLE_EQ(playerData.coins, 1e30);
}

TEST_F(UpgradePanelTest, BuyingSupremeAttackRaisesTheAttackValueAtOnce) {
    const double before = Definition(Type::Attack).value;
    playerData.rubies = 1e30;
    ChooseCurrency(CostType::Rubies);
    double seenByStatsUpdate = 0;
    // Keeps the attack value as a listener sees it during the event. Matching the final value
    // proves that it was recalculated before this listener ran.
    GameEvents::StatsUpdate.Add(recorder, [&] { seenByStatsUpdate = Definition(Type::Attack).value; });
    TapBuy(Type::SupremeATK);
    // The bonus is a percentage: a value of 20 would give a factor of 1.2. It passes through
    // float, hence the relative tolerance of one millionth below.
    const double supremeFactor = static_cast<float>(Definition(Type::SupremeATK).value) / 100.0f + 1.0f;
    EXPECT_GT(Definition(Type::Attack).value, before);
    EXPECT_DOUBLE_EQ(seenByStatsUpdate, Definition(Type::Attack).value);
    EXPECT_NEAR(Definition(Type::Attack).value, before * supremeFactor, before * 1e-6);
}

TEST_F(UpgradePanelTest, TheDamageEstimateCountsTheLevelJustBought) {
    playerData.coins = 1e30;
    double estimateAfterPurchase = 0;
    GameEvents::UpgradePurchasedAmount.Add(
        recorder, [&](const UpgradesData&, int32_t) { estimateAfterPurchase = playerData.globalATKstrenght; });
    const double before = playerData.globalATKstrenght;
    TapBuy(Type::Attack);
    // Recalculates the estimate after the purchase. If the event had gone out with the old level,
    // the number stored by the listener would differ from this one.
    stats->CalculateATKS();
    EXPECT_GT(estimateAfterPurchase, before);
    EXPECT_DOUBLE_EQ(estimateAfterPurchase, playerData.globalATKstrenght);
}

TEST_F(UpgradePanelTest, APurchaseIsChargedInTheCurrencyItIsPricedIn) {
    // Authored data pairs Gold with coins and Special with gems or rubies; a mismatched pair must
    // still never hand out free levels or charge a currency that was not checked.
    Definition(Type::Attack).type = UpgradesData::Type::Special;
    // Only the type is swapped; the cost type stays as authored, and it decides which balance
    // pays.
    Definition(Type::SupremeATK).type = UpgradesData::Type::Gold;
    playerData.coins = 1e6;
    playerData.rubies = 1e6;
    const double attackPrice = Definition(Type::Attack).PriceForLevels(1);
    TapBuy(Type::Attack);
    EXPECT_DOUBLE_EQ(playerData.coins, 1e6 - attackPrice);

    const double supremePrice = Definition(Type::SupremeATK).PriceForLevels(1);
    ChooseCurrency(CostType::Rubies);
    TapBuy(Type::SupremeATK);
    EXPECT_DOUBLE_EQ(playerData.rubies, 1e6 - supremePrice);
    // Coins stand where the first purchase left them, so the upgrade marked Gold took none.
    EXPECT_DOUBLE_EQ(playerData.coins, 1e6 - attackPrice);
}

TEST_F(UpgradePanelTest, HoldingTheBuyButtonRepeatsFasterAndStopsOnRelease) {
    playerData.coins = 1e30;
    // A reference, so each check reads the current level.
    const int32_t& level = Definition(Type::Attack).level;
    const auto frames = [this](int n) { scene.RunFrames(n); };
    scene.RunFrames(1);
    // Taken once, after a frame, because the finger stays in place for the whole hold.
    const platform::Vector2 button = CentreOf(Row(Type::Attack).upgradeButton);
    events->PointerDown(button);
    frames(27);  // 0.45 s: not yet
    EXPECT_EQ(level, 1);
    frames(13);  // 0.67 s: the first repeat at 0.5 s
    EXPECT_EQ(level, 2);
    frames(18);  // 0.97 s: the second 0.35 s after it
    EXPECT_EQ(level, 3);
    frames(8);  // 1.1 s: the third 0.2 s after that
    EXPECT_EQ(level, 4);
    frames(40);  // from now on every 0.06 s, at least
    // 40 frames are 0.67 s and one repeat takes 3.6 frames, so about 10 fit; the bound of 9 leaves
    // room for rounding to whole frames.
    EXPECT_GE(level, 4 + 9);
    const int32_t held = level;
    events->PointerUp(button);  // the release is also a press
    EXPECT_EQ(level, held + 1);
    frames(60);
    EXPECT_EQ(level, held + 1);

    events->PointerDown(button);  // a new hold starts slow again
    frames(27);
    // Had the fast pace been kept, 0.45 s would already have bought several levels. The check
    // stands before the release, which counts as a press itself.
    EXPECT_EQ(level, held + 1);
    events->PointerUp(button);
}

TEST_F(UpgradePanelTest, ScrollingTheListCancelsTheHold) {
    playerData.coins = 1e30;
    scene.RunFrames(1);
    const platform::Vector2 button = CentreOf(Row(Type::Attack).upgradeButton);
    events->PointerDown(button);
    // Moves away before the first repeat is due. The 90 frames, 1.5 s, would otherwise cover
    // several repeats, and the release must not buy either.
    events->PointerMove({button.x, button.y + 100});
    scene.RunFrames(90);
    events->PointerUp({button.x, button.y + 100});
    EXPECT_EQ(Definition(Type::Attack).level, 1);
}

// One upgrade priced in gems, as the remote data may ship.
class UpgradePanelWithGemsTest : public UpgradePanelFixture {
protected:
    // The changed data goes in through the constructor because the fixture builds the panel while
    // its members are initialised; in SetUp it would come too late for a gem tab.
    UpgradePanelWithGemsTest() : UpgradePanelFixture(WithBossDamageInGems()) {}

    // Static, since it runs before the base class exists.
    static std::vector<UpgradesData> WithBossDamageInGems() {
        std::vector<UpgradesData> loaded = LoadDefinitions();
        // Definitions are stored in the order of the enum, so the type serves as the index.
        loaded[static_cast<size_t>(Type::BossDamage)].costType = CostType::Gems;
        return loaded;
    }
};

TEST_F(UpgradePanelWithGemsTest, AGemUpgradeSitsOnItsOwnTabAndBuysOneLevelWhateverTheSwitch) {
    ASSERT_NE(panel.tab(CostType::Gems), nullptr);
    // Must come before the gem tab is opened, while the switch is still in view.
    ChooseQuantity(2);
    UpgradesData& boss = Definition(Type::BossDamage);
    const double price = boss.PriceForLevels(1);
    playerData.premiumCurrency = price * 3;
    ChooseCurrency(CostType::Gems);
    EXPECT_TRUE(Row(Type::BossDamage).gameObject()->activeInHierarchy());
    EXPECT_FALSE(Row(Type::SupremeATK).gameObject()->activeInHierarchy());
    TapBuy(Type::BossDamage);
    EXPECT_EQ(boss.level, 2);
    EXPECT_DOUBLE_EQ(playerData.premiumCurrency, price * 2);
}

}  // namespace
}  // namespace rw::testing
