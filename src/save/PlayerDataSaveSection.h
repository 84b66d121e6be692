#pragma once
#include <string_view>

#include "core/PlayerData.h"
#include "save/SaveSection.h"

namespace rw {

// The player record, stored whole under "playerData".
class PlayerDataSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "playerData";

    explicit PlayerDataSaveSection(PlayerData* playerData) : playerData_(playerData) {}

    void Save(platform::SaveKeySet& keys) override;
    // Without the key the record keeps its editor values. A record saved before the reached world was
    // kept (ReachedWorld 0) takes the world and chapter being played.
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;

    // The progress reset that the new-game switch makes for a later start.
    static void ClearProgress(PlayerData& playerData);

private:
    // Numbers far outside what the game computes with are brought back, each with a warning; a
    // non-finite amount keeps the value it had before the load.
    void KeepInRange(const PlayerData& before);

    PlayerData* playerData_;
};

}  // namespace rw
