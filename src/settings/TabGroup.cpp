/*
 * Keeps one tab of a group open along with its page, look and camera move. Tabs register through
 * Subscribe, and taps and stepping then lead to OnTabSelected, which deselects the old tab before
 * showing the new one. selectedTab is the shared state: ResetTabs gives the idle look to the tabs
 * that differ from it, so it has to be updated first. A tab bar can also close completely, while a
 * plain group opens its first tab as it registers.
 */
#include "settings/TabGroup.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "settings/CameraAnimation.h"
#include "settings/TabButtonS.h"

namespace rw {
namespace {

using Sound = AudioManager::UISound;

void Play(Sound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Paint(TabButtonS& tab, platform::Color background, platform::Color label) {
    if (tab.background) tab.background->color = background;
    if (tab.text) tab.text->color = label;
}

void ScaleTab(TabButtonS& tab, float to, float duration, platform::Ease ease) {
    platform::Transform& t = tab.transform();
    // Ends the tab's earlier scaling, which would otherwise keep writing the same scale as the new
    // tween.
    platform::Tween::KillTarget(&t);
    platform::Tween::Scale(t, {to, to, 1}, duration).SetEase(ease);
}

}  // namespace

void TabGroup::Subscribe(TabButtonS* tab) {
    tabButtons.push_back(tab);
    // Tabs may register in any order, but pages are matched by position. Tabs with sibling indices
    // 2, 0 and 1 end up as 0, 1, 2, so each lines up with its page.
    std::stable_sort(tabButtons.begin(), tabButtons.end(), [](const TabButtonS* a, const TabButtonS* b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    // One close per group and close-all: a close per tab would report the bar closed again and again.
    if (!subscribedToCloseAll_) {
        GameEvents::CloseAllTabBarMenus.Add(this, [this] { CloseAllTabBarMenus(); });
        subscribedToCloseAll_ = true;
    }
    if (isTabBar || !IsFirstSibling(*tab)) {
        ResetTabs();
        // Set directly because Deselect was not called for this tab, and calling it would raise
        // onTabDeselected.
        tab->Deselected = true;
    } else {
        OnTabSelected(tab);
    }
}

// Looks for the first child that carries a TabButtonS, so a decoration placed ahead of the tabs
// doesn't count. That tab also sorts to position 0 among its siblings, so its page is right even
// before the others register.
bool TabGroup::IsFirstSibling(const TabButtonS& tab) const {
    const platform::Transform* parent = tab.transform().parent();
    if (!parent) return true;
    for (const platform::Transform* sibling : parent->children()) {
        if (sibling->gameObject()->GetComponent<TabButtonS>()) return sibling == &tab.transform();
    }
    return true;
}

void TabGroup::OnTabSelected(TabButtonS* tab) {
    // A plain group's first selection is the automatic one and makes no sound; a tab bar has no
    // such selection, so its first tap clicks too.
    if (!firstTime || isTabBar) {
        Play(Sound::ClickA);
        firstTime = false;
        // Tapping the open tab of a bar closes it. In a plain group the same tap runs the whole
        // selection again, with its events and animation.
        if (isTabBar && tab == selectedTab) {
            Close();
            return;
        }
    } else {
        firstTime = false;
    }
    DeselectOpenTab();
    selectedTab = tab;
    tab->Select();
    ResetTabs();
    ShowSelectedLook(*tab);
    ShowPageOf(*tab);
    if (cameraAnimation) cameraAnimation->MoveCameraToMenu();
    // Also raised when moving from one open tab to another, with no TabBarClosed in between.
    if (isTabBar) GameEvents::TabBarOpened.Raise();
}

// Hovering has no look of its own: entering and leaving both just restore the idle tabs.
void TabGroup::OnTabEnter(TabButtonS*) { ResetTabs(); }

void TabGroup::OnTabExit(TabButtonS*) { ResetTabs(); }

void TabGroup::ResetTabs() {
    for (TabButtonS* tab : tabButtons) {
        if (tab == selectedTab) continue;
        Paint(*tab, tabIdleColor, tabTextIdleColor);
        SetShown(tab->Active, false);
        SetShown(tab->Inactive, true);
        ScaleTab(*tab, 1, tweenDuration, tweenEase);
    }
}

void TabGroup::CloseButton(bool PlaySound) {
    if (PlaySound) Play(Sound::ClickC);
    Close();
}

void TabGroup::CloseAllTabBarMenus() {
    if (isTabBar) CloseButton(false);
}

void TabGroup::NextTab() {
    const int position = PositionOf(selectedTab);
    // With nothing open the position is -1 and nothing happens. On the last of four tabs, min(4,
    // 3) gives 3, the open tab, which SelectAt ignores.
    if (position >= 0) SelectAt(std::min(position + 1, static_cast<int>(tabButtons.size()) - 1));
}

void TabGroup::PreviousTab() {
    const int position = PositionOf(selectedTab);
    if (position >= 0) SelectAt(std::max(position - 1, 0));
}

void TabGroup::Close() {
    DeselectOpenTab();
    // Cleared after the tab is told to deselect but before ResetTabs, which would otherwise skip
    // it and leave it looking selected.
    selectedTab = nullptr;
    ResetTabs();
    HidePages();
    if (cameraAnimation) cameraAnimation->MoveCameraToGame();
    if (isTabBar) GameEvents::TabBarClosed.Raise();
}

void TabGroup::DeselectOpenTab() {
    if (selectedTab) selectedTab->Deselect();
}

void TabGroup::ShowSelectedLook(TabButtonS& tab) {
    Paint(tab, tabSelectedColor, tabTextSelectedColor);
    SetShown(tab.Active, true);
    SetShown(tab.Inactive, false);
    // Dropping to tweenScaleFrom first makes the tab pop: with the defaults it grows from 0.7 to
    // 1.1, and ResetTabs later brings it back to 1.
    tab.transform().SetLocalScale({tweenScaleFrom, tweenScaleFrom, 1});
    ScaleTab(tab, tweenScaleTo, tweenDuration, tweenEase);
}

void TabGroup::ShowPageOf(const TabButtonS& tab) {
    const int position = PositionOf(&tab);
    for (int i = 0; i < static_cast<int>(tabPages.size()); ++i) {
        platform::GameObject* page = tabPages[static_cast<size_t>(i)];
        if (!page) continue;
        // Hides the other pages in the same pass. With five tabs and four pages, position 4
        // matches no page, so all are hidden.
        page->SetActive(i == position);
        if (i != position) continue;
        if (auto* group = page->GetComponent<platform::CanvasGroup>()) {
            // Stopped before alpha is zeroed, so a fade left from an earlier opening can't
            // overwrite the new one.
            platform::Tween::KillTarget(group);
            group->alpha = 0;
            platform::Tween::Fade(
                *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1,
                canvasGroupTweenDuration)
                .SetEase(platform::Ease::Linear);
        }
    }
}

void TabGroup::HidePages() {
    for (platform::GameObject* page : tabPages) SetShown(page, false);
}

void TabGroup::SelectAt(int position) {
    if (position < 0 || position >= static_cast<int>(tabButtons.size())) return;
    TabButtonS* tab = tabButtons[static_cast<size_t>(position)];
    // Selecting the open tab again would close a tab bar: stepping past the end stays put.
    if (tab != selectedTab) OnTabSelected(tab);
}

// Gives -1 for a tab that has not subscribed and for null, which stands for no open tab.
int TabGroup::PositionOf(const TabButtonS* tab) const {
    const auto it = std::find(tabButtons.begin(), tabButtons.end(), tab);
    return it == tabButtons.end() ? -1 : static_cast<int>(it - tabButtons.begin());
}

}  // namespace rw
