/*
 * Builds the stage menu's widget tree in code and hands its pieces to a ChapterStageSwitcher,
 * which runs the menu afterwards. BuildStageMenu creates the switcher first and copies the links
 * into it. The helpers then create the world row and the stage rows and store the buttons, texts
 * and locks they make in the switcher's fields. Fixed words are tied to string-table keys, while
 * the stage and world numbers start as empty labels. The menu is hidden as the last step, once its
 * buttons are wired.
 */
#include "combat/StageMenuView.h"

#include <string>

#include "combat/ChapterStageSwitcher.h"
#include "combat/Spawner.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "settings/LocalizedText.h"

namespace rw {
namespace {

using platform::GameObject;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

// Layout in canvas units. The list is inset by 270 at the top, which leaves room for the title and
// the world row that starts at 120, and by 180 at the bottom for the Close button.
constexpr float kRowHeight = 140;
constexpr Vector2 kStageButtonSize{300, 110};
constexpr float kWorldRowTop = 120;
constexpr float kListTop = 270;
constexpr float kListBottom = 180;

// Labels follow the language: each shows string-table entry `key` of "Main".
platform::Text* Localized(platform::Text* label, platform::Localization& text, const std::string& key) {
    // The label is handed back so that a call can wrap its creation and still set alignment or
    // colour on the result.
    LocalizedText::Attach(*label, text, "Main", key);
    return label;
}

// Anchored to the middle of the parent's left edge, with `x` as the distance from that edge. The
// text starts empty and is supplied later, by Localized for words or through the switcher's lists
// for numbers.
platform::Text* RowLabel(GameObject* parent, const std::string& name, float x, float width) {
    platform::Text* label = UIFactory::CreateLabel(parent, name, "");
    label->alignment = TextAnchor::MiddleLeft;
    UIFactory::RectOf(label)->Place({0, 0.5f}, {x, 0}, {width, 80});
    return label;
}

// One complete appearance of a stage button, a coloured panel with its own word. It takes no
// raycasts, so a press reaches the hit area on the button object whichever look is on top.
platform::Image* Look(GameObject* button, const std::string& name, platform::Localization& text, const std::string& key,
                      platform::Color color) {
    platform::Image* look = UIFactory::CreatePanel(button, name, color);
    look->raycastTarget = false;
    Localized(UIFactory::CreateLabel(look->gameObject(), "Label", ""), text, key);
    return look;
}

// Children in the order the switcher expects: the normal look, then the current-stage look.
platform::Button* StageButton(GameObject* row, int32_t stage, platform::Localization& text) {
    platform::RectTransform* rect = UIFactory::CreateRect(row, "StageButton" + std::to_string(stage));
    rect->Place({1, 0.5f}, {-Theme::padding, 0}, kStageButtonSize);
    // A fully transparent image over the whole 300 by 110 button. It is the part that receives
    // presses, since both looks ignore raycasts, so removing it would leave the button without a
    // target of its own.
    auto* hitArea = rect->gameObject()->AddComponent<platform::Image>();
    hitArea->color = platform::Color::clear();
    auto* button = rect->gameObject()->AddComponent<platform::Button>();
    // Only the normal look is the button's target graphic; the current look is a plain sibling
    // that the button does not tint.
    button->targetGraphic = Look(rect->gameObject(), "Normal", text, "stage_menu_play", Theme::button);
    Look(rect->gameObject(), "Current", text, "stage_menu_playing", Theme::positive);
    return button;
}

// Has the same anchor, offset and size as the stage button, so the two cover each other and a row
// should show just one of them at a time.
GameObject* StageLock(GameObject* row, platform::Localization& text) {
    platform::RectTransform* rect = UIFactory::CreateRect(row, "Locked");
    rect->Place({1, 0.5f}, {-Theme::padding, 0}, kStageButtonSize);
    platform::Image* icon = UIFactory::CreateIcon(rect->gameObject(), "Icon", "lock");
    icon->color = Theme::textMuted;
    UIFactory::RectOf(icon)->Place({0, 0.5f}, {0, 0}, {Theme::iconSize, Theme::iconSize});
    platform::Text* label =
        RowLabel(rect->gameObject(), "Label", Theme::iconSize + Theme::spacing, kStageButtonSize.x - Theme::iconSize);
    Localized(label, text, "stage_menu_locked")->color = Theme::textMuted;
    label->bestFit = true;  // the word for "locked" runs long in several languages
    label->minFontSize = Theme::smallFontSize;
    return rect->gameObject();
}

// Adds one entry to each of the switcher's three lists, so they stay the same length and one index
// means the same row in all of them. Stage 1 is index 0 and stage 10 is index 9; a row that
// skipped one of the lists would shift every later stage.
void BuildRow(GameObject* content, int32_t stage, platform::Localization& text, ChapterStageSwitcher& switcher) {
    platform::Image* row = UIFactory::CreatePanel(content, "Stage " + std::to_string(stage), Theme::panel);
    row->raycastTarget = false;
    UIFactory::RectOf(row)->Place({0.5f, 0}, {}, {0, kRowHeight});
    Localized(RowLabel(row->gameObject(), "ChapterLabel", 2 * Theme::padding, 220), text, "chapter_label");
    // The number starts where the word's box ends: the word begins at twice the padding and is 220
    // wide, so the number is offset by that same 220.
    switcher.stageTexts.push_back(RowLabel(row->gameObject(), "StageText", 2 * Theme::padding + 220, 120));
    switcher.stageButtons.push_back(StageButton(row->gameObject(), stage, text));
    switcher.stageLocks.push_back(StageLock(row->gameObject(), text));
}

// `anchor` picks the corner of the safe area and `x` is the inset from it, so it must be negative
// for a button on the right.
platform::Button* WorldStepButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 anchor,
                                  float x) {
    platform::Button* button = UIFactory::CreateButton(parent, name, label, Theme::panelLight);
    UIFactory::RectOf(button)->Place(anchor, {x, kWorldRowTop}, {160, Theme::buttonHeight});
    return button;
}

void BuildWorldRow(GameObject* safe, platform::Localization& text, ChapterStageSwitcher& switcher) {
    switcher.prevChapterButton = WorldStepButton(safe, "PrevWorldButton", "<", {0, 0}, Theme::padding);
    switcher.nextChapterButton = WorldStepButton(safe, "NextWorldButton", ">", {1, 0}, -Theme::padding);
    platform::Text* label =
        Localized(UIFactory::CreateLabel(safe, "WorldLabel", "", Theme::headerFontSize), text, "world_label");
    label->alignment = TextAnchor::MiddleRight;
    // The word ends and the number begins a small gap either side of the middle.
    UIFactory::RectOf(label)->Place({0.5f, 0}, {-170, kWorldRowTop}, {320, Theme::buttonHeight});
    // The word is 320 wide and centred at -170, so it ends at -10; the number is 200 wide and
    // centred at 110, so it starts at 10. Changing a width means moving its centre too, or the gap
    // of 20 is lost.
    switcher.chapterText = UIFactory::CreateLabel(safe, "WorldText", "", Theme::headerFontSize);
    switcher.chapterText->alignment = TextAnchor::MiddleLeft;
    UIFactory::RectOf(switcher.chapterText)->Place({0.5f, 0}, {110, kWorldRowTop}, {200, Theme::buttonHeight});
}

}  // namespace

