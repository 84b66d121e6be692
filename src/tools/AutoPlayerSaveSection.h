#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class AutoPlayerManager;

// The automatic player's four counters. Each is read only when its key exists, so an older save keeps the
// player's starting values (day 1); a damaged value is replaced by that start with a warning.
class AutoPlayerSaveSection : public SaveSection {
public:
    static constexpr std::string_view kElapsedSecondsKey = "AutoPlayer_elapsedSeconds";
    static constexpr std::string_view kAfkTimeKey = "AutoPlayer_afkTime";
    static constexpr std::string_view kDayKey = "AutoPlayer_day";
    static constexpr std::string_view kSessionSecondsKey = "AutoPlayer_elapsedSecondsResetSession";

    explicit AutoPlayerSaveSection(AutoPlayerManager& manager) : manager_(manager) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;

private:
    AutoPlayerManager& manager_;
};

}  // namespace rw
