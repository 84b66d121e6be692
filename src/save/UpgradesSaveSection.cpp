#include "save/UpgradesSaveSection.h"

#include "core/LoadedRange.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {

void UpgradesSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < upgrades_.size(); ++i) keys.SetInt(Key(i + 1), upgrades_[i]->level);
}

void UpgradesSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < upgrades_.size(); ++i) {
        int32_t level = keys.GetInt(Key(i + 1), 1);
        // Not cut to the definition's maximum: a remote maximum above the authored one arrives after the
        // load, and its levels must survive until then.
        LoadedRange::Clamp(level, 0, LoadedRange::kCountLimit, "Save key \"" + Key(i + 1) + "\"");
        upgrades_[i]->level = level;
    }
    if (!stats_) return;
    for (UpgradesData* data : {stats_->idleTime, stats_->skillCooldown}) {
        if (data) stats_->UpdateValue(*data);
    }
}

void UpgradesSaveSection::NewGame() {
    for (UpgradesData* data : upgrades_) data->level = 1;
}

}  // namespace rw
