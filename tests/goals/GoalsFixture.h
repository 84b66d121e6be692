/*
 * Builds the goal objects in an inactive scene object and wires them to records the fixture owns,
 * so a test can call the chain, quest and timer methods by hand. SetUp has to run first, because
 * Chain and Quests use the managers and upgrades it creates; a derived test then calls either or
 * both. The managers and rows receive plain pointers to the player, clock, upgrades and
 * definitions, so the definition vectors must not grow or be reassigned once they are wired.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "goals/AchievementData.h"
#include "goals/AchievementManagerB.h"
#include "goals/Quest.h"
#include "goals/QuestResetTimer.h"
#include "goals/QuestsManager.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "stats/UpgradesData.h"

namespace rw::testing {

// Fills the goalValues list used for chain goals. The reward is ten times iD, so iD 4 pays 40.
inline AchievementData Goal(AchievementData::AchievementType type, int32_t iD, std::vector<double> goals,
                            double addition = 0, bool oneTime = false) {
    AchievementData d;
    d.achievementType = type;
    d.iD = iD;
    d.reward = 10 * iD;
    d.goalValues = std::move(goals);
    d.goalAdditionAfterArray = addition;
    d.oneTime = oneTime;
    d.text = std::string(AchievementData::TypeName(type)) + std::to_string(iD);
    return d;
}

// Fills the single goalValue instead of the list. The reward equals iD, so a balance tells which
// rows have paid: claiming rows 1, 2 and 3 adds 6.
inline AchievementData QuestGoal(AchievementData::AchievementType type, int32_t iD, double goal,
                                 AchievementData::QuestCategory category) {
    AchievementData d;
    d.achievementType = type;
    d.iD = iD;
    d.reward = iD;
    d.goalValue = goal;
    d.questCategory = category;
    return d;
}

// Takes UTC, while the fixture's clock runs one hour east of it, so 23:00 here is local midnight
// of the following day.
inline std::chrono::system_clock::time_point Utc(int y, unsigned m, unsigned d, int h, int mi = 0) {
    using namespace std::chrono;
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi);
}

// The goals without their screen: a chain, quest rows and the reset timer over one player record, a few
// upgrade definitions and a simulated clock.
class GoalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: Attack() returns index 0, and tests reach the Health upgrade as index
        // 1.
        for (auto type : {UpgradesData::UpgradeType::Attack, UpgradesData::UpgradeType::Health}) {
            auto upgrade = std::make_unique<UpgradesData>();
            upgrade->upgradeType = type;
            upgrade->level = 1;
            upgrade->maxlevel = 100;
            upgrades.push_back(std::move(upgrade));
        }
        root = scene.CreateGameObject("Goals");
        root->SetActive(false);  // nothing starts by itself; the tests drive every step
        achievements = root->AddComponent<AchievementManagerB>();
        achievements->playerData = &player;
        for (auto& upgrade : upgrades) achievements->upgrades.upgrades.push_back(upgrade.get());
        quests = root->AddComponent<QuestsManager>();
        timer = root->AddComponent<QuestResetTimer>();
        timer->clock = &clock;
        timer->manager = quests;
    }

    UpgradesData& Attack() { return *upgrades[0]; }

    void Chain(std::vector<AchievementData> list, std::vector<size_t> looping, int32_t amount) {
        // The list is moved in before any address is taken. A second call would free the elements
        // the manager still points at, so call this once per test.
        definitions = std::move(list);
        for (AchievementData& d : definitions) {
            achievements->achievements.push_back(&d);
            achievements->achievementsForSaving.push_back(&d);
        }
        // The looping values are positions in the list, not iDs, and must be below its size.
        for (size_t i : looping) achievements->achievementsForeverLooping.push_back(&definitions[i]);
        achievements->amountToCreate = amount;
        achievements->BuildChains();
        achievements->SetupNextAchievement(true, 0);
        achievements->UpdateAchievement();
    }

    Quest* AddRow(AchievementData& d) {
        auto* row = scene.CreateGameObject("Quest" + std::to_string(d.iD), root)->AddComponent<Quest>();
        row->currentAchievementobject = &d;
        row->playerData = &player;
        for (auto& upgrade : upgrades) row->upgrades.upgrades.push_back(upgrade.get());
        return row;
    }

    // Three daily quests, the bonus and two repeating ones, set up as the manager does.
    void Quests() {
        using T = AchievementData::AchievementType;
        using C = AchievementData::QuestCategory;
        // The vector is filled completely before AddRow takes element addresses; adding elements
        // one at a time could move earlier ones.
        daily = {QuestGoal(T::killEnemy, 1, 3, C::Daily), QuestGoal(T::clearDungeonA, 2, 1, C::Daily),
                 QuestGoal(T::summonWeapons, 3, 10, C::Daily)};
        bonus = QuestGoal(T::clearDailyQuests, 9, 0, C::Daily);
        repeating = {QuestGoal(T::killEnemy, 11, 2, C::Repeat), QuestGoal(T::clearDungeonB, 12, 1, C::Repeat)};
        for (AchievementData& d : daily) quests->dailyQuests.push_back(AddRow(d));
        quests->dailyQuest = AddRow(bonus);
        for (AchievementData& d : repeating) quests->repeatingQuests.push_back(AddRow(d));
    }

    PlayerData player;
    std::vector<std::unique_ptr<UpgradesData>> upgrades;
    std::vector<AchievementData> definitions;
    std::vector<AchievementData> daily;
    AchievementData bonus;
    std::vector<AchievementData> repeating;
    // Starts at 12:00 UTC with an offset of 60 minutes, which is 13:00 local.
    platform::SimulatedClock clock{Utc(2026, 5, 4, 12), 60};
    // Declared after the records and the clock so that it is destroyed before them, while the
    // pointers held by its components are still valid.
    platform::Scene scene;
    platform::GameObject* root = nullptr;
    AchievementManagerB* achievements = nullptr;
    QuestsManager* quests = nullptr;
    QuestResetTimer* timer = nullptr;
};

}  // namespace rw::testing
