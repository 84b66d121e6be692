#include "scenes/SimulationRun.h"

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "core/UIStateManager.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "idle/ApplicationFocusCheck.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveAndLoad.h"
#include "scenes/BattleScene.h"
#include "scenes/CardSet.h"
#include "scenes/GameServices.h"
#include "scenes/HeadlessGame.h"
#include "tutorial/TutorialManager.h"

namespace rw {
namespace {
using platform::Time;

// Boss results as the game reports them to the analytics service.
class BossResults : public platform::Analytics {
public:
    int32_t wins = 0;
    int32_t losses = 0;

protected:
    void Send(std::string_view name, const Params& /*params*/) override {
        if (name == "boss_fight_success") ++wins;
        if (name == "boss_fight_failed") ++losses;
    }
};

// Answers the battle's controls as a player would: a tap on the middle of a control that is shown and pressable.
class SimPlayer {
public:
    SimPlayer(const platform::Scene& scene, bool playDungeons)
        : revive_(ButtonNamed(scene, "Revive")),
          fightBoss_(ButtonNamed(scene, "Fight Boss")),
          clearedOk_(ButtonNamed(scene, "DungeonClearedOk")),
          failedOk_(ButtonNamed(scene, "DungeonFailedOk")),
          claimWorldReward_(ButtonNamed(scene, "ClaimButton")),
          towerInfoOk_(ButtonNamed(scene, "TowerInfoOkButton")),
          dungeonsTab_(scene.Find("DungeonsTab")),
          playDungeons_(playDungeons) {
        if (!DungeonManager::Instance) return;
        for (const Dungeon* dungeon : DungeonManager::Instance->dungeons) {
            startButtons_[dungeon->dungeonID] = ButtonNamed(scene, "StartDungeon" + std::to_string(dungeon->dungeonID));
        }
    }

    // A player tries a dungeon that beat them again only once the tower has grown: after the next chapter.
    void DungeonFailed() {
        if (DungeonManager::Instance && DungeonManager::Instance->currentDungeon) {
            beaten_.insert(DungeonManager::Instance->currentDungeon->dungeonID);
        }
    }
    void ChapterReached() { beaten_.clear(); }

    void Act() const {
        Press(towerInfoOk_);  // the word on companion towers covers the screen once
        Press(revive_);
        Press(fightBoss_);
        Press(claimWorldReward_);  // a completed world's reward waits for its claim, and the next world's waves too
        Press(clearedOk_);
        Press(failedOk_);
        if (playDungeons_) EnterDungeon();
    }

    static void Press(const platform::Scene& scene, const std::string& name) { Press(ButtonNamed(scene, name)); }

private:
    static platform::Button* ButtonNamed(const platform::Scene& scene, const std::string& name) {
        platform::GameObject* object = scene.Find(name);
        return object ? object->GetComponent<platform::Button>() : nullptr;
    }

    static void Press(platform::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return;
        platform::EventSystem::Instance->Tap(platform::UIFactory::RectOf(button)->GetWorldRect().center());
    }

    // Between normal waves, the first dungeon that a key opens: its tab first, its start button the next frame.
    void EnterDungeon() const {
        const DungeonManager* dungeons = DungeonManager::Instance;
        const UIStateManager* states = UIStateManager::Instance;
        if (!dungeons || dungeons->inDungeonMode || dungeons->inChallengeMode || !states ||
            states->CurrentGameState != UIStateManager::GameState::Gameplay) {
            return;
        }
        for (const Dungeon* dungeon : dungeons->dungeons) {
            if (dungeon->IsRankChallenge() || !dungeon->unlocked || dungeon->IsMaxDungeonLevel() ||
                dungeons->KeysFor(*dungeon) <= 0 || beaten_.contains(dungeon->dungeonID)) {
                continue;
            }
            // Looked up once: a search by name every frame costs more than the battle itself.
            const auto found = startButtons_.find(dungeon->dungeonID);
            platform::Button* start = found == startButtons_.end() ? nullptr : found->second;
            if (start && start->gameObject()->activeInHierarchy()) {
                Press(start);
            } else if (dungeonsTab_ && dungeonsTab_->activeInHierarchy()) {
                platform::EventSystem::Instance->Tap(
                    dungeonsTab_->GetComponent<platform::RectTransform>()->GetWorldRect().center());
            }
            return;
        }
    }

