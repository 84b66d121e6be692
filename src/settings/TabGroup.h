#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ease.h"

namespace rw {

class CameraAnimation;
class TabButtonS;

// A group of tabs. A tab bar opens and closes menu pages over the battle (no tab is open at start); a
// plain group always has one tab selected. Page i belongs to the tab at position i; tabs beyond the
// list of pages have none.
class TabGroup : public platform::Component {
public:
    bool isTabBar = false;
    std::vector<TabButtonS*> tabButtons;  // sorted by sibling position
    std::vector<platform::GameObject*> tabPages;
    platform::Color tabIdleColor;
    platform::Color tabSelectedColor;
    platform::Color tabTextIdleColor;
    platform::Color tabTextSelectedColor;
    float tweenDuration = 0.5f;
    platform::Ease tweenEase = platform::Ease::OutBack;
    float tweenScaleFrom = 0.7f;
    float tweenScaleTo = 1.1f;
    float canvasGroupTweenDuration = 0.2f;
    CameraAnimation* cameraAnimation = nullptr;  // optional
    TabButtonS* selectedTab = nullptr;
    bool firstTime = true;  // the next selection is the silent initial one

    void Subscribe(TabButtonS* tab);
    void OnTabSelected(TabButtonS* tab);
    void OnTabEnter(TabButtonS* tab);
    void OnTabExit(TabButtonS* tab);
    void ResetTabs();
    // The menu's close control.
    void CloseButton(bool PlaySound);
    void CloseAllTabBarMenus();
    void NextTab();
    void PreviousTab();

private:
    void Close();
    void DeselectOpenTab();
    void ShowSelectedLook(TabButtonS& tab);
    void ShowPageOf(const TabButtonS& tab);
    void HidePages();
    void SelectAt(int position);
    int PositionOf(const TabButtonS* tab) const;
    bool IsFirstSibling(const TabButtonS& tab) const;

    bool subscribedToCloseAll_ = false;
};

}  // namespace rw
