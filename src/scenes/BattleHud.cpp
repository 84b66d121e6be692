/*
 * Builds the battle's on-screen widgets in code and hands them back as a Widgets struct of
 * pointers; apart from the fight-boss pulse it sets starting looks and leaves later changes to the
 * struct's users. Build makes the main canvas and fills it part by part, then adds separate
 * canvases for the banners, the death flash and the death panel. The small helpers at the top
 * create a placed rect, panel, label, icon, bar or button, and the Build functions combine them.
 * AddEffect attaches the animated effects, whose presets must already be loaded in BattleAssets.
 */
#include "scenes/BattleHud.h"

#include <string>

#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "scenes/BattleAssets.h"
#include "settings/AnimateFX.h"
#include "settings/LocalizedText.h"
#include "settings/ScreenLayers.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

// Canvases above the battle screen, in the one order of ScreenLayers: banners under the menus and pop-ups,
// the flash and the death panel over them.
constexpr int32_t kBannerCanvasOrder = ScreenLayers::kBanners;
constexpr int32_t kFlashCanvasOrder = ScreenLayers::kDeathFlash;
constexpr int32_t kPanelCanvasOrder = ScreenLayers::kDeathPanel;

// Anchors are fractions of the parent, measured from its top-left with y growing downwards;
// offsets run the same way, so a widget on the right or bottom edge takes a negative offset to
// move inwards.
constexpr Vector2 kTopLeft{0, 0};
constexpr Vector2 kTopCentre{0.5f, 0};
constexpr Vector2 kTopRight{1, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kMiddleLeft{0, 0.5f};

constexpr Color kHudBack = Color::FromHex(0x0b1120, 0.78f);
constexpr Color kPill = Color::FromHex(0x1a2234, 0.92f);
constexpr Color kTrack = Color::FromHex(0x0b0f18, 0.85f);
constexpr Color kBoss = Color::FromHex(0xe5484d);
constexpr Color kBossDark = Color::FromHex(0x8e1f24);
constexpr Color kHealth = Color::FromHex(0x4cc263);
constexpr Color kShadow = Color(0, 0, 0, 0.6f);

RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = UIFactory::CreateRect(parent, name);
    rect->Place(anchor, position, size);
    return rect;
}

// Decorative by default: with raycastTarget off, taps pass through to what lies behind. A panel
// that should take taps has to turn it on again, as the stage pill does.
Image* Panel(GameObject* parent, const std::string& name, Color color, Vector2 anchor, Vector2 position, Vector2 size,
             float cornerRadius) {
    Image* panel = UIFactory::CreatePanel(parent, name, color);
    UIFactory::RectOf(panel)->Place(anchor, position, size);
    panel->cornerRadius = cornerRadius;
    panel->raycastTarget = false;
    return panel;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
    Text* label = UIFactory::CreateLabel(parent, name, text, fontSize);
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    return label;
}

// A label whose words come from the "Main" string table.
Text* Words(GameObject* parent, const std::string& name, platform::Localization& words, const char* key, float fontSize,
            Color color, TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
    // Created empty because LocalizedText supplies the words from the key.
    Text* label = Label(parent, name, "", fontSize, color, alignment, bold);
    LocalizedText::Attach(*label, words, "Main", key);
    return label;
}

// A big bold line of the string table with a drop shadow behind it, in a box of its own.
GameObject* Headline(GameObject* parent, const std::string& name, platform::Localization& words, const char* key,
                     float fontSize, Color color) {
    GameObject* box = UIFactory::CreateRect(parent, name)->gameObject();
    // Created before the text so that it is drawn behind it.
    Text* shadow = Words(box, "Shadow", words, key, fontSize, kShadow, TextAnchor::MiddleCenter, true);
    // The insets are left, top, right and bottom. Opposite signs on facing sides move the box
    // without resizing it: at font size 120 the shadow sits 7.2 units to the left and 7.2 down.
    UIFactory::RectOf(shadow)->Stretch(-fontSize * 0.06f, fontSize * 0.06f, fontSize * 0.06f, -fontSize * 0.06f);
    Words(box, "Text", words, key, fontSize, color, TextAnchor::MiddleCenter, true);
    return box;
}

