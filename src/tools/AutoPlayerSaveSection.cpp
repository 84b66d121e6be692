/*
 * Copies four counters between AutoPlayerManager and the save keys. Load checks each value on its
 * own, so one damaged entry does not keep the others from being read.
 */
#include "tools/AutoPlayerSaveSection.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "tools/AutoPlayerManager.h"

namespace rw {
namespace {
void LoadSeconds(const platform::SaveKeySet& keys, std::string_view key, float& field) {
    // A missing key leaves the field untouched and, unlike a damaged value, logs no warning.
    if (!keys.HasKey(key)) return;
    const float value = keys.GetFloat(key, field);
    // NaN passes an ordinary less-than-zero test, so finiteness is checked separately. Zero is a
    // valid count.
    if (!std::isfinite(value) || value < 0) {
        platform::Log::Warning("Save key " + std::string(key) + " holds no count of seconds; keeping " +
                               std::to_string(field));
        return;
    }
    field = value;
}
}  // namespace

void AutoPlayerSaveSection::Save(platform::SaveKeySet& keys) {
    keys.SetFloat(kElapsedSecondsKey, manager_.elapsedSeconds);
    keys.SetFloat(kAfkTimeKey, manager_.afkTime);
    keys.SetInt(kDayKey, manager_.day);
    keys.SetFloat(kSessionSecondsKey, manager_.elapsedSecondsResetSession);
}

void AutoPlayerSaveSection::Load(const platform::SaveKeySet& keys) {
    LoadSeconds(keys, kElapsedSecondsKey, manager_.elapsedSeconds);
    LoadSeconds(keys, kAfkTimeKey, manager_.afkTime);
    LoadSeconds(keys, kSessionSecondsKey, manager_.elapsedSecondsResetSession);
    // The day comes last because its early returns would otherwise skip the counters after it.
    if (!keys.HasKey(kDayKey)) return;
    const int32_t day = keys.GetInt(kDayKey, manager_.day);
    if (day < 1) {
        platform::Log::Warning("Save key " + std::string(kDayKey) + " holds no day; keeping day " +
                               std::to_string(manager_.day));
        return;
    }
    manager_.day = day;
}

}  // namespace rw
