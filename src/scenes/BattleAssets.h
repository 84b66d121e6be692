#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "combat/EnemyCatalogue.h"
#include "combat/SkillSettings.h"
#include "combat/TowerSettings.h"
#include "core/PlayerData.h"
#include "platform/Component.h"
#include "settings/AnimateFX.h"
#include "settings/AudioManager.h"
#include "stats/UpgradesData.h"

namespace rw {

// The authored data the battle is built from (assets/data) and the one player record. The scene's
// components point into it, so it lives on a scene object for as long as the scene.
class BattleAssets : public platform::Component {
public:
    // The screen effects the battle plays; each must have its preset in effects.json.
    static constexpr std::string_view kVictoryEffect = "VictoryUIIndication";
    static constexpr std::string_view kTimerRanOutEffect = "TimerRanOutUIIndication";
    static constexpr std::string_view kDeathFlashEffect = "DeathFlash";
    static constexpr std::string_view kDeathPanelEffect = "DeathPanel";
    static constexpr std::string_view kFadeEffect = "FadeInOut";  // the world change
    static constexpr std::string_view kRewardBadgeEffect = "RewardBadge";

    PlayerData playerData;
    std::vector<UpgradesData> upgrades;
    TowerSettings tower;
    SkillSettings skills;
    EnemyCatalogue enemies;
    std::map<std::string, AnimateFXSettings, std::less<>> effects;
    AudioManager::Libraries sounds;

    // Reads the upgrade, tower, enemy, sound and effect files, all of them, so that one start reports every
    // fault; each fault is logged once, naming the file and the key. False when any file is unusable. The
    // player record reads its own file.
    bool Load(const std::filesystem::path& dataDir, platform::Audio& audio);
    const AnimateFXSettings& Effect(std::string_view name) const { return effects.find(name)->second; }

private:
    bool LoadEffects(const std::filesystem::path& file);
};

}  // namespace rw