Image* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
            float size) {
    Image* icon = UIFactory::CreateIcon(parent, name, sprite);
    UIFactory::RectOf(icon)->Place(anchor, position, {size, size});
    return icon;
}

// A bar the player reads but cannot drag.
platform::Slider* ProgressSlider(GameObject* parent, const std::string& name, Color fill, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    // The range is 0 to 1, so a bar's value is the fraction filled.
    platform::Slider* slider = UIFactory::CreateSlider(parent, name, 0, 1);
    UIFactory::RectOf(slider)->Place(anchor, position, size);
    slider->interactable = false;
    // The slider's own image serves as the track; the coloured part is the image on its fillRect.
    auto* track = slider->GetComponent<Image>();
    track->color = kTrack;
    track->raycastTarget = false;
    // Half the height gives fully round ends: 18 for the 36-high wave bar.
    track->cornerRadius = size.y * 0.5f;
    auto* fillImage = slider->fillRect->GetComponent<Image>();
    fillImage->color = fill;
    fillImage->cornerRadius = size.y * 0.5f;
    // A handle would suggest that the bar can be dragged.
    slider->handleRect->gameObject()->SetActive(false);
    return slider;
}

// The caller places it at `size`, which sets the rounding, the label and the icon.
platform::Button* BigButton(GameObject* parent, const std::string& name, platform::Localization& words, const char* key,
                            const char* icon, Color color, Color outline, Vector2 size) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    auto* background = button->GetComponent<Image>();
    // The proportions follow from the height: at 150 the corner radius is 75, the font size 57 and
    // the icon 90.
    background->cornerRadius = size.y * 0.5f;
    background->outlineColor = outline;
    background->outlineWidth = 6;
    // Found by the name the factory gives a button's text child.
    Text* label = button->gameObject()->Find("Label")->GetComponent<Text>();
    label->fontSize = size.y * 0.38f;
    label->bold = true;
    label->color = Color::white();
    LocalizedText::Attach(*label, words, "Main", key);
    // The left inset is the larger one, to leave room for the icon.
    UIFactory::RectOf(label)->Stretch(size.y * 0.8f, 0, size.y * 0.25f, 0);
    Icon(button->gameObject(), "Icon", icon, kMiddleLeft, {size.y * 0.3f, 0}, size.y * 0.6f);
    return button;
}

// An effect player on a fresh object: the settings go in before it wakes, which is when it sets itself up.
AnimateFX* AddEffect(GameObject* object, const AnimateFXSettings& settings) {
    // Remembered so that an object hidden on purpose, such as the death flash, is still hidden
    // afterwards; its effect then wakes when the object is first shown.
    const bool active = object->activeSelf();
    object->SetActive(false);
    auto* effect = object->AddComponent<AnimateFX>();
    // Assigns just the settings base of the component; the rest of AnimateFX keeps its own state.
    static_cast<AnimateFXSettings&>(*effect) = settings;
    object->SetActive(active);
    return effect;
}

void BuildCoins(GameObject* screen, BattleHud::Widgets& w) {
    // A radius of 50 on a height of 100 makes the ends half circles.
    Image* pill = Panel(screen, "Coins", kPill, kTopLeft, {28, 16}, {340, 100}, 50);
    pill->outlineColor = Theme::accent.WithAlpha(0.8f);
    pill->outlineWidth = 4;
    Image* icon = Icon(pill->gameObject(), "Coin", "coin", kMiddleLeft, {14, 0}, 72);
    // Handed out separately from the amount, so that users of the widgets can reach the icon
    // itself.
    w.coinIcon = &icon->transform();
    w.coins = Label(pill->gameObject(), "Amount", "0", 52, Theme::text, TextAnchor::MiddleLeft, true);
    // One line, shrunk to fit: wrapped, a long amount such as "260.24K" lost its suffix to a hidden line.
    w.coins->bestFit = true;
    w.coins->minFontSize = Theme::smallFontSize;
    w.coins->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    // The icon spans 14 to 86 from the left edge, so the amount starts clear of it at 100.
    UIFactory::RectOf(w.coins)->Stretch(100, 0, 20, 0);
}

