/*
 * Plays the battle without a display and records one report row per finished session. Play builds
 * a HeadlessGame, works the developer panel by pressing its buttons, then steps the scene and the
 * simulated clock together. The automatic player calls back at the end of a session; that callback
 * moves the clock over the away time and appends what RowOf reads from the player record and the
 * singletons. The loop ends at three rows per requested day or at a game-time limit, and the game
 * is then quit and saved.
 */
#include "scenes/BalanceRun.h"

#include <cmath>

#include "abilities/AbilityManager.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "save/SaveAndLoad.h"
#include "scenes/BattleScene.h"
#include "scenes/CardSet.h"
#include "scenes/GameServices.h"
#include "scenes/HeadlessGame.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"
#include "tools/AutoPlayerManager.h"
#include "tools/AutoQuests.h"
#include "tools/AutoTest.h"
#include "tools/DeveloperCorner.h"

namespace rw {
namespace {
using platform::Time;

// Null when the scene has no object of that name, or when the object carries no Button.
platform::Button* ButtonNamed(const platform::Scene& scene, const std::string& name) {
    platform::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

SessionRow RowOf(const PlayerData& player, const AutoPlayerManager& autoPlayer) {
    SessionRow row;
    // The day counter has already moved on when a day's third session is reported: session 3
    // arrives with day 2 and is filed under day 1, while session 4 keeps day 2.
    row.day = autoPlayer.sessions % 3 == 0 ? autoPlayer.day - 1 : autoPlayer.day;
    row.session = autoPlayer.sessions;
    row.gameSeconds = Time::time;
    row.world = player.CurrentWorld;
    row.chapter = player.CurrentChapter;
    row.chapterTotal = player.CurrentChapterTotal;
    row.coins = player.coins;
    row.gems = player.premiumCurrency;
    row.rubies = player.rubies;
    row.dice = player.dices;
    row.keys = {player.keyA, player.keyB, player.keyC, player.keyD};
    if (const UpgradesAllDataSingleton* stats = UpgradesAllDataSingleton::Instance) {
        // Indexed by upgrade type, not by place in the list; a type without a definition stays 0.
        row.upgradeLevels.assign(UpgradesData::kUpgradeTypeCount, 0);
        for (const UpgradesData* upgrade : stats->upgradesAllData) {
            const auto type = static_cast<size_t>(upgrade->upgradeType);
            // The cast turns a negative type into a huge index, so this one test rejects both ends
            // of the range.
            if (type < row.upgradeLevels.size()) row.upgradeLevels[type] = upgrade->level;
        }
    }
    CardSet cards = CardSet::Current();
    row.cardsPerRarity = cards.ownedPerRarity;
    for (const std::string& line : cards.equipped) row.equipped += (row.equipped.empty() ? "" : "; ") + line;
    if (const AbilityManager* abilities = AbilityManager::Instance) {
        for (size_t i = 0; i < row.abilityTotals.size(); ++i) {
            // The column number is the ability type's numeric value, so reordering that enum
            // reorders the report's columns.
            row.abilityTotals[i] = abilities->GetTotalValueOfType(static_cast<AbilityTotalsSource::AbilityType>(i));
        }
    }
    row.rank = player.rankChallengeLevel;
    if (const DungeonManager* dungeons = DungeonManager::Instance) {
        for (const Dungeon* dungeon : dungeons->dungeons) {
            // The rank challenge is left out because its progress is already in row.rank.
            if (!dungeon->IsRankChallenge()) row.dungeonLevels.push_back(dungeon->level);
        }
    }
    row.achievementsClaimed = autoPlayer.achievementsClaimed;
    row.questsClaimed = autoPlayer.autoQuests ? autoPlayer.autoQuests->questsClaimed : 0;
    row.attackEstimate = player.globalATKstrenght;
    return row;
}
}  // namespace

std::optional<BalanceRunResult> BalanceRun::Play() {
    HeadlessGame game({.dataDir = options_.dataDir, .seed = options_.seed, .configUrl = options_.configUrl});
    // Game time is static and would carry over from an earlier run in the same process; the limit
    // below and the rows' gameSeconds count from zero.
    Time::Reset();
    if (!game.Build()) return std::nullopt;
    platform::Scene& scene = game.scene();
    platform::SimulatedClock& clock = game.clock();
    const GameServices& services = game.services();
    AutoPlayerManager* autoPlayer = scene.FindObjectOfType<AutoPlayerManager>(true);
    if (!autoPlayer) {
        platform::Log::Error("The battle has no automatic player");
        return std::nullopt;
    }
    const PlayerData& player = *PlayerDataHolder::Instance->playerData;

    BalanceRunResult result;
    // Seven days make 21 sessions. RowOf's day rule relies on the same three per day.
    const int32_t sessions = options_.days * 3;
    // Captures locals of this call by reference, so it must not be called once Play has returned.
    autoPlayer->onSessionCompleted = [&](float paidSeconds) {
        // The player is away for the paid time; the clock moves on with them.
        clock.Advance(paidSeconds);
        // Taken after the clock has moved, so the row shows the state once the away time has
        // passed.
        result.sessions.push_back(RowOf(player, *autoPlayer));
        if (options_.onSession) options_.onSession(result.sessions.back().day, options_.days, Time::time);
    };

    // As a developer does it: open the panel from its corner, set the speed, press start.
    scene.Step(Time::fixedStep);
    platform::Button* corner = ButtonNamed(scene, "DevCorner");
    for (int i = 0; i < DeveloperCorner::kTaps; ++i) AutoTest::Press(corner);
    // The speed starts at 1 and one press is made per step above it: a speed of 3 takes two
    // presses, a speed of 1 none.
    for (int32_t speed = 1; speed < options_.speed; ++speed) AutoTest::Press(ButtonNamed(scene, "AutoPlayerFaster"));
    if (!AutoTest::Press(ButtonNamed(scene, "AutoPlayerStart"))) {
        platform::Log::Error("The automatic player's start control cannot be pressed");
        return std::nullopt;
    }
    // Far more than the sessions take, with their away pay-outs: a run whose clock stopped ends all the same.
    const double limit = static_cast<double>(sessions) * 2 * (autoPlayer->sessionLengthSeconds + 60);
    while (static_cast<int32_t>(result.sessions.size()) < sessions) {
        // With 21 sessions of 300 seconds the limit would be 21 * 2 * 360 = 15120 game seconds.
        if (Time::time > limit) {
            platform::Log::Error("The automatic player completed " + std::to_string(result.sessions.size()) + " of " +
                                 std::to_string(sessions) + " sessions in " + std::to_string(Time::time) +
                                 " game seconds; the run stops");
            // Leaves the loop rather than the method: the sessions completed so far are still
            // saved and returned.
            break;
        }
        scene.Step(Time::fixedStep);
        // The calendar clock is moved by hand, by the time of the step just made; without this,
        // dates would change only between sessions.
        clock.Advance(Time::deltaTime);
    }
    // Left as the game is quit; the save is made here rather than when the scene goes, so that its failure is known.
    services.app().Quit();
    result.saved = SaveAndLoad::SaveOnQuit();
    return result;
}

}  // namespace rw
