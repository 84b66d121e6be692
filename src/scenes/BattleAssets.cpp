/*
 * Fills the battle's authored data from the JSON files of one directory. Load keeps going after a
 * bad file and reports failure at the end, and LoadEffects also checks that the presets the battle
 * asks for by name are there.
 */
#include "scenes/BattleAssets.h"

#include <optional>

#include "platform/Log.h"

namespace rw {

bool BattleAssets::Load(const std::filesystem::path& dataDir, platform::Audio& audio) {
    std::optional<std::vector<UpgradesData>> definitions = UpgradesData::LoadAll(dataDir / "upgrades.json");
    // Moved in only on success, here and below: a file that fails leaves its member as it was.
    if (definitions) upgrades = std::move(*definitions);
    std::optional<TowerSettings> towerSettings = TowerSettings::Load(dataDir / "tower.json");
    if (towerSettings) tower = std::move(*towerSettings);
    std::optional<EnemyCatalogue> catalogue = EnemyCatalogue::Load(dataDir / "enemies.json");
    if (catalogue) enemies = std::move(*catalogue);
    std::optional<AudioManager::Libraries> libraries = AudioManager::LoadLibraries(dataDir / "sounds.json", audio);
    if (libraries) sounds = std::move(*libraries);
    std::optional<SkillSettings> skillSettings = SkillSettings::Load(dataDir / "skills.json");
    if (skillSettings) skills = std::move(*skillSettings);
    const bool ok = definitions && towerSettings && catalogue && libraries && skillSettings;
    // LoadEffects stands left of the && so that it runs even when an earlier file has failed.
    return LoadEffects(dataDir / "effects.json") && ok;
}

bool BattleAssets::LoadEffects(const std::filesystem::path& file) {
    auto presets = AnimateFX::LoadPresets(file);
    if (!presets) return false;
    bool ok = true;
    for (std::string_view name :
         {kVictoryEffect, kTimerRanOutEffect, kDeathFlashEffect, kDeathPanelEffect, kFadeEffect, kRewardBadgeEffect}) {
        // Effect() dereferences its lookup unchecked, so a missing name has to fail the load here.
        if (presets->contains(name)) continue;
        platform::Log::Error("Invalid data in " + file.string() + ": key \"AnimateFX." + std::string(name) +
                             "\" is missing");
        ok = false;
    }
    effects = std::move(*presets);
    return ok;
}

}  // namespace rw
