/*
 * Measures the menu and its upgrade panel against the theme's touch size, safe areas and smallest
 * font, then buys an upgrade through a tap. The fixture adds upgrade data and player data to the
 * menu bar and hands both to the panel. Visible picks out the widgets a finger can reach, and
 * ExpectPhoneSized checks those and counts them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenuFixture.h"
#include "core/PlayerData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradePanelView.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::testing {
namespace {

using platform::Theme;

// The battle screen's menu with the upgrade panel on its Upgrades page, as the battle scene builds them.
class MenuLayoutTest : public MenuBarFixture {
protected:
    // Declared ahead of the stats and the panel, whose initialisers below already use these
    // definitions and the player data.
    std::vector<UpgradesData> definitions =
        *UpgradesData::LoadAll(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "upgrades.json");
    PlayerData playerData;
    UpgradesAllDataSingleton* stats = CreateStats();
    UpgradePanelView panel =
        BuildUpgradePanel(menu.content(MenuBarView::Page::Upgrades), *stats, playerData, localization);

    UpgradesAllDataSingleton* CreateStats() {
        auto* created = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
        created->SetDefinitions(definitions);
        created->playerData = &playerData;
        return created;
    }

    // What a finger can reach: active, and not scrolled out of the list's view.
    bool Visible(const platform::Component* widget) const {
        if (!widget->gameObject()->activeInHierarchy()) return false;
        const platform::Rect rect = platform::UIFactory::RectOf(widget)->GetWorldRect();
        // Widgets outside the scrolling list can't be scrolled away, so being active is enough for
        // them.
        if (!widget->transform().IsChildOf(&panel.list->transform())) return true;
        const platform::Rect view = panel.list->GetViewportRect();
        // A row cut by the edge of the view counts as out of reach; both its top and its bottom
        // must lie inside.
        return rect.y >= view.y && rect.yMax() <= view.yMax();
    }

    // `reachable` is the least number of widgets that must be visible, not an exact count.
    void ExpectPhoneSized(size_t reachable) {
        canvas->UpdateLayout();
        std::vector<const platform::Component*> targets;
        for (auto* button : scene.FindObjectsOfType<platform::Button>()) targets.push_back(button);
        // The tabs are components of their own and would be missed by a search for buttons alone.
        for (auto* tab : scene.FindObjectsOfType<TabButtonS>()) targets.push_back(tab);
        size_t checked = 0;
        for (const platform::Component* target : targets) {
            if (!Visible(target)) continue;
            ++checked;
            SCOPED_TRACE(target->gameObject()->name);
            const platform::Rect rect = platform::UIFactory::RectOf(target)->GetWorldRect();
            EXPECT_GE(rect.height, Theme::minTouchTarget);
            // y grows downwards: the top edge must clear the upper safe area, and yMax must stay
            // above the lower one.
            EXPECT_GE(rect.y, Theme::safeAreaTop);
            EXPECT_LE(rect.yMax(), platform::Canvas::defaultReferenceResolution.y - Theme::safeAreaBottom);
        }
        // Keeps the test from passing when a layout error hides most widgets and Visible filters
        // them all out.
        EXPECT_GE(checked, reachable);
        for (const platform::Text* text : scene.FindObjectsOfType<platform::Text>()) {
            SCOPED_TRACE(text->gameObject()->name + ": " + text->text);
            // Font sizes are checked without the Visible filter, so rows scrolled out of view are
            // held to the limit too.
            EXPECT_GE(text->fontSize, Theme::smallFontSize);
        }
    }
};

TEST_F(MenuLayoutTest, TheClosedBarAndTheOpenUpgradePanelFitAPhone) {
    ExpectPhoneSized(MenuBarView::kPageCount);
    Tap(TabOf(MenuBarView::Page::Upgrades));
    // Waits for the opening animation to end, since a rectangle measured in motion would be in the
    // wrong place.
    scene.Tick(0.6f);
    // The bar, the close control, two currency tabs, the switch and the rows in view.
    ExpectPhoneSized(MenuBarView::kPageCount + 1 + 2 + 3 + 3);
    // With six pages the coin tab needs at least 6 + 1 + 2 + 3 + 3 = 15 targets, and the ruby tab
    // 6 + 1 + 2 + 4 = 13.
    Tap(panel.tab(UpgradesData::CostType::Rubies));
    scene.Tick(0.6f);
    ExpectPhoneSized(MenuBarView::kPageCount + 1 + 2 + 4);
}

TEST_F(MenuLayoutTest, TheUpgradePanelWorksOnItsMenuPage) {
    playerData.coins = 1e30;
    Tap(TabOf(MenuBarView::Page::Upgrades));
    scene.Tick(0.6f);
    Tap(panel.row(UpgradesData::UpgradeType::Attack)->upgradeButton);
    // Read from the fixture's own vector: the tap must raise the level in the very definitions
    // passed to the stats, from which the panel was built.
    EXPECT_EQ(definitions[0].level, 2);
}

}  // namespace
}  // namespace rw::testing
