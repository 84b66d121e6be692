/*
 * Saves and restores each generator by its position in the shared vector, plus the time boost when
 * one is wired. Load writes straight into the live entries and repairs each number right after
 * reading it, so the restart check at the end of the loop sees sound values. The boost comes last
 * under its own key and loads even when no generator has keys.
 */
#include "save/GeneratorsSaveSection.h"

#include <cmath>

#include "idle/CPSTimeBoost.h"
#include "idle/GeneratorData.h"
#include "platform/Log.h"

namespace rw {
namespace {
void Damaged(const std::string& key, const char* becomes) {
    platform::Log::Warning("Save key " + key + " is damaged; it loads as " + becomes);
}
}  // namespace

void GeneratorsSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < generators_->size(); ++i) {
        const GeneratorData& data = (*generators_)[i];
        const size_t n = i + 1;
        keys.SetBool(Key(n, "_purchased"), data.purchased);
        keys.SetInt(Key(n, "_level"), data.productionLevel);
        keys.SetInt(Key(n, "_sheep"), data.sheepCount);
        keys.SetBool(Key(n, "_autoCollect"), data.autoCollect);
        keys.SetBool(Key(n, "_produce"), data.produce);
        keys.SetFloat(Key(n, "_progress"), data.progress);
        keys.SetDouble(Key(n, "_storage"), data.storage);
    }
    // An inactive boost is written as 0 whatever remainingTime holds, and Load starts a boost only
    // for a value above 0.
    if (boost_) keys.SetFloat(kBoostKey, boost_->boostActive ? boost_->remainingTime : 0);
}

void GeneratorsSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < generators_->size(); ++i) {
        GeneratorData& data = (*generators_)[i];
        const size_t n = i + 1;
        // Each generator is judged alone, so one added to the list after the save was made keeps
        // its state while the others load.
        if (!keys.HasKey(Key(n, "_purchased"))) continue;
        data.purchased = keys.GetBool(Key(n, "_purchased"), false);
        data.productionLevel = keys.GetInt(Key(n, "_level"), 1);
        if (data.productionLevel < 1) {
            Damaged(Key(n, "_level"), "1");
            data.productionLevel = 1;
        }
        data.sheepCount = keys.GetInt(Key(n, "_sheep"), 0);
        if (data.sheepCount < 0) {
            Damaged(Key(n, "_sheep"), "0");
            data.sheepCount = 0;
        }
        data.autoCollect = keys.GetBool(Key(n, "_autoCollect"), false);
        // Without the key, a purchased generator runs and an unpurchased one doesn't.
        data.produce = keys.GetBool(Key(n, "_produce"), data.purchased);
        data.progress = keys.GetFloat(Key(n, "_progress"), 0);
        // Infinity counts as damage and becomes 0 here, so the cap below meets only finite
        // overshoot: 1.02 becomes 1.
        if (!std::isfinite(data.progress) || data.progress < 0) {
            Damaged(Key(n, "_progress"), "0");
            data.progress = 0;
        }
        if (data.progress > 1) data.progress = 1;  // a full bar overshoots by its last frame
        data.storage = keys.GetDouble(Key(n, "_storage"), 0);
        if (!std::isfinite(data.storage) || data.storage < 0) {
            Damaged(Key(n, "_storage"), "0");
            data.storage = 0;
        }
        // A generator waiting with nothing stored would never start again.
        if (data.purchased && !data.produce && data.storage <= 0) data.produce = true;
    }
    if (!boost_ || !keys.HasKey(kBoostKey)) return;
    const float left = keys.GetFloat(kBoostKey, 0);
    if (!std::isfinite(left) || left < 0) {
        Damaged(std::string(kBoostKey), "0");
        return;
    }
    if (left > 0) {
        // Capped at boostData.time: with a time of 60, a saved 45 stays 45 and a saved 500 becomes
        // 60.
        boost_->remainingTime = left < boost_->boostData.time ? left : boost_->boostData.time;
        boost_->boostActive = true;
    }
}

}  // namespace rw
