#include "cards/DataManager.h"

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"

namespace rw {

std::string DataManager::KeyName(PlayerPrefKey) { return PlayerDataAbz::kSaveKey; }

bool DataManager::SaveData(const nlohmann::json& data, PlayerPrefKey key) {
    const std::string name = KeyName(key);
    if (!saveFile) {
        platform::Log::Error("No save file to store " + name + " in");
        return false;
    }
    if (!saveFile->Update([&](platform::SaveKeySet& keys) { keys.SetRecord(name, data); })) {
        platform::Log::Error("Could not save data with key " + name);
        return false;
    }
    platform::Log::Info("Saved data with key " + name);
    return true;
}

std::optional<nlohmann::json> DataManager::GetData(PlayerPrefKey key) {
    const std::string name = KeyName(key);
    // Only an explicit 0 (a new game was asked for) switches loading off; a program that never went through
    // the start screen still resumes its cards.
    if (prefs && prefs->HasKey("LoadGame") && prefs->GetInt("LoadGame") == 0) return std::nullopt;
    if (!saveFile || !saveFile->HasKey(name)) {
        // No fault: a first start has no file at all, and the record is written only once a card changes, so
        // an older save or a player who never summoned has none either.
        platform::Log::Info("No data found with key " + name);
        return std::nullopt;
    }
    platform::Log::Info("Loaded data with key " + name);
    return saveFile->Keys().GetRecord(name);
}

}  // namespace rw
