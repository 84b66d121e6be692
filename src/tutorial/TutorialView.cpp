/*
 * Builds the arrows that point at controls of other screens and wires those screens' events to the
 * tutorial manager. BuildTutorial creates the manager, gives it its data, has BuildArrows make the
 * arrows and record the tabs in it, and then has BindSteps subscribe to those recorded tabs, so
 * the order matters. From then on control runs from a tab, an unlock or a dungeon entry into a
 * manager method, which works on the arrow objects. The controls are looked up once, during the
 * build, so the other screens must exist by then.
 */
#include "tutorial/TutorialView.h"

#include <string>
#include <utility>

#include "cards/CardScreensView.h"
#include "cards/SceneUIController.h"
#include "cards/SelectedCardViewUI.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "goals/ChapterUnlocks.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "settings/LocalizedText.h"
#include "settings/MenuBarView.h"
#include "settings/ScreenLayers.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradePanelView.h"
#include "tutorial/ArrowParentFix.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"

namespace rw {

namespace {
using platform::GameObject;
using platform::RectTransform;
using platform::Theme;
using platform::UIFactory;

// Width and height of an upright arrow; one that points sideways swaps them.
constexpr platform::Vector2 kArrowSize{96, 112};
constexpr platform::Vector2 kHintSize{400, 72};
constexpr const char* kTable = "Main";
constexpr platform::Color kHintColor = platform::Color::FromHex(0x1b2326, 0.92f);

// Passes null through, so a control that is absent becomes an arrow without a target instead of a
// crash in the build.
RectTransform* RectOf(const platform::Component* component) {
    return component ? UIFactory::RectOf(component) : nullptr;
}

RectTransform* RectNamed(const platform::Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    if (!object) {
        platform::Log::Warning("Tutorial arrow target " + name + " not found; its arrow stays hidden");
        return nullptr;
    }
    return object->GetComponent<RectTransform>();
}

// What BuildArrow needs for one arrow. A null target is allowed: the arrow object is still built,
// so the manager gets a valid pointer either way. Each alternate pairs another target with a
// condition for using it.
struct ArrowPlan {
    const char* name;
    RectTransform* target;
    const char* hintKey;  // in "Main"; none for a bare arrow
    std::vector<ArrowParentFix::Target> alternates = {};
    ArrowParentFix::Side side = ArrowParentFix::Side::Above;
};

// An arrow that takes no taps: nothing of it is a raycast target, so a tap on it reaches what lies below.
GameObject* BuildArrow(GameObject* canvas, platform::Localization& words, ArrowPlan plan) {
    RectTransform* root = UIFactory::CreateRect(canvas, std::string("TutorialArrow_") + plan.name);
    // With both anchors on one point, sizeDelta is the arrow's actual size whatever the size of
    // the canvas. The pivot is the middle of the bottom edge, since y grows downwards here; that
    // is the tip of an arrow that sits above its target.
    root->anchorMin = root->anchorMax = {0, 0};
    root->pivot = {0.5f, 1};
    using Side = ArrowParentFix::Side;
    const bool left = plan.side == Side::Left;
    const bool below = plan.side == Side::Below;
    // An arrow to the left of its target lies on its side, so it is 112 wide and 96 high.
    root->sizeDelta = left ? platform::Vector2{kArrowSize.y, kArrowSize.x} : kArrowSize;
    // The picture and the hint hang under this child and not under the root. The root stays the
    // object that the manager switches on and off, while the two components added below get the
    // child to work on.
    RectTransform* visual = UIFactory::CreateRect(root->gameObject(), "Visual");
    visual->Stretch();
    const char* sprite = left ? "tutorial_arrow_right" : below ? "tutorial_arrow_up" : "tutorial_arrow";
    platform::Image* icon = UIFactory::CreateIcon(visual->gameObject(), "Icon", sprite);
    icon->raycastTarget = false;
    UIFactory::RectOf(icon)->Stretch();
    RectTransform* hintRect = nullptr;
    // An arrow at the left gets no hint even if the plan names one; hintRect then stays null and
    // is handed on as such.
    if (plan.hintKey && !left) {
        platform::Image* hint = UIFactory::CreatePanel(visual->gameObject(), "Hint", kHintColor);
        hint->raycastTarget = false;
        hint->cornerRadius = 20;
        hint->outlineColor = Theme::accent;
        hint->outlineWidth = 3;
        hintRect = UIFactory::RectOf(hint);
        // Beyond the arrow's tail, away from the element.
        hintRect->Place({0.5f, below ? 1.f : 0.f}, {0, below ? 6.f : -6.f}, kHintSize);
        // The pivot turns the hint away from the arrow. Above a target the hint is anchored at the
        // arrow's top edge with offset -6 and pivot 1, so its 72 units of height run from -78 to
        // -6. Below a target, anchor 1, offset 6 and pivot 0 put it 6 units under the arrow's
        // bottom edge.
        hintRect->pivot = {0.5f, below ? 0.f : 1.f};
        platform::Text* label =
            LocalizedText::CreateLabel(hint->gameObject(), "Label", words, kTable, plan.hintKey, Theme::smallFontSize);
        label->raycastTarget = false;
        label->bold = true;
        // Translations differ in length, so the text shrinks to fit what the padding leaves of the
        // panel: 400 - 24 = 376 by 72 - 8 = 64.
        label->bestFit = true;
        UIFactory::RectOf(label)->Stretch(12, 4, 12, 4);
    }
    auto* fix = root->gameObject()->AddComponent<ArrowParentFix>();
    fix->orgParent = plan.target;
    fix->alternates = std::move(plan.alternates);
    fix->visual = visual->gameObject();
    fix->hint = hintRect;
    fix->side = plan.side;
    auto* arrow = root->gameObject()->AddComponent<TutorialArrow>();
    arrow->visual = visual;
    // A unit vector from the arrow to its target, with y growing downwards: {0, 1} for an arrow
    // above, {0, -1} for one below, {1, 0} for one at the left. It has to agree with the sprite
    // chosen above.
    arrow->towardsTarget = left ? platform::Vector2{1, 0} : below ? platform::Vector2{0, -1} : platform::Vector2{0, 1};
    // Arrows start hidden, once both components are set up; showing one is left to the manager.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// Step 1 as the tab opens, step 0 as it closes.
template <typename Step>
void BindSteps(TabButtonS* tab, TutorialManager* manager, Step step) {
    // A missing tab just leaves its steps unbound. The handlers below copy the manager pointer and
    // the step, because they run long after this call has returned.
    if (!tab) return;
    tab->onTabSelected.Add(manager, [manager, step] { step(*manager, 1); });
    tab->onTabDeselected.Add(manager, [manager, step] { step(*manager, 0); });
}

// Compares with the group's current selection; a null tab, or a tab without a group, counts as not
// open.
bool IsOpen(const TabButtonS* tab) { return tab && tab->tabGroup && tab->tabGroup->selectedTab == tab; }

// The start button of the first dungeon in list order that uses KeyA and is no rank challenge. A
// dungeon with ID 3 gives the object name "StartDungeon3". The search ends at that dungeon even if
// its button is not found, and the result is then null.
RectTransform* FirstDungeonStart(const platform::Scene& scene, const DungeonManager* dungeons) {
    if (!dungeons) return nullptr;
    for (const Dungeon* dungeon : dungeons->dungeons) {
        if (dungeon && !dungeon->IsRankChallenge() && dungeon->keyType == Dungeon::KeyType::KeyA) {
            return RectNamed(scene, "StartDungeon" + std::to_string(dungeon->dungeonID));
        }
    }
    return nullptr;
}

// Localization and menu are dereferenced at once and must be set. Upgrades, cards and dungeons may
// be null: the lambdas below then return null targets, and the arrows are built all the same.
void BuildArrows(platform::Scene& scene, TutorialManager& m, const TutorialLinks& links) {
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Tutorial Arrows", ScreenLayers::kTutorial)->gameObject();
    platform::Localization& words = *links.localization;
    const MenuBarView& menu = *links.menu;
    const auto tabRect = [&menu](MenuBarView::Page page) { return RectOf(menu.tab(page)); };
    const auto row = [&links](UpgradesData::UpgradeType type) -> RectTransform* {
        UpgradeItem* item = links.upgrades ? links.upgrades->row(type) : nullptr;
        return item ? RectOf(item->upgradeButton) : nullptr;
    };
    // The category's enum value is the index into selectedCards, so the array must follow the
    // order of the enum.
    const auto equipButton = [&links](CardCategoryEnum category) -> RectTransform* {
        const SelectedCardViewUI* view =
            links.cards ? links.cards->selectedCards[static_cast<size_t>(category)] : nullptr;
        return view ? RectOf(view->Obj_EquipButton) : nullptr;
    };
    TabButtonS* coinsTab = links.upgrades ? links.upgrades->tab(UpgradesData::CostType::Coins) : nullptr;
    TabButtonS* skillsTab = links.cards && links.cards->controller
                                ? links.cards->controller->categoryTabs[static_cast<size_t>(CardCategoryEnum::Skill)]
                                : nullptr;

    m.enhanceArrow1 =
        BuildArrow(canvas, words, {"enhanceArrow1", tabRect(MenuBarView::Page::Upgrades), "tutorial_open_upgrades"});
    m.enhanceArrow2 =
        BuildArrow(canvas, words, {"enhanceArrow2", row(UpgradesData::UpgradeType::Attack), "tutorial_upgrade_attack"});
    m.enhanceArrow3 =
        BuildArrow(canvas, words, {"enhanceArrow3", row(UpgradesData::UpgradeType::Health), "tutorial_upgrade_health"});
    m.enhanceArrow4 = BuildArrow(canvas, words, {"enhanceArrow4", RectOf(coinsTab), "tutorial_back_to_coins"});
    m.summonArrow1 =
        BuildArrow(canvas, words, {"summonArrow1", tabRect(MenuBarView::Page::Summon), "tutorial_open_summon"});
    // The summon buttons sit under the page's header: their arrows come from the side.
    m.summonWeaponArrow = BuildArrow(
        canvas, words,
        {"summonWeaponArrow", RectNamed(scene, "SummonButton_Weapon_Small"), nullptr, {}, ArrowParentFix::Side::Left});
    m.summonSkillArrow = BuildArrow(
        canvas, words,
        {"summonSkillArrow", RectNamed(scene, "SummonButton_Skill_Small"), nullptr, {}, ArrowParentFix::Side::Left});
    m.equipArrow1 =
        BuildArrow(canvas, words, {"equipArrow1", tabRect(MenuBarView::Page::Cards), "tutorial_open_cards"});
    m.equipArrow2 =
        BuildArrow(canvas, words, {"equipArrow2", equipButton(CardCategoryEnum::Weapon), "tutorial_equip_weapon"});
    // Same target and hint as equipArrow1, but a separate object, so that the weapon and the skill
    // tutorial can each show and hide their own arrow.
    m.equipSkillArrow1 =
        BuildArrow(canvas, words, {"equipSkillArrow1", tabRect(MenuBarView::Page::Cards), "tutorial_open_cards"});
    // At the skill's equip button; until one shows, at the skills tab of the cards page.
    m.equipSkillArrow2 = BuildArrow(canvas, words,
                                    {"equipSkillArrow2",
                                     equipButton(CardCategoryEnum::Skill),
                                     "tutorial_equip_skill",
                                     {{RectOf(skillsTab), [skillsTab] { return !IsOpen(skillsTab); }}}});
    m.dungeonArrow1 =
        BuildArrow(canvas, words, {"dungeonArrow1", tabRect(MenuBarView::Page::Dungeons), "tutorial_open_dungeons"});
    // Above the start button lies the key trader's.
    m.dungeonArrow2 = BuildArrow(canvas, words,
                                 {"dungeonArrow2",
                                  FirstDungeonStart(scene, links.dungeons),
                                  "tutorial_enter_dungeon",
                                  {},
                                  ArrowParentFix::Side::Below});

    m.upgradesTabButton = menu.tab(MenuBarView::Page::Upgrades);
    // BindSteps reads the coin tab back from this field; it is null when there is no upgrades
    // panel.
    m.upgradesTabButton2 = coinsTab;
    m.summonTabButton = menu.tab(MenuBarView::Page::Summon);
    m.equipTabButton = menu.tab(MenuBarView::Page::Cards);
    // The same tab as equipTabButton, since weapons and skills are equipped on one page. BindSteps
    // therefore subscribes through equipTabButton alone; binding this one as well would run each
    // equip step twice.
    m.equipSkillTabButton = menu.tab(MenuBarView::Page::Cards);
}

// The enhance steps need their own handlers because they depend on two tabs, the page's and the
// coin tab inside it. Opening the page on coins gives step 1, switching to another currency 3,
// going back to coins 2, and closing the page 0. Deselected is read when the page opens, not when
// the handler is bound.
void BindSteps(TutorialManager* m, const TutorialLinks& links) {
    TabButtonS* coinsTab = m->upgradesTabButton2;
    if (TabButtonS* upgrades = m->upgradesTabButton) {
        // Opening the page on another currency leads back to the coin upgrades first.
        upgrades->onTabSelected.Add(m, [m, coinsTab] { m->EnhanceTutorial(coinsTab && coinsTab->Deselected ? 3 : 1); });
        upgrades->onTabDeselected.Add(m, [m] { m->EnhanceTutorial(0); });
    }
    if (coinsTab) {
        coinsTab->onTabSelected.Add(m, [m] { m->EnhanceTutorial(2); });
        coinsTab->onTabDeselected.Add(m, [m] { m->EnhanceTutorial(3); });
    }
    // One tab serves two tutorials, so both get each step, the weapon's first.
    BindSteps(m->summonTabButton, m, [](TutorialManager& t, int32_t step) {
        t.SummonWeaponTutorial(step);
        t.SummonSkillTutorial(step);
    });
    BindSteps(m->equipTabButton, m, [](TutorialManager& t, int32_t step) {
        t.EquipWeaponTutorial(step);
        t.EquipSkillTutorial(step);
    });
    BindSteps(links.menu->tab(MenuBarView::Page::Dungeons), m,
              [](TutorialManager& t, int32_t step) { t.DungeonTutorial(step); });
    if (ChapterUnlocks* unlocks = links.unlocks) {
        using Feature = ChapterUnlocks::Feature;
        // The handlers ignore both bools, so each time the event fires the start method is called;
        // the manager's flags have to cope with repeats. The equip tutorials have no start among
        // these subscriptions.
        unlocks->OnUnlocked(Feature::Summon).Add(m, [m](bool, bool) { m->SummonWeaponTutorialStarted(); });
        unlocks->OnUnlocked(Feature::Skills).Add(m, [m](bool, bool) { m->SummonSkillTutorialStarted(); });
        unlocks->OnUnlocked(Feature::Dungeons).Add(m, [m](bool, bool) { m->DungeonUnlocked(); });
    }
    if (DungeonManager* dungeons = links.dungeons) {
        dungeons->onDungeonEntered.Add(m, [m] { m->DungeonTutorialCompleted(); });
        // Looks through the list at the time of the call, so tries restored by a later load count
        // too. Rank challenges are skipped: tries of 0, 0 and 2 on ordinary dungeons give true at
        // the third. Without a dungeon manager the function stays empty, and calling an empty
        // std::function throws, so test it first.
        m->anyDungeonEntered = [dungeons] {
            for (const Dungeon* dungeon : dungeons->dungeons) {
                if (dungeon && !dungeon->IsRankChallenge() && dungeon->tries > 0) return true;
            }
            return false;
        };
    }
}
}  // namespace

TutorialManager* BuildTutorial(platform::Scene& scene, const TutorialLinks& links) {
    GameObject* object = scene.CreateGameObject("TutorialManager");
    auto* manager = object->AddComponent<TutorialManager>();
    manager->playerData = links.playerData;
    // Without the panel or one of its rows the matching upgrade pointer keeps its null default.
    if (links.upgrades) {
        if (UpgradeItem* attack = links.upgrades->row(UpgradesData::UpgradeType::Attack)) {
            manager->attackUpgrade = attack->upgradeDataC;
        }
        if (UpgradeItem* health = links.upgrades->row(UpgradesData::UpgradeType::Health)) {
            manager->healthUpgrade = health->upgradeDataC;
        }
    }
    // Must come before BindSteps, which takes the upgrades, coin, summon and equip tabs from the
    // fields filled here; the other way round they would be null and their steps silently unbound.
    BuildArrows(scene, *manager, links);
    BindSteps(manager, links);
    return manager;
}

}  // namespace rw
