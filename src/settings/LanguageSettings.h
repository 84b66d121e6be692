#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace rw::platform {
class Button;
class Localization;
class Prefs;
}  // namespace rw::platform

namespace rw {

// The twelve language buttons of the settings screen. A button's first child is its "selected" marker,
// shown on the button of the language in use; choosing another language switches the string tables, stores
// the code in the preferences under "Language" and locks the buttons for half a second.
class LanguageSettings : public platform::Component {
public:
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr float kButtonLockSeconds = 0.5f;

    platform::Button* EnglishButton = nullptr;
    platform::Button* FrenchButton = nullptr;
    platform::Button* GermanButton = nullptr;
    platform::Button* ItalianButton = nullptr;
    platform::Button* JapaneseButton = nullptr;
    platform::Button* KoreanButton = nullptr;
    platform::Button* PolishButton = nullptr;
    platform::Button* PortugueseButton = nullptr;
    platform::Button* SpanishMexicoButton = nullptr;
    platform::Button* SpanishSpainButton = nullptr;
    platform::Button* ChineseSimplifiedButton = nullptr;
    platform::Button* ChineseTraditionalButton = nullptr;
    std::vector<std::pair<std::string, platform::Button*>> languageButtonMap;  // built at start, in field order
    std::string languageKey = std::string(kLanguageKey);                       // not read: the key text is used

    platform::Localization* localization = nullptr;
    platform::Prefs* prefs = nullptr;

    // The button names in field order, beside their language codes.
    static const std::vector<std::pair<std::string_view, std::string_view>>& ButtonNames();
    // The field of the button with that name (ButtonNames()), for the screen builder.
    platform::Button** ButtonField(std::string_view name);

    void ChangeLanguage(const std::string& selectedLanguage);
    void UpdateSelectedLanguageIndicator(std::string_view selectedLanguage);
    void SaveLanguageToPrefs(const std::string& language);
    void EnableButtons();
    std::function<void()> CreateLanguageChanger(const std::string& languageCode);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SetButtonsInteractable(bool interactable);
};

}  // namespace rw
