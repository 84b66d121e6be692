/*
 * Builds the scene objects through which the unlock rules become visible: the shared requirement
 * pop-up, the companion tower pop-up, the tab markers, the portal glow and the covers over locked
 * controls. BuildChapterUnlocks creates the ChapterUnlocks component, fills in its links and then
 * hands it the built objects. Covers and tabs follow the lock through the Bind methods, while
 * markers and the tower pop-up listen to OnUnlocked. Those events come again on later checks, so
 * the listeners here are written to be repeatable.
 */
#include "goals/ChapterUnlocksView.h"

#include <optional>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonCardUI.h"
#include "goals/ChapterUnlocks.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/PopupBuilder.h"
#include "settings/ScreenLayers.h"
#include "settings/TabButtonS.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;

constexpr int32_t kPopupOrder = ScreenLayers::kMenus + 20;  // above the pages and their pop-ups
constexpr platform::Vector2 kPopupSize{620, 300};

// Chooses the unlock point by what the dungeon pays out. An empty result tells the caller to leave
// the dungeon unbound, so its `unlocked` flag is not touched from here.
std::optional<ChapterUnlocks::DungeonType> TypeOf(const Dungeon& dungeon) {
    switch (dungeon.rewardType) {
        case DungeonDefinition::RewardType::Gems:
            return ChapterUnlocks::DungeonType::Gem;
        case DungeonDefinition::RewardType::Rubies:
            return ChapterUnlocks::DungeonType::Ruby;
        case DungeonDefinition::RewardType::Dice:
            return ChapterUnlocks::DungeonType::Dice;
        case DungeonDefinition::RewardType::Coins:
            return ChapterUnlocks::DungeonType::Standard;
        case DungeonDefinition::RewardType::Challenge:
            break;  // the rank ladder opens with its own tab
    }
    return std::nullopt;
}

// One pop-up serves the features and card slots alike; ChapterUnlocks writes the requirement into
// its text before showing it.
void BuildPopup(GameObject* canvas, ChapterUnlocks& unlocks, const ChapterUnlockLinks& links) {
    GameObject* root = nullptr;
    GameObject* card = PopupBuilder::Modal(canvas, "SlotLockedIndication", kPopupSize, root);
    platform::Text* header = UIFactory::CreateLabel(card, "Header", "", Theme::headerFontSize);
    header->bold = true;
    UIFactory::RectOf(header)->Place({0.5f, 0}, {0, 24}, {kPopupSize.x - 2 * Theme::padding, 70});
    // The header and the close label are created empty, and without localization they stay so.
    if (links.localization) LocalizedText::Attach(*header, *links.localization, "Main", "locked_header");
    platform::Text* text = UIFactory::CreateLabel(card, "SlotRequirementText", "", Theme::bodyFontSize);
    UIFactory::RectOf(text)->Place({0.5f, 0}, {0, 100}, {kPopupSize.x - 2 * Theme::padding, 70});
    platform::Button* close = UIFactory::CreateButton(card, "SlotLockedCloseButton", "", Theme::button);
    UIFactory::RectOf(close)->Place({0.5f, 1}, {0, -24}, {240, 84});
    if (links.localization) {
        LocalizedText::Attach(*close->gameObject()->Find("Label")->GetComponent<platform::Text>(), *links.localization,
                              "Main", "close");
    }
    // A tap anywhere on the shade closes it too: it only explains.
    auto* shadeButton = root->AddComponent<platform::Button>();
    shadeButton->onClick.Add(shadeButton, [root] { root->SetActive(false); });
    PopupBuilder::CloseWith(close, root, links.backButton);
    // ShowRequirement does nothing while these two are null; from here on a press on something
    // locked has a visible answer.
    unlocks.SlotLockedIndication = root;
    unlocks.SlotRequirementText = text;
}

