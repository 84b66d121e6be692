#pragma once
#include <array>
#include <cstddef>

namespace rw::platform {
class App;
class Camera;
class GameObject;
class Localization;
}  // namespace rw::platform

namespace rw {

class BackButtonManager;
class CameraAnimation;
class TabButtonS;
class TabGroup;

// The bottom tab bar of the battle screen, the menu pages it opens and the back-key handling.
class MenuBarView {
public:
    enum class Page : size_t { Upgrades = 0, Cards = 1, Summon = 2, Dungeons = 3, Resurgence = 4, Shop = 5 };
    static constexpr size_t kPageCount = 6;
    // The menu pages cover the screen from here down to the bar; the battle shows above.
    static constexpr float kPageTop = 640;

    TabGroup* tabBar = nullptr;
    std::array<TabButtonS*, kPageCount> tabs{};
    std::array<platform::GameObject*, kPageCount> pages{};     // shown by the bar
    std::array<platform::GameObject*, kPageCount> contents{};  // where each feature builds its page
    CameraAnimation* cameraAnimation = nullptr;                // none without a camera
    BackButtonManager* backButton = nullptr;                   // pop-ups add their close buttons to closeButtons
    platform::GameObject* exitConfirmationPopup = nullptr;

    TabButtonS* tab(Page page) const { return tabs[static_cast<size_t>(page)]; }
    platform::GameObject* content(Page page) const { return contents[static_cast<size_t>(page)]; }
};

// Builds the bar and its pages at the bottom of `screen`, the safe area of the battle canvas
// (UIFactory::CreateSafeArea). The Upgrades tab opens its page; the others show "coming soon" and stay
// locked until their features unlock them (TabButtonS::SetLockedState). With `worldCamera` (normally
// Camera::Main) the camera moves aside while a menu is open. `app` quits the game from the exit
// confirmation. `localization` must outlive the scene.
MenuBarView BuildMenuBar(platform::GameObject* screen, platform::Camera* worldCamera,
                         platform::Localization& localization, platform::App* app);

}  // namespace rw
