/*
 * Runs a dungeon visit from entry to return: it switches the arena, texts and mode flags, lets the
 * spawner start the run after a short delay, then pays out or shows the failure and brings back
 * the normal waves. inDungeonMode and inChallengeMode say whether a visit is on; currentDungeon
 * stays set afterwards, so it alone proves nothing. runRoutine_ holds the one pending wait, either
 * the delayed start or the death screen. Every way out clears the flags before the next-frame
 * callback tests them. Rank challenges share the flow but leave rewards and screens to
 * rankChallengeManagar.
 */
#include "dungeons/DungeonManager.h"

#include <algorithm>

#include "combat/Spawner.h"
#include "core/GameAnalytics.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/UIStateManager.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonCardUI.h"
#include "dungeons/RankChallengeLink.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/AnimateFX.h"
#include "settings/TabButtonS.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
using GameState = UIStateManager::GameState;
using RewardType = DungeonDefinition::RewardType;

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetState(GameState state) {
    if (UIStateManager::Instance) UIStateManager::Instance->SetState(state);
}

// Returns a pointer into the player's data, so DungeonCleared can take a key through it while
// KeysFor only reads. A value outside the four kinds gives null, which both callers check.
int32_t* KeyCount(PlayerData& player, DungeonDefinition::KeyType type) {
    switch (type) {
        case DungeonDefinition::KeyType::KeyA:
            return &player.keyA;
        case DungeonDefinition::KeyType::KeyB:
            return &player.keyB;
        case DungeonDefinition::KeyType::KeyC:
            return &player.keyC;
        case DungeonDefinition::KeyType::KeyD:
            return &player.keyD;
    }
    return nullptr;
}
}  // namespace

void DungeonManager::Start() { StartCoroutine(SetUpToggleAfterFrames()); }

platform::Routine DungeonManager::SetUpToggleAfterFrames() {
    co_await platform::WaitFrames(2);
    CheckIndication();
    if (autoDungeonToggle && playerData) {
        // The stored setting goes in silently and before the listener is added, so setting up the
        // toggle does not count as a change by the player.
        autoDungeonToggle->SetIsOnWithoutNotify(playerData->autoPlayDungeons);
        autoDungeonToggle->onValueChanged.Add(this, [this](bool on) { ToggleAutoPlayDungeon(on); });
    }
}

std::string DungeonManager::Word(std::string_view key) const {
    return localization ? localization->Get(kTable, key) : std::string(key);
}

int32_t DungeonManager::KeysFor(const Dungeon& dungeon) const {
    if (!playerData) return 0;
    const int32_t* count = KeyCount(*playerData, dungeon.keyType);
    return count ? *count : 0;
}

// Challenge has no icon and yields null; callers then leave their images as they are.
const IconImage* DungeonManager::RewardIcon(const Dungeon& dungeon) const {
    switch (dungeon.rewardType) {
        case RewardType::Coins:
            return &imageAssets.coinImage;
        case RewardType::Gems:
            return &imageAssets.premiumCurrencyImage;
        case RewardType::Rubies:
            return &imageAssets.rubyImage;
        case RewardType::Dice:
            return &imageAssets.diceImage;
        case RewardType::Challenge:
            break;
    }
    return nullptr;
}

void DungeonManager::PlayFade() const {
    if (FadeIn) FadeIn->PlayRestart();
}

