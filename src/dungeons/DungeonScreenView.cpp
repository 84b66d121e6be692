/*
 * Builds the game objects and widgets of the dungeon feature in code and wires them to the
 * components that run it. BuildDungeonScreens is the entry point: it makes the dungeons, manager
 * and key refill first, then the pop-ups, page and battle read-outs, whose builders store widget
 * pointers in those components. Control flows back through button listeners that call the manager
 * or the key trader. The config handler, manager and refill stay inactive until the wiring is
 * finished and are then switched on in a fixed order. Small helpers create each label, button,
 * icon and badge with its place, localization key and click sound.
 */
#include "dungeons/DungeonScreenView.h"

#include <cmath>
#include <string>

#include "combat/HexColor.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/UIStateManager.h"
#include "dungeons/DungeonCardUI.h"
#include "dungeons/DungeonConfigHandler.h"
#include "dungeons/DungeonManager.h"
#include "dungeons/KeyRefill.h"
#include "dungeons/KeyTrader.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "settings/AnimateFX.h"
#include "settings/AudioManager.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/PopUpAnimationManager.h"
#include "settings/PopupBuilder.h"
#include "settings/TabButtonS.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr std::string_view kTable = DungeonManager::kTable;
constexpr float kPageWidth = 1080;
constexpr float kCardWidth = kPageWidth - 2 * Theme::padding;
constexpr float kCardHeight = 190;
constexpr float kCardGap = 12;
// The refill and daily-key labels end at 50 + 52 = 102, so the first card, starting at 110, clears
// them by 8. Moving those labels down means raising this value too.
constexpr float kHeaderRow = 110;
constexpr float kPopupWidth = 900;
constexpr float kRunHudTop = 180;  // under the coin counter and the stage line
constexpr float kRunHudWidth = 712;
constexpr int32_t kPopupCanvasOrder = 94;  // above the battle screen and the menu, under the reward badges
// Above kPopupCanvasOrder, so the fade also covers the pop-ups and banners while it plays.
constexpr int32_t kFadeCanvasOrder = 99;
constexpr Color kBadge = Color::FromHex(0xe0504a);
constexpr Color kMaxBadge = Color::FromHex(0x8a6cff);

// Shows the spawner's countdown of a run (the spawner writes only the boss fight's), and the run's full time
// while it is about to start.
class DungeonTimerView : public platform::Component {
public:
    Spawner* spawner = nullptr;
    DungeonManager* manager = nullptr;
    platform::Text* seconds = nullptr;

protected:
    // Polls the spawner and the manager on each update, so neither of them has to know that this
    // view exists.
    void Update() override {
        if (!spawner || !seconds || !manager) return;
        const Dungeon* dungeon = manager->currentDungeon;
        // The spawner's timer counts once it is in a dungeon. Before that, a chosen dungeon shows
        // its full time. With no dungeon chosen the spawner's timer is used again, which also
        // keeps the null pointer from being read.
        const float left = spawner->isDungeon || !dungeon ? spawner->modeTimer : static_cast<float>(dungeon->timer);
        // Clamped first, so a timer that has run past its end shows 0 and not a negative number.
        // Rounding is to the nearest second: 12.4 shows 12, 12.6 shows 13, and the last 0.4
        // seconds already show 0.
        const long shown = std::lround(std::max(left, 0.0f));
        // The text is rewritten only when the whole second changes, not on each update.
        if (shown == shown_) return;
        shown_ = shown;
        seconds->text = std::to_string(shown);
    }

private:
    // No clamped value can equal -1, so the first update writes the text even when the time is 0.
    long shown_ = -1;
};

// The label starts empty; either Words gives it a localized text or the component that receives
// the pointer writes it. Anchors run from {0, 0} at the parent's top left to {1, 1} at its bottom
// right and offsets grow right and down, so items on a right or bottom edge take negative offsets.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                      float fontSize = Theme::bodyFontSize, TextAnchor align = TextAnchor::MiddleCenter) {
    platform::Text* text = UIFactory::CreateLabel(parent, name, "", fontSize);
    text->alignment = align;
    UIFactory::RectOf(text)->Place(anchor, at, size);
    return text;
}

// Hands the label to LocalizedText under the given table and key, then returns the same label so
// that callers can chain a colour, size or weight onto it.
platform::Text* Words(platform::Text* text, platform::Localization& words, std::string_view key,
                      std::string_view table = kTable) {
    LocalizedText::Attach(*text, words, std::string(table), std::string(key));
    return text;
}

