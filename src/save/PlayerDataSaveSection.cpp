#include "save/PlayerDataSaveSection.h"

#include <string>

#include "platform/Log.h"
#include "save/PlayerDataFields.h"

namespace rw {
namespace {
void ResetSummonCounters(PlayerData& p) { p.weaponSummons = p.armorSummons = p.skillSummons = p.companionSummons = 0; }

void ResetKeys(PlayerData& p) { p.keyA = p.keyB = p.keyC = p.keyD = 3; }
}  // namespace

void PlayerDataSaveSection::Save(platform::SaveKeySet& keys) {
    keys.SetRecord(kKey, platform::JsonWriter::WriteRecord(*playerData_));
}

void PlayerDataSaveSection::Load(const platform::SaveKeySet& keys) {
    if (!keys.HasKey(kKey)) {
        platform::Log::Info("No player data found");
        return;
    }
    const nlohmann::json stored = keys.GetRecord(kKey);
    if (!stored.is_object()) {
        platform::Log::Warning("Save key \"" + std::string(kKey) +
                               "\" holds no record; the player record keeps its values");
        return;
    }
    ReadFields(platform::JsonReader(stored, "save record \"" + std::string(kKey) + "\""), *playerData_);
    if (playerData_->ReachedWorld == 0) {
        playerData_->ReachedWorld = playerData_->CurrentWorld;
        playerData_->ReachedChapter = playerData_->CurrentChapter;
    }
}

void PlayerDataSaveSection::NewGame() {
    PlayerData& p = *playerData_;
    p.idleTime = 0;
    p.hasFailedBossFight = false;
    p.skipSkillCooldown = false;
    ResetSummonCounters(p);
    ResetKeys(p);
    p.autoPlayDungeons = false;
    p.playerDeaths = 0;
    p.daysPlayed = 0;
    p.ReachedWorld = 1;
    p.ReachedChapter = 1;
    p.rankChallengeLevel = 0;
    p.apexTutorialCleared = false;
    p.dices = 5;
}

void PlayerDataSaveSection::ClearProgress(PlayerData& p) {
    p.loadGame = false;
    p.debugMenuEnabled = false;
    p.CurrentWave = 1;
    p.CurrentWorld = 1;
    p.CurrentChapter = 1;
    p.idleTime = 0;
    p.hasFailedBossFight = false;
    p.skipSkillCooldown = false;
    ResetSummonCounters(p);
    ResetKeys(p);
    p.zoomLevel = 0;
    p.rankChallengeLevel = 0;
    p.autoPlayDungeons = false;
    p.potionA = p.potionB = p.potionC = false;
    // 0, not 1: the next start is a new game, which sets the reached chapter itself.
    p.ReachedWorld = 0;
    p.ReachedChapter = 0;
    p.daysPlayed = 0;
    p.playerDeaths = 0;
    p.musicOff = false;
    p.sfxOff = false;
    p.dices = 5;
    p.apexTutorialCleared = false;
}

}  // namespace rw
