#pragma once
#include <cstdint>
#include <string_view>

#include "platform/SaveKeySet.h"

namespace rw {

// One subsystem's keys in the save file, run by SaveAndLoad: Save writes them into the key set of
// every save, Load reads them back (each key's own default when it is missing), NewGame sets up the
// subsystem's part of a fresh game.
class SaveSection {
public:
    // A section's place among the others, in the order a load reads them: later sections may rely on
    // what earlier ones loaded. The file holds no version, so these places never move.
    enum class Slot : int32_t {
        PlayerData = 0,
        FreeGem,
        KeyRefill,
        Upgrades,
        Dungeons,
        Achievements,
        Tutorial,
        Potions,
        ButtonTimers,
        CardSlots,
        Graphics,
        AutoPlayer,
        RedeemCodes,
        Abilities,
        ChapterPass,
        // Kept beyond the file's original keys: the generators and the running time boost.
        Generators,
        WorldReward,  // after every other, so that the world it names is loaded
    };
    static constexpr int32_t kSlotCount = static_cast<int32_t>(Slot::WorldReward) + 1;

    virtual ~SaveSection() = default;

    virtual void Save(platform::SaveKeySet& keys) = 0;
    virtual void Load(const platform::SaveKeySet& keys) = 0;
    virtual void NewGame() {}
    // Written before Load in developer mode, such as "Loading upgrades"; empty for none.
    virtual std::string_view LoadTrace() const { return {}; }
};

}  // namespace rw
