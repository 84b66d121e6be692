#include "settings/MenuBarView.h"

#include <string>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonManager.h"
#include "settings/CameraAnimation.h"
#include "settings/ExitConfirmationView.h"
#include "settings/LocalizedText.h"
#include "settings/SlideAnimation.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;

constexpr float kCanvasWidth = platform::Canvas::defaultReferenceResolution.x;
constexpr float kCanvasHeight = platform::Canvas::defaultReferenceResolution.y;
constexpr float kBarHeight = 180;  // above the gesture strip
constexpr float kTabWidth = kCanvasWidth / MenuBarView::kPageCount;
constexpr float kTabHeight = 160;
constexpr float kTabNameMinFontSize = 30;  // grown by a tenth when selected, it still fits the bar
constexpr float kPageHeight = kCanvasHeight - Theme::safeAreaBottom - kBarHeight - MenuBarView::kPageTop;
constexpr float kHeaderHeight = 120;
constexpr float kCloseButtonWidth = 240;
constexpr float kSlideDistance = 160;
constexpr Color kInactiveShade{0, 0, 0, 0.2f};
constexpr Color kLockedShade{0, 0, 0, 0.65f};

struct TabContent {
    const char* name;
    const char* key;  // in the "Main" table
    const char* sprite;
};

constexpr std::array<TabContent, MenuBarView::kPageCount> kTabs{{
    {"Upgrades", "tab_upgrades", "bolt"},
    {"Cards", "tab_cards", "shield"},
    {"Summon", "tab_summon", "star"},
    {"Dungeons", "tab_dungeons", "skull"},
    {"Resurgence", "tab_resurgence", "dice"},
    {"Shop", "tab_shop", "gem"},
}};

platform::Image* Overlay(GameObject* parent, const std::string& name, Color color) {
    platform::Image* overlay = UIFactory::CreatePanel(parent, name, color);
    overlay->raycastTarget = false;
    overlay->cornerRadius = 0;
    return overlay;
}

TabButtonS* BuildTab(GameObject* bar, size_t index, TabGroup* group, platform::Localization& localization) {
    const TabContent& content = kTabs[index];
    platform::Image* background = UIFactory::CreatePanel(bar, std::string(content.name) + "Tab", Theme::panel);
    background->cornerRadius = 0;
    // Centred, so that the selected tab grows in place and stays clear of the gesture strip.
    UIFactory::RectOf(background)
        ->Place({0, 0}, {kTabWidth * (static_cast<float>(index) + 0.5f), kBarHeight / 2}, {kTabWidth, kTabHeight});
    UIFactory::RectOf(background)->pivot = {0.5f, 0.5f};
    GameObject* object = background->gameObject();

    platform::Image* active = UIFactory::CreatePanel(object, "Active", Theme::accent);
    active->raycastTarget = false;
    UIFactory::RectOf(active)->Place({0.5f, 0}, {0, 0}, {kTabWidth - 2 * Theme::padding, 8});
    platform::Image* inactive = Overlay(object, "Inactive", kInactiveShade);
    platform::Image* icon = UIFactory::CreateIcon(object, "Icon", content.sprite);
    UIFactory::RectOf(icon)->Place({0.5f, 0}, {0, 12}, {Theme::iconSize, Theme::iconSize});
    platform::Text* label =
        LocalizedText::CreateLabel(object, "Label", localization, "Main", content.key, Theme::smallFontSize);
    // A tenth narrower than the tab, so that the selected tab's grown name stays clear of its neighbours.
    UIFactory::RectOf(label)->Place({0.5f, 1}, {0, -4}, {kTabWidth / 1.1f, 48});
    // Six names share the phone's width; a language whose word is wider than its tab gets it a little smaller.
    label->bestFit = true;
    label->minFontSize = kTabNameMinFontSize;
    // The lock and "coming soon" (or the unlock point) cover the icon; the tab's name stays readable below.
    platform::Image* locked = Overlay(object, "Locked", kLockedShade);
    UIFactory::RectOf(locked)->Stretch(0, 0, 0, 52);
    platform::Text* soon = LocalizedText::CreateLabel(locked->gameObject(), "ComingSoon", localization, "Main",
                                                      "coming_soon", Theme::smallFontSize);
    soon->color = Theme::accent;
    // A tab whose feature opens at an unlock point shows that point here instead (ChapterUnlocks::BindTab).
    platform::Text* requirement = UIFactory::CreateLabel(locked->gameObject(), "Requirement", "", Theme::smallFontSize);
    requirement->color = Theme::accent;
    requirement->gameObject()->SetActive(false);

    auto* tab = object->AddComponent<TabButtonS>();
    tab->tabGroup = group;
    tab->text = label;
    tab->Active = active->gameObject();
    tab->Inactive = inactive->gameObject();
    tab->Locked = locked->gameObject();
    tab->isLocked = index != static_cast<size_t>(MenuBarView::Page::Upgrades);
    return tab;
}