ChapterStageSwitcher* BuildStageMenu(platform::Scene& scene, GameObject* canvas, platform::Localization& localization,
                                     const StageMenuLinks& links) {
    // The switcher sits on an object of its own and not under the menu panel, so hiding the panel
    // does not deactivate the switcher.
    auto* switcher = scene.CreateGameObject("ChapterStageSwitcher")->AddComponent<ChapterStageSwitcher>();
    switcher->playerData = links.playerData;
    switcher->spawner = links.spawner;
    switcher->levelManager = links.levelManager;
    switcher->revive = links.revive;
    switcher->MenuParent2 = links.menuParent2;

    platform::Image* menu = UIFactory::CreatePanel(canvas, "StageMenu", Theme::background);
    menu->cornerRadius = 0;
    switcher->MenuParent = menu->gameObject();
    GameObject* safe = UIFactory::CreateSafeArea(menu->gameObject())->gameObject();
    platform::Text* title =
        Localized(UIFactory::CreateLabel(safe, "Title", "", Theme::titleFontSize), localization, "stage_menu_title");
    title->bold = true;
    UIFactory::RectOf(title)->Place({0.5f, 0}, {0, 20}, {900, 80});
    BuildWorldRow(safe, localization, *switcher);

    switcher->stageScrollRect = UIFactory::CreateScrollView(safe, "Stages");
    UIFactory::RectOf(switcher->stageScrollRect)->Stretch(Theme::padding, kListTop, Theme::padding, kListBottom);
    GameObject* content = switcher->stageScrollRect->content->gameObject();
    // Stages count from 1 and the number of rows is fixed here: a later change of chaptersPerWorld
    // adds or removes none.
    for (int32_t stage = 1; stage <= links.spawner->chaptersPerWorld; ++stage) {
        BuildRow(content, stage, localization, *switcher);
    }

    platform::Button* close = UIFactory::CreateButton(safe, "StageMenuCloseButton", "");
    // Relies on CreateButton naming its text child "Label"; the result of Find is used unchecked.
    Localized(close->gameObject()->Find("Label")->GetComponent<platform::Text>(), localization, "close");
    UIFactory::RectOf(close)->Place({0.5f, 1}, {0, -40}, {Theme::buttonWidth, Theme::buttonHeight});
    // Both handlers capture the raw switcher pointer and must not run after it is destroyed; it is
    // also passed as their owner.
    close->onClick.Add(switcher, [switcher] { switcher->CloseMenu(); });
    if (links.opener) links.opener->onClick.Add(switcher, [switcher] { switcher->ShowCurrentChapterList(); });
    switcher->MenuParent->SetActive(false);
    return switcher;
}

}  // namespace rw