// The factory's button is made with an empty caption, and its child named "Label" is then
// localized. That child has to exist with a Text on it, because the lookup is used directly.
// Callers add their own action to onClick beside the sound added here.
platform::Button* Button(GameObject* parent, const std::string& name, platform::Localization& words,
                         std::string_view key, Vector2 anchor, Vector2 at, Vector2 size, Color color = Theme::button) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    UIFactory::RectOf(button)->Place(anchor, at, size);
    // The word for "close" lives in the shared Main table; the other button keys are looked up in
    // the dungeon table. A further shared word needs the same exception.
    Words(button->gameObject()->Find("Label")->GetComponent<platform::Text>(), words, key,
          key == "close" ? std::string_view("Main") : kTable);
    button->onClick.Add(button, [] {
        if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
    });
    return button;
}

// Makes a square icon. The picture is applied later, by the caller or by the component that keeps
// the pointer.
platform::Image* Icon(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, float size) {
    platform::Image* icon = UIFactory::CreateIcon(parent, name, "");
    UIFactory::RectOf(icon)->Place(anchor, at, {size, size});
    return icon;
}

// Returns the object and not the label, since owners show or hide the badge as a whole. It takes
// no raycasts, so the panel does not catch touches meant for what lies under it.
GameObject* Badge(GameObject* parent, const std::string& name, platform::Localization& words, std::string_view key,
                  Vector2 anchor, Vector2 at, Vector2 size, Color color) {
    platform::Image* badge = UIFactory::CreatePanel(parent, name, color);
    badge->raycastTarget = false;
    UIFactory::RectOf(badge)->Place(anchor, at, size);
    Words(UIFactory::CreateLabel(badge->gameObject(), "Label", "", Theme::smallFontSize), words, key)->bold = true;
    return badge->gameObject();
}

// Draws a dungeon's arena dressing from plain shapes: a tinted disc with two rings, at radii 21
// and 13, inside its 23.5 edge. The disc sorts one step above the arena floor and the rings two,
// so with a floor order of 0 they get 1 and 2. Anything meant to stand on the dressing has to sort
// higher than that.
GameObject* BuildEnvironment(platform::Scene& scene, const DungeonDefinition& definition, int32_t floorOrder) {
    GameObject* root = scene.CreateGameObject("Dungeon Environment " + std::to_string(definition.dungeonID));
    // A colour that cannot be parsed falls back to a fixed dark tint, so a bad value in the data
    // still gives a visible floor.
    const Color tint = HexColor::Parse(definition.environmentColor).value_or(Color::FromHex(0x3a2f4f));
    auto* floor = scene.CreateGameObject("Floor", root)->AddComponent<platform::ShapeRenderer>();
    floor->kind = platform::ShapeRenderer::Kind::Circle;
    floor->radius = 23.5f;
    floor->color = tint.WithAlpha(0.55f);
    floor->sortingOrder = floorOrder + 1;
    for (float radius : {21.0f, 13.0f}) {
        auto* ring = scene.CreateGameObject("Rune Ring", root)->AddComponent<platform::ShapeRenderer>();
        ring->kind = platform::ShapeRenderer::Kind::Ring;
        ring->radius = radius;
        ring->thickness = 0.35f;
        ring->color = tint.WithAlpha(0.9f);
        ring->sortingOrder = floorOrder + 2;
    }
    // Built hidden, so the dressings of the different dungeons do not lie on top of each other at
    // the start.
    root->SetActive(false);
    return root;
}