// Companion summoning reached during play: one word on the companion towers. A save already past the
// point opens it silently.
void BuildTowerInfoPopup(GameObject* canvas, ChapterUnlocks& unlocks, const ChapterUnlockLinks& links) {
    // Built once and kept; showing it later only switches its root on.
    constexpr platform::Vector2 kSize{760, 520};
    GameObject* root = nullptr;
    GameObject* card = PopupBuilder::Modal(canvas, "TowerInfoPopup", kSize, root);
    platform::Text* header = UIFactory::CreateLabel(card, "Header", "", Theme::headerFontSize);
    header->bold = true;
    UIFactory::RectOf(header)->Place({0.5f, 0}, {0, 24}, {kSize.x - 2 * Theme::padding, 70});
    platform::Text* text = UIFactory::CreateLabel(card, "Text", "", Theme::bodyFontSize);
    UIFactory::RectOf(text)->Place({0.5f, 0}, {0, 104}, {kSize.x - 2 * Theme::padding, 280});
    text->bestFit = true;  // up to four lines, smaller where a language needs more
    text->minFontSize = Theme::smallFontSize;
    platform::Button* ok = UIFactory::CreateButton(card, "TowerInfoOkButton", "", Theme::button);
    UIFactory::RectOf(ok)->Place({0.5f, 1}, {0, -24}, {240, 84});
    // Title, body and button label get their words here; without localization the pop-up has no
    // text.
    if (links.localization) {
        LocalizedText::Attach(*header, *links.localization, "Popups", "tower_info_title");
        LocalizedText::Attach(*text, *links.localization, "Popups", "tower_info_text");
        LocalizedText::Attach(*ok->gameObject()->Find("Label")->GetComponent<platform::Text>(), *links.localization,
                              "Main", "close");
    }
    PopupBuilder::CloseWith(ok, root, links.backButton);
    unlocks.OnUnlocked(ChapterUnlocks::Feature::Companions).Add(&unlocks, [root](bool isStart, bool justReached) {
        // Both conditions are needed. With the point at 1 - 3, arriving there in play opens the
        // pop-up; loading a save at 1 - 3 is stopped by isStart, and advancing to 1 - 4 by
        // justReached.
        if (!isStart && justReached) root->SetActive(true);
    });
}

// A round marker on a tab, hidden until shown.
GameObject* TabMarker(TabButtonS* tab, const std::string& name) {
    platform::Image* dot = UIFactory::CreatePanel(tab->gameObject(), name, Theme::accent);
    // Lets presses pass through the marker to the tab beneath it.
    dot->raycastTarget = false;
    // Half of the 28 by 28 size, which makes the square a circle.
    dot->cornerRadius = 14;
    dot->outlineColor = Theme::text;
    dot->outlineWidth = 3;
    UIFactory::RectOf(dot)->Place({0, 0}, {10, 10}, {28, 28});
    UIFactory::RectOf(dot)->pivot = {0, 0};
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// Until the first companion is summoned, the open companion portal glows and the Summon tab is marked
// (the mark goes once the tab is opened).
void BuildCompanionHighlights(ChapterUnlocks& unlocks, const ChapterUnlockLinks& links, GameObject* portal) {
    // The glow and the mark belong together, so if the portal, the Summon tab or the player data
    // is missing, neither is built.
    if (!portal || !links.summonTab || !links.playerData) return;
    // The fill is fully transparent, so just the outline set below is seen around the portal.
    platform::Image* glow = UIFactory::CreatePanel(portal, "CompanionsBlockGlow", Color(0, 0, 0, 0));
    // The glow covers the whole portal, and as a raycast target it would take the presses meant
    // for it.
    glow->raycastTarget = false;
    glow->outlineColor = Theme::accent;
    glow->outlineWidth = 6;
    UIFactory::RectOf(glow)->Stretch(0, 0, 0, 0);
    GameObject* glowObject = glow->gameObject();
    glowObject->SetActive(false);
    GameObject* mark = TabMarker(links.summonTab, "CompanionsTabbarIndication");
    PlayerData* player = links.playerData;
    unlocks.OnUnlocked(ChapterUnlocks::Feature::Companions).Add(&unlocks, [player, glowObject, mark](bool, bool) {
        const bool never = player->companionSummons == 0;
        // The mark changes only together with the glow. On the first check with no summons the
        // glow is off, so both go on. If the player then opens the tab, the mark goes but the glow
        // stays on; the next check finds the glow already matching and does not bring the mark
        // back. This test must come before the glow is updated on the next line.
        if (glowObject->activeSelf() != never) mark->SetActive(never);
        glowObject->SetActive(never);
    });
    // Opening the tab dismisses the mark alone; the glow waits for a summon.
    links.summonTab->onTabSelected.Add(&unlocks, [mark] { mark->SetActive(false); });
    // The first summon clears both at once, without waiting for the next chapter check. Later
    // summons find them already off.
    GameEvents::SummonCompanions.Add(&unlocks, [glowObject, mark](int32_t) {
        glowObject->SetActive(false);
        mark->SetActive(false);
    });
}

// Until the abilities' introduction is done, the open Power tab is marked; opening it starts the introduction.
void BuildResurgenceIndicator(ChapterUnlocks& unlocks, const ChapterUnlockLinks& links) {
    // Both the tab and the player data are needed: one carries the mark, the other says whether
    // the introduction is done.
    if (!links.resurgenceTab || !links.playerData) return;
    GameObject* mark = TabMarker(links.resurgenceTab, "ResurgenceIndicator");
    PlayerData* player = links.playerData;
    unlocks.OnUnlocked(ChapterUnlocks::Feature::Resurgence).Add(&unlocks, [player, mark](bool, bool) {
        // Unlike the companion mark, this one is set afresh on each check, so it returns after the
        // next advance if the tab was opened but the introduction is still not cleared.
        mark->SetActive(!player->apexTutorialCleared);
    });
    links.resurgenceTab->onTabSelected.Add(&unlocks, [mark] { mark->SetActive(false); });
}

// A cover over a control while its feature is locked; pressing it explains the lock.
std::pair<GameObject*, platform::Text*> BuildCover(ChapterUnlocks& unlocks, ChapterUnlocks::Feature feature,
                                                   GameObject* over) {
    // The object names derive from the feature, for example "GemDungeonLockedBlock" with the label
    // "GemDungeonUnlockText".
    const std::string name(ChapterUnlocks::Name(feature));
    // The cover is itself a button stretched over the control, so a press lands on it while it is
    // active. Its label starts empty and gets the requirement once the returned pair is bound,
    // which is left to the caller.
    platform::Button* cover =
        UIFactory::CreateButton(over, name + "LockedBlock", "", Color(0.05f, 0.05f, 0.08f, 0.94f));
    UIFactory::RectOf(cover)->Stretch(0, 0, 0, 0);
    platform::Text* label = cover->gameObject()->Find("Label")->GetComponent<platform::Text>();
    label->gameObject()->name = name + "UnlockText";
    label->color = Theme::accent;
    label->bold = true;
    GameObject* block = cover->gameObject();
    // The component is captured by reference, so it has to live as long as the cover can be
    // pressed.
    cover->onClick.Add(cover, [&unlocks, feature, block] { unlocks.ShowLocked(feature, block); });
    return {block, label};
}

// The dungeon's card is covered while it is locked.
void BuildDungeonCover(ChapterUnlocks& unlocks, ChapterUnlocks::DungeonType type, Dungeon& dungeon) {
    GameObject* card = dungeon.dungeonCardUI ? dungeon.dungeonCardUI->gameObject() : nullptr;
    if (!card) {
        // A dungeon without a card has nothing to cover but is still bound, so its `unlocked` flag
        // follows the lock.
        unlocks.BindDungeon(type, &dungeon, nullptr, nullptr);
        return;
    }
    // The cover needs the feature for its name and press handler, while BindDungeon takes the
    // dungeon type and derives the same feature from it.
    const auto [block, label] = BuildCover(unlocks, ChapterUnlocks::FeatureOf(type), card);
    unlocks.BindDungeon(type, &dungeon, block, label);
}

}  // namespace

