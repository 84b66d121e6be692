/*
 * Draws the rank ladder and runs one challenge at a time for the player's rankChallengeLevel.
 * ChallengeButtonPress checks the request, sets inChallenge_ and hands the dungeon to the dungeon
 * manager; the run comes back through ChallengeCleared, ChallengeFailed or ExitChallenge, where
 * the flag drops and the main screen returns. Only ChallengeCleared raises the level, after which
 * the ladder, the ability locks and the stats are refreshed from it.
 */
#include "abilities/RankChallengeManagar.h"

#include "abilities/AbilityManager.h"
#include "abilities/RankValuesSO.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

std::string Percent(float value) {
    return StringManager::FormatNumber(value, NumberPattern{0, 2, false}, StringManager::CurrentCulture()) + "%";
}

void SetHeight(platform::RectTransform* row, float height) {
    if (row) row->sizeDelta.y = height;
}

}  // namespace

void RankChallengeManagar::Start() { UpdateUI(); }

// Checked every frame, since a run can also begin through the dungeon manager without any call to
// this class.
void RankChallengeManagar::Update() {
    const bool inRun =
        inChallenge_ || (dungeonManager && (dungeonManager->inDungeonMode || dungeonManager->inChallengeMode));
    for (ChallengeUI& ui : challengeUIs) {
        if (ui.challengeButton) ui.challengeButton->interactable = !inRun;
    }
}

// Without a localization the key itself is displayed, for example "Rank 3".
std::string RankChallengeManagar::Word(const std::string& key) const {
    return localization ? localization->Get(kTable, key) : key;
}

void RankChallengeManagar::SetIcon(platform::Image* image, int32_t level) const {
    if (!image || rankIcons.empty()) return;
    // A level outside the list takes the nearest end: with five icons, level 9 uses index 4 and
    // level -1 uses index 0. The empty list was ruled out above, so size() - 1 cannot wrap.
    const size_t i = level < 0 ? 0 : std::min(static_cast<size_t>(level), rankIcons.size() - 1);
    image->sprite = rankIcons[i];
}

void RankChallengeManagar::UpdateUI() {
    if (!rankValuesSO || !playerData) return;
    const int32_t level = playerData->rankChallengeLevel;
    const RankValuesSO& ranks = *rankValuesSO;
    const int32_t reachable = ranks.RankCount();
    for (size_t r = 0; r < challengeUIs.size(); ++r) {
        ChallengeUI& ui = challengeUIs[r];
        const int32_t i = static_cast<int32_t>(r);
        // The last cleared rank and everything above it stay visible: at level 3 with 10 reachable
        // ranks, rows 2 to 9 are shown. At level 0 nothing is cleared yet and the ladder starts at
        // row 0.
        if (ui.row) Show(ui.row->gameObject(), i < reachable && i >= level - 1);
        // Row i shows the bonus held after clearing it, hence i + 1; table index 0 is the bonus
        // before any clear.
        SetText(ui.rankATK, Percent(ranks.RankATKPercent(i + 1)));
        SetText(ui.rankHP, Percent(ranks.RankHPPercent(i + 1)));
        if (i < level - 1 || i >= reachable) continue;  // older cleared ranks, and rows the table does not reach
        const bool last = i == level - 1;
        const bool next = i == level;
        if (ui.challengeButton) Show(ui.challengeButton->gameObject(), next);
        Show(ui.currentRankIndication, last);
        Show(ui.nextRankIndication, next);
        Show(ui.nextRankIndication2, next);
        Show(ui.lockedIndication, false);
        Show(ui.recommendedChapterParent, next);
        if (next) {
            // The current bonus is read at the level itself, so the row sets it beside the i + 1
            // figures that a clear would bring.
            SetText(ui.currentATK, Percent(ranks.RankATKPercent(level)));
            SetText(ui.currentHP, Percent(ranks.RankHPPercent(level)));
            SetText(ui.recommendedChapter, std::to_string(ranks.BossHealthFromChapter(level)));
        }
        SetHeight(ui.row, next ? ChallengeUI::kChallengeRowHeight : ChallengeUI::kRowHeight);
    }
}

void RankChallengeManagar::ChallengeButtonPress(int32_t challengeLevel) {
    if (!dungeonManager || !dungeon || !playerData || !rankValuesSO) {
        platform::Log::Error(
            "The rank challenge needs the dungeon manager, its dungeon, the player and the rank values");
        return;
    }
    // Only the next rank can be challenged, once, and not from inside another run.
    if (challengeLevel != playerData->rankChallengeLevel || challengeLevel >= rankValuesSO->RankCount() ||
        inChallenge_ || dungeonManager->inDungeonMode || dungeonManager->inChallengeMode) {
        platform::Log::Warning("Rank challenge " + std::to_string(challengeLevel + 1) + " cannot start now");
        return;
    }
    // The dungeon gets its level before it is handed over, and the flag is already set while
    // StartDungeonMode runs, so InChallenge answers true during the start.
    dungeon->level = playerData->rankChallengeLevel;
    inChallenge_ = true;
    dungeonManager->StartDungeonMode(dungeon);
    SetIcon(rankIcon, challengeLevel);
    SetText(rankText, Word(RankKey(challengeLevel + 1)));
    Show(inChallengeUI, true);
    Show(mainUI, false);
}

void RankChallengeManagar::ChallengeCleared() {
    if (!playerData) return;
    // Taken before the increment, because the panel names the rank just cleared: from level 4 it
    // shows "Rank 5" with icon index 4, and the level then becomes 5.
    const int32_t level = playerData->rankChallengeLevel;
    inChallenge_ = false;
    SetText(rankText2, Word(RankKey(level + 1)));
    SetIcon(rankIcon2, level);
    playerData->rankChallengeLevel += 1;
    Show(challengedClearedUI, true);
    Show(inChallengeUI, false);
    Show(mainUI, true);
    // These refreshes have to follow the increment, or they would still work from the old level.
    UpdateUI();
    if (abilityManager) abilityManager->UpdateLockedStatus();
    GameEvents::UpdateStats();
}

void RankChallengeManagar::ChallengeFailed(BattleLinks::DungeonFailReason reason) {
    inChallenge_ = false;
    // The two reason parts exclude each other; any reason other than PlayerDeath shows the timer
    // part.
    const bool died = reason == BattleLinks::DungeonFailReason::PlayerDeath;
    Show(reasonDied, died);
    Show(reasonTimer, !died);
    Show(challengedFailedUI, true);
    Show(inChallengeUI, false);
    Show(mainUI, true);
}

// Leaving shows no result panel and does not touch the rank level.
void RankChallengeManagar::ExitChallenge() {
    inChallenge_ = false;
    Show(inChallengeUI, false);
    Show(mainUI, true);
}

}  // namespace rw