// Builds one dungeon's row and links both ways: the card knows its dungeon, and the dungeon keeps
// a pointer to its card. The card is inactive while it is filled, so DungeonCardUI has its data
// and widgets by the time it is switched on.
DungeonCardUI* BuildCard(GameObject* page, Dungeon& dungeon, size_t index, DungeonManager& manager,
                         const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    const std::string id = std::to_string(dungeon.dungeonID);
    platform::Image* panel = UIFactory::CreatePanel(page, "DungeonCard" + id, Theme::panelLight);
    // Rows are a card plus a gap apart: index 2 starts at 110 + 2 * (190 + 12) = 514.
    const float top = kHeaderRow + static_cast<float>(index) * (kCardHeight + kCardGap);
    UIFactory::RectOf(panel)->Place({0.5f, 0}, {0, top}, {kCardWidth, kCardHeight});
    GameObject* card = panel->gameObject();
    card->SetActive(false);
    auto* ui = card->AddComponent<DungeonCardUI>();
    ui->dungeon = &dungeon;
    ui->playerData = links.playerData;
    ui->localization = links.localization;
    dungeon.dungeonCardUI = ui;

    ui->rewardIcon = Icon(card, "RewardIcon", {0, 0}, {Theme::padding, 20}, Theme::iconSize);
    // Only the dice reward gets its picture here; for other reward types the icon is left as the
    // factory made it.
    if (dungeon.rewardType == DungeonDefinition::RewardType::Dice) ui->imageAsset.diceImage.ApplyTo(*ui->rewardIcon);
    ui->rewardText = Label(card, "Reward", {0, 0}, {4, 124}, {136, 48}, Theme::smallFontSize);
    ui->rewardText->color = Theme::accent;
    ui->dungeonName = Label(card, "Name", {0, 0}, {150, 22}, {460, 60}, 42, TextAnchor::MiddleLeft);
    ui->dungeonName->bold = true;
    ui->dungeonLevel = Label(card, "Level", {0, 0}, {150, 96}, {220, 48}, Theme::smallFontSize, TextAnchor::MiddleLeft);
    ui->dungeonLevel->color = Theme::textMuted;
    platform::Image* key = Icon(card, "KeyIcon", {0, 0}, {380, 92}, 56);
    const IconImage* keyImages[] = {&ui->imageAsset.keyAImage, &ui->imageAsset.keyBImage, &ui->imageAsset.keyCImage,
                                    &ui->imageAsset.keyDImage};
    // The array order has to match the values of keyType: 0 picks the A image and 3 the D image.
    // The remainder keeps the index inside the four entries for any value, so a new key type would
    // reuse a picture until one is added to the array.
    keyImages[static_cast<size_t>(dungeon.keyType) % 4]->ApplyTo(*key);
    ui->keyCountText = Label(card, "Keys", {0, 0}, {444, 96}, {120, 48}, Theme::bodyFontSize, TextAnchor::MiddleLeft);

    // The offset steps left past the start button's margin, its width of 260 and one spacing, so
    // the two buttons sit side by side. Changing the start button's width means changing the 260
    // here as well.
    platform::Button* info =
        Button(card, "DungeonInfo" + id, words, "dungeon_info", {1, 0.5f}, {-Theme::padding - 260 - Theme::spacing, 0},
               {110, Theme::minTouchTarget}, Theme::panel);
    // The listener keeps the addresses of the manager and the dungeon, not copies, so both have to
    // outlive the card. The same holds for the start button below.
    info->onClick.Add(info, [&manager, d = &dungeon] { manager.ShowInfoPopup(d); });
    ui->startDungeonButton = Button(card, "StartDungeon" + id, words, "dungeon_start", {1, 0.5f}, {-Theme::padding, 0},
                                    {260, Theme::buttonHeight}, Theme::positive);
    ui->startDungeonButton->onClick.Add(ui->startDungeonButton, [&manager, d = &dungeon] {
        // The request to close the tab menus goes out before the run is started, so the player is
        // taken back to the battle and not left on the page.
        GameEvents::CloseAllTabBarMenus.Raise();
        manager.StartDungeonMode(d);
    });
    // Has the same anchor, offset and size as the start button, so it takes that button's place on
    // a dungeon at its top level. Resize the two together.
    ui->maxLVLIndication = Badge(card, "MaxLevel", words, "dungeon_max", {1, 0.5f}, {-Theme::padding, 0},
                                 {260, Theme::buttonHeight}, kMaxBadge);
    ui->newDungeonIndicatorA = Badge(card, "NewBadge", words, "dungeon_new", {0, 0}, {-8, -8}, {110, 48}, kBadge);
    // A child of the start button, so it disappears whenever the button is hidden. The radius of
    // 14 is half of the 28 side, which makes the panel a circle.
    platform::Image* dot = UIFactory::CreatePanel(ui->startDungeonButton->gameObject(), "NewDot", kBadge);
    dot->raycastTarget = false;
    dot->cornerRadius = 14;
    UIFactory::RectOf(dot)->Place({1, 0}, {8, -8}, {28, 28});
    ui->newDungeonIndicatorB = dot->gameObject();
    card->SetActive(true);
    return ui;
}

