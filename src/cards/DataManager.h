#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "cards/PlayerDataAbz.h"

namespace rw {

namespace platform {
class Prefs;
class SaveFile;
}  // namespace platform

// Whole records in the save file under the name of a PlayerPrefKey. The card system points it at the
// scene's save file and preferences as it starts.
class DataManager {
public:
    static inline platform::SaveFile* saveFile = nullptr;
    static inline platform::Prefs* prefs = nullptr;  // "LoadGame" = 0 switches loading off

    static std::string KeyName(PlayerPrefKey key);
    // Writes the file at once; false (with an error line) when it could not be written.
    static bool SaveData(const nlohmann::json& data, PlayerPrefKey key);
    // The stored record when the key exists and loading is not switched off.
    static std::optional<nlohmann::json> GetData(PlayerPrefKey key);
};

}  // namespace rw
