#pragma once
#include <filesystem>
#include <memory>

#include "cards/AppDatabase_SO.h"
#include "cards/EquippedCardsBonusSource.h"
#include "platform/Component.h"

namespace rw::platform {
class Prefs;
class SaveFile;
}  // namespace rw::platform

namespace rw {

// The gear cards of the battle scene: the catalogue, the card controller with the owned-card totals over the
// scene's save file, and the view of the equipped cards that the stats, the skills and the companions read.
class BattleCards : public platform::Component {
public:
    std::unique_ptr<AppDatabase_SO> database;
    EquippedCardsBonusSource source;

    // Reads the catalogue (its faults are logged) and wakes the controller, which loads the card record.
    // Nothing when the catalogue is unusable.
    static BattleCards* Build(platform::Scene& scene, const std::filesystem::path& file, platform::SaveFile& saveFile,
                              platform::Prefs& prefs);

protected:
    void OnDestroy() override;
};

}  // namespace rw