// Fills the Dungeons tab. The manager, the key refill and the trader must exist already, because
// widgets are stored in them and the listeners keep their addresses.
void BuildPage(GameObject* page, DungeonScreens& built, KeyTrader* trader, const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    // The page may carry a placeholder from before it had content; it is hidden, and a page
    // without one is fine.
    if (GameObject* soon = page->Find("ComingSoon")) soon->SetActive(false);
    Words(Label(page, "RefillLabel", {0, 0}, {Theme::padding, 0}, {300, 52}, Theme::smallFontSize,
                TextAnchor::MiddleLeft),
          words, "dungeon_keys_refill")
        ->color = Theme::textMuted;
    built.keyRefill->refillCountdownText = Label(page, "RefillCountdown", {0, 0}, {Theme::padding, 50}, {220, 52},
                                                 Theme::headerFontSize, TextAnchor::MiddleLeft);
    Words(Label(page, "DailyKeysLabel", {0, 0}, {260, 50}, {200, 52}, Theme::smallFontSize, TextAnchor::MiddleRight),
          words, "dungeon_daily_keys")
        ->color = Theme::textMuted;
    built.keyRefill->refillNumber =
        Label(page, "DailyKeys", {0, 0}, {470, 50}, {60, 52}, Theme::headerFontSize, TextAnchor::MiddleLeft);

    platform::Toggle* toggle = UIFactory::CreateToggle(page, "AutoDungeonToggle", "");
    // In the page's title row, between the title and the close control.
    UIFactory::RectOf(toggle)->Place({0, 0}, {310, -112}, {440, Theme::minTouchTarget});
    Words(toggle->gameObject()->Find("Label")->GetComponent<platform::Text>(), words, "dungeon_auto")->fontSize =
        Theme::smallFontSize;
    // Only the pointer is handed over. No change listener is attached here, so reacting to the
    // toggle is up to the manager.
    built.manager->autoDungeonToggle = toggle;

    trader->featureButton = Button(page, "TradeKeys", words, "dungeon_trade", {1, 0}, {-Theme::padding, 8},
                                   {300, Theme::minTouchTarget}, Theme::panelLight);
    trader->featureButton->onClick.Add(trader->featureButton, [trader] { trader->OpenMenu(); });
    for (size_t i = 0; i < built.dungeons.size(); ++i) {
        // The rank challenge gets no card. Slots follow the index in the whole list, so its own
        // slot stays empty: at index 4 nothing moves, but at index 1 there would be a blank row
        // between two cards.
        if (!built.dungeons[i]->IsRankChallenge()) BuildCard(page, *built.dungeons[i], i, *built.manager, links);
    }
}

