#include "goals/ChapterUnlocksView.h"

#include <optional>
#include <string>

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

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;

constexpr int32_t kPopupOrder = ScreenLayers::kMenus + 20;  // above the pages and their pop-ups
constexpr platform::Vector2 kPopupSize{620, 300};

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

void BuildPopup(GameObject* canvas, ChapterUnlocks& unlocks, const ChapterUnlockLinks& links) {
    GameObject* root = nullptr;
    GameObject* card = PopupBuilder::Modal(canvas, "SlotLockedIndication", kPopupSize, root);
    platform::Text* header = UIFactory::CreateLabel(card, "Header", "", Theme::headerFontSize);
    header->bold = true;
    UIFactory::RectOf(header)->Place({0.5f, 0}, {0, 24}, {kPopupSize.x - 2 * Theme::padding, 70});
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
    unlocks.SlotLockedIndication = root;
    unlocks.SlotRequirementText = text;
}

// Companion summoning reached during play: one word on the companion towers. A save already past the
// point opens it silently.
void BuildTowerInfoPopup(GameObject* canvas, ChapterUnlocks& unlocks, const ChapterUnlockLinks& links) {
    constexpr platform::Vector2 kSize{720, 420};
    GameObject* root = nullptr;
    GameObject* card = PopupBuilder::Modal(canvas, "TowerInfoPopup", kSize, root);
    platform::Text* header = UIFactory::CreateLabel(card, "Header", "", Theme::headerFontSize);
    header->bold = true;
    UIFactory::RectOf(header)->Place({0.5f, 0}, {0, 24}, {kSize.x - 2 * Theme::padding, 70});
    platform::Text* text = UIFactory::CreateLabel(card, "Text", "", Theme::bodyFontSize);
    UIFactory::RectOf(text)->Place({0.5f, 0}, {0, 104}, {kSize.x - 2 * Theme::padding, 180});
    platform::Button* ok = UIFactory::CreateButton(card, "TowerInfoOkButton", "", Theme::button);
    UIFactory::RectOf(ok)->Place({0.5f, 1}, {0, -24}, {240, 84});
    if (links.localization) {
        LocalizedText::Attach(*header, *links.localization, "Popups", "tower_info_title");
        LocalizedText::Attach(*text, *links.localization, "Popups", "tower_info_text");
        LocalizedText::Attach(*ok->gameObject()->Find("Label")->GetComponent<platform::Text>(), *links.localization,
                              "Main", "close");
    }
    PopupBuilder::CloseWith(ok, root, links.backButton);
    unlocks.OnUnlocked(ChapterUnlocks::Feature::Companions).Add(&unlocks, [root](bool isStart, bool justReached) {
        if (!isStart && justReached) root->SetActive(true);
    });
}

// A cover over a control while its feature is locked; pressing it explains the lock.
std::pair<GameObject*, platform::Text*> BuildCover(ChapterUnlocks& unlocks, ChapterUnlocks::Feature feature,
                                                   GameObject* over) {
    const std::string name(ChapterUnlocks::Name(feature));
    platform::Button* cover =
        UIFactory::CreateButton(over, name + "LockedBlock", "", Color(0.05f, 0.05f, 0.08f, 0.94f));
    UIFactory::RectOf(cover)->Stretch(0, 0, 0, 0);
    platform::Text* label = cover->gameObject()->Find("Label")->GetComponent<platform::Text>();
    label->gameObject()->name = name + "UnlockText";
    label->color = Theme::accent;
    label->bold = true;
    GameObject* block = cover->gameObject();
    cover->onClick.Add(cover, [&unlocks, feature, block] { unlocks.ShowLocked(feature, block); });
    return {block, label};
}

// The dungeon's card is covered while it is locked.
void BuildDungeonCover(ChapterUnlocks& unlocks, ChapterUnlocks::DungeonType type, Dungeon& dungeon) {
    GameObject* card = dungeon.dungeonCardUI ? dungeon.dungeonCardUI->gameObject() : nullptr;
    if (!card) {
        unlocks.BindDungeon(type, &dungeon, nullptr, nullptr);
        return;
    }
    const auto [block, label] = BuildCover(unlocks, ChapterUnlocks::FeatureOf(type), card);
    unlocks.BindDungeon(type, &dungeon, block, label);
}

}  // namespace

ChapterUnlocks* BuildChapterUnlocks(platform::Scene& scene, const ChapterUnlockLinks& links) {
    GameObject* object = scene.CreateGameObject("ChapterUnlocks");
    auto* unlocks = object->AddComponent<ChapterUnlocks>();
    unlocks->playerData = links.playerData;
    unlocks->localization = links.localization;
    unlocks->dungeonManager = links.dungeonManager;
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Unlock Popups", kPopupOrder)->gameObject();
    BuildPopup(canvas, *unlocks, links);
    BuildTowerInfoPopup(canvas, *unlocks, links);
    unlocks->BindTab(ChapterUnlocks::Feature::Dungeons, links.dungeonTab);
    unlocks->BindTab(ChapterUnlocks::Feature::Summon, links.summonTab);
    unlocks->BindTab(ChapterUnlocks::Feature::Resurgence, links.resurgenceTab);
    for (const auto& [feature, over] : links.covered) {
        if (!over) continue;
        const auto [block, label] = BuildCover(*unlocks, feature, over);
        unlocks->BindLockedBlock(feature, block, label);
    }
    for (Dungeon* dungeon : links.dungeons) {
        const std::optional<ChapterUnlocks::DungeonType> type = TypeOf(*dungeon);
        if (!type) continue;
        if (*type == ChapterUnlocks::DungeonType::Standard) {
            unlocks->BindDungeon(*type, dungeon, nullptr, nullptr);
        } else {
            BuildDungeonCover(*unlocks, *type, *dungeon);
        }
    }
    return unlocks;
}

}  // namespace rw