// Also serves the auto-play restart, where the previous run's flags are still set. The order
// matters: the spawner's current mode stops first, then currentDungeon changes, then the delayed
// start is queued. A normal dungeon with 10 enemies per wave and 3 waves opens with "0 / 30" on
// the kill read-out.
void DungeonManager::StartDungeonMode(Dungeon* dungeon) {
    if (!dungeon || !spawner) {
        platform::Log::Error("StartDungeonMode needs a dungeon and the spawner");
        return;
    }
    if (showDungeonIndication && !dungeon->IsRankChallenge()) {
        // Switching off and on again re-enables an indication that is still showing from an
        // earlier entry.
        Show(DungeonIndication, false);
        Show(DungeonIndication, true);
    }
    // The auto-play restart clears this flag to skip the indication once; setting it here restores
    // it for the next entry.
    showDungeonIndication = true;
    spawner->StopModes();
    currentDungeon = dungeon;
    PlayFade();
    // A rank challenge keeps the main environment and counts no try, so the arena, texts and badge
    // work belongs to the other branch.
    if (dungeon->IsRankChallenge()) {
        inChallengeMode = true;
        SetState(GameState::RankChallenge);
    } else {
        // Counted before the card is redrawn and before CheckIndication below, so both see a
        // dungeon that is no longer new.
        ++dungeon->tries;
        if (dungeon->dungeonCardUI) dungeon->dungeonCardUI->UpdateUI(0);
        onDungeonEntered.Raise();
        Show(mainEnvironment, false);
        Show(dungeon->environment, true);
        SetState(GameState::Dungeon);
        inDungeonMode = true;
        const std::string name = Word(NameKey(dungeon->dungeonID));
        SetText(dungeonName, name);
        SetText(dungeonNamePopup, name);
        SetText(dungeonDescription, Word(DescriptionKey(dungeon->dungeonID)));
        SetText(rewardText2, StringManager::FormatCashDouble(dungeon->GetDungeonRewardAmount()));
        SetText(dungeonLevel, std::to_string(dungeon->level));
        if (const IconImage* icon = RewardIcon(*dungeon); icon && rewardIcon2) icon->ApplyTo(*rewardIcon2);
        // The spawner counts from the run's start; until then the read-out shows what is ahead.
        SetText(spawner->KillsText, "0 / " + std::to_string(int64_t{dungeon->enemyCountPerWave} * dungeon->waves));
        CheckIndication();
    }
    // A start or death screen still waiting from an earlier visit would otherwise fire in the
    // middle of this one.
    StopCoroutine(runRoutine_);
    runRoutine_ =
        StartCoroutine(StartRunAfter(dungeon, dungeon->IsRankChallenge() ? kChallengeEntryDelay : kEntryDelay));
    Show(EnemyHealth, dungeon->showEnemyHealth);
    ShowEnemyHealth = dungeon->showEnemyHealth;
}

platform::Routine DungeonManager::StartRunAfter(Dungeon* dungeon, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // The wait is over, so the handle is dropped before a later StopCoroutine could use it. The
    // mode flags are tested as well as the pointer because currentDungeon outlives a visit.
    runRoutine_ = 0;
    // Left again while waiting: nothing to start.
    if (currentDungeon == dungeon && (inDungeonMode || inChallengeMode)) spawner->StartDungeonMode(dungeon);
}