KeyTrader* BuildKeyTrader(GameObject* canvas, const DungeonScreens& built, const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    GameObject* root = nullptr;
    // Modal returns the inner card and sets root to the whole pop-up. Widgets go into the card,
    // while the component and the close handling use the root.
    GameObject* card = PopupBuilder::Modal(canvas, "KeyTrader", {kPopupWidth, 800}, root);
    auto* trader = root->AddComponent<KeyTrader>();
    trader->playerData = links.playerData;
    for (Dungeon* dungeon : built.dungeons) {
        // Slots are assigned by dungeon id and not by list position, so the order of the data does
        // not matter here. Other ids are ignored, and a slot whose id is absent is left untouched.
        switch (dungeon->dungeonID) {
            case 1:
                trader->dungeonA = dungeon;
                break;
            case 2:
                trader->dungeonB = dungeon;
                break;
            case 3:
                trader->dungeonC = dungeon;
                break;
            case 4:
                trader->dungeonD = dungeon;
                break;
            default:
                break;
        }
    }
    Words(Label(card, "Title", {0.5f, 0}, {0, 24}, {800, 72}, Theme::headerFontSize), words, "key_trader_title")->bold =
        true;
    GameObject* keyGroup = UIFactory::CreateRect(card, "KeyInfo")->gameObject();
    UIFactory::RectOf(keyGroup->GetComponent<platform::RectTransform>())->Place({0.5f, 0}, {0, 120}, {500, 160});
    // The key and its reward each get their own canvas group, so the trader can change the look of
    // either one without touching the arrows or the sell button.
    trader->keyInfoCanvasGroupA = keyGroup->AddComponent<platform::CanvasGroup>();
    trader->keyIcon = Icon(keyGroup, "KeyIcon", {0.5f, 0.5f}, {-70, 0}, 128);
    trader->keyAmountText = Label(keyGroup, "KeyAmount", {0.5f, 0.5f}, {90, 0}, {180, 80}, Theme::titleFontSize);
    trader->previousKeyButton = Button(card, "PreviousKey", words, "key_trader_previous", {0, 0}, {Theme::padding, 150},
                                       {120, 110}, Theme::panelLight);
    trader->nextKeyButton = Button(card, "NextKey", words, "key_trader_next", {1, 0}, {-Theme::padding, 150},
                                   {120, 110}, Theme::panelLight);

    Words(Label(card, "SellFor", {0.5f, 0}, {0, 300}, {800, 52}, Theme::smallFontSize), words, "key_trader_sell_for")
        ->color = Theme::textMuted;
    GameObject* rewardGroup = UIFactory::CreateRect(card, "RewardInfo")->gameObject();
    UIFactory::RectOf(rewardGroup->GetComponent<platform::RectTransform>())->Place({0.5f, 0}, {0, 360}, {500, 110});
    trader->keyInfoCanvasGroupB = rewardGroup->AddComponent<platform::CanvasGroup>();
    trader->rewardIcon = Icon(rewardGroup, "RewardIcon", {0.5f, 0.5f}, {-110, 0}, Theme::iconSize);
    trader->rewardAmountText = Label(rewardGroup, "RewardAmount", {0.5f, 0.5f}, {60, 0}, {300, 80},
                                     Theme::titleFontSize, TextAnchor::MiddleLeft);
    trader->rewardAmountText->color = Theme::accent;
    trader->sellButton = Button(card, "SellKey", words, "key_trader_sell", {0.5f, 0}, {0, 490},
                                {Theme::buttonWidth, Theme::buttonHeight}, Theme::positive);
    // Spans 290 to 630, so it covers the sell caption at 300, the reward at 360 and the sell
    // button from 490. The key display ends at 280 and the arrows at 260, so they stay in view. It
    // is created after the widgets it covers so that it is drawn over them.
    platform::Image* locked = UIFactory::CreatePanel(card, "KeyTraderLocked", Color(0.05f, 0.05f, 0.08f, 0.85f));
    UIFactory::RectOf(locked)->Place({0.5f, 0}, {0, 290}, {kPopupWidth - 2 * Theme::padding, 340});
    Words(UIFactory::CreateLabel(locked->gameObject(), "Label", ""), words, "key_trader_locked");
    trader->lockedPanel = locked->gameObject();
    trader->lockedPanel->SetActive(false);
    platform::Button* close = Button(card, "KeyTraderClose", words, "close", {0.5f, 1}, {0, -Theme::padding},
                                     {Theme::buttonWidth, Theme::minTouchTarget}, Theme::panelLight);
    PopupBuilder::CloseWith(close, root, links.backButton);
    return trader;
}

// The run's read-outs under the stage line, clear of the world-reward button on the right: name, level,
// reward, countdown, kills and the way out.
GameObject* BuildRunHud(GameObject* screen, DungeonManager& manager, const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    platform::Image* panel = UIFactory::CreatePanel(screen, "DungeonHud", Color(0.08f, 0.06f, 0.12f, 0.85f));
    panel->raycastTarget = false;
    UIFactory::RectOf(panel)->Place({0, 0}, {Theme::padding, kRunHudTop}, {kRunHudWidth, 250});
    GameObject* hud = panel->gameObject();
    manager.dungeonName = Label(hud, "Name", {0, 0}, {Theme::padding, 14}, {kRunHudWidth - 2 * Theme::padding, 60},
                                Theme::headerFontSize, TextAnchor::MiddleLeft);
    manager.dungeonName->bold = true;
    Words(
        Label(hud, "LevelLabel", {0, 0}, {Theme::padding, 80}, {130, 48}, Theme::smallFontSize, TextAnchor::MiddleLeft),
        words, "dungeon_level")
        ->color = Theme::textMuted;
    manager.dungeonLevel =
        Label(hud, "Level", {0, 0}, {Theme::padding + 134, 80}, {110, 48}, Theme::bodyFontSize, TextAnchor::MiddleLeft);
    manager.rewardIcon2 = Icon(hud, "RewardIcon", {0, 0}, {280, 76}, 56);
    manager.rewardText2 =
        Label(hud, "Reward", {0, 0}, {344, 80}, {340, 48}, Theme::bodyFontSize, TextAnchor::MiddleLeft);
    manager.rewardText2->color = Theme::accent;

    platform::Button* leave = Button(hud, "LeaveDungeon", words, "dungeon_leave", {0, 1}, {Theme::padding, -16},
                                     {240, Theme::minTouchTarget}, Theme::negative);
    // Leaving calls EndDungeonMode and not DungeonFailed, so it is not reported with a fail
    // reason.
    leave->onClick.Add(leave, [&manager] { manager.EndDungeonMode(); });
    Words(Label(hud, "TimeLabel", {0, 0}, {290, 138}, {150, 40}, Theme::smallFontSize), words, "dungeon_time")->color =
        Theme::textMuted;
    // Sits on the read-outs' own object, so the countdown is shown and hidden together with them.
    auto* timer = hud->AddComponent<DungeonTimerView>();
    timer->spawner = links.spawner;
    timer->manager = &manager;
    timer->seconds = Label(hud, "Seconds", {0, 0}, {290, 176}, {150, 64}, Theme::titleFontSize);
    Words(Label(hud, "KillsLabel", {0, 0}, {460, 138}, {220, 40}, Theme::smallFontSize), words, "dungeon_kills")
        ->color = Theme::textMuted;
    // The kill counter is written by the spawner itself. A screen therefore requires a spawner in
    // the links, even though the timer view above would tolerate a missing one.
    links.spawner->KillsText = Label(hud, "Kills", {0, 0}, {460, 176}, {220, 64}, Theme::headerFontSize);
    return hud;
}