    platform::Button* revive_;
    platform::Button* fightBoss_;
    platform::Button* clearedOk_;
    platform::Button* failedOk_;
    platform::Button* claimWorldReward_;
    platform::Button* towerInfoOk_;
    platform::GameObject* dungeonsTab_;
    bool playDungeons_;
    std::map<int32_t, platform::Button*> startButtons_;
    std::set<int32_t> beaten_;
};

SimulationSummary Summarize(const PlayerData& player, int64_t kills, const BossResults& bosses) {
    SimulationSummary summary;
    summary.gameSeconds = Time::time;
    summary.world = player.CurrentWorld;
    summary.chapter = player.CurrentChapter;
    summary.kills = kills;
    summary.coins = player.coins;
    summary.towerDeaths = player.playerDeaths;
    summary.bossWins = bosses.wins;
    summary.bossLosses = bosses.losses;
    summary.gems = player.premiumCurrency;
    summary.rubies = player.rubies;
    summary.dice = player.dices;
    summary.generatorIncome = player.CPS;
    CardSet cards = CardSet::Current();
    summary.cardsOwnedPerRarity = cards.ownedPerRarity;
    summary.equippedCards = std::move(cards.equipped);
    summary.keys = {player.keyA, player.keyB, player.keyC, player.keyD};
    if (DungeonManager::Instance) {
        for (const Dungeon* dungeon : DungeonManager::Instance->dungeons)
            summary.dungeonLevels.push_back(dungeon->level);
    }
    return summary;
}
}  // namespace

std::optional<SimulationSummary> SimulationRun::Play() {
    BossResults bosses;
    HeadlessGame game({.dataDir = options_.dataDir,
                       .seed = options_.seed,
                       .configUrl = options_.configUrl,
                       .analyticsUrl = options_.analyticsUrl,
                       .analytics = &bosses});
    if (!game.Build()) return std::nullopt;
    platform::Scene& scene = game.scene();
    platform::SimulatedClock& clock = game.clock();
    const GameServices& services = game.services();
    const bool resumed = game.resumed();

    Time::timeScale = options_.speed;
    const PlayerData& player = *PlayerDataHolder::Instance->playerData;
    int64_t kills = 0;
    const auto killed = GameEvents::EnemyKilled.Add([&kills] { ++kills; });
    const auto chapters = GameEvents::NextChapter.Add([this, &player] {
        if (options_.onChapter) options_.onChapter(player);
    });
    // The player here is the automatic one, which needs no guidance (and its away rewards no summon first).
    if (TutorialManager::Instance) TutorialManager::Instance->StopTutorial();
    SimPlayer sim(scene, options_.playDungeons);
    int32_t dungeonClears = 0, dungeonFailures = 0;
    const auto cleared = GameEvents::DungeonCleared.Add([&dungeonClears](int32_t) { ++dungeonClears; });
    const auto failed = GameEvents::DungeonFailed.Add([&dungeonFailures, &sim] {
        ++dungeonFailures;
        sim.DungeonFailed();
    });
    const auto reached = GameEvents::NextChapter.Add([&sim] { sim.ChapterReached(); });
    while (Time::time < options_.seconds) {
        scene.Step(Time::fixedStep);
        clock.Advance(Time::deltaTime);
        sim.Act();
    }
    double awayPaid = 0;
    double awayCoins = 0;
    if (options_.awaySeconds > 0) {
        // The player leaves, the simulated day goes on without the game, and the player comes back and claims.
        services.app().SetFocus(false);
        clock.Advance(options_.awaySeconds);
        services.app().SetFocus(true);
        scene.Step(Time::fixedStep);
        awayCoins = player.coinsWhileAway;
        if (const auto* away = scene.FindObjectOfType<ApplicationFocusCheck>()) awayPaid = away->rawTime;
        SimPlayer::Press(scene, "Away Claim");
        scene.Step(Time::fixedStep);
    }
    SimulationSummary summary = Summarize(player, kills, bosses);
    summary.resumed = resumed;
    summary.dungeonClears = dungeonClears;
    summary.dungeonFailures = dungeonFailures;
    GameEvents::DungeonCleared.Remove(cleared);
    GameEvents::NextChapter.Remove(reached);
    GameEvents::DungeonFailed.Remove(failed);
    summary.awayPaidSeconds = awayPaid;
    summary.awayCoins = awayCoins;
    GameEvents::EnemyKilled.Remove(killed);
    GameEvents::NextChapter.Remove(chapters);

    // Left as the game is quit; the save is made here rather than when the scene goes, so that its
    // failure is known.
    services.app().Quit();
    summary.saved = SaveAndLoad::SaveOnQuit();
    return summary;
}

}  // namespace rw
