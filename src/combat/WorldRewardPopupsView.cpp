/*
 * Builds the world reward interface in code and hands its widgets to a LevelManager.
 * BuildWorldRewardPopups creates the manager on a sleeping object, copies the scene links into it,
 * then lets one builder each make the corner button, the preview pop-up, the claim pop-up and the
 * optional fade. The builders store the widgets in the manager's fields, and small helpers place
 * labels, reward cells and bottom buttons. The object wakes only when all of this is done.
 */
#include "combat/WorldRewardPopupsView.h"

#include <array>
#include <string>

#include "combat/LevelManager.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "rewards/PopupCard.h"
#include "rewards/RewardDataHolder.h"
#include "settings/AnimateFX.h"
#include "settings/LocalizedText.h"
#include "settings/PopUpAnimationManager.h"
#include "settings/ScreenLayers.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr int32_t kFadeSortingOrder = ScreenLayers::kFade;  // above every screen of the battle
constexpr float kCardWidth = 960;
constexpr Vector2 kCellSize{260, 220};
// Two rows and the single gap between them: 2 * 220 plus one padding.
constexpr float kGridHeight = 2 * kCellSize.y + Theme::padding;

using Cells = std::array<RewardDataHolder*, 6>;

// Where a label sits in its card: its top centre, given from the card's top centre.
struct Spot {
    Vector2 position;
    Vector2 size;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

// The text starts empty; the caller either writes it, keeps the pointer for the manager, or uses
// the overload below to attach a string-table entry. The anchor {0.5, 0} is the parent's top
// centre, and y grows downwards.
platform::Text* Label(GameObject* parent, const std::string& name, const Spot& spot) {
    platform::Text* label = UIFactory::CreateLabel(parent, name, "");
    label->alignment = spot.alignment;
    UIFactory::RectOf(label)->Place({0.5f, 0}, spot.position, spot.size);
    return label;
}

// A label that follows the language: string-table entry `key` of `table`.
platform::Text* Label(GameObject* parent, const std::string& name, const Spot& spot, platform::Localization& text,
                      const std::string& table, const std::string& key) {
    platform::Text* label = Label(parent, name, spot);
    LocalizedText::Attach(*label, text, table, key);
    return label;
}

// Relies on the button having a child named "Label" that carries a Text; neither lookup is
// checked, so renaming that child in the factory would break every button built here.
void Localize(platform::Button* button, platform::Localization& text, const std::string& table,
              const std::string& key) {
    LocalizedText::Attach(*button->gameObject()->Find("Label")->GetComponent<platform::Text>(), text, table, key);
}

// Makes one reward slot and returns the holder through which its icon and amount are filled later.
// Both start empty.
RewardDataHolder* BuildCell(GameObject* grid, int index) {
    platform::Image* cell = UIFactory::CreatePanel(grid, "RewardItem" + std::to_string(index), Theme::panelLight);
    // The panel is only a background, so it must not take pointer hits.
    cell->raycastTarget = false;
    auto* holder = cell->gameObject()->AddComponent<RewardDataHolder>();
    holder->RewardImage = UIFactory::CreateIcon(cell->gameObject(), "Icon", "");
    UIFactory::RectOf(holder->RewardImage)->Place({0.5f, 0}, {0, 28}, {Theme::iconSize, Theme::iconSize});
    holder->RewardText = UIFactory::CreateLabel(cell->gameObject(), "Amount", "", Theme::headerFontSize);
    // Anchored to the cell's bottom centre, so the negative y lifts the amount 24 units above the
    // lower edge.
    UIFactory::RectOf(holder->RewardText)->Place({0.5f, 1}, {0, -24}, {kCellSize.x - Theme::padding, 64});
    return holder;
}

// Two rows of three; hidden cells leave no gap.
Cells BuildCellGrid(GameObject* parent, float top) {
    platform::RectTransform* rect = UIFactory::CreateRect(parent, "Rewards");
    // The width leaves one padding free on each side of the card, and `top` is measured from the
    // parent's top edge, so the same grid fits both pop-ups at different heights.
    rect->Place({0.5f, 0}, {0, top}, {kCardWidth - 2 * Theme::padding, kGridHeight});
    auto* grid = rect->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->spacing = {Theme::padding, Theme::padding};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // When fewer cells are visible, the block stays at the top centre of its area.
    grid->childAlignment = TextAnchor::UpperCenter;
    Cells cells{};
    // Object names count from 1 to match the manager's item fields: cells[0] is "RewardItem1" and
    // cells[5] is "RewardItem6".
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = BuildCell(rect->gameObject(), static_cast<int>(i) + 1);
    return cells;
}

// Sits 40 units above the card's lower edge whatever the card's height, so the pop-ups can differ
// in height without passing a position.
platform::Button* BottomButton(GameObject* card, const std::string& name, platform::Localization& text,
                               const std::string& table, const std::string& key) {
    platform::Button* button = UIFactory::CreateButton(card, name, "");
    UIFactory::RectOf(button)->Place({0.5f, 1}, {0, -40}, {Theme::buttonWidth, Theme::buttonHeight});
    Localize(button, text, table, key);
    return button;
}

void BindClose(platform::Button* button, GameObject* popup, const platform::Component* owner) {
    // The popup pointer is captured by value because the parameter is gone by the time of a click.
    // The object it points to has to exist for as long as the button can be pressed.
    button->onClick.Add(owner, [popup] { PopUpAnimationManager::HidePanel(*popup, true, false); });
}

// Lays the card out from the top: the world row at 150, the chapter row at 224, the rewards block
// at 310, and the close button measured from the bottom. Value labels stay empty here and are
// reached through the manager's fields.
void BuildPreviewPopup(GameObject* canvas, platform::Localization& text, LevelManager& manager) {
    constexpr float kHeight = 1100;
    const PopupCard popup = PopupCard::Build(canvas, "PreviewRewardPopup", {kCardWidth, kHeight});
    LocalizedText::Attach(*popup.title, text, "Popups", "world_reward_preview_title");
    manager.PreviewRewardPopup = popup.root;
    GameObject* card = popup.card;
    constexpr TextAnchor kRight = TextAnchor::MiddleRight, kLeft = TextAnchor::MiddleLeft;
    // The words end just left of the middle and the numbers begin just right of it.
    Label(card, "WorldLabel", {{-170, 150}, {320, 64}, kRight}, text, "Main", "world_label");
    // Positions are centres, so the value spans 110 - 100 = 10 to 210, while its caption spans
    // -330 to -10. That leaves a gap of 20 around the middle.
    manager.WorldText = Label(card, "WorldText", {{110, 150}, {200, 64}, kLeft});
    Label(card, "ChapterLabel", {{-170, 224}, {320, 64}, kRight}, text, "Main", "chapter_label");
    // The chapter row is three boxes that touch: the number from 10 to 90, the slash from 90 to
    // 130 and the total from 130 to 250. Changing one width means moving its neighbours.
    manager.ChapterText = Label(card, "ChapterText", {{50, 224}, {80, 64}, kLeft});
    Label(card, "ChapterSeparator", {{110, 224}, {40, 64}})->text = "/";
    manager.ChaptersPerWorldText = Label(card, "ChaptersPerWorldText", {{190, 224}, {120, 64}, kLeft});

    platform::RectTransform* rewards = UIFactory::CreateRect(card, "RewardsParent");
    // The hint and the grid share this parent, so both can be shown or hidden as one. The 120 is
    // the hint's height of 100 plus a gap of 20, and the grid below starts at that same offset;
    // change both together.
    rewards->Place({0.5f, 0}, {0, 310}, {kCardWidth, 120 + kGridHeight});
    manager.RewardsParent = rewards->gameObject();
    Label(rewards->gameObject(), "Hint", {{0, 0}, {kCardWidth - 2 * Theme::padding, 100}}, text, "Popups",
          "world_reward_preview_hint")
        ->color = Theme::textMuted;
    const Cells cells = BuildCellGrid(rewards->gameObject(), 120);
    manager.PreviewRewardItem1 = cells[0];
    manager.PreviewRewardItem2 = cells[1];
    manager.PreviewRewardItem3 = cells[2];
    manager.PreviewRewardItem4 = cells[3];
    manager.PreviewRewardItem5 = cells[4];
    manager.PreviewRewardItem6 = cells[5];

    BindClose(BottomButton(card, "PreviewRewardCloseButton", text, "Main", "close"), popup.root, &manager);
}

// Shorter than the preview because it has no world and chapter rows: the hint begins directly at
// the title's lower edge.
void BuildClaimPopup(GameObject* canvas, platform::Localization& text, LevelManager& manager) {
    constexpr float kHeight = 900;
    const PopupCard popup = PopupCard::Build(canvas, "ClaimRewardPopup", {kCardWidth, kHeight});
    LocalizedText::Attach(*popup.title, text, "Popups", "world_reward_claim_title");
    manager.ClaimRewardPopup = popup.root;
    Label(popup.card, "Hint", {{0, PopupCard::kTitleBottom}, {kCardWidth - 2 * Theme::padding, 100}}, text, "Popups",
          "world_reward_claim_hint")
        ->color = Theme::textMuted;
    // The hint is 100 high, so an offset of 110 leaves 10 units between it and the grid.
    const Cells cells = BuildCellGrid(popup.card, PopupCard::kTitleBottom + 110);
    manager.ClaimRewardItem1 = cells[0];
    manager.ClaimRewardItem2 = cells[1];
    manager.ClaimRewardItem3 = cells[2];
    manager.ClaimRewardItem4 = cells[3];
    manager.ClaimRewardItem5 = cells[4];
    manager.ClaimRewardItem6 = cells[5];

    // The claim itself is bound by the manager; the pop-up closes as well.
    manager.ClaimRewardButton = BottomButton(popup.card, "ClaimButton", text, "Popups", "world_reward_claim");
    BindClose(manager.ClaimRewardButton, popup.root, &manager);
}

void BuildPreviewButton(GameObject* canvas, platform::Localization& text, LevelManager& manager) {
    manager.PreviewRewardButton = UIFactory::CreateButton(canvas, "WorldRewardButton", "", Theme::accent);
    // Anchored to the top right corner: the negative x moves the button in from the right edge,
    // and the positive y moves it down past the safe area.
    UIFactory::RectOf(manager.PreviewRewardButton)
        ->Place({1, 0}, {-Theme::padding, Theme::safeAreaTop + Theme::padding}, {300, Theme::buttonHeight});
    Localize(manager.PreviewRewardButton, text, "Popups", "world_reward_button");
    manager.PreviewRewardButton->gameObject()->Find("Label")->GetComponent<platform::Text>()->fontSize =
        Theme::smallFontSize;
}

// Black over everything, fading in and out while the environment changes underneath.
AnimateFX* BuildFade(platform::Scene& scene, const AnimateFXSettings& settings) {
    platform::Canvas* canvas = UIFactory::CreateCanvas(scene, "WorldFadeCanvas", kFadeSortingOrder);
    platform::Image* overlay = UIFactory::CreatePanel(canvas->gameObject(), "FadeInOut", Color::black());
    // Rounded corners would leave the scene visible in the corners of the screen during a fade.
    overlay->cornerRadius = 0;
    GameObject* object = overlay->gameObject();
    // Wired while asleep: the player sets itself up from these settings when first played.
    object->SetActive(false);
    object->AddComponent<platform::CanvasGroup>();
    auto* fade = object->AddComponent<AnimateFX>();
    // Assigns only the settings part of the component, leaving its other state as constructed. The
    // object is returned still inactive.
    static_cast<AnimateFXSettings&>(*fade) = settings;
    return fade;
}

}  // namespace