// Gems, rubies, dice and keys, under the coins, the stage and the wave.
void BuildCurrencyRow(GameObject* screen, BattleHud::Widgets& w) {
    // Just the empty box is made here. Its top at 196 lies below the stage pill, which ends at 8 +
    // 116 = 124.
    w.currencies = Rect(screen, "Currencies", kTopLeft, {28, 196}, BattleHud::kCurrencyRowSize)->gameObject();
}

void BuildStage(GameObject* screen, platform::Localization& words, BattleHud::Widgets& w) {
    // The stage read-out is also the way into the stage menu: a pill that takes a tap.
    Image* pill = Panel(screen, "Stage", kPill, kTopCentre, {0, 8}, {300, 116}, 28);
    // Panel switched this off; without it the button added below would get no taps.
    pill->raycastTarget = true;
    pill->outlineColor = Theme::accent.WithAlpha(0.35f);
    pill->outlineWidth = 3;
    w.stageMenuOpener = pill->gameObject()->AddComponent<platform::Button>();
    w.stageMenuOpener->targetGraphic = pill;
    RectTransform* box = UIFactory::RectOf(pill);
    Text* caption = Words(box->gameObject(), "Caption", words, "battle_stage", Theme::smallFontSize, Theme::textMuted);
    // Leaves the caption the top 44 of the pill's 116 units; the value below takes the area from
    // 40 down.
    UIFactory::RectOf(caption)->Stretch(0, 0, 0, 72);
    w.stage = Label(box->gameObject(), "Value", "1 - 1", 64, Theme::accent, TextAnchor::MiddleCenter, true);
    UIFactory::RectOf(w.stage)->Stretch(0, 40, 0, 0);
}

void BuildWave(GameObject* screen, platform::Localization& words, BattleHud::Widgets& w) {
    // The pill and the progress bar share this parent, so one switch shows or hides both.
    w.waveGroup = UIFactory::CreateRect(screen, "Wave Group")->gameObject();
    Image* pill = Panel(w.waveGroup, "Wave", kPill, kTopRight, {-28, 16}, {340, 100}, 50);
    Text* caption = Words(pill->gameObject(), "Caption", words, "battle_wave", Theme::smallFontSize, Theme::textMuted,
                          TextAnchor::MiddleLeft);
    // Caption and value are aligned to opposite ends of the pill, so a longer wave number grows
    // towards the caption rather than out of the pill.
    UIFactory::RectOf(caption)->Stretch(34, 0, 180, 0);
    w.wave = Label(pill->gameObject(), "Value", "1 / 2", 52, Theme::text, TextAnchor::MiddleRight, true);
    UIFactory::RectOf(w.wave)->Stretch(140, 0, 34, 0);
    // Centred at 146 + 18 = 164, the same height as the boss bar at 136 + 28. The two groups use
    // one strip of the screen, so showing both together draws one bar over the other. Neither is
    // hidden here.
    w.waveProgress = ProgressSlider(w.waveGroup, "Wave Progress", Theme::accent, kTopCentre, {0, 146}, {960, 36});
}