// Without settings the object gets neither a canvas group nor an effect, and the banner simply
// appears and disappears. The canvas group is added first because the effect is set to work on it.
AnimateFX* WithEffect(GameObject* object, const AnimateFXSettings* settings) {
    if (!settings) return nullptr;
    object->AddComponent<platform::CanvasGroup>();
    auto* effect = object->AddComponent<AnimateFX>();
    // Assigning through the base type copies the settings part only and leaves the rest of the
    // component alone. Each banner has its own copy, so later changes to the source do not reach
    // it.
    static_cast<AnimateFXSettings&>(*effect) = *settings;
    // Set after the copy, so that nothing in the shared settings can undo it.
    effect->isCanvasGroup = true;
    return effect;
}

// Builds the two banners that need no tap: one for entering a dungeon and one for a clear under
// auto-play. They share the same spot above the centre and take no raycasts, so the battle stays
// usable under them.
void BuildBanners(GameObject* canvas, DungeonManager& manager, const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    platform::Image* entry = UIFactory::CreatePanel(canvas, "DungeonIndication", Color(0.1f, 0.07f, 0.16f, 0.92f));
    entry->raycastTarget = false;
    UIFactory::RectOf(entry)->Place({0.5f, 0.5f}, {0, -240}, {kPopupWidth, 260});
    manager.dungeonNamePopup =
        Label(entry->gameObject(), "Name", {0.5f, 0}, {0, 30}, {kPopupWidth - 48, 80}, Theme::titleFontSize);
    manager.dungeonNamePopup->bold = true;
    manager.dungeonDescription =
        Label(entry->gameObject(), "Description", {0.5f, 0}, {0, 120}, {kPopupWidth - 48, 120}, Theme::smallFontSize);
    manager.dungeonDescription->color = Theme::textMuted;
    WithEffect(entry->gameObject(), links.banner);
    entry->gameObject()->SetActive(false);
    manager.DungeonIndication = entry->gameObject();

    platform::Image* next = UIFactory::CreatePanel(canvas, "DungeonClearedNext", Color(0.1f, 0.3f, 0.16f, 0.92f));
    next->raycastTarget = false;
    UIFactory::RectOf(next)->Place({0.5f, 0.5f}, {0, -240}, {kPopupWidth, 160});
    Words(Label(next->gameObject(), "Title", {0.5f, 0}, {0, 16}, {kPopupWidth - 48, 64}, Theme::headerFontSize), words,
          "dungeon_cleared_next");
    // The manager has three sets of reward widgets: the plain names belong to the cleared pop-up,
    // the ones ending in 2 to the run's read-outs and the ones ending in 3 to this banner.
    manager.rewardIcon3 = Icon(next->gameObject(), "RewardIcon", {0.5f, 0}, {-120, 84}, 64);
    manager.rewardText3 = Label(next->gameObject(), "Reward", {0.5f, 0}, {60, 84}, {280, 64}, Theme::headerFontSize,
                                TextAnchor::MiddleLeft);
    manager.rewardText3->color = Theme::accent;
    WithEffect(next->gameObject(), links.banner);
    next->gameObject()->SetActive(false);
    manager.DungeonClearedUI2 = next->gameObject();
}