// Pays and takes the key first, then raises the level, then announces the clear, and only then
// decides between another run and the way home. The key is charged here and not on entry, so a
// failed or abandoned run costs none.
void DungeonManager::DungeonCleared() {
    if (battleLinks) battleLinks->SetTowerFullHealth();
    Dungeon* dungeon = currentDungeon;
    if (!dungeon) return;
    if (dungeon->IsRankChallenge()) {
        // The challenge settles its own result; no key, level or DungeonCleared event is involved
        // on this path.
        if (rankChallengeManagar) rankChallengeManagar->ChallengeCleared();
        inDungeonMode = inChallengeMode = false;
        StartNormalWavesNextFrame();
        PlayFade();
        return;
    }
    // Taken before the level goes up, so the player gets the amount of the level just cleared:
    // clearing level 5 pays for 5, not 6.
    const double amount = dungeon->GetDungeonRewardAmount();
    const IconImage* icon = RewardIcon(*dungeon);
    for (platform::Image* image : {rewardIcon, rewardIcon3}) {
        if (icon && image) icon->ApplyTo(*image);
    }
    switch (dungeon->rewardType) {
        case RewardType::Coins:
            playerData->coins += amount;
            break;
        case RewardType::Gems:
            playerData->AddPremiumCurrency(amount, "dungeon");
            break;
        case RewardType::Rubies:
            playerData->AddRubies(amount, "dungeon");
            break;
        case RewardType::Dice:
            playerData->AddDices(amount, "dungeon");
            break;
        case RewardType::Challenge:
            break;
    }
    SetText(rewardText, StringManager::FormatCashDouble(amount));
    SetText(rewardText3, StringManager::FormatCashDouble(amount));
    platform::Log::Info("Dungeon key:" + std::string(KeyTypeName(dungeon->keyType)));
    int32_t* keys = KeyCount(*playerData, dungeon->keyType);
    // A run entered without a key (only a caller other than the card can do that) costs none it does not have.
    if (keys) *keys = std::max(*keys - 1, 0);
    // Looks at the count after the payment: a player who came with one key has none left, and
    // auto-play stops.
    const bool keysLeft = keys && *keys > 0;
    // Raised before the event, because the cards redraw on it and must show the next level and its
    // reward.
    ++dungeon->level;
    GameEvents::DungeonCleared.Raise(dungeon->dungeonID);
    // Reaching the cap switches off the player's auto-play setting itself, not just this repeat.
    // With a cap of 100, clearing level 99 moves the dungeon to 100 and ends it.
    if (dungeon->level >= dungeon->maxDungeonLevel) playerData->autoPlayDungeons = false;
    if (keysLeft && playerData->autoPlayDungeons) {
        Show(DungeonClearedUI2, false);
        Show(DungeonClearedUI2, true);
        // The mode flags stay set on this path, so no normal waves start between two runs.
        showDungeonIndication = false;
        StartDungeonMode(dungeon);
    } else {
        // The flags must be down before the queued callback runs, since it starts the normal waves
        // only when both are false.
        inDungeonMode = inChallengeMode = false;
        StartNormalWavesNextFrame();
        PlayFade();
        LeaveArena();
        Show(DungeonClearedUI, true);
    }
    LogDungeonEvent("dungeon_cleared", {});
}

// Running out of time leaves the dungeon at once, while a death waits so the moment can be seen,
// with the mode flags still set until FailAfterDeath ends. The failure event is raised right away
// in both cases, on death before the screen appears.
void DungeonManager::DungeonFailed(DungeonFailReason reason) {
    Dungeon* dungeon = currentDungeon;
    const bool challenge = dungeon && dungeon->IsRankChallenge();
    switch (reason) {
        case DungeonFailReason::PlayerDeath:
            // Replaces a start that may still be waiting, as both waits share one handle.
            StopCoroutine(runRoutine_);
            runRoutine_ = StartCoroutine(FailAfterDeath());
            LogDungeonEvent("dungeon_failed", "died");
            break;
        case DungeonFailReason::NotEnoughTime:
            ReturnToNormalMode();
            LogDungeonEvent("dungeon_failed", "not_enough_time");
            if (challenge) {
                if (rankChallengeManagar) rankChallengeManagar->ChallengeFailed(reason);
            } else {
                Show(NotEnoughTimeUI, true);
                Show(YouDiedUI, false);
                Show(DungeonFailedUI, true);
            }
            break;
        default:
            platform::Log::Error("Invalid DungeonFailReason: " + std::to_string(static_cast<int32_t>(reason)));
            ReturnToNormalMode();
            break;
    }
    GameEvents::DungeonFailed.Raise();
}

// Both failures use the same DungeonFailedUI and differ in which of the two notes is visible, so
// each path sets one and hides the other. The return to normal comes last, after the result has
// been shown or handed to the challenge.
platform::Routine DungeonManager::FailAfterDeath() {
    co_await platform::WaitForSeconds(kDeathScreenDelay);
    runRoutine_ = 0;
    if (currentDungeon && currentDungeon->IsRankChallenge()) {
        if (rankChallengeManagar) rankChallengeManagar->ChallengeFailed(DungeonFailReason::PlayerDeath);
    } else {
        Show(NotEnoughTimeUI, false);
        Show(YouDiedUI, true);
        Show(DungeonFailedUI, true);
    }
    ReturnToNormalMode();
}

void DungeonManager::ReturnToNormalMode() {
    platform::Log::Info("Dungeon failed event recieved in DungeonManager");
    PlayFade();
    LeaveArena();
    if (spawner) spawner->StopModes();
    inDungeonMode = inChallengeMode = false;
    StartNormalWavesNextFrame();
    if (battleLinks) battleLinks->SetTowerFullHealth();
}

