/*
 * Drives a group of tabs by taps and by its own stepping calls and checks which tab is selected,
 * which page shows and which events fire. SetUp builds three tabs side by side, pairs them by
 * index with three pages and runs one frame, so a test starts with the first tab already selected
 * and that event in the journal. Taking the journal also empties it. Tests that watch the scale or
 * the fade move the scene on by hand with Tick.
 */
#include <gtest/gtest.h>

#include <array>

#include "MenuFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace rw::testing {
namespace {

// A plain group of three tabs over three pages, the middle page fading in.
class MenuTabGroupTest : public MenuSceneFixture {
protected:
    // Built while the fixture is constructed, before SetUp, because the tabs made there need a
    // group to sit under and point to.
    TabGroup* group = BuildGroup();
    std::array<TabButtonS*, 3> tabs{};
    std::array<platform::GameObject*, 3> pages{};

    TabGroup* BuildGroup() {
        platform::RectTransform* bar = platform::UIFactory::CreateRect(canvas->gameObject(), "Group");
        bar->Place({0, 0}, {0, 200}, {900, 120});
        auto* created = bar->gameObject()->AddComponent<TabGroup>();
        created->tabSelectedColor = platform::Color::green();
        created->tabIdleColor = platform::Color::black();
        return created;
    }

    void SetUp() override {
        platform::Time::Reset();
        // Tabs stand at x = 0, 300 and 600 and are 300 wide, so they do not overlap.
        for (size_t i = 0; i < tabs.size(); ++i) {
            const std::string name = std::to_string(i);
            platform::Image* background = platform::UIFactory::CreatePanel(group->gameObject(), "Tab" + name);
            platform::UIFactory::RectOf(background)->Place({0, 0}, {300.0f * static_cast<float>(i), 0}, {300, 120});
            tabs[i] = background->gameObject()->AddComponent<TabButtonS>();
            tabs[i]->tabGroup = group;
            tabs[i]->Active = platform::UIFactory::CreateRect(background->gameObject(), "Active")->gameObject();
            tabs[i]->Inactive = platform::UIFactory::CreateRect(background->gameObject(), "Inactive")->gameObject();
            // name is captured by value: it belongs to this pass of the loop, and the handlers run
            // after it is gone.
            tabs[i]->onTabSelected.Add([this, name] { journal.push_back(name + ".selected"); });
            tabs[i]->onTabDeselected.Add([this, name] { journal.push_back(name + ".deselected"); });
            pages[i] = platform::UIFactory::CreateRect(canvas->gameObject(), "Page" + name)->gameObject();
            group->tabPages.push_back(pages[i]);
        }
        pages[1]->AddComponent<platform::CanvasGroup>();
        scene.RunFrames(1);
    }

    std::vector<bool> ShownPages() const {
        std::vector<bool> shown;
        for (platform::GameObject* page : pages) shown.push_back(page->activeSelf());
        return shown;
    }
};

TEST_F(MenuTabGroupTest, TheFirstTabIsSelectedAtStart) {
    EXPECT_EQ(group->selectedTab, tabs[0]);
    EXPECT_FALSE(group->firstTime);
    EXPECT_EQ(ShownPages(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TakeJournal(), Journal{"0.selected"});
    EXPECT_FALSE(tabs[0]->Deselected);
    EXPECT_TRUE(tabs[1]->Deselected);
    EXPECT_TRUE(tabs[0]->Active->activeSelf());
    EXPECT_FALSE(tabs[0]->Inactive->activeSelf());
    EXPECT_FALSE(tabs[2]->Active->activeSelf());
    EXPECT_TRUE(tabs[2]->Inactive->activeSelf());
    EXPECT_EQ(tabs[0]->background->color, platform::Color::green());
    EXPECT_EQ(tabs[2]->background->color, platform::Color::black());
}

TEST_F(MenuTabGroupTest, TappingATabSwitchesToItAndGrowsIt) {
    // Drops the "0.selected" left by SetUp, so that the check below sees just the events of the
    // tap.
    TakeJournal();
    Tap(tabs[2]);
    EXPECT_EQ(group->selectedTab, tabs[2]);
    EXPECT_EQ(ShownPages(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(TakeJournal(), (Journal{"0.deselected", "2.selected"}));
    // At the moment of the tap the growth is still at its start; 0.6 s later it is over, and the
    // tab that lost the selection is at scale 1.
    EXPECT_FLOAT_EQ(tabs[2]->transform().localScale().x, group->tweenScaleFrom);
    scene.Tick(0.6f);
    EXPECT_FLOAT_EQ(tabs[2]->transform().localScale().x, group->tweenScaleTo);
    EXPECT_FLOAT_EQ(tabs[0]->transform().localScale().x, 1);
}

TEST_F(MenuTabGroupTest, TappingTheOpenTabOfAPlainGroupKeepsItOpen) {
    Tap(tabs[0]);
    EXPECT_EQ(group->selectedTab, tabs[0]);
    EXPECT_TRUE(pages[0]->activeSelf());
}

TEST_F(MenuTabGroupTest, NextAndPreviousStopAtTheEnds) {
    const std::array<TabButtonS*, 3> afterNext{tabs[1], tabs[2], tabs[2]};
    for (size_t i = 0; i < 3; ++i) {
        group->NextTab();
        EXPECT_EQ(group->selectedTab, afterNext[i]) << i;
    }
    // Two steps lead from tab 2 back to tab 0; the third must leave it there.
    group->PreviousTab();
    group->PreviousTab();
    group->PreviousTab();
    EXPECT_EQ(group->selectedTab, tabs[0]);
    EXPECT_EQ(ShownPages(), (std::vector<bool>{true, false, false}));
}

TEST_F(MenuTabGroupTest, AnOpenedPageFadesIn) {
    Tap(tabs[1]);
    auto* fade = pages[1]->GetComponent<platform::CanvasGroup>();
    EXPECT_EQ(fade->alpha, 0);
    scene.Tick(0.1f);
    // Alpha is checked loosely midway and exactly at the end: 0 at the tap, about 0.5 after 0.1 s,
    // 1 after 0.3 s in all.
    EXPECT_NEAR(fade->alpha, 0.5f, 0.1f);
    scene.Tick(0.2f);
    EXPECT_EQ(fade->alpha, 1);
}

TEST_F(MenuTabGroupTest, ALockedTabIgnoresTapsButLockingDoesNotCloseTheOpenTab) {
    // Tab 1 is locked to refuse both ways of selecting it, tab 0 because it is open and must stay
    // so.
    tabs[1]->SetLockedState(true);
    tabs[0]->SetLockedState(true);
    Tap(tabs[1]);
    tabs[1]->SelectDebug();
    EXPECT_EQ(group->selectedTab, tabs[0]);
    EXPECT_TRUE(pages[0]->activeSelf());
}

}  // namespace
}  // namespace rw::testing