void BuildBoss(GameObject* screen, platform::Localization& words, BattleHud::Widgets& w) {
    // Holds the health bar and the countdown, so that they appear and vanish together.
    w.bossGroup = UIFactory::CreateRect(screen, "Boss Group")->gameObject();
    Image* back = Panel(w.bossGroup, "Boss Bar", kTrack, kTopCentre, {0, 136}, {960, 56}, 28);
    // Position and size stay empty because Stretch sets the rectangle on the next line.
    w.bossHealth = Panel(back->gameObject(), "Fill", kBoss, kTopLeft, {}, {}, 28);
    UIFactory::RectOf(w.bossHealth)->Stretch();
    // As a filled image it can show a share of the health without its rectangle being resized.
    w.bossHealth->type = Image::Type::Filled;
    // Added after the fill so that the name stays readable on top of it.
    Words(back->gameObject(), "Name", words, "battle_boss", Theme::smallFontSize, Color::white(),
          TextAnchor::MiddleCenter, true);
    // The negative offset lets the skull stick out 30 units past the bar's left end.
    Icon(back->gameObject(), "Skull", "skull", kMiddleLeft, {-30, 0}, 96);

    // Below the tower like the fight-boss button, off the arc the boss comes from.
    Image* clock = Panel(w.bossGroup, "Countdown", kPill, {0.5f, 1}, {0, -BattleHud::kAboveMenuBar}, {168, 168}, 84);
    w.timerFill = Panel(clock->gameObject(), "Fill", kBoss, kTopLeft, {}, {}, 84);
    // The fill is inset by 8 and the face over it by 22, so the radial fill shows as a ring 14
    // units wide around the seconds.
    UIFactory::RectOf(w.timerFill)->Stretch(8, 8, 8, 8);
    w.timerFill->type = Image::Type::Filled;
    w.timerFill->fillMethod = Image::FillMethod::Radial360;
    w.timerFill->fillOrigin = 2;
    // The insets leave 168 - 44 = 124 units, and a radius of 62 makes that a circle.
    Image* face = Panel(clock->gameObject(), "Face", kBossDark, kTopLeft, {}, {}, 62);
    UIFactory::RectOf(face)->Stretch(22, 22, 22, 22);
    w.timer = Label(clock->gameObject(), "Seconds", "60", 56, Color::white(), TextAnchor::MiddleCenter, true);
}

// Below the tower, where no enemy comes from: the arc above and the tower stay in view. A menu page covers
// it while open.
void BuildFightBossButton(GameObject* screen, platform::Localization& words, BattleHud::Widgets& w) {
    platform::Button* button = BigButton(screen, "Fight Boss", words, "battle_fight_boss", "skull", kBoss,
                                         Color::FromHex(0xffb3b0), BattleHud::kFightBossSize);
    // BigButton uses the size for its proportions only; the rectangle is set here and must be
    // given the same size, or the rounding and the label no longer fit.
    UIFactory::RectOf(button)->Place({0.5f, 1}, {0, -BattleHud::kAboveMenuBar}, BattleHud::kFightBossSize);
    // Grows by 6 percent in 0.7 seconds and shrinks back in the next 0.7, without end.
    platform::Tween::Scale(button->transform(), {1.06f, 1.06f, 1}, 0.7f)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::Tween::LoopType::Yoyo);
    w.fightBossButton = button->gameObject();
}

// Anchored at the canvas' top-left so that a screen anchor can put it under the tower.
void BuildTowerBar(GameObject* canvas, BattleHud::Widgets& w) {
    RectTransform* bar = Rect(canvas, "Tower Health", kTopLeft, {}, {400, 60});
    // The position then names the middle of the bar's top edge: placed at x = 540, the 400-wide
    // bar runs from 340 to 740.
    bar->pivot = {0.5f, 0};
    w.towerBar = bar->gameObject();
    w.towerHealth = ProgressSlider(w.towerBar, "Bar", kHealth, kTopLeft, {}, {400, 60});
    UIFactory::RectOf(w.towerHealth)->Stretch();
    // Hangs over the bar's left end, from -44 to 32, clear of the numbers.
    Icon(w.towerBar, "Heart", "heart", kMiddleLeft, {-44, 0}, 76);
    w.towerCurrentHealth =
        Label(w.towerBar, "Current", "0", Theme::smallFontSize, Color::white(), TextAnchor::MiddleRight, true);
    // The current value ends at 400 - 214 = 186 and the maximum starts at 214. Aligned towards
    // each other, they leave a fixed gap of 28 for the slash, which stays in the middle however
    // long the numbers are.
    UIFactory::RectOf(w.towerCurrentHealth)->Stretch(0, 0, 214, 0);
    Label(w.towerBar, "Slash", "/", Theme::smallFontSize, Color::white(), TextAnchor::MiddleCenter, true);
    w.towerMaxHealth =
        Label(w.towerBar, "Max", "0", Theme::smallFontSize, Color::white(), TextAnchor::MiddleLeft, true);
    UIFactory::RectOf(w.towerMaxHealth)->Stretch(214, 0, 0, 0);
}

