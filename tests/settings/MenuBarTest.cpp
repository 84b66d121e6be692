/*
 * Plays the bottom menu bar through taps and the back key and checks pages, tab states, camera
 * height and the journal of open and close events. MenuBarFixture builds the bar and records the
 * events; the class here adds pop-ups that write their own closing into the same journal. Page and
 * tab states are read right after a tap, while camera and pop-up states are read after a tick that
 * lets the animations finish. TakeJournal empties the journal, so each check covers only what
 * happened since the last one.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/PopUpAnimationManager.h"

namespace rw::testing {
namespace {

using Page = MenuBarView::Page;
constexpr float kTween = 0.6f;  // longer than every menu animation

// Pop-ups are handled through their close buttons: the button is what the back key presses, and
// its parent is the pop-up that Show opens.
class MenuBarTest : public MenuBarFixture {
protected:
    // A pop-up under the canvas whose close button the back key may press.
    platform::Button* AddPopUp(const std::string& name) {
        platform::GameObject* popup = platform::UIFactory::CreatePanel(canvas->gameObject(), name)->gameObject();
        popup->SetActive(false);
        platform::Button* close = platform::UIFactory::CreateButton(popup, "Close", "Close");
        // The name is captured by value, since the parameter is gone by the time the button is
        // pressed. The journal entry is written at the press, but the pop-up is switched off only
        // when its hiding animation ends.
        close->onClick.Add([this, popup, name] {
            journal.push_back(name + " closed");
            PopUpAnimationManager::HidePanel(*popup, false, true);
        });
        // The position in this list sets the order in which the back key looks for an open pop-up.
        menu.backButton->closeButtons.push_back(close);
        return close;
    }
    static void Show(platform::Button* close) {
        // Works because AddPopUp creates the button directly under its pop-up.
        PopUpAnimationManager::ShowPanel(*close->transform().parent()->gameObject(), false, 0);
    }
    static bool Shown(const platform::Button* close) { return close->gameObject()->activeInHierarchy(); }
};

TEST_F(MenuBarTest, StartsClosedWithOnlyTheUpgradesTabOpenToTaps) {
    EXPECT_EQ(ShownPages(), std::vector<bool>(MenuBarView::kPageCount, false));
    EXPECT_EQ(menu.tabBar->selectedTab, nullptr);
    for (size_t i = 0; i < MenuBarView::kPageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(menu.tabs[i]->Deselected);
        // Index 0 is the Upgrades page; each tab after it starts locked and shows its marker.
        EXPECT_EQ(menu.tabs[i]->isLocked, i != 0);
        EXPECT_EQ(menu.tabs[i]->Locked->activeSelf(), i != 0);
    }
    EXPECT_EQ(CameraHeight(), menu.cameraAnimation->yPosOutsideMenu);
}

TEST_F(MenuBarTest, TappingATabOpensItsPageAndTappingItAgainClosesIt) {
    Tap(TabOf(Page::Upgrades));
    EXPECT_EQ(ShownPages(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(TabOf(Page::Upgrades)->Deselected);
    EXPECT_EQ(TakeJournal(), Journal{"TabBarOpened"});
    scene.Tick(kTween);
    EXPECT_FLOAT_EQ(CameraHeight(), menu.cameraAnimation->yPosInMenu);
    // Opening lowers the camera. Without this check, equal heights in and outside the menu would
    // let the test pass with a camera that never moves.
    EXPECT_LT(menu.cameraAnimation->yPosInMenu, menu.cameraAnimation->yPosOutsideMenu);

    Tap(TabOf(Page::Upgrades));
    EXPECT_EQ(ShownPages(), std::vector<bool>(MenuBarView::kPageCount, false));
    EXPECT_TRUE(TabOf(Page::Upgrades)->Deselected);
    EXPECT_EQ(TakeJournal(), Journal{"TabBarClosed"});
    scene.Tick(kTween);
    EXPECT_FLOAT_EQ(CameraHeight(), menu.cameraAnimation->yPosOutsideMenu);
}

TEST_F(MenuBarTest, TheMenuHeightFollowsTheCamerasZoom) {
    Tap(TabOf(Page::Upgrades));
    scene.Tick(kTween);
    // The distance the camera drops at the fixture's orthographic size of 10, kept as the measure
    // for the zoomed case.
    const float wideOffset = menu.cameraAnimation->yPosOutsideMenu - CameraHeight();
    Tap(TabOf(Page::Upgrades));
    camera->orthographicSize /= 2;  // the range display zoomed in
    Tap(TabOf(Page::Upgrades));
    scene.Tick(kTween);
    // At size 5 the drop must be half as large, so the menu shifts the world by the same share of
    // the screen.
    EXPECT_FLOAT_EQ(menu.cameraAnimation->yPosOutsideMenu - CameraHeight(), wideOffset / 2);
}

TEST_F(MenuBarTest, ALockedTabIgnoresTapsAndKeepsItsMarker) {
    Tap(TabOf(Page::Cards));
    EXPECT_EQ(ShownPages(), std::vector<bool>(MenuBarView::kPageCount, false));
    EXPECT_TRUE(TabOf(Page::Cards)->Locked->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(MenuBarTest, TappingAnotherTabSwitchesPagesWithoutMovingTheCameraBack) {
    // Tabs other than Upgrades start locked and ignore taps, so Shop has to be unlocked before it
    // can be switched to.
    TabOf(Page::Shop)->SetLockedState(false);
    EXPECT_FALSE(TabOf(Page::Shop)->Locked->activeSelf());
    Tap(TabOf(Page::Upgrades));
    scene.Tick(kTween);
    Tap(TabOf(Page::Shop));
    EXPECT_EQ(ShownPages(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_TRUE(TabOf(Page::Upgrades)->Deselected);
    // A switch raises TabBarOpened again with no TabBarClosed between, so listeners must cope with
    // two openings in a row.
    EXPECT_EQ(TakeJournal(), (Journal{"TabBarOpened", "TabBarOpened"}));
    scene.Tick(kTween);
    EXPECT_FLOAT_EQ(CameraHeight(), menu.cameraAnimation->yPosInMenu);
}

TEST_F(MenuBarTest, NextTabOnTheLastTabKeepsTheMenuOpen) {
    for (TabButtonS* tab : menu.tabs) tab->SetLockedState(false);
    Tap(TabOf(Page::Shop));
    // Shop is the last page, so stepping on must neither wrap round to the first tab nor close the
    // menu.
    menu.tabBar->NextTab();
    EXPECT_EQ(menu.tabBar->selectedTab, TabOf(Page::Shop));
    EXPECT_TRUE(PageOf(Page::Shop)->activeSelf());
    menu.tabBar->PreviousTab();
    EXPECT_EQ(menu.tabBar->selectedTab, TabOf(Page::Resurgence));
    // One opening comes from the tap and one from PreviousTab; NextTab at the end raised nothing.
    EXPECT_EQ(TakeJournal(), (Journal{"TabBarOpened", "TabBarOpened"}));
}

TEST_F(MenuBarTest, ThePagesCloseButtonClosesTheMenu) {
    Tap(TabOf(Page::Upgrades));
    // The second tap goes to the button inside the page, which must take the same closing path as
    // a tap on the tab, event included.
    Tap(PageOf(Page::Upgrades)->Find("UpgradesCloseButton")->GetComponent<platform::Button>());
    EXPECT_EQ(ShownPages(), std::vector<bool>(MenuBarView::kPageCount, false));
    EXPECT_EQ(TakeJournal(), (Journal{"TabBarOpened", "TabBarClosed"}));
}

TEST_F(MenuBarTest, CloseAllTabBarMenusClosesTheOpenMenuOnce) {
    Tap(TabOf(Page::Upgrades));
    // Drops the entry from opening, so the journal below shows that the raised event closed the
    // menu exactly once.
    TakeJournal();
    GameEvents::CloseAllTabBarMenus.Raise();
    EXPECT_EQ(ShownPages(), std::vector<bool>(MenuBarView::kPageCount, false));
    EXPECT_EQ(menu.tabBar->selectedTab, nullptr);
    EXPECT_EQ(TakeJournal(), Journal{"TabBarClosed"});
}

TEST_F(MenuBarTest, TheBackKeyClosesTheFirstOpenPopUpThenTheMenuThenOffersToLeave) {
    platform::Button* first = AddPopUp("first");
    platform::Button* second = AddPopUp("second");
    Tap(TabOf(Page::Upgrades));
    // Opened in the reverse of the order in the list: "first" closing before "second" shows that
    // the list decides, not which pop-up came up last.
    Show(second);
    Show(first);
    scene.Tick(kTween);
    TakeJournal();

    Back();
    scene.Tick(kTween);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_TRUE(PageOf(Page::Upgrades)->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{"first closed"});

    Back();
    scene.Tick(kTween);
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(PageOf(Page::Upgrades)->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{"second closed"});

    Back();
    // No tick is needed here: a menu page goes off at once, while a pop-up stays active until it
    // has shrunk.
    EXPECT_FALSE(PageOf(Page::Upgrades)->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{"TabBarClosed"});

    Back();  // nothing open: the game asks before it quits
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_TRUE(menu.backButton->isExitPopupShown);
    EXPECT_TRUE(menu.exitConfirmationPopup->activeInHierarchy());
    // Offering to leave must not itself ask the app to quit; that takes a press on the dialog's
    // quit button.
    EXPECT_FALSE(app.QuitRequested());
}

TEST_F(MenuBarTest, TheBackKeyOnlyHidesTheExitConfirmationWhenItIsShown) {
    AddPopUp("popup");
    Tap(TabOf(Page::Upgrades));
    Show(menu.backButton->closeButtons[0]);
    // Now the menu, a pop-up and the exit confirmation are open together, so one back press has
    // three things it could close.
    menu.backButton->ShowExitConfirmationPopup();
    scene.Tick(kTween);
    EXPECT_TRUE(menu.exitConfirmationPopup->activeInHierarchy());
    TakeJournal();

    Back();
    scene.Tick(kTween);
    EXPECT_FALSE(menu.exitConfirmationPopup->activeInHierarchy());
    EXPECT_FALSE(menu.backButton->isExitPopupShown);
    // The confirmation took the key alone: neither the pop-up's close button nor the menu reacted.
    EXPECT_TRUE(Shown(menu.backButton->closeButtons[0]));
    EXPECT_TRUE(PageOf(Page::Upgrades)->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(MenuBarTest, TheExitConfirmationQuitsOrStays) {
    menu.backButton->ShowExitConfirmationPopup();
    scene.Tick(kTween);
    Tap(menu.exitConfirmationPopup->Find("Dialog/CancelButton")->GetComponent<platform::Button>());
    scene.Tick(kTween);
    EXPECT_FALSE(menu.exitConfirmationPopup->activeInHierarchy());
    EXPECT_FALSE(app.QuitRequested());

    // Showing the dialog again after Cancel also proves that cancelling left it usable.
    menu.backButton->ShowExitConfirmationPopup();
    scene.Tick(kTween);
    Tap(menu.exitConfirmationPopup->Find("Dialog/QuitButton")->GetComponent<platform::Button>());
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(MenuBarTest, TabLabelsAreLocalized) {
    EXPECT_EQ(TabOf(Page::Upgrades)->text->text, "Upgrades");
    EXPECT_EQ(TabOf(Page::Dungeons)->text->text, "Dungeons");
    EXPECT_EQ(TabOf(Page::Cards)->Locked->Find("ComingSoon")->GetComponent<platform::Text>()->text, "Coming soon");
}

}  // namespace
}  // namespace rw::testing
