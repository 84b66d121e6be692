#pragma once
#include <vector>

#include "settings/SettingsButtons.h"

namespace rw::platform {
class App;
class Audio;
class Button;
class Camera;
class GameObject;
class Localization;
class ParticleSystem;
class Prefs;
class Scene;
}  // namespace rw::platform

namespace rw {

class AudioSource;
class BackButtonManager;
class GraphicsSettingsManager;
class GraphicsSettingsUI;
class KCameraResolutionScaler;
class LanguageSettings;
class LocalizationLoadChecker;
class PlayerData;
class RedeemCodeUI;
class SoundController;
class ZoomSettings;

struct SettingsScreenLinks {
    platform::GameObject* hudScreen = nullptr;  // the battle canvas' safe area: the gear button goes there
    platform::Localization* localization = nullptr;
    platform::Prefs* prefs = nullptr;
    platform::App* app = nullptr;
    platform::Audio* audio = nullptr;
    platform::Camera* camera = nullptr;  // the battle camera, which the resolution scaler shrinks
    PlayerData* playerData = nullptr;
    AudioSource* soundtrack = nullptr;
    BackButtonManager* backButton = nullptr;
    std::vector<platform::ParticleSystem*> particleSystems;
    SettingsLinks links;
};

struct SettingsScreen {
    platform::Button* opener = nullptr;  // the gear on the battle screen
    platform::GameObject* popup = nullptr;
    platform::Button* closeButton = nullptr;
    LanguageSettings* language = nullptr;
    LocalizationLoadChecker* loadChecker = nullptr;
    GraphicsSettingsManager* graphics = nullptr;
    GraphicsSettingsUI* graphicsUI = nullptr;
    KCameraResolutionScaler* scaler = nullptr;
    SoundController* sound = nullptr;
    ZoomSettings* zoom = nullptr;
    SettingsButtons* buttons = nullptr;
    RedeemCodeUI* redeem = nullptr;
};

// The settings pop-up on a canvas of its own at ScreenLayers::kPopups, opened by the gear left of the Goals
// button and closed by its close button or the back key: the twelve languages, graphics, zoom, music and
// effects, the gift-code field and the links. Its controllers live on an object that stays active, so the
// stored choices apply from the first frame, the pop-up shown or not.
SettingsScreen BuildSettingsScreen(platform::Scene& scene, const SettingsScreenLinks& links);

}  // namespace rw