// Builds the cleared, failed and info pop-ups. The card variable is reused, so each pop-up's
// widgets have to be added before the next Modal call points it elsewhere.
void BuildPopups(GameObject* canvas, DungeonManager& manager, const DungeonScreenLinks& links) {
    platform::Localization& words = *links.localization;
    GameObject* cleared = nullptr;
    GameObject* card = PopupBuilder::Modal(canvas, "DungeonCleared", {kPopupWidth, 560}, cleared);
    Words(Label(card, "Title", {0.5f, 0}, {0, 40}, {800, 80}, Theme::titleFontSize), words, "dungeon_cleared")->color =
        Theme::positive;
    manager.rewardIcon = Icon(card, "RewardIcon", {0.5f, 0}, {-150, 190}, 128);
    manager.rewardText =
        Label(card, "Reward", {0.5f, 0}, {80, 190}, {320, 128}, Theme::titleFontSize, TextAnchor::MiddleLeft);
    manager.rewardText->color = Theme::accent;
    Words(Label(card, "KeySpent", {0.5f, 0}, {0, 340}, {800, 52}, Theme::smallFontSize), words, "dungeon_key_spent")
        ->color = Theme::textMuted;
    PopupBuilder::CloseWith(Button(card, "DungeonClearedOk", words, "dungeon_ok", {0.5f, 1}, {0, -Theme::padding},
                                   {Theme::buttonWidth, Theme::buttonHeight}, Theme::positive),
                            cleared, links.backButton);
    manager.DungeonClearedUI = cleared;

    GameObject* failed = nullptr;
    card = PopupBuilder::Modal(canvas, "DungeonFailed", {kPopupWidth, 560}, failed);
    Words(Label(card, "Title", {0.5f, 0}, {0, 40}, {800, 80}, Theme::titleFontSize), words, "dungeon_failed")->color =
        Theme::negative;
    // The two failure lines occupy the same place, so only one may be active at a time. Neither is
    // hidden here; the manager gets both and has to choose by the fail reason.
    manager.NotEnoughTimeUI = Words(Label(card, "NotEnoughTime", {0.5f, 0}, {0, 170}, {800, 64}, Theme::headerFontSize),
                                    words, "dungeon_out_of_time")
                                  ->gameObject();
    manager.YouDiedUI = Words(Label(card, "YouDied", {0.5f, 0}, {0, 170}, {800, 64}, Theme::headerFontSize), words,
                              "dungeon_tower_fell")
                            ->gameObject();
    Words(Label(card, "NoKeySpent", {0.5f, 0}, {0, 270}, {800, 52}, Theme::smallFontSize), words,
          "dungeon_no_key_spent")
        ->color = Theme::textMuted;
    PopupBuilder::CloseWith(Button(card, "DungeonFailedOk", words, "dungeon_ok", {0.5f, 1}, {0, -Theme::padding},
                                   {Theme::buttonWidth, Theme::buttonHeight}),
                            failed, links.backButton);
    manager.DungeonFailedUI = failed;

    GameObject* info = nullptr;
    card = PopupBuilder::Modal(canvas, "DungeonInfoPopup", {kPopupWidth, 560}, info);
    // One info pop-up serves all the dungeons. Its name and description get no localization key
    // here, so they have to be written each time it opens for another dungeon.
    manager.dungeonNamePopup2 = Label(card, "Name", {0.5f, 0}, {0, 40}, {800, 80}, Theme::titleFontSize);
    manager.dungeonNamePopup2->bold = true;
    manager.dungeonDescriptionPopup = Label(card, "Description", {0.5f, 0}, {0, 140}, {800, 240}, Theme::bodyFontSize);
    PopupBuilder::CloseWith(Button(card, "DungeonInfoClose", words, "close", {0.5f, 1}, {0, -Theme::padding},
                                   {Theme::buttonWidth, Theme::minTouchTarget}, Theme::panelLight),
                            info, links.backButton);
    manager.dungeonInfoPopup = info;
}

// Without settings no canvas is made and null is returned, so the manager's FadeIn may be null and
// has to be checked before use.
AnimateFX* BuildFade(platform::Scene& scene, const AnimateFXSettings* settings) {
    if (!settings) return nullptr;
    platform::Canvas* canvas = UIFactory::CreateCanvas(scene, "DungeonFadeCanvas", kFadeCanvasOrder);
    platform::Image* overlay = UIFactory::CreatePanel(canvas->gameObject(), "DungeonFade", Color::black());
    // Square corners, since rounded ones would let the scene show through at the edges of the
    // screen.
    overlay->cornerRadius = 0;
    overlay->raycastTarget = false;
    GameObject* object = overlay->gameObject();
    // Switched off before the effect is added, so the fade cannot start while it is still being
    // set up.
    object->SetActive(false);
    object->AddComponent<platform::CanvasGroup>();
    auto* fade = object->AddComponent<AnimateFX>();
    static_cast<AnimateFXSettings&>(*fade) = *settings;
    return fade;
}

}  // namespace

