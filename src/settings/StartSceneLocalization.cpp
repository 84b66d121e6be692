/*
 * Applies the stored language at startup and offers methods to read, change and store it. Start
 * waits for localization to initialize, then Restore reads the code, checks that it is available,
 * sets the locale and writes the code back. The useSaveFile switch picks one store for both
 * reading and writing, with no fallback to the other.
 */
#include "settings/StartSceneLocalization.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"

namespace rw {

void StartSceneLocalization::Start() {
    if (!localization) return;
    localization->WhenInitialized([this](bool ok) {
        if (!ok) {
            // A failed initialization ends here, leaving the stored code untouched for the next
            // run.
            platform::Log::Error("Failed to initialize localization.");
            return;
        }
        Restore();
    });
}

void StartSceneLocalization::Restore() {
    const std::optional<std::string> code = GetSavedLanguage();
    if (!code) {
        platform::Log::Warning("No saved language found, using default.");
        return;
    }
    // Checked before SetLanguage, so an unavailable code never reaches the locale and also stays
    // stored as it was.
    if (!platform::Localization::IsAvailable(*code)) {
        platform::Log::Warning("Desired language not found, falling back to default.");
        return;
    }
    SetLanguage(*code);
    SaveLanguage(*code);
}

// Returns nullopt both when the chosen store is not set and when it has no language key, so
// Restore treats the two alike.
std::optional<std::string> StartSceneLocalization::GetSavedLanguage() const {
    if (useSaveFile) {
        if (!saveFile || !saveFile->HasKey(kLanguageKey)) return std::nullopt;
        return saveFile->Keys().GetString(kLanguageKey);
    }
    if (!prefs || !prefs->HasKey(kLanguageKey)) return std::nullopt;
    return prefs->GetString(kLanguageKey);
}

// Changes the running locale without storing it; a lasting change also needs SaveLanguage.
void StartSceneLocalization::SetLanguage(const std::string& languageCode) {
    if (localization) localization->SetLocale(languageCode);
}

void StartSceneLocalization::SaveLanguage(const std::string& languageCode) {
    if (useSaveFile) {
        if (saveFile) saveFile->Update([&](platform::SaveKeySet& keys) { keys.SetString(kLanguageKey, languageCode); });
        return;
    }
    if (!prefs) return;
    prefs->SetString(kLanguageKey, languageCode);
    prefs->Save();
}

void StartSceneLocalization::DeleteAllPrefs() {
    if (!prefs) return;
    // Clears every preference, not just the language. A language kept in the save file survives.
    prefs->DeleteAll();
    prefs->Save();
    platform::Log::Info("All stored preferences deleted");
}

}  // namespace rw
