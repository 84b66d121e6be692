/*
 * Ties each language button to a language code and runs the switch when one is pressed. Start
 * builds the map of codes and buttons that the marker and the locking both walk through. A change
 * locks the buttons, switches the locale, moves the marker, stores the code and unlocks after a
 * delay; a refused locale unlocks at once and stores nothing.
 */
#include "settings/LanguageSettings.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"

namespace rw {

const std::vector<std::pair<std::string_view, std::string_view>>& LanguageSettings::ButtonNames() {
    // The order must match the array in ButtonField, which pairs a name with its field by position
    // alone.
    static const std::vector<std::pair<std::string_view, std::string_view>> names = {
        {"en", "EnglishButton"},
        {"fr", "FrenchButton"},
        {"de", "GermanButton"},
        {"it", "ItalianButton"},
        {"ja", "JapaneseButton"},
        {"ko", "KoreanButton"},
        {"pl", "PolishButton"},
        {"pt-BR", "PortugueseButton"},
        {"es-MX", "SpanishMexicoButton"},
        {"es-ES", "SpanishSpainButton"},
        {"zh", "ChineseSimplifiedButton"},
        {"zh-TW", "ChineseTraditionalButton"},
    };
    return names;
}

// Returns the address of the field rather than the button, so that the caller can fill in a field
// that is still null. An unknown name gives null.
platform::Button** LanguageSettings::ButtonField(std::string_view name) {
    platform::Button** fields[] = {&EnglishButton,
                                   &FrenchButton,
                                   &GermanButton,
                                   &ItalianButton,
                                   &JapaneseButton,
                                   &KoreanButton,
                                   &PolishButton,
                                   &PortugueseButton,
                                   &SpanishMexicoButton,
                                   &SpanishSpainButton,
                                   &ChineseSimplifiedButton,
                                   &ChineseTraditionalButton};
    const auto& names = ButtonNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].second == name) return fields[i];
    }
    return nullptr;
}

void LanguageSettings::Start() {
    // Cleared first, so that the map holds each language once however often it is built.
    languageButtonMap.clear();
    for (const auto& [code, name] : ButtonNames()) {
        // Safe to dereference, since the name comes from the same list that ButtonField searches.
        platform::Button* button = *ButtonField(name);
        // A missing button is entered as null to keep the map complete, which is why the loops
        // over it check each button.
        languageButtonMap.emplace_back(std::string(code), button);
        if (!button) {
            platform::Log::Warning("LanguageSettings: no " + std::string(name) + "; that language cannot be chosen");
            continue;
        }
        button->onClick.Add(this, CreateLanguageChanger(std::string(code)));
    }
    EnableButtons();
    // The first marker follows the locale in use, not the stored preference.
    if (localization) UpdateSelectedLanguageIndicator(localization->Locale());
}

void LanguageSettings::OnEnable() {
    // A screen closed within the lock must not open again with its buttons locked.
    EnableButtons();
}

std::function<void()> LanguageSettings::CreateLanguageChanger(const std::string& languageCode) {
    // The code is captured by value, because the string passed in by Start is a temporary that is
    // gone before any press.
    return [this, languageCode] { ChangeLanguage(languageCode); };
}

void LanguageSettings::ChangeLanguage(const std::string& selectedLanguage) {
    // Pressing the language already in use does nothing: no lock and no write to the preferences.
    if (!localization || selectedLanguage == localization->Locale()) return;
    SetButtonsInteractable(false);
    // On failure the marker and the preferences still hold the old language, so unlocking the
    // buttons is all there is to undo.
    if (!localization->SetLocale(selectedLanguage)) {
        platform::Log::Warning("Language " + selectedLanguage + " is not available; keeping " + localization->Locale());
        EnableButtons();
        return;
    }
    UpdateSelectedLanguageIndicator(selectedLanguage);
    SaveLanguageToPrefs(selectedLanguage);
    // Drops an unlock still pending from an earlier change. If that change was 0.3 seconds ago,
    // its timer would otherwise end the new half-second lock after 0.2 seconds.
    CancelInvoke("EnableButtons");
    Invoke([this] { EnableButtons(); }, kButtonLockSeconds, "EnableButtons");
}

void LanguageSettings::UpdateSelectedLanguageIndicator(std::string_view selectedLanguage) {
    for (const auto& [code, button] : languageButtonMap) {
        if (!button) continue;
        const auto& children = button->transform().children();
        if (children.empty()) continue;
        // Exactly the button whose code matches shows its marker; a code that is not in the map
        // hides them all. Only the first child is touched, so the marker must stay first.
        children.front()->gameObject()->SetActive(code == selectedLanguage);
    }
}

void LanguageSettings::SaveLanguageToPrefs(const std::string& language) {
    if (!prefs) return;
    prefs->SetString(kLanguageKey, language);
    // Saved right away rather than left for a later save.
    prefs->Save();
}

void LanguageSettings::EnableButtons() { SetButtonsInteractable(true); }

void LanguageSettings::SetButtonsInteractable(bool interactable) {
    for (const auto& [code, button] : languageButtonMap) {
        if (button) button->interactable = interactable;
    }
}

}  // namespace rw