// Needs a page, a localization and a spawner in the links. The pool factory, tab, screen, state
// manager and both effect settings may be absent, and their part is then skipped or left null. The
// result holds plain pointers to components that live on scene objects, so it does not own them.
DungeonScreens BuildDungeonScreens(platform::Scene& scene, const DungeonScreenLinks& links) {
    DungeonScreens built;
    // First, so that the remote defaults are registered before the refill and the dungeons read theirs.
    GameObject* handlerObject = scene.CreateGameObject("Dungeon Config Handler");
    handlerObject->SetActive(false);
    auto* handler = handlerObject->AddComponent<DungeonConfigHandler>();

    GameObject* holder = scene.CreateGameObject("Dungeons");
    // The list keeps the order of the definitions. The manager's save keys depend on that order,
    // so reordering the data would attach saved progress to the wrong dungeons.
    for (const DungeonDefinition& definition : links.definitions) {
        GameObject* object = scene.CreateGameObject("Dungeon" + std::to_string(definition.dungeonID), holder);
        auto* dungeon = object->AddComponent<Dungeon>();
        dungeon->SetDefinition(definition);
        dungeon->objectPooler = links.makePool ? links.makePool(definition) : nullptr;
        dungeon->environment = BuildEnvironment(scene, definition, links.floorSortingOrder);
        built.dungeons.push_back(dungeon);
    }

    GameObject* managerObject = scene.CreateGameObject("DungeonManager");
    managerObject->SetActive(false);
    built.manager = managerObject->AddComponent<DungeonManager>();
    DungeonManager& manager = *built.manager;
    // Copies the list of pointers, so it has to be complete by now; a dungeon added to the result
    // later would not reach the manager.
    manager.dungeons = built.dungeons;
    manager.playerData = links.playerData;
    manager.spawner = links.spawner;
    manager.battleLinks = links.battleLinks;
    manager.localization = links.localization;
    manager.analytics = links.analytics;
    manager.dungeonButton = links.tab;
    manager.FadeIn = BuildFade(scene, links.fade);

    GameObject* refillObject = scene.CreateGameObject("KeyRefill");
    refillObject->SetActive(false);
    built.keyRefill = refillObject->AddComponent<KeyRefill>();
    built.keyRefill->playerData = links.playerData;
    built.keyRefill->clock = links.clock;

    GameObject* popups = UIFactory::CreateCanvas(scene, "Dungeon Popups", kPopupCanvasOrder)->gameObject();
    // Built before the page, because the page's trade button keeps the trader's address.
    built.keyTrader = BuildKeyTrader(popups, built, links);
    BuildPage(links.page, built, built.keyTrader, links);
    // With no tab there is no badge either, and the manager's tabBarIndication stays null.
    if (links.tab) {
        links.tab->SetLockedState(false);
        platform::Image* badge = UIFactory::CreatePanel(links.tab->gameObject(), "DungeonBadge", kBadge);
        badge->raycastTarget = false;
        badge->cornerRadius = 16;
        UIFactory::RectOf(badge)->Place({1, 0}, {-20, 12}, {32, 32});
        badge->gameObject()->SetActive(false);
        manager.tabBarIndication = badge->gameObject();
    }
    if (links.screen) {
        GameObject* hud = BuildRunHud(links.screen, manager, links);
        // Replaces whatever the state manager listed for the dungeon state with these read-outs,
        // so that they follow the game's UI state.
        if (links.states) links.states->DungeonUI = {hud};
        hud->SetActive(false);
    }
    BuildBanners(popups, manager, links);
    BuildPopups(popups, manager, links);

    // Wired only now, because the refill and the trader did not exist when the handler was made.
    handler->dungeons = built.dungeons;
    handler->keyRefill = built.keyRefill;
    handler->keyTrader = built.keyTrader;
    // The handler goes first so that its defaults are in place for the others. By this point the
    // pages and pop-ups are built, so the manager and the refill start with their widget pointers
    // set.
    handlerObject->SetActive(true);
    managerObject->SetActive(true);
    refillObject->SetActive(true);
    return built;
}

}  // namespace rw
