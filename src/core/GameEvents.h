/*
 * Lets one part of the game announce that something happened while other parts react, with neither
 * knowing the other. The events are static members, so the whole program shares one list of
 * handlers per event. Code raises an event through its small static function where one exists, or
 * directly on the public member where none does.
 */
#pragma once
#include <cstdint>

#include "platform/Event.h"

namespace rw {

// The bare declaration is enough because the events pass an upgrade only by reference; a handler
// that reads one needs the full type.
class UpgradesData;

// Game-wide happenings. Handlers run at once, in the order they were added, inside the raise.
// The lists outlive scene objects: bind a component's handler to it (Add(this, fn)) or remove it.
class GameEvents {
public:
    template <typename... Args>
    using Event = platform::Event<Args...>;

    // The three purchase events are independent: raising one does not raise the others, so a
    // purchase that concerns the listeners of all three takes three calls.
    static inline Event<> UpgradePurchased;
    static inline Event<const UpgradesData&> UpgradePurchasedType;
    static inline Event<const UpgradesData&, int32_t> UpgradePurchasedAmount;  // levels bought
    static inline Event<> StatsUpdate;
    static inline Event<> GameSave;
    static inline Event<> GeneratorLevelUp;
    static inline Event<> NextChapter;
    static inline Event<> NextChapterRewards;
    static inline Event<> NextWorld;
    static inline Event<> NextAchievement;
    static inline Event<> CloseAllTabBarMenus;
    static inline Event<> TabBarClosed;
    static inline Event<> TabBarOpened;
    static inline Event<> EnemyKilled;
    static inline Event<> UpdateSkills;
    static inline Event<> LanguageChanged;
    static inline Event<> LocalizationLoaded;
    static inline Event<int32_t> SummonSkills;  // cards summoned
    static inline Event<int32_t> SummonWeapons;
    static inline Event<int32_t> SummonArmor;
    static inline Event<int32_t> SummonCompanions;
    static inline Event<int32_t> DungeonCleared;  // dungeon iD
    static inline Event<> DungeonFailed;
    static inline Event<float> TimeHasPassed;  // seconds
    static inline Event<float> TimeHasPassedNextFrame;

    static void PurchaseUpgrade() { UpgradePurchased.Raise(); }
    static void UpgradePurchasedTypeEvent(const UpgradesData& upgrade) { UpgradePurchasedType.Raise(upgrade); }
    static void UpgradePurchasedAmountEvent(const UpgradesData& upgrade, int32_t amount) {
        UpgradePurchasedAmount.Raise(upgrade, amount);
    }
    static void UpdateStats() { StatsUpdate.Raise(); }
    static void SaveGame() { GameSave.Raise(); }
    static void GeneratorLevelUpVoid() { GeneratorLevelUp.Raise(); }
    static void SummonSkillsEvent(int32_t amount) { SummonSkills.Raise(amount); }
    static void SummonWeaponsEvent(int32_t amount) { SummonWeapons.Raise(amount); }
    static void SummonArmorEvent(int32_t amount) { SummonArmor.Raise(amount); }
    static void SummonCompanionsEvent(int32_t amount) { SummonCompanions.Raise(amount); }
    static void DungeonClearedEvent(int32_t iD) { DungeonCleared.Raise(iD); }
    static void TimePassed(float seconds) { TimeHasPassed.Raise(seconds); }
    // Raises at once like the others; no frame is waited for here, so the caller picks the moment.
    static void TimePassedNextFrame(float seconds) { TimeHasPassedNextFrame.Raise(seconds); }
};

}  // namespace rw
