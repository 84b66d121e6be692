/*
 * Tests the card summon from the weighted draw up to the paid button. Some cases call DropCard
 * directly and compare large samples with the probabilities that the drop tables promise; others
 * go through DatabaseController::DropCards and check portal progress, card records and the number
 * of saves; the last goes through CardSummoner and checks gems, counters and the event. The draws
 * use the fixture's seeded random source, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "CardsFixture.h"
#include "cards/CardSummoner.h"
#include "cards/Card_SO.h"
#include "cards/SummonPortalLevel_SO.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Log.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using testing::CardsFixture;

// Within five standard deviations of the count the weights promise.
void ExpectNear(int observed, int draws, double p, const std::string& what) {
    const double expected = draws * p;
    // The binomial spread: 20000 draws at p = 0.5 expect 10000 with sigma about 70.7, so up to
    // about 355 off passes. The extra 1 below leaves room for whole-number counts where p is 0 or
    // 1 and sigma is 0.
    const double sigma = std::sqrt(draws * p * (1 - p));
    EXPECT_LE(std::fabs(observed - expected), 5 * sigma + 1)
        << what << ": " << observed << " of " << draws << ", expected " << expected;
}

class CardSummonTest : public CardsFixture {};

TEST_F(CardSummonTest, EveryPortalLevelDrawsItsRaritiesByWeight) {
    Start();
    constexpr int kDraws = 20000;
    for (C category : kCardCategories) {
        for (const SummonPortalLevel_SO* level : catalogue->GetCategoryData(category)->PortalLevels) {
            std::array<int, kCardRarityCount> counts{};
            for (int i = 0; i < kDraws; ++i) {
                const Card_SO* card = level->DropCard(category, random);
                ASSERT_NE(card, nullptr);
                ++counts[static_cast<size_t>(card->GetRarity())];
            }
            for (const SummonChance& row : level->DropTable) {
                ExpectNear(counts[static_cast<size_t>(row.Rarity->Rarity)], kDraws,
                           row.DropChance / level->GetTotalWeight(),
                           std::string(CategoryName(category)) + " level " + std::to_string(level->LevelNumber) + " " +
                               std::string(RarityName(row.Rarity->Rarity)));
            }
        }
    }
}

// Within a rarity the earlier cards come up a little more often: weights 1, 0.94, 0.88, 0.82, 0.76.
TEST_F(CardSummonTest, WithinARarityEarlierCardsAreFavouredByTheFixedBias) {
    // Sized once and not grown afterwards, because DropItems and the counts hold pointers to its
    // elements.
    std::vector<Card_SO> cards(5);
    SummonPortalLevel_SO level;
    const Rarity_SO common{CardRarity::Common}, rare{CardRarity::Rare}, epic{CardRarity::Epic};
    // The weights add up to 100, so common should take 0.6 of the draws before the bias within the
    // rarity plays a part.
    level.DropTable = {{&common, 60}, {&rare, 30}, {&epic, 10}};
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].Category = C::Weapon;
        cards[i].Id = static_cast<int32_t>(i + 1);
        cards[i].Rarity = &common;
        level.DropItems.push_back(&cards[i]);
    }
    Card_SO rareCard, epicCard;
    rareCard.Category = epicCard.Category = C::Weapon;
    rareCard.Rarity = &rare;
    epicCard.Rarity = &epic;
    level.DropItems.push_back(&rareCard);
    level.DropItems.push_back(&epicCard);
    std::map<const Card_SO*, int> counts;
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++counts[level.DropCard(C::Weapon, random)];
    int common_draws = 0;
    for (const Card_SO& card : cards) common_draws += counts[&card];
    ExpectNear(common_draws, kDraws, 0.6, "common");
    for (size_t i = 0; i < cards.size(); ++i) {
        // Measured against the common draws alone, so the spread between rarities does not blur
        // the result. The five weights add up to 4.4, so the first card expects 1 / 4.4 = 0.227
        // and the third 0.88 / 4.4 = 0.2.
        ExpectNear(counts[&cards[i]], common_draws, (1 - 0.06 * static_cast<double>(i)) / 4.4,
                   "common card " + std::to_string(i + 1));
    }
    // A category the portal does not hold gives nothing rather than a card of another kind.
    EXPECT_EQ(level.DropCard(C::Armor, random), nullptr);
}

TEST_F(CardSummonTest, ThePortalGainsAtMostOneLevelPerSummonAndKeepsTheExcess) {
    Start();
    // Level 2 needs 50 cards summoned at level 1, level 3 needs 100 at level 2.
    struct Case {
        int32_t level, progress, amount, wantLevel, wantProgress;
    } cases[] = {
        {1, 45, 10, 2, 5},    // crosses the first threshold
        {1, 0, 49, 1, 49},    // one short
        {1, 0, 160, 2, 110},  // enough for two levels: one now
        {2, 110, 1, 3, 11},   // the next summon takes the second
        {10, 7, 25, 10, 32},  // the last level keeps counting
    };
    for (const Case& c : cases) {
        // Overwrites the stored portal record, so no case inherits progress from the one before.
        // In the first case 45 + 10 = 55 passes 50 and leaves 5 at level 2; in the third 160 - 50
        // = 110 stays at level 2 although it already exceeds 100.
        SessionData::GetSummonPortal(C::Skill) = {c.level, c.progress};
        DatabaseController::DropCards(C::Skill, c.amount, false);
        EXPECT_EQ(SessionData::GetSummonPortal(C::Skill).Level, c.wantLevel) << c.level << "/" << c.progress;
        EXPECT_EQ(SessionData::GetSummonPortal(C::Skill).CurrentProgressAmount, c.wantProgress);
    }
    // Away-time rewards draw at the portal's level without advancing it.
    SessionData::GetSummonPortal(C::Skill) = {1, 45};
    EXPECT_EQ(DatabaseController::DropCards(C::Skill, 10, true).size(), 10u);
    EXPECT_EQ(SessionData::GetSummonPortal(C::Skill).Level, 1);
    EXPECT_EQ(SessionData::GetSummonPortal(C::Skill).CurrentProgressAmount, 45);
}

TEST_F(CardSummonTest, EveryCopyUnlocksItsCardAddsACopyAndSaysWhetherItIsNew) {
    Start();
    Own(C::Armor, 1);
    // Taken before the draw, because DropCards unlocks what it deals. Newness is judged against
    // this snapshot, so two copies of a card first dealt in this summon must both say they are
    // new.
    std::set<const Card*> ownedBefore;
    for (const Card* card : DatabaseController::GetOwnedCards(C::Armor)) ownedBefore.insert(card);
    const int32_t writes = saveFile.WriteCount();
    const std::vector<DroppedCard> dropped = DatabaseController::DropCards(C::Armor, 200, false);
    ASSERT_EQ(dropped.size(), 200u);
    EXPECT_EQ(saveFile.WriteCount(), writes + 1);  // one save for the whole summon
    std::map<const Card*, int> copies;
    for (const DroppedCard& d : dropped) {
        EXPECT_TRUE(d.Card->Data->IsUnlocked);
        EXPECT_EQ(d.IsNew, !ownedBefore.contains(d.Card)) << d.Card->Info->Name;
        ++copies[d.Card];
    }
    for (const auto& [card, count] : copies) EXPECT_EQ(card->Data->Amount, count);
}

TEST_F(CardSummonTest, AMissingPortalLevelSummonsNothingAndSavesNothing) {
    Start();
    SessionData::GetSummonPortal(C::Weapon).Level = 42;
    const int32_t writes = saveFile.WriteCount();
    platform::LogCapture log;
    EXPECT_TRUE(DatabaseController::DropCards(C::Weapon, 5, false).empty());
    EXPECT_TRUE(log.Contains("Could not find portal with Level 42"));
    EXPECT_EQ(saveFile.WriteCount(), writes);
}

// The same seed gives the same summon, so a designer's run can be replayed.
TEST_F(CardSummonTest, ASeededSourceRepeatsItsDraws) {
    Start();
    std::vector<int32_t> first, second;
    random.Seed(99);
    // The true flag keeps the portal from advancing; otherwise the first summon could move it to a
    // level with other weights, and the second would differ despite the equal seed.
    for (const DroppedCard& d : DatabaseController::DropCards(C::Companion, 30, true))
        first.push_back(d.Card->Info->Id);
    random.Seed(99);
    for (const DroppedCard& d : DatabaseController::DropCards(C::Companion, 30, true))
        second.push_back(d.Card->Info->Id);
    EXPECT_EQ(first, second);
}

TEST_F(CardSummonTest, APaidSummonTakesItsGemsCountsOnePressAndAnnouncesTheCards) {
    Start();
    PlayerData player;
    player.premiumCurrency = 50;
    int announced = 0;
    auto h = GameEvents::SummonWeapons.Add([&](int32_t n) { announced += n; });
    EXPECT_EQ(CardSummoner::SummonButtonPressed(player, C::Weapon, 10, 15, false).size(), 10u);
    // The price is not passed in here: 25 cards cost 30 gems, which leaves 50 - 15 - 30 = 5.
    EXPECT_EQ(CardSummoner::FixedPriceSummon(player, C::Weapon, 25).size(), 25u);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 50 - 15 - 30);
    // Not enough gems left: nothing is drawn, taken or counted.
    platform::LogCapture log;
    EXPECT_TRUE(CardSummoner::SummonButtonPressed(player, C::Weapon, 10, 15, false).empty());
    EXPECT_TRUE(log.ContainsSubstring("needs 15 gems"));
    // A bonus summon is free.
    EXPECT_EQ(CardSummoner::SummonButtonPressed(player, C::Weapon, 5, 15, true).size(), 5u);
    // The handler refers to the local announced, so it must be gone before this case returns.
    GameEvents::SummonWeapons.Remove(h);
    // Two paid summons and the bonus one count as presses, the refused one does not; the cards
    // announced are 10 + 25 + 5 = 40.
    EXPECT_EQ(player.weaponSummons, 3);
    EXPECT_EQ(announced, 40);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 5);
    // A draw that cannot happen costs nothing.
    SessionData::GetSummonPortal(C::Weapon).Level = 99;
    player.premiumCurrency = 100;
    EXPECT_TRUE(CardSummoner::SummonButtonPressed(player, C::Weapon, 10, 15, false).empty());
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 100);
    EXPECT_EQ(player.weaponSummons, 3);
}

}  // namespace
}  // namespace rw
