/*
 * Raises the shared game events and checks who hears them, with which arguments and in which
 * order. The events are static and outlive a test, while the handlers capture locals by reference.
 * A test that adds handlers therefore removes them, by the handle that Add returned, before those
 * locals go out of scope.
 */
#include "core/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEventsAbz.h"
#include "stats/UpgradesData.h"

using namespace rw;

namespace {

TEST(GameEventsTest, RaiseOperationsReachTheirOwnEventWithTheirArguments) {
    std::vector<std::string> heard;
    std::vector<std::function<void()>> removals;
    const auto listen = [&](auto& event, std::string name) {
        const auto handle = event.Add([&heard, name](auto... args) {
            // The fold below appends each argument through std::to_string, so 10 gives
            // "SummonWeapons 10" and 1.5f gives "TimeHasPassed 1.500000". An event without
            // arguments leaves just its name.
            std::string line = name;
            ((line += " " + std::to_string(args)), ...);
            heard.push_back(line);
        });
        // The handle is copied because it is local to this call and gone by the time the removals
        // run; the event is static, so a reference to it stays valid.
        removals.push_back([&event, handle] { event.Remove(handle); });
    };
    listen(GameEvents::UpgradePurchased, "UpgradePurchased");
    listen(GameEvents::StatsUpdate, "StatsUpdate");
    listen(GameEvents::GameSave, "GameSave");
    listen(GameEvents::GeneratorLevelUp, "GeneratorLevelUp");
    listen(GameEvents::SummonSkills, "SummonSkills");
    listen(GameEvents::SummonWeapons, "SummonWeapons");
    listen(GameEvents::SummonArmor, "SummonArmor");
    listen(GameEvents::SummonCompanions, "SummonCompanions");
    listen(GameEvents::DungeonCleared, "DungeonCleared");
    listen(GameEvents::TimeHasPassed, "TimeHasPassed");
    listen(GameEvents::TimeHasPassedNextFrame, "TimeHasPassedNextFrame");

    GameEvents::PurchaseUpgrade();
    GameEvents::UpdateStats();
    GameEvents::SaveGame();
    GameEvents::GeneratorLevelUpVoid();
    GameEvents::SummonSkillsEvent(1);
    GameEvents::SummonWeaponsEvent(10);
    GameEvents::SummonArmorEvent(35);
    GameEvents::SummonCompanionsEvent(2);
    GameEvents::DungeonClearedEvent(3);
    GameEvents::TimePassed(1.5f);
    GameEvents::TimePassedNextFrame(2.5f);
    for (auto& remove : removals) remove();

    const std::vector<std::string> expected{
        "UpgradePurchased",
        "StatsUpdate",
        "GameSave",
        "GeneratorLevelUp",
        "SummonSkills 1",
        "SummonWeapons 10",
        "SummonArmor 35",
        "SummonCompanions 2",
        "DungeonCleared 3",
        "TimeHasPassed 1.500000",
        "TimeHasPassedNextFrame 2.500000",
    };
    EXPECT_EQ(heard, expected);
}

TEST(GameEventsTest, UpgradeEventsCarryTheUpgradeAndTheLevelsBought) {
    UpgradesData upgrade;
    upgrade.upgradeType = UpgradesData::UpgradeType::Health;
    const UpgradesData* typeSeen = nullptr;
    const UpgradesData* amountSeen = nullptr;
    int32_t levels = 0;
    // Keeping the address of the received reference lets the checks below prove that handlers get
    // the caller's own object and not a copy.
    const auto typeHandle = GameEvents::UpgradePurchasedType.Add([&](const UpgradesData& u) { typeSeen = &u; });
    const auto amountHandle = GameEvents::UpgradePurchasedAmount.Add([&](const UpgradesData& u, int32_t n) {
        amountSeen = &u;
        levels = n;
    });
    GameEvents::UpgradePurchasedTypeEvent(upgrade);
    GameEvents::UpgradePurchasedAmountEvent(upgrade, 10);
    GameEvents::UpgradePurchasedType.Remove(typeHandle);
    GameEvents::UpgradePurchasedAmount.Remove(amountHandle);
    EXPECT_EQ(typeSeen, &upgrade);
    EXPECT_EQ(amountSeen, &upgrade);
    EXPECT_EQ(levels, 10);
}

TEST(GameEventsTest, RaisingWithoutHandlersDoesNothing) {
    // Returning from these calls is the whole check. No handler is attached here to look at the
    // null arguments.
    GameEvents::NextChapter.Raise();
    GameEvents::TimePassed(3);
    GameEventsAbz::OnCardSelected.Raise(nullptr);
    GameEventsAbz::OnCardEquippedWithSlotID.Raise(nullptr, "slot_1");
    SUCCEED();
}

TEST(GameEventsTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    int runs = 0;
    const auto handler = [&] { ++runs; };
    const auto first = GameEvents::EnemyKilled.Add(handler);
    const auto second = GameEvents::EnemyKilled.Add(handler);
    GameEvents::EnemyKilled.Raise();
    EXPECT_EQ(runs, 2);
    // Removal goes by handle and not by the callable: two raises give 2 runs, then 1 more from the
    // registration that is left, so 3.
    GameEvents::EnemyKilled.Remove(first);
    GameEvents::EnemyKilled.Raise();
    EXPECT_EQ(runs, 3);
    GameEvents::EnemyKilled.Remove(second);
}

TEST(GameEventsTest, AHandlerRemovingItselfLetsTheRestOfTheRaiseRun) {
    std::vector<int> order;
    // Declared before the handler and captured by reference, because Add returns the handle only
    // after the lambda has been built. The first raise comes after the assignment, so the handler
    // reads the final value.
    uint64_t self = 0;
    self = GameEventsAbz::OnPlayerDataChanged.Add([&] {
        order.push_back(1);
        GameEventsAbz::OnPlayerDataChanged.Remove(self);
    });
    const auto other = GameEventsAbz::OnPlayerDataChanged.Add([&] { order.push_back(2); });
    GameEventsAbz::OnPlayerDataChanged.Raise();
    GameEventsAbz::OnPlayerDataChanged.Raise();
    GameEventsAbz::OnPlayerDataChanged.Remove(other);
    // The first raise appends 1 and then 2, although handler 1 leaves the list in the middle of
    // it. The second raise reaches only the other handler.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

}  // namespace