// A page over the lower screen with its title and close control; returns its content area.
GameObject* BuildPage(GameObject* root, size_t index, TabGroup* bar, platform::Localization& localization,
                      GameObject*& page) {
    const TabContent& content = kTabs[index];
    platform::Image* panel = UIFactory::CreatePanel(root, std::string(content.name) + "Page", Theme::background);
    UIFactory::RectOf(panel)->Place({0.5f, 1}, {0, -kBarHeight}, {kCanvasWidth, kPageHeight});
    page = panel->gameObject();
    page->SetActive(false);  // a tab bar starts closed; the slide takes its end position on first show
    page->AddComponent<platform::CanvasGroup>();
    page->AddComponent<SlideAnimation>()->InitialDelta = {0, kSlideDistance};

    platform::Text* title =
        LocalizedText::CreateLabel(page, "Title", localization, "Main", content.key, Theme::headerFontSize);
    title->alignment = platform::TextAnchor::MiddleLeft;
    title->bold = true;
    UIFactory::RectOf(title)->Place({0, 0}, {Theme::padding, 12},
                                    {kCanvasWidth - kCloseButtonWidth - 3 * Theme::padding, 96});
    platform::Button* close = LocalizedText::CreateButton(page, std::string(content.name) + "CloseButton", localization,
                                                          "Main", "close", Theme::panelLight);
    UIFactory::RectOf(close)->Place({1, 0}, {-Theme::padding, 12}, {kCloseButtonWidth, 96});
    close->onClick.Add(bar, [bar] { bar->CloseButton(true); });

    platform::RectTransform* areaRect = UIFactory::CreateRect(page, "Content");
    areaRect->Stretch(0, kHeaderHeight, 0, 0);
    GameObject* area = areaRect->gameObject();
    if (index != static_cast<size_t>(MenuBarView::Page::Upgrades)) {
        LocalizedText::CreateLabel(area, "ComingSoon", localization, "Main", "coming_soon", Theme::bodyFontSize);
    }
    return area;
}

// The height that centres the battle in the strip a page leaves open above it, at the camera's zoom.
float MenuHeight(const platform::Camera& camera, float gameHeight) {
    const float openCentre = (Theme::safeAreaTop + MenuBarView::kPageTop) / 2;
    return gameHeight - (kCanvasHeight / 2 - openCentre) / kCanvasHeight * 2 * camera.orthographicSize;
}

CameraAnimation* BuildCameraAnimation(platform::Camera* camera,
                                      const std::array<TabButtonS*, MenuBarView::kPageCount>& tabs) {
    if (!camera) return nullptr;
    auto* animation = camera->gameObject()->AddComponent<CameraAnimation>();
    animation->yPosOutsideMenu = camera->transform().localPosition().z;
    animation->yPosInMenu = MenuHeight(*camera, animation->yPosOutsideMenu);
    // The range display zooms the camera as the tower grows: each opening takes the zoom of the moment.
    for (TabButtonS* tab : tabs) {
        tab->onTabSelected.Add(animation, [animation, camera] {
            animation->yPosInMenu = MenuHeight(*camera, animation->yPosOutsideMenu);
        });
    }
    return animation;
}

}  // namespace

MenuBarView BuildMenuBar(GameObject* screen, platform::Camera* worldCamera, platform::Localization& localization,
                         platform::App* app) {
    MenuBarView view;
    platform::Image* barPanel = UIFactory::CreatePanel(screen, "MenuBar", Theme::panel);
    barPanel->cornerRadius = 0;
    // The bar's colour runs on under the gesture strip, below the safe area.
    UIFactory::RectOf(barPanel)->Place({0.5f, 1}, {0, Theme::safeAreaBottom},
                                       {kCanvasWidth, kBarHeight + Theme::safeAreaBottom});
    GameObject* bar = barPanel->gameObject();

    view.tabBar = bar->AddComponent<TabGroup>();
    view.tabBar->isTabBar = true;
    view.tabBar->tabIdleColor = Theme::panel;
    view.tabBar->tabSelectedColor = Theme::panelLight;
    view.tabBar->tabTextIdleColor = Theme::textMuted;
    view.tabBar->tabTextSelectedColor = Theme::text;
    for (size_t i = 0; i < MenuBarView::kPageCount; ++i) {
        view.contents[i] = BuildPage(screen, i, view.tabBar, localization, view.pages[i]);
        view.tabs[i] = BuildTab(bar, i, view.tabBar, localization);
    }
    view.cameraAnimation = BuildCameraAnimation(worldCamera, view.tabs);
    view.tabBar->cameraAnimation = view.cameraAnimation;
    view.tabBar->tabPages.assign(view.pages.begin(), view.pages.end());
    // The bar draws over the pages' edge.
    bar->transform().SetAsLastSibling();

    view.backButton = bar->AddComponent<BackButtonManager>();
    view.backButton->tabGroup = view.tabBar;
    view.backButton->app = app;
    view.exitConfirmationPopup = BuildExitConfirmation(screen, view.backButton, localization);
    view.backButton->exitConfirmationPopup = view.exitConfirmationPopup;
    return view;
}

}  // namespace rw
