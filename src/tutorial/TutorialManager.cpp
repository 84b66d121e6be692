/*
 * Leads a new player through enhancing attack and health, summoning and equipping a weapon,
 * summoning and equipping a skill, and entering a first dungeon. Each of these chains has a
 * started and a done flag kept in the save, and it guides the player by switching arrow objects on
 * and off. Game events move the chains on, and a finished summon starts the matching equip chain.
 * After a short delay StartAfterFrames hides the arrows, registers the handlers and resumes chains
 * that were started but not done, so the saved flags have to be loaded by then. The methods that
 * take a step number rearrange arrows and do nothing unless their chain is running.
 */
#include "tutorial/TutorialManager.h"

#include <string>

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SaveKeySet.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"
#include "stats/UpgradesData.h"

namespace rw {

namespace {
// Accepts null, so an arrow that was not assigned drops that one hint while the chain goes on.
void Show(platform::GameObject* arrow, bool shown = true) {
    if (arrow) arrow->SetActive(shown);
}
void Hide(platform::GameObject* arrow) { Show(arrow, false); }
}  // namespace

// Loading, saving and stopping all walk this one table, so a flag left out of it is forgotten
// between sessions. The names form the save keys: renaming one loses its stored value. The ending
// "Done" also has a meaning, since StopTutorial selects flags by it.
const std::vector<TutorialManager::Flag>& TutorialManager::Flags() {
    static const std::vector<Flag> flags = {
        {"enhanceTutorialStarted", &TutorialManager::enhanceTutorialStarted},
        {"enhanceTutorialDone", &TutorialManager::enhanceTutorialDone},
        {"enhanceATKisDone", &TutorialManager::enhanceATKisDone},
        {"atkEnhancementDone", &TutorialManager::atkEnhancementDone},
        {"hpEnhancementDone", &TutorialManager::hpEnhancementDone},
        {"summonWeaponTutorialStarted", &TutorialManager::summonWeaponTutorialStarted},
        {"summonWeaponTutorialDone", &TutorialManager::summonWeaponTutorialDone},
        {"equipWeaponTutorialStarted", &TutorialManager::equipWeaponTutorialStarted},
        {"equipWeaponTutorialDone", &TutorialManager::equipWeaponTutorialDone},
        {"summonSkillTutorialStarted", &TutorialManager::summonSkillTutorialStarted},
        {"summonSkillTutorialDone", &TutorialManager::summonSkillTutorialDone},
        {"equipSkillTutorialStarted", &TutorialManager::equipSkillTutorialStarted},
        {"equipSkillTutorialDone", &TutorialManager::equipSkillTutorialDone},
        {"dungeonTutorialStarted", &TutorialManager::dungeonTutorialStarted},
        {"dungeonTutorialDone", &TutorialManager::dungeonTutorialDone},
    };
    return flags;
}

void TutorialManager::Start() { StartCoroutine(StartAfterFrames()); }

// The handlers capture this object, so an event raised after its destruction would call into freed
// memory. Removal by owner also takes out those added later through ListenToAchievements and
// ListenToCards.
void TutorialManager::SingletonDestroy() {
    GameEventsAbz::OnCardSelected.RemoveAll(this);
    GameEventsAbz::OnCardEquipped.RemoveAll(this);
    GameEvents::NextAchievement.RemoveAll(this);
    GameEvents::UpgradePurchased.RemoveAll(this);
    GameEvents::SummonWeapons.RemoveAll(this);
    GameEvents::SummonSkills.RemoveAll(this);
}

// Waits for the screens and the loaded save to settle, then resumes what a previous session left running.
platform::Routine TutorialManager::StartAfterFrames() {
    co_await platform::WaitFrames(kStartDelayFrames);
    // Must come before the resuming calls below, which show the arrows that are to stay.
    for (platform::GameObject* arrow : Arrows()) Hide(arrow);
    // Keeps a second start from registering the handlers twice, which would run each step twice
    // per event.
    if (!handlersAdded_) {
        handlersAdded_ = true;
        GameEvents::UpgradePurchased.Add(this, [this] { UpgradePurchased(); });
        // A claim repeats the level check of a purchase. It is separate from AchievementClaimed,
        // which is registered only while the enhance chain listens.
        GameEvents::NextAchievement.Add(this, [this] { UpgradePurchased(); });
        GameEvents::SummonWeapons.Add(this, [this](int32_t amount) { SummonWeaponTutorialCompleted(amount); });
        GameEvents::SummonSkills.Add(this, [this](int32_t amount) { SummonSkillTutorialCompleted(amount); });
        // Stays registered throughout and filters for skills; weapons are handled by the pair of
        // handlers in ListenToCards.
        GameEventsAbz::OnCardEquipped.Add(this, [this](Card* card) {
            if (card && card->Info && card->Info->Category == CardCategoryEnum::Skill) EquipSkillTutorialCompleted();
        });
    }
    // Resuming calls the same methods as a first start. They look at the player's progress again,
    // so a chain whose goal has been met meanwhile is marked done instead of showing its arrows.
    if (enhanceTutorialStarted && !enhanceTutorialDone) EnhanceTutorialStarted();
    if (summonWeaponTutorialStarted && !summonWeaponTutorialDone) SummonWeaponTutorialStarted();
    if (equipWeaponTutorialStarted && !equipWeaponTutorialDone) EquipWeaponTutorialStarted();
    if (summonSkillTutorialStarted && !summonSkillTutorialDone) SummonSkillTutorialStarted();
    if (equipSkillTutorialStarted && !equipSkillTutorialDone) EquipSkillTutorialStarted();
    // The unlock check at start ran before the arrows were reset; left to the next chapter, a resumed
    // dungeon tutorial would show nothing for a whole chapter.
    if (dungeonTutorialStarted && !dungeonTutorialDone) DungeonUnlocked();
}

// The start and StopTutorial clear the screen through this list, so a new arrow has to be added
// here or it can stay visible. Entries may be null.
std::vector<platform::GameObject*> TutorialManager::Arrows() const {
    return {enhanceArrow1,    enhanceArrow2,     enhanceArrow3, enhanceArrow4, claimRewardArrow,
            summonArrow1,     summonWeaponArrow, equipArrow1,   equipArrow2,   summonSkillArrow,
            equipSkillArrow1, equipSkillArrow2,  dungeonArrow1, dungeonArrow2};
}

// A missing tab or a tab without a group counts as closed.
bool TutorialManager::IsOpen(const TabButtonS* tab) const {
    return tab && tab->tabGroup && tab->tabGroup->selectedTab == tab;
}

namespace {
// The arrow at a tab leads there while the tab is closed; once it is open the step's own arrow is the one to
// follow.
bool LeadsToTab(const TabButtonS* tab, bool open) { return tab && tab->Inactive && !open; }
}  // namespace

// A missing upgrade counts as level 0.
int32_t TutorialManager::Level(const UpgradesData* upgrade) const { return upgrade ? upgrade->level : 0; }

// Health waits for enough claimed achievements. Between finishing attack and reaching that number,
// the enhance chain is running but has no upgrade to point at.
bool TutorialManager::HealthStepOpen() const {
    return !hpEnhancementDone && playerData && playerData->achievementLevel >= achievementNumberToCheckForHP;
}

void TutorialManager::ListenToAchievements(bool listen) {
    // A handle of 0 means not registered, so repeated calls with the same argument change nothing.
    if (listen && achievementHandle_ == 0) {
        achievementHandle_ = GameEvents::NextAchievement.Add(this, [this] { AchievementClaimed(); });
    } else if (!listen && achievementHandle_ != 0) {
        GameEvents::NextAchievement.Remove(achievementHandle_);
        achievementHandle_ = 0;
    }
}

void TutorialManager::ListenToCards(bool listen) {
    // The two handlers are added and removed together, so the equip handle alone tells whether
    // both are registered.
    if (listen && equipHandle_ == 0) {
        equipHandle_ = GameEventsAbz::OnCardEquipped.Add(this, [this](Card* card) { OnCardEquipped(card); });
        selectHandle_ = GameEventsAbz::OnCardSelected.Add(this, [this](Card* card) { OnCardSelected(card); });
    } else if (!listen && equipHandle_ != 0) {
        GameEventsAbz::OnCardEquipped.Remove(equipHandle_);
        GameEventsAbz::OnCardSelected.Remove(selectHandle_);
        equipHandle_ = selectHandle_ = 0;
    }
}

void TutorialManager::StopTutorial() {
    for (const Flag& flag : Flags()) {
        // The started flags keep their values; the chains test for started and not done, so
        // setting the done flags is enough to end them.
        if (flag.name.ends_with("Done")) this->*flag.field = true;
    }
    for (platform::GameObject* arrow : Arrows()) Hide(arrow);
    ListenToAchievements(false);
    ClearWeaponArrows();
}

void TutorialManager::LoadGame(const platform::SaveKeySet& keys) {
    for (const Flag& flag : Flags()) {
        // A key absent from the save reads as false, so an older save begins with that tutorial
        // still open.
        this->*flag.field = keys.GetBool(std::string(kKeyPrefix) + std::string(flag.name), false);
    }
}

void TutorialManager::WriteFlags(platform::SaveKeySet& keys) const {
    for (const Flag& flag : Flags()) keys.SetBool(std::string(kKeyPrefix) + std::string(flag.name), this->*flag.field);
}

// ---- Enhance: attack and health to enhanceLevelRequired ----

void TutorialManager::EnhanceTutorialStarted() {
    if (!enhanceTutorialEnabled || enhanceTutorialDone) return;
    // Both halves may be finished while the chain's own flag is not yet set, for instance after a
    // resume; then it is closed without showing an arrow.
    if (atkEnhancementDone && hpEnhancementDone) {
        enhanceTutorialDone = true;
        return;
    }
    enhanceTutorialStarted = true;
    if (playerData && playerData->debugMenuEnabled) platform::Log::Info("EnhanceTutorialStarted");
    ListenToAchievements(true);
    // While the upgrades tab is closed, the arrow at the tab is enough; the arrows inside it
    // follow once it is open.
    if (LeadsToTab(upgradesTabButton, IsOpen(upgradesTabButton))) {
        Show(enhanceArrow1);
        return;
    }
    // Attack comes first. If it is done but health is not open yet, no arrow is shown until a
    // claimed achievement opens it.
    if (!atkEnhancementDone) {
        Show(enhanceArrow2);
    } else if (HealthStepOpen()) {
        Show(enhanceArrow3);
    }
    Hide(enhanceArrow1);
}

// Compares levels rather than counting purchases, so upgrades bought before the arrows appeared
// count too. Both halves are checked in one call and can finish together.
void TutorialManager::UpgradePurchased() {
    if (!enhanceTutorialEnabled || !enhanceTutorialStarted || enhanceTutorialDone) return;
    if (!atkEnhancementDone && Level(attackUpgrade) >= enhanceLevelRequired) {
        atkEnhancementDone = true;
        Hide(enhanceArrow2);
        // With attack now marked done, step 1 moves the guidance on to health if that is open.
        EnhanceTutorial(1);
    }
    // Does not ask HealthStepOpen: health raised early is accepted, even while attack is still
    // short of its level.
    if (!hpEnhancementDone && Level(healthUpgrade) >= enhanceLevelRequired) {
        hpEnhancementDone = true;
        Hide(enhanceArrow3);
        EnhanceTutorial(1);
    }
    if (atkEnhancementDone && hpEnhancementDone) EnhanceTutorialCompleted();
}

void TutorialManager::AchievementClaimed() {
    platform::Log::Info("AchievementClaimed tutorial event");
    const bool trace = playerData && playerData->debugMenuEnabled;
    // Picks the step from the tabs: 0 when the upgrades tab is missing or deselected, 3 when it is
    // open but the second tab is deselected, and 1 when neither stands in the way.
    int32_t step = 1;
    if (!upgradesTabButton || upgradesTabButton->Deselected) {
        step = 0;
    } else if (upgradesTabButton2 && upgradesTabButton2->Deselected) {
        step = 3;
    }
    EnhanceTutorial(step);
    if (trace) platform::Log::Info("Sending enchance " + std::to_string(step) + " event");
}

// Step 0 shows the arrow at the tab, step 1 replaces it with the arrow of the current upgrade,
// step 2 replaces arrow 4 with that arrow, and step 3 shows arrow 4. The current upgrade is attack
// until done, then health if open; otherwise no arrow is shown.
void TutorialManager::EnhanceTutorial(int32_t step) {
    if (!enhanceTutorialStarted || enhanceTutorialDone) return;
    if (playerData && playerData->debugMenuEnabled) {
        platform::Log::Info("EnhanceTutorial Step: " + std::to_string(step));
    }
    const bool secondTabLeft = upgradesTabButton2 && upgradesTabButton2->Deselected;
    if (!atkEnhancementDone) {
        if (step == 0) {
            Show(enhanceArrow1);
        } else if (step == 1) {
            Hide(enhanceArrow1);
            Hide(enhanceArrow3);
            Show(enhanceArrow2);
        } else if (step == 2) {
            Show(enhanceArrow2);
            Hide(enhanceArrow4);
        }
    } else if (HealthStepOpen()) {
        if (step == 0) {
            Show(enhanceArrow1);
        } else if (step == 1) {
            Hide(enhanceArrow1);
            Hide(enhanceArrow2);
            // The health arrow would point into a tab that is not open, so arrow 4 takes its
            // place.
            if (secondTabLeft) {
                Show(enhanceArrow4);
            } else {
                Show(enhanceArrow3);
                Hide(enhanceArrow4);
            }
        } else if (step == 2) {
            Show(enhanceArrow3);
            Hide(enhanceArrow4);
        }
    }
    // Stands outside the branches above because it is the same for attack and health; it is
    // skipped while there is no upgrade to lead to.
    if (step == 3 && (!atkEnhancementDone || HealthStepOpen())) Show(enhanceArrow4);
}

void TutorialManager::EnhanceTutorialCompleted() {
    enhanceTutorialDone = true;
    Hide(enhanceArrow1);
    Hide(enhanceArrow2);
    Hide(enhanceArrow3);
    Hide(enhanceArrow4);
    // The claim handler has nothing left to guide once the chain is done.
    ListenToAchievements(false);
}

// ---- Summon a weapon, summon a skill ----

void TutorialManager::SummonWeaponTutorialStarted() {
    if (!summonWeaponTutorialEnabled || summonWeaponTutorialDone || !playerData) return;
    // Summoned already (a save from before the tutorial): the step is done, which also lets the away rewards
    // grant cards.
    if (playerData->weaponSummons != 0) {
        summonWeaponTutorialDone = true;
        return;
    }
    platform::Log::Info("Summon Weapon Tutorial Started");
    summonWeaponTutorialStarted = true;
    // One arrow is enough to start with: the one at the tab while it is closed, otherwise the one
    // at the summon itself. A missing tab button also leads to the latter.
    Show(LeadsToTab(summonTabButton, IsOpen(summonTabButton)) ? summonArrow1 : summonWeaponArrow);
}

void TutorialManager::SummonSkillTutorialStarted() {
    if (!summonSkillTutorialEnabled || summonSkillTutorialDone || !playerData) return;
    // As with weapons, a skill summoned earlier completes the chain without showing it.
    if (playerData->skillSummons != 0) {
        summonSkillTutorialDone = true;
        return;
    }
    platform::Log::Info("Summon skill Tutorial Started");
    summonSkillTutorialStarted = true;
    Show(LeadsToTab(summonTabButton, IsOpen(summonTabButton)) ? summonArrow1 : summonSkillArrow);
}

void TutorialManager::SummonWeaponTutorial(int32_t step) {
    if (!summonWeaponTutorialStarted || summonWeaponTutorialDone || (step != 0 && step != 1)) return;
    // Step 0 shows the arrow at the tab and step 1 hides it; the summon arrow is shown in both
    // cases.
    Show(summonArrow1, step == 0);
    Show(summonWeaponArrow);
}

void TutorialManager::SummonSkillTutorial(int32_t step) {
    if (!summonSkillTutorialStarted || summonSkillTutorialDone || (step != 0 && step != 1)) return;
    Show(summonArrow1, step == 0);
    Show(summonSkillArrow);
}

// The amount does not matter, and the chain need not have started: a summon made before it began
// counts as done.
void TutorialManager::SummonWeaponTutorialCompleted(int32_t) {
    if (!summonWeaponTutorialEnabled) return;
    summonWeaponTutorialDone = true;
    Hide(summonArrow1);
    Hide(summonWeaponArrow);
    // Runs after later summons too; the checks at the top of the equip chain decide whether there
    // is still something to teach.
    EquipWeaponTutorialStarted();
}

void TutorialManager::SummonSkillTutorialCompleted(int32_t) {
    if (!summonSkillTutorialEnabled) return;
    summonSkillTutorialDone = true;
    // The weapon tutorial shares the tab arrow: it keeps it while it still runs.
    if (!summonWeaponTutorialStarted || summonWeaponTutorialDone) Hide(summonArrow1);
    Hide(summonSkillArrow);
    EquipSkillTutorialStarted();
}

// ---- Equip the weapon ----

void TutorialManager::EquipWeaponTutorialStarted() {
    if (!equipWeaponTutorialEnabled) return;
    // Asked before the done flag, so a weapon already in the first slot settles the chain whatever
    // was saved.
    if (CardEquipHelper::GetEquippedCard(CardCategoryEnum::Weapon, 0)) {
        equipWeaponTutorialDone = true;
        return;
    }
    // One summon still leads on to equipping; from the second on, the player is not guided.
    if (equipWeaponTutorialDone || !playerData || playerData->weaponSummons > 1) return;
    equipWeaponTutorialStarted = true;
    ListenToCards(true);
    MarkMostPowerfulWeapon();
    // The listeners and the card's mark are set even with the tab open; the arrow at the tab is
    // extra guidance while it is closed.
    if (LeadsToTab(equipTabButton, IsOpen(equipTabButton))) Show(equipArrow1);
}

// The mark is stored on the card's data, and the event tells listeners to read it again. It is
// raised even when no card was found.
void TutorialManager::MarkMostPowerfulWeapon() {
    if (Card* best = DatabaseController::FindMostPowerfulATKCard(CardCategoryEnum::Weapon); best && best->Data) {
        best->Data->ShowTutorialArrow = true;
    }
    GameEventsAbz::UpdateTutorialCardArrow.Raise();
}

void TutorialManager::ClearWeaponArrows() {
    // StopTutorial calls this too, possibly when no card database exists, and then there are no
    // marks to clear.
    if (!DatabaseController::instance) return;
    bool cleared = false;
    for (Card* card : DatabaseController::GetAllCards(CardCategoryEnum::Weapon)) {
        if (card && card->Data && card->Data->ShowTutorialArrow) {
            card->Data->ShowTutorialArrow = false;
            cleared = true;
        }
    }
    // Raised once after the loop, and not at all when no mark changed.
    if (cleared) GameEventsAbz::UpdateTutorialCardArrow.Raise();
}

void TutorialManager::OnCardSelected(Card* card) {
    // Selecting an unmarked card changes nothing. Selecting the marked one uses up its mark and
    // passes the guidance to the second equip arrow.
    if (!card || !card->Data || !card->Data->ShowTutorialArrow) return;
    card->Data->ShowTutorialArrow = false;
    GameEventsAbz::UpdateTutorialCardArrow.Raise();
    if (!equipWeaponTutorialDone) Show(equipArrow2);
}

void TutorialManager::OnCardEquipped(Card* card) {
    if (!card || !card->Info || card->Info->Category != CardCategoryEnum::Weapon) return;
    // The first weapon slot decides: while it is empty, the chain goes on.
    if (!CardEquipHelper::GetEquippedCard(CardCategoryEnum::Weapon, 0)) return;
    // The done flag is set before the marks are cleared and the handlers removed, so a card
    // selected from here on no longer brings up the second equip arrow.
    EquipWeaponTutorialCompleted();
    ClearWeaponArrows();
    ListenToCards(false);
    GameEventsAbz::UpdateTutorialCardArrow.Raise();
}

void TutorialManager::EquipWeaponTutorial(int32_t step) {
    if (!equipWeaponTutorialStarted || equipWeaponTutorialDone || (step != 0 && step != 1)) return;
    Show(equipArrow1, step == 0);
}

void TutorialManager::EquipWeaponTutorialCompleted() {
    // Clearing this stops the step method and a later resume, both of which require the flag.
    equipWeaponTutorialStarted = false;
    equipWeaponTutorialDone = true;
    Hide(equipArrow1);
    Hide(equipArrow2);
}

// ---- Equip the skill ----

void TutorialManager::EquipSkillTutorialStarted() {
    if (!equipSkillTutorialEnabled) return;
    if (CardEquipHelper::GetEquippedCard(CardCategoryEnum::Skill, 0)) {
        equipSkillTutorialDone = true;
        return;
    }
    if (equipSkillTutorialDone || !playerData || playerData->skillSummons > 1) return;
    equipSkillTutorialStarted = true;
    // Shown even while the tab is closed, unlike the arrow at the tab. Skills need no card mark or
    // extra listeners, since the handler from StartAfterFrames stays registered.
    Show(equipSkillArrow2);
    if (LeadsToTab(equipSkillTabButton, IsOpen(equipSkillTabButton))) Show(equipSkillArrow1);
}

void TutorialManager::EquipSkillTutorial(int32_t step) {
    if (!equipSkillTutorialStarted || equipSkillTutorialDone || (step != 0 && step != 1)) return;
    Show(equipSkillArrow1, step == 0);
}

void TutorialManager::EquipSkillTutorialCompleted() {
    // The skill handler calls this for each skill equipped, so equips outside a running chain have
    // to be turned away here.
    if (!equipSkillTutorialStarted || equipSkillTutorialDone) return;
    equipSkillTutorialStarted = false;
    equipSkillTutorialDone = true;
    Hide(equipSkillArrow1);
    Hide(equipSkillArrow2);
}

// ---- The first dungeon ----

void TutorialManager::DungeonUnlocked() {
    if (!dungeonTutorialEnabled || dungeonTutorialDone || !playerData) return;
    // A save from before the tutorial existed: a player who has been in a dungeon is not led there again.
    if (anyDungeonEntered && anyDungeonEntered()) {
        DungeonTutorialCompleted();
        return;
    }
    // Set even without a key, so that DungeonTutorial can show the arrows later, once the player
    // holds one.
    dungeonTutorialStarted = true;
    if (playerData->keyA > 0) {
        Show(dungeonArrow1);
        Show(dungeonArrow2);
    }
}

void TutorialManager::DungeonTutorial(int32_t step) {
    if (!dungeonTutorialStarted || dungeonTutorialDone || !playerData) return;
    // With no key the player cannot follow the arrows, so both steps hide them instead of showing
    // them.
    const bool hasKey = playerData->keyA > 0;
    if (step == 1) {
        Hide(dungeonArrow1);
        Show(dungeonArrow2, hasKey);
    } else if (step == 0) {
        Show(dungeonArrow1, hasKey);
        Show(dungeonArrow2, hasKey);
    }
}

// Also called when the chain never started, for a player who has already been in a dungeon.
void TutorialManager::DungeonTutorialCompleted() {
    dungeonTutorialDone = true;
    Hide(dungeonArrow1);
    Hide(dungeonArrow2);
}

}  // namespace rw
