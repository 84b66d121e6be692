#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "cards/EquippedCardsBonusSource.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class Prefs;
class SaveFile;
class Scene;
}  // namespace platform

class AbilityTotalsSource;
class AppDatabase_SO;
class CardSlotUnlocker;
class DatabaseController;
class OwnedStats;
class PlayerData;

// Holds the catalogue and the stats' view of the cards for as long as the scene lives, and points the card
// record's save at the scene's save file.
class CardSystemHolder : public platform::Component {
public:
    std::unique_ptr<AppDatabase_SO> database;
    EquippedCardsBonusSource bonuses;
    platform::SaveFile* saveFile = nullptr;
    platform::Prefs* prefs = nullptr;

    ~CardSystemHolder() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

struct CardSystemLinks {
    std::filesystem::path dataDir;                   // holds cards.json
    platform::SaveFile* saveFile = nullptr;          // required
    platform::Prefs* prefs = nullptr;                // "LoadGame"
    PlayerData* playerData = nullptr;                // reached world and chapter open the slots
    const AbilityTotalsSource* abilities = nullptr;  // none: no ability bonus on skills and companions
};

struct CardSystem {
    CardSystemHolder* holder = nullptr;
    DatabaseController* controller = nullptr;
    OwnedStats* owned = nullptr;
    CardSlotUnlocker* unlocker = nullptr;
    AppDatabase_SO* database() const;
    const CardBonusSource* bonuses() const { return holder ? &holder->bonuses : nullptr; }
};

// Reads and checks the catalogue, then builds the card controller (which loads the card record at once),
// the owned-card totals and the slot unlocks. Nothing, with the catalogue's faults logged, when the data is
// not sound.
std::optional<CardSystem> BuildCardSystem(platform::Scene& scene, const CardSystemLinks& links);

}  // namespace rw