GameObject* Banner(GameObject* canvas, const std::string& name, platform::Localization& words, const char* title,
                   const char* line, Color color) {
    GameObject* banner = Rect(canvas, name, kTopCentre, {0, 560}, {1000, 320})->gameObject();
    // The banner lies over the battle and the HUD; taps must still reach them while it shows.
    banner->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    // Title and line divide the 320 units of height: the title takes the top 200, the line runs
    // from 210 to 290.
    Headline(banner, "Title", words, title, 120, color)->GetComponent<RectTransform>()->Stretch(0, 0, 0, 120);
    Headline(banner, "Line", words, line, Theme::headerFontSize, Theme::text)
        ->GetComponent<RectTransform>()
        ->Stretch(0, 210, 0, 30);
    return banner;
}

void BuildBanners(platform::Scene& scene, const BattleAssets& assets, platform::Localization& words,
                  BattleHud::Widgets& w) {
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Battle Banners", kBannerCanvasOrder)->gameObject();
    // The banner is complete before the effect is added, so the effect wakes on an object that
    // already has its CanvasGroup and texts.
    w.victory = AddEffect(Banner(canvas, "Victory", words, "battle_victory", "battle_chapter_cleared", Theme::accent),
                          assets.Effect(BattleAssets::kVictoryEffect));
    w.timerRanOut = AddEffect(Banner(canvas, "Time Ran Out", words, "battle_time_up", "battle_boss_held_out", kBoss),
                              assets.Effect(BattleAssets::kTimerRanOutEffect));
}

void BuildDeathFlash(platform::Scene& scene, const BattleAssets& assets, BattleHud::Widgets& w) {
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Battle Flash", kFlashCanvasOrder)->gameObject();
    // Made directly by the factory, not through Panel, so the rounding and the raycast target are
    // turned off by hand below. Square corners let the flash fill the whole rectangle.
    Image* flash = UIFactory::CreatePanel(canvas, "Death Flash", Color::FromHex(0xc0141e, 0.6f));
    flash->cornerRadius = 0;
    flash->raycastTarget = false;
    w.deathFlash = flash->gameObject();
    // Hidden before AddEffect, which puts back the state it finds; otherwise the flash would wake
    // while the HUD is being built.
    w.deathFlash->SetActive(false);
    AddEffect(w.deathFlash, assets.Effect(BattleAssets::kDeathFlashEffect));
}