// Wires the component first and binds afterwards, because each binding refreshes the requirement
// texts and needs the localization to be set. Optional links may be null: BindTab ignores a
// missing tab, and the highlight builders return early.
ChapterUnlocks* BuildChapterUnlocks(platform::Scene& scene, const ChapterUnlockLinks& links) {
    GameObject* object = scene.CreateGameObject("ChapterUnlocks");
    auto* unlocks = object->AddComponent<ChapterUnlocks>();
    unlocks->playerData = links.playerData;
    unlocks->localization = links.localization;
    unlocks->dungeonManager = links.dungeonManager;
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Unlock Popups", kPopupOrder)->gameObject();
    BuildPopup(canvas, *unlocks, links);
    BuildTowerInfoPopup(canvas, *unlocks, links);
    BuildResurgenceIndicator(*unlocks, links);
    unlocks->BindTab(ChapterUnlocks::Feature::Dungeons, links.dungeonTab);
    unlocks->BindTab(ChapterUnlocks::Feature::Summon, links.summonTab);
    unlocks->BindTab(ChapterUnlocks::Feature::Resurgence, links.resurgenceTab);
    for (const auto& [feature, over] : links.covered) {
        if (!over) continue;
        // Only the companion portal gets a glow. It is made before the cover, so the cover is
        // added to the same control after it.
        if (feature == ChapterUnlocks::Feature::Companions) BuildCompanionHighlights(*unlocks, links, over);
        const auto [block, label] = BuildCover(*unlocks, feature, over);
        unlocks->BindLockedBlock(feature, block, label);
    }
    for (Dungeon* dungeon : links.dungeons) {
        // The entries of links.dungeons are dereferenced without a check, so the list must not
        // hold null, unlike links.covered above.
        const std::optional<ChapterUnlocks::DungeonType> type = TypeOf(*dungeon);
        if (!type) continue;
        if (*type == ChapterUnlocks::DungeonType::Standard) {
            // Standard dungeons get no cover of their own, since they share the Dungeons feature
            // with the tab bound above, which already shows that lock. Just the `unlocked` flag
            // and the card are kept current.
            unlocks->BindDungeon(*type, dungeon, nullptr, nullptr);
        } else {
            BuildDungeonCover(*unlocks, *type, *dungeon);
        }
    }
    return unlocks;
}

}  // namespace rw
