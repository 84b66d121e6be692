// The battle with every screen built and the settings pop-up open, for the language-switch benchmarks.
#pragma once
#include <filesystem>
#include <string>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BattleScene.h"
#include "settings/LocalizedText.h"

namespace rw::bench {

class LanguageSwitch {
public:
    LanguageSwitch() {
        platform::Log::SetQuiet(true);
        BattleSceneOptions options;
        options.saveFile = &save_;
        options.prefs = &prefs_;
        options.localization = &localization_;
        BuildBattleScene(scene_, options);
        scene_.RunFrames(1);
        // Every pop-up and page once, so that each label is awake and follows the language from then on.
        for (platform::Text* text : scene_.FindObjectsOfType<platform::Text>(true)) {
            for (platform::Transform* t = &text->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
        }
        scene_.RunFrames(2);
        Press("SettingsButton");
        scene_.RunFrames(1);
    }

    // The next of the twelve languages, and the frame that shows it.
    void SwitchAndStep() {
        next_ = (next_ + 1) % platform::Localization::kLocales.size();
        localization_.SetLocale(platform::Localization::kLocales[next_]);
        scene_.Step(platform::Time::fixedStep);
    }

    platform::Scene& scene() { return scene_; }
    platform::Localization& localization() { return localization_; }
    size_t Labels() const { return scene_.FindObjectsOfType<LocalizedText>().size(); }

private:
    void Press(const std::string& name) {
        for (platform::Button* button : scene_.FindObjectsOfType<platform::Button>()) {
            if (button->gameObject()->name == name) button->onClick.Raise();
        }
    }

    platform::MemorySaveFile save_;
    platform::MemoryPrefs prefs_;
    platform::TableLocalization localization_{std::filesystem::path(RW_SOURCE_DIR) / "assets" / "i18n"};
    platform::Scene scene_;
    size_t next_ = 0;
};

}  // namespace rw::bench