void BuildDeathPanel(platform::Scene& scene, const BattleAssets& assets, platform::Localization& words,
                     BattleHud::Widgets& w) {
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Battle Death Panel", kPanelCanvasOrder)->gameObject();
    w.deathPanel = UIFactory::CreateRect(canvas, "You Died")->gameObject();
    // Hidden before its contents are added, so that they are not shown until the tower falls.
    w.deathPanel->SetActive(false);
    Image* shade = UIFactory::CreatePanel(w.deathPanel, "Shade", Theme::shade);
    shade->cornerRadius = 0;  // catches every press behind the panel
    // Panel leaves the card itself without a raycast target, so a press beside its buttons falls
    // through to the shade and stops there.
    Image* card = Panel(w.deathPanel, "Card", Theme::panel, kCentre, {0, -40}, {880, 840}, 48);
    card->outlineColor = kBoss.WithAlpha(0.7f);
    card->outlineWidth = 6;
    // Sits on the card, not on the whole panel, so the shade behind is not part of the group.
    card->gameObject()->AddComponent<platform::CanvasGroup>();
    // The card's rows, measured from its top: skull 50 to 200, title 220 to 320, body 330 to 460,
    // revive 500 to 650, stages 680 to 796. That leaves 44 of the 840 units, so a taller row means
    // moving those under it or enlarging the card.
    Icon(card->gameObject(), "Skull", "skull", kTopCentre, {0, 50}, 150);
    Headline(card->gameObject(), "Title", words, "battle_tower_destroyed", 72, kBoss)
        ->GetComponent<RectTransform>()
        ->Place(kTopCentre, {0, 220}, {840, 100});
    Text* body =
        Words(card->gameObject(), "Body", words, "battle_tower_destroyed_body", Theme::bodyFontSize, Theme::text);
    UIFactory::RectOf(body)->Place(kTopCentre, {0, 330}, {780, 130});
    body->bestFit = true;  // two lines in English, which other languages may need a smaller size to keep
    body->minFontSize = Theme::smallFontSize;
    w.revive = BigButton(card->gameObject(), "Revive", words, "battle_revive", "heart", Theme::positive,
                         Color::FromHex(0xb7f5c4), {560, 150});
    UIFactory::RectOf(w.revive)->Place(kTopCentre, {0, 500}, {560, 150});
    w.stages = BigButton(card->gameObject(), "Stages", words, "battle_stages", "star", Theme::button,
                         Color::FromHex(0xa9d2ff), {440, 116});
    UIFactory::RectOf(w.stages)->Place(kTopCentre, {0, 680}, {440, 116});
    w.stages->gameObject()->SetActive(false);  // the tower's fall shows it outside boss fights
    // The card's own active flag is on although its parent is hidden, so AddEffect turns it back
    // on and the effect waits for the panel to be shown.
    AddEffect(card->gameObject(), assets.Effect(BattleAssets::kDeathPanelEffect));
}
}  // namespace

// The assets must have loaded without a fault, since the effect presets are looked up unchecked.
// The returned pointers refer to objects of the scene and are good only as long as those exist.
BattleHud::Widgets BattleHud::Build(platform::Scene& scene, const BattleAssets& assets, platform::Localization& words) {
    Widgets w;
    w.canvas = UIFactory::CreateCanvas(scene, "Battle Canvas")->gameObject();
    // Placed on the canvas rather than in the safe area, so that the backing reaches the screen's
    // edge, and created first so that the read-outs are drawn over it.
    Image* top = Panel(w.canvas, "Top Bar", kHudBack, kTopCentre, {}, {1080, kTopBarHeight}, 0);
    Panel(top->gameObject(), "Edge", Theme::accent.WithAlpha(0.5f), {0.5f, 1}, {}, {1080, 4}, 0);
    // The read-outs go in here to keep clear of notches and rounded corners.
    w.screen = UIFactory::CreateSafeArea(w.canvas)->gameObject();
    BuildCoins(w.screen, w);
    BuildCurrencyRow(w.screen, w);
    BuildStage(w.screen, words, w);
    BuildWave(w.screen, words, w);
    BuildBoss(w.screen, words, w);
    BuildFightBossButton(w.screen, words, w);
    // Goes on the full canvas, not in the safe area, because its position is measured from the
    // canvas' own corner.
    BuildTowerBar(w.canvas, w);
    // These three make canvases of their own, whose stacking comes from ScreenLayers and not from
    // the order of the calls.
    BuildBanners(scene, assets, words, w);
    BuildDeathFlash(scene, assets, w);
    BuildDeathPanel(scene, assets, words, w);
    return w;
}

}  // namespace rw
