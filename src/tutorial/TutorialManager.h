#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Singleton.h"

namespace rw {

namespace platform {
class GameObject;
class SaveKeySet;
}  // namespace platform

class Card;
class PlayerData;
class TabButtonS;
class UpgradesData;

// The guided first steps: enhance attack and health, summon a weapon and equip it, summon a skill and
// equip it, enter the first dungeon. It never blocks input; it only shows and hides arrows as the player
// acts, and remembers which steps are done. Each tutorial goes not started -> started -> done, and done is
// final; one whose goal is already met when it starts becomes done without showing anything.
class TutorialManager : public platform::Singleton<TutorialManager> {
public:
    static constexpr int32_t kStartDelayFrames = 3;
    static constexpr std::string_view kKeyPrefix = "Tutorial_";

    // Switches: a tutorial that is off does nothing.
    bool enhanceTutorialEnabled = true;
    bool summonWeaponTutorialEnabled = true;
    bool equipWeaponTutorialEnabled = true;
    bool summonSkillTutorialEnabled = true;
    bool equipSkillTutorialEnabled = true;
    bool dungeonTutorialEnabled = true;

    // The flags, saved as kKeyPrefix + the name, in the order of Flags().
    bool enhanceTutorialStarted = false;
    bool enhanceTutorialDone = false;
    bool enhanceATKisDone = false;  // kept in the save; drives nothing
    bool atkEnhancementDone = false;
    bool hpEnhancementDone = false;
    bool summonWeaponTutorialStarted = false;
    bool summonWeaponTutorialDone = false;
    bool equipWeaponTutorialStarted = false;
    bool equipWeaponTutorialDone = false;
    bool summonSkillTutorialStarted = false;
    bool summonSkillTutorialDone = false;
    bool equipSkillTutorialStarted = false;
    bool equipSkillTutorialDone = false;
    bool dungeonTutorialStarted = false;
    bool dungeonTutorialDone = false;

    int32_t enhanceLevelRequired = 5;
    int32_t achievementNumberToCheckForHP = 1;

    // The arrows (each an object shown and hidden as a whole); any may be missing.
    platform::GameObject* enhanceArrow1 = nullptr;     // at the upgrades tab
    platform::GameObject* enhanceArrow2 = nullptr;     // at the attack upgrade
    platform::GameObject* enhanceArrow3 = nullptr;     // at the health upgrade
    platform::GameObject* enhanceArrow4 = nullptr;     // at the second upgrades tab
    platform::GameObject* claimRewardArrow = nullptr;  // drives nothing; the achievement bar shows its own
    platform::GameObject* summonArrow1 = nullptr;      // at the summon tab
    platform::GameObject* summonWeaponArrow = nullptr;
    platform::GameObject* equipArrow1 = nullptr;  // at the equip tab
    platform::GameObject* equipArrow2 = nullptr;  // at the equip button
    platform::GameObject* summonSkillArrow = nullptr;
    platform::GameObject* equipSkillArrow1 = nullptr;  // at the skill equip tab
    platform::GameObject* equipSkillArrow2 = nullptr;
    platform::GameObject* dungeonArrow1 = nullptr;
    platform::GameObject* dungeonArrow2 = nullptr;

    TabButtonS* upgradesTabButton = nullptr;
    TabButtonS* upgradesTabButton2 = nullptr;  // the upgrades page's tab that holds attack and health
    TabButtonS* summonTabButton = nullptr;
    TabButtonS* equipTabButton = nullptr;
    TabButtonS* equipSkillTabButton = nullptr;

    PlayerData* playerData = nullptr;  // required
    const UpgradesData* attackUpgrade = nullptr;
    const UpgradesData* healthUpgrade = nullptr;
    // Whether any dungeon was ever entered: a player who has, needs no dungeon tutorial.
    std::function<bool()> anyDungeonEntered;

    struct Flag {
        std::string_view name;
        bool TutorialManager::*field;
    };
    // The fifteen flags in the order they are written.
    static const std::vector<Flag>& Flags();

    // Starts.
    void EnhanceTutorialStarted();
    void SummonWeaponTutorialStarted();
    void SummonSkillTutorialStarted();
    void EquipWeaponTutorialStarted();
    void EquipSkillTutorialStarted();
    void DungeonUnlocked();

    // Screen steps: 1 when the feature's tab opens, 0 when it closes (the enhance steps 0 to 3).
    void EnhanceTutorial(int32_t step);
    void SummonWeaponTutorial(int32_t step);
    void SummonSkillTutorial(int32_t step);
    void EquipWeaponTutorial(int32_t step);
    void EquipSkillTutorial(int32_t step);
    void DungeonTutorial(int32_t step);

    // Completions.
    void EnhanceTutorialCompleted();
    void SummonWeaponTutorialCompleted(int32_t amount);
    void SummonSkillTutorialCompleted(int32_t amount);
    void EquipWeaponTutorialCompleted();
    void EquipSkillTutorialCompleted();
    void DungeonTutorialCompleted();

    // Handlers.
    void UpgradePurchased();
    void AchievementClaimed();
    void OnCardSelected(Card* card);
    void OnCardEquipped(Card* card);

    // Every tutorial done, every arrow hidden (the automatic player).
    void StopTutorial();

    void LoadGame(const platform::SaveKeySet& keys);
    void SaveGame() const {}  // the save component writes the flags
    // Each flag into the key set.
    void WriteFlags(platform::SaveKeySet& keys) const;

protected:
    void Start() override;
    void SingletonDestroy() override;

private:
    platform::Routine StartAfterFrames();
    std::vector<platform::GameObject*> Arrows() const;
    bool IsOpen(const TabButtonS* tab) const;
    bool HealthStepOpen() const;
    int32_t Level(const UpgradesData* upgrade) const;
    void MarkMostPowerfulWeapon();
    void ClearWeaponArrows();
    void ListenToAchievements(bool listen);
    void ListenToCards(bool listen);

    // Subscriptions that come and go with their tutorial; 0 while none.
    uint64_t achievementHandle_ = 0;
    uint64_t equipHandle_ = 0;
    uint64_t selectHandle_ = 0;
    bool handlersAdded_ = false;
};

}  // namespace rw