LevelManager* BuildWorldRewardPopups(platform::Scene& scene, GameObject* canvas, platform::Localization& localization,
                                     const WorldScreenLinks& links) {
    GameObject* object = scene.CreateGameObject("LevelManager");
    // Kept asleep while the fields are filled, so that the manager is not enabled half wired.
    object->SetActive(false);
    auto* manager = object->AddComponent<LevelManager>();
    manager->playerData = links.playerData;
    manager->spawner = links.spawner;
    manager->arenaCamera = links.arenaCamera;
    manager->floorShapes = links.floorShapes;
    manager->ringShapes = links.ringShapes;
    manager->app = links.app;
    manager->LoadAsset(links.worldsFile);
    BuildPreviewButton(canvas, localization, *manager);
    // Only the pop-ups move to the separate canvas; the corner button stays on `canvas` in either
    // case.
    GameObject* popups = links.popupCanvas ? links.popupCanvas : canvas;
    BuildPreviewPopup(popups, localization, *manager);
    BuildClaimPopup(popups, localization, *manager);
    // Without a preset no fade canvas is made and FadeInOut keeps its initial value.
    if (links.fade) manager->FadeInOut = BuildFade(scene, *links.fade);
    // This has to stay last: waking the object earlier would enable the manager before its links
    // and widgets are set.
    object->SetActive(true);
    return manager;
}

}  // namespace rw