// Leaves a run without a result: no reward, no key taken, no failure event. Outside a run it does
// nothing, so repeated calls are harmless.
void DungeonManager::EndDungeonMode() {
    if (!inDungeonMode && !inChallengeMode) return;
    // Has to come before the flags are cleared below, or a challenge could no longer be told from
    // a dungeon.
    if (inChallengeMode && rankChallengeManagar) rankChallengeManagar->ExitChallenge();
    // Cancels a delayed start or a pending death screen, which would otherwise appear after the
    // player has left.
    StopCoroutine(runRoutine_);
    runRoutine_ = 0;
    if (battleLinks) battleLinks->SetTowerFullHealth();
    PlayFade();
    LeaveArena();
    if (spawner) spawner->StopModes();
    inDungeonMode = inChallengeMode = false;
    StartNormalWavesNextFrame();
}

void DungeonManager::Reset() {
    inDungeonMode = inChallengeMode = false;
    StartNormalWavesNextFrame();
}

// Undoes what entry changed on screen. It relies on currentDungeon still naming the dungeon left;
// after a challenge, showing the main environment changes nothing.
void DungeonManager::LeaveArena() {
    if (currentDungeon) Show(currentDungeon->environment, false);
    Show(mainEnvironment, true);
    Show(EnemyHealth, false);
    ShowEnemyHealth = false;
}

void DungeonManager::StartNormalWavesNextFrame() {
    // The callback reads the flags when it runs, not when it is queued, which is why a run started
    // in between can hold it back.
    Invoke(
        [this] {
            // Entered again within the frame (auto-play): the run keeps the field.
            if (spawner && !inDungeonMode && !inChallengeMode) spawner->StartNormalMode();
        },
        0);
}

// Follows the current level, so after a clear it gives the next run's reward and not the amount
// just paid; before the first entry it is 0.
double DungeonManager::GetDungeonRewardAmount() const {
    return currentDungeon ? currentDungeon->GetDungeonRewardAmount() : 0;
}

// One untouched, unlocked dungeon is enough to light the tab, but a locked tab stays dark because
// the player could not open it. Rank challenges are left out.
void DungeonManager::CheckIndication() {
    const bool tabLocked = dungeonButton && dungeonButton->isLocked;
    const bool fresh = std::any_of(dungeons.begin(), dungeons.end(), [](const Dungeon* d) {
        return d && !d->IsRankChallenge() && d->tries == 0 && d->level == 1 && d->unlocked;
    });
    Show(tabBarIndication, fresh && !tabLocked);
}

void DungeonManager::ShowInfoPopup(Dungeon* dungeon) {
    if (!dungeon) return;
    SetText(dungeonNamePopup2, Word(NameKey(dungeon->dungeonID)));
    SetText(dungeonDescriptionPopup, Word(DescriptionKey(dungeon->dungeonID)));
    Show(dungeonInfoPopup, true);
}

void DungeonManager::ToggleAutoPlayDungeon(bool value) {
    if (playerData) playerData->autoPlayDungeons = value;
}

// Works after a run has ended because currentDungeon is kept. An empty reason adds no parameter,
// so a clear carries none while a failure says "died" or "not_enough_time"; rank challenges send
// nothing from here.
void DungeonManager::LogDungeonEvent(std::string_view event, std::string_view reason) const {
    const Dungeon* dungeon = currentDungeon;
    if (!playerData || !dungeon || dungeon->IsRankChallenge()) return;
    platform::Analytics::Params params;
    if (!reason.empty()) params.push_back({"reason", std::string(reason)});
    params.push_back({"dungeon", int64_t{dungeon->dungeonID}});
    params.push_back({"level", int64_t{dungeon->level}});
    params.push_back({"chapter", int64_t{playerData->CurrentWorld}});
    params.push_back({"stage", int64_t{playerData->CurrentChapter}});
    params.push_back({"days_played", int64_t{playerData->daysPlayed}});
    GameAnalytics::Send(analytics, playerData, event, params);
}

}  // namespace rw
