#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace rw::platform {
class Localization;
class Prefs;
class SaveFile;
}  // namespace rw::platform

namespace rw {

// Restores the player's language in the start scene once the string tables are ready: from the stored
// preferences under "Language", or from the save file when useSaveFile is set. A missing code or one
// without tables keeps the default language, with a warning.
class StartSceneLocalization : public platform::Component {
public:
    static constexpr std::string_view kLanguageKey = "Language";

    bool useSaveFile = false;                             // the save-file switch
    std::string languageKey = std::string(kLanguageKey);  // not read: the key text is used
    platform::Localization* localization = nullptr;
    platform::Prefs* prefs = nullptr;
    platform::SaveFile* saveFile = nullptr;

    std::optional<std::string> GetSavedLanguage() const;
    void SetLanguage(const std::string& languageCode);
    void SaveLanguage(const std::string& languageCode);
    // Developer operation: forgets every stored preference.
    void DeleteAllPrefs();

protected:
    void Start() override;

private:
    void Restore();
};

}  // namespace rw
