/*
 * Builds the widget tree of the abilities and rank page once, then leaves it to the components
 * that drive it. BuildAbilityScreens creates the config handlers, the ability manager and the rank
 * challenge on inactive objects, has the helpers make the widgets and store their pointers in
 * those components, and activates the objects last, when the wiring is complete. Fixed wording is
 * bound to the localisation tables through Words, while changing numbers start as blank labels for
 * their owners to fill. Button handlers and components hold raw pointers to one another, so these
 * objects must live as long as the page.
 */
#include "abilities/AbilityScreenView.h"

#include <string>

#include "abilities/AbilitiesConfigHandler.h"
#include "abilities/AbilitiesTutorial.h"
#include "abilities/AbilityManager.h"
#include "abilities/AbilitySlot.h"
#include "abilities/RankChallengeManagar.h"
#include "abilities/RankValuesConfigHandler.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/DungeonManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "settings/AudioManager.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/PopupBuilder.h"
#include "settings/TabButtonS.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr const char* kTable = "Upgrades";
// The slots are laid out in two columns, so 8 slots make 4 rows. The factor 4 in the height of the
// slot areas and in the position of the roll button is this number halved, and has to change with
// it.
constexpr size_t kSlotsPerSetup = 8;
constexpr float kWidth = 1080;
constexpr float kSubTabTop = 0;
// The tab buttons start at 0 and are 96 high, so the views below them begin after a gap of 14.
constexpr float kBodyTop = 110;
constexpr float kSlotWidth = 500;
constexpr float kSlotHeight = 96;
// Used once between slot rows and doubled between the two slot columns; the rank list also takes
// it as its row spacing.
constexpr float kSlotGap = 10;
constexpr float kPopupWidth = 900;
constexpr int32_t kPopupCanvasOrder = 94;  // as the dungeon pop-ups: above the menu, under the reward badges

// Star colours from common to the highest rank.
const std::vector<Color> kStarRankColors{Color::FromHex(0x6b7280), Color::FromHex(0x3f9b4f), Color::FromHex(0x2f7fd0),
                                         Color::FromHex(0x8a4fd0), Color::FromHex(0xd08a2f), Color::FromHex(0xd03f3f),
                                         Color::FromHex(0xe0c040)};

// Creates the text empty, so a caller must either bind it with Words, set it directly or keep the
// pointer for later updates. It is taken out of hit testing so that a label lying on a button does
// not swallow the press.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                      float fontSize = Theme::bodyFontSize, TextAnchor align = TextAnchor::MiddleCenter) {
    platform::Text* text = UIFactory::CreateLabel(parent, name, "", fontSize);
    text->alignment = align;
    text->raycastTarget = false;
    UIFactory::RectOf(text)->Place(anchor, at, size);
    return text;
}

// Returns the same text it was given, so that a call can be chained to set a colour or bold or to
// fetch the game object in the same statement.
platform::Text* Words(platform::Text* text, platform::Localization& words, const std::string& key,
                      const std::string& table = kTable) {
    LocalizedText::Attach(*text, words, table, key);
    return text;
}

// The caption is bound to a localisation key instead of being passed as text, which is why the
// button is created with an empty one. This relies on CreateButton adding a child named "Label"
// that carries a Text, since neither lookup is checked.
platform::Button* Button(GameObject* parent, const std::string& name, platform::Localization& words,
                         const std::string& key, Vector2 anchor, Vector2 at, Vector2 size,
                         Color color = Theme::button) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    UIFactory::RectOf(button)->Place(anchor, at, size);
    // The key "close" is looked up in the "Main" table; the other keys come from this page's own
    // table. A new key that lives in another table needs a case here too.
    Words(button->gameObject()->Find("Label")->GetComponent<platform::Text>(), words, key,
          key == "close" ? "Main" : kTable);
    return button;
}

// Adds the click sound as a separate handler, so the action of the button is registered
// independently of it. The instance is tested at the time of the press, not when the page is
// built, so a press without an audio manager is silent and does not crash.
void Click(platform::Button* button) {
    button->onClick.Add(button, [] {
        if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
    });
}

// Covers the whole parent but takes no part in hit testing, so a slot still receives its press
// while a frozen or locked overlay is shown over it.
GameObject* Overlay(GameObject* parent, const std::string& name, Color color) {
    platform::Image* overlay = UIFactory::CreatePanel(parent, name, color);
    overlay->raycastTarget = false;
    UIFactory::RectOf(overlay)->Stretch(0, 0, 0, 0);
    return overlay->gameObject();
}

// Assembles one slot and stores each part in the AbilitySlot component, which then has the
// pointers it needs to show its state. The index counts from 0 but the object name counts from 1:
// setup 2 with index 5 gives "AbilitySlot2_6".
AbilitySlot* BuildSlot(GameObject* parent, int32_t setup, size_t index, platform::Localization& words) {
    const std::string name = "AbilitySlot" + std::to_string(setup) + "_" + std::to_string(index + 1);
    platform::Button* button = UIFactory::CreateButton(parent, name, "", Theme::panel);
    if (GameObject* label = button->gameObject()->Find("Label")) label->SetActive(false);
    // The remainder picks the column and the quotient the row. Index 5 is column 1, row 2, so x is
    // the padding plus 520 and y is 2 * 106 = 212.
    const float x = Theme::padding + static_cast<float>(index % 2) * (kSlotWidth + 2 * kSlotGap);
    const float y = static_cast<float>(index / 2) * (kSlotHeight + kSlotGap);
    UIFactory::RectOf(button)->Place({0, 0}, {x, y}, {kSlotWidth, kSlotHeight});
    GameObject* object = button->gameObject();
    auto* slot = object->AddComponent<AbilitySlot>();
    slot->localization = &words;

    // The highlight reaches 6 units past the slot on all four sides. The background is added after
    // it at the exact size of the slot, which leaves a coloured rim instead of a filled panel, so
    // the order of the two matters.
    GameObject* highest = Overlay(object, "HighestRankBG", Color::FromHex(0xffe080));
    UIFactory::RectOf(highest->GetComponent<platform::Image>())->Stretch(-6, -6, -6, -6);
    slot->HighestRankBG = highest;
    platform::Image* background = UIFactory::CreatePanel(object, "Background", Theme::panelLight);
    background->raycastTarget = false;
    UIFactory::RectOf(background)->Stretch(0, 0, 0, 0);
    slot->backgroundImage = background;
    slot->iconImage = UIFactory::CreateIcon(object, "Icon", "");
    slot->iconImage->raycastTarget = false;
    UIFactory::RectOf(slot->iconImage)->Place({0, 0.5f}, {12, 0}, {Theme::iconSize, Theme::iconSize});
    slot->abilityNameText =
        Label(object, "Name", {0, 0}, {96, 4}, {270, 52}, Theme::smallFontSize, TextAnchor::MiddleLeft);
    slot->abilityNameText->bold = true;
    slot->starRankImage =
        Label(object, "Stars", {0, 1}, {96, -4}, {270, 44}, Theme::smallFontSize, TextAnchor::MiddleLeft);
    slot->abilityValueText =
        Label(object, "Value", {1, 0.5f}, {-12, 0}, {140, 64}, Theme::headerFontSize, TextAnchor::MiddleRight);
    slot->abilityValueText->bold = true;

    GameObject* frozen = Overlay(object, "Frozen", Color::FromHex(0x7fd0ff, 0.35f));
    Words(Label(frozen, "Label", {1, 1}, {-8, -4}, {200, 36}, Theme::smallFontSize, TextAnchor::MiddleRight), words,
          "ability_frozen");
    slot->freezeIndicator = frozen;
    GameObject* locked = Overlay(object, "Locked", Color{0, 0, 0, 0.6f});
    Words(Label(locked, "Label", {0.5f, 0.5f}, {0, 0}, {kSlotWidth - 20, 60}, Theme::smallFontSize), words,
          "ability_locked")
        ->color = Theme::textMuted;
    slot->lockedIndicator = locked;
    // The "empty" text is a child like the others and is handed over as a game object, because the
    // slot switches the whole object and needs no access to the text.
    platform::Text* empty =
        Words(Label(object, "Empty", {0.5f, 0.5f}, {0, 0}, {kSlotWidth, 60}), words, "ability_empty");
    empty->color = Theme::textMuted;
    slot->unassignedIndicator = empty->gameObject();
    // The press goes to ToggleFreeze whatever the slot's state is; this handler does not test for
    // an empty or locked slot.
    button->onClick.Add(slot, [slot] { slot->ToggleFreeze(); });
    return slot;
}

// The Abilities view: setup buttons, dice, info, the slots of the three setups and the roll button.
void BuildAbilitiesView(GameObject* view, AbilityManager& manager, AbilitiesTutorial& tutorial, GameObject* popups,
                        const AbilityScreenLinks& links, const AbilityData& abilities,
                        std::vector<platform::Button*>& setupButtons) {
    platform::Localization& words = *links.localization;
    GameObject* setupBar = UIFactory::CreateRect(view, "SetupBar")->gameObject();
    UIFactory::RectOf(setupBar->GetComponent<platform::RectTransform>())->Place({0, 0}, {0, 0}, {kWidth, 96});
    // Setups are numbered from 1 in names, localisation keys and manager calls, while the vector
    // of buttons counts from 0, so setup s sits at index s - 1. Buttons are 320 wide on a step of
    // 340, which leaves 20 between them.
    for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
        platform::Button* button =
            UIFactory::CreateButton(setupBar, "AbilitySetup" + std::to_string(s) + "Button", "", Theme::panelLight);
        UIFactory::RectOf(button)->Place({0, 0}, {Theme::padding + static_cast<float>(s - 1) * 340.0f, 0}, {320, 96});
        auto* label = button->gameObject()->Find("Label")->GetComponent<platform::Text>();
        LocalizedText::Attach(*label, words, kTable, "ability_setup_" + std::to_string(s));
        setupButtons.push_back(button);
    }
    tutorial.setupTabBar = setupBar;

    GameObject* dice = UIFactory::CreateRect(view, "DiceInventory")->gameObject();
    UIFactory::RectOf(dice->GetComponent<platform::RectTransform>())->Place({0, 0}, {Theme::padding, 108}, {600, 72});
    Words(Label(dice, "Label", {0, 0.5f}, {0, 0}, {160, 64}, Theme::bodyFontSize, TextAnchor::MiddleLeft), words,
          "ability_dice")
        ->color = Theme::textMuted;
    platform::Text* diceCount =
        Label(dice, "Count", {0, 0.5f}, {170, 0}, {400, 64}, Theme::headerFontSize, TextAnchor::MiddleLeft);
    diceCount->bold = true;
    // A small component that copies the dice count into the label on each update, so no code that
    // changes the count has to notify this page. Without a player the label stays blank.
    struct DiceText : platform::Component {
        platform::Text* text = nullptr;
        PlayerData* player = nullptr;
        void Update() override {
            if (text && player) text->text = StringManager::FormatCashDouble(player->dices);
        }
    };
    auto* diceText = dice->AddComponent<DiceText>();
    diceText->text = diceCount;
    diceText->player = links.playerData;
    tutorial.diceInventory = dice;

    platform::Button* infoButton = Button(view, "AbilityInfoButton", words, "ability_info", {1, 0},
                                          {-Theme::padding, 108}, {220, Theme::minTouchTarget}, Theme::panelLight);
    Click(infoButton);
    tutorial.info = infoButton->gameObject();

    // The three slot areas share one rectangle and would overlap if shown together, so the parents
    // are handed to the manager as separate objects that can be switched individually.
    std::array<GameObject*, AbilityManager::kSetupCount> parents{};
    for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
        platform::RectTransform* rect = UIFactory::CreateRect(view, "Setup" + std::to_string(s) + "Slots");
        rect->Place({0, 0}, {0, 200}, {kWidth, 4 * (kSlotHeight + kSlotGap)});
        parents[static_cast<size_t>(s - 1)] = rect->gameObject();
        // The slots are appended in index order, so the position in the manager's list equals the
        // position on screen, read row by row from the left.
        for (size_t i = 0; i < kSlotsPerSetup; ++i)
            manager.SetupSlots(s).push_back(BuildSlot(rect->gameObject(), s, i, words));
    }
    // These fields are named one by one, so the array must hold at least three entries; a smaller
    // kSetupCount would make the last index run past its end.
    manager.setup1SlotsParent = parents[0];
    manager.setup2SlotsParent = parents[1];
    manager.setup3SlotsParent = parents[2];

    platform::Button* roll = UIFactory::CreateButton(view, "AbilityRollButton", "", Theme::positive);
    // The slot area starts at 200 and is 4 * 106 = 424 high, so it ends at 624 and the button
    // begins 8 below it, at 632.
    UIFactory::RectOf(roll)->Place({0.5f, 0}, {0, 200 + 4 * (kSlotHeight + kSlotGap) + 8}, {520, 110});
    auto* rollLabel = roll->gameObject()->Find("Label")->GetComponent<platform::Text>();
    UIFactory::RectOf(rollLabel)->Place({0, 0.5f}, {30, 0}, {300, 90});
    rollLabel->alignment = TextAnchor::MiddleLeft;
    Words(rollLabel, words, "ability_roll")->bold = true;
    platform::Image* dieIcon = UIFactory::CreateIcon(roll->gameObject(), "DiceIcon", "dice");
    dieIcon->raycastTarget = false;
    UIFactory::RectOf(dieIcon)->Place({1, 0.5f}, {-120, 0}, {64, 64});
    manager.rollButtonText = Label(roll->gameObject(), "Cost", {1, 0.5f}, {-24, 0}, {90, 80}, Theme::headerFontSize,
                                   TextAnchor::MiddleRight);
    manager.rollButtonText->bold = true;
    manager.rollButton = roll;
    Words(Label(view, "Hint", {0.5f, 1}, {0, 0}, {kWidth - 2 * Theme::padding, 60}, Theme::smallFontSize), words,
          "ability_hint")
        ->color = Theme::textMuted;

    // The info pop-up: each ability's range and the configured star-rank chances.
    GameObject* info = nullptr;
    // Read once, so the number of rows is fixed when the page is built. Changed values can be
    // shown in the existing labels, but an ability added later would have no row.
    const size_t count = abilities.abilities.size();
    // Modal returns the card that takes the content and gives back the pop-up's root through the
    // last argument. The root is what gets opened and closed. The height grows by 52 per row: 10
    // abilities give 260 + 52 * 18 = 1196.
    GameObject* card = PopupBuilder::Modal(popups, "AbilityInfoPopup",
                                           {kPopupWidth, 260 + 52.0f * static_cast<float>(count + 8)}, info);
    Words(Label(card, "Title", {0.5f, 0}, {0, 24}, {800, 72}, Theme::headerFontSize), words, "ability_info_title")
        ->bold = true;
    for (size_t i = 0; i < count; ++i) {
        const float y = 100 + 52.0f * static_cast<float>(i);
        platform::Text* name = Label(card, "Name" + std::to_string(i + 1), {0, 0}, {40, y}, {480, 50},
                                     Theme::smallFontSize, TextAnchor::MiddleLeft);
        Words(name, words, abilities.abilities[i].abilityName);
        // Names and ranges are appended in the same pass over the pool, so index i in both lists
        // belongs to ability i. The manager's list of available abilities is filled in that same
        // order and must stay so.
        manager.names.push_back(name);
        manager.maxMinValues.push_back(Label(card, "Range" + std::to_string(i + 1), {1, 0}, {-40, y}, {300, 50},
                                             Theme::smallFontSize, TextAnchor::MiddleRight));
    }
    // With 10 abilities the heading lies at 630 and the seven rank rows run from 690 to 1050. The
    // card is then 1196 high, which leaves 146 for the close button at its bottom edge.
    const float ranksTop = 110 + 52.0f * static_cast<float>(count);
    Words(Label(card, "RanksTitle", {0.5f, 0}, {0, ranksTop}, {800, 56}, Theme::bodyFontSize), words,
          "ability_info_ranks")
        ->bold = true;
    for (size_t i = 0; i < AbilitySO::kStarRanks; ++i) {
        const float y = ranksTop + 60 + 52.0f * static_cast<float>(i);
        platform::Image* bg = UIFactory::CreatePanel(card, "StarRank" + std::to_string(i), Color{1, 1, 1, 0.35f});
        bg->raycastTarget = false;
        UIFactory::RectOf(bg)->Place({0.5f, 0}, {0, y}, {kPopupWidth - 80, 48});
        // Rank 0 shows one star and rank 6 shows seven, so the row is never without a mark.
        Label(bg->gameObject(), "Stars", {0, 0.5f}, {16, 0}, {400, 44}, Theme::smallFontSize, TextAnchor::MiddleLeft)
            ->text = std::string(i + 1, '*');
        // The pale white is a starting colour. The panel and the blank chance label are kept in
        // rank order, so both lists can be indexed by star rank.
        manager.starRankColorBGs.push_back(bg);
        manager.starRankPercentage.push_back(Label(bg->gameObject(), "Chance", {1, 0.5f}, {-16, 0}, {300, 44},
                                                   Theme::smallFontSize, TextAnchor::MiddleRight));
    }
    platform::Button* close = Button(card, "AbilityInfoClose", words, "close", {0.5f, 1}, {0, -Theme::padding},
                                     {Theme::buttonWidth, Theme::minTouchTarget}, Theme::panelLight);
    PopupBuilder::CloseWith(close, info, links.backButton);
    // The pointer is captured by value because the local variable is gone by the time the button
    // is pressed.
    infoButton->onClick.Add(infoButton, [info] { info->SetActive(true); });
}

// The introduction's three cards, each with its own continue control where one is needed.
GameObject* IntroCard(GameObject* view, const std::string& name, platform::Localization& words, const std::string& key,
                      float y, platform::Button** next) {
    platform::Image* card = UIFactory::CreatePanel(view, name, Theme::panelLight);
    UIFactory::RectOf(card)->Place({0.5f, 0}, {0, y}, {kWidth - 2 * Theme::padding, next ? 300.0f : 200.0f});
    card->gameObject()->AddComponent<platform::CanvasGroup>();
    Words(Label(card->gameObject(), "Text", {0.5f, 0}, {0, 20}, {kWidth - 4 * Theme::padding, 150}), words, key);
    if (next) {
        *next = Button(card->gameObject(), name + "Next", words, "ability_intro_next", {0.5f, 1}, {0, -Theme::padding},
                       {Theme::buttonWidth, Theme::buttonHeight}, Theme::positive);
        Click(*next);
    }
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// The Rank view: one row per rank, in a scrolling list.
void BuildRankView(GameObject* view, RankChallengeManagar& rank, const AbilityScreenLinks& links,
                   const RankValuesSO& ranks) {
    platform::Localization& words = *links.localization;
    platform::ScrollRect* list = UIFactory::CreateScrollView(view, "RankLadder");
    UIFactory::RectOf(list)->Stretch(0, 0, 0, 0);
    GameObject* content = list->content->gameObject();
    // Relies on the scroll view's content already having a vertical layout group. The group stacks
    // the rows, which is why they are all placed at 0, 0 and just their size differs from a
    // default.
    auto* layout = content->GetComponent<platform::VerticalLayoutGroup>();
    layout->padding = {Theme::padding, Theme::padding, Theme::spacing, Theme::padding};
    layout->spacing = kSlotGap;
    const int32_t rows = ranks.RankCount();
    for (int32_t i = 0; i < rows; ++i) {
        ChallengeUI ui;
        platform::Image* row = UIFactory::CreatePanel(content, "RankRow" + std::to_string(i + 1), Theme::panel);
        ui.row = UIFactory::RectOf(row);
        ui.row->Place({0, 0}, {0, 0}, {kWidth - 2 * Theme::padding, ChallengeUI::kRowHeight});
        GameObject* r = row->gameObject();
        platform::Image* icon = UIFactory::CreateIcon(r, "Icon", "star");
        icon->raycastTarget = false;
        UIFactory::RectOf(icon)->Place({0, 0}, {16, 16}, {80, 80});
        Label(r, "Name", {0, 0}, {110, 16}, {300, 60}, Theme::headerFontSize, TextAnchor::MiddleLeft)->bold = true;
        // Rank numbers count from 1 in the key, the row name and the button name, while the row
        // index and the press handler count from 0. The first row therefore asks for RankKey(1).
        Words(r->Find("Name")->GetComponent<platform::Text>(), words, RankChallengeManagar::RankKey(i + 1));
        Words(Label(r, "BonusLabel", {0, 0}, {110, 80}, {140, 50}, Theme::smallFontSize, TextAnchor::MiddleLeft), words,
              "rank_grants")
            ->color = Theme::textMuted;
        ui.rankATK = Label(r, "RankATK", {0, 0}, {260, 80}, {200, 50}, Theme::bodyFontSize, TextAnchor::MiddleLeft);
        ui.rankATK->color = Theme::negative;
        ui.rankHP = Label(r, "RankHP", {0, 0}, {460, 80}, {200, 50}, Theme::bodyFontSize, TextAnchor::MiddleLeft);
        ui.rankHP->color = Theme::positive;
        // This text and the "next rank" text below occupy the same place in the corner of the row,
        // so they must not be visible together.
        ui.currentRankIndication =
            Words(Label(r, "CurrentRank", {1, 0}, {-16, 16}, {320, 60}, Theme::bodyFontSize, TextAnchor::MiddleRight),
                  words, "rank_current")
                ->gameObject();
        ui.currentRankIndication->GetComponent<platform::Text>()->color = Theme::accent;
        ui.nextRankIndication =
            Words(Label(r, "NextRank", {1, 0}, {-16, 16}, {320, 60}, Theme::bodyFontSize, TextAnchor::MiddleRight),
                  words, "rank_next")
                ->gameObject();
        // The label and both values are children of one object, so the currently held bonuses can
        // be hidden or shown with a single switch. It is stored as the second indication of the
        // next rank.
        GameObject* now = UIFactory::CreateRect(r, "NowHeld")->gameObject();
        UIFactory::RectOf(now->GetComponent<platform::RectTransform>())->Place({0, 1}, {16, -16}, {560, 50});
        Words(Label(now, "Label", {0, 0.5f}, {0, 0}, {230, 50}, Theme::smallFontSize, TextAnchor::MiddleLeft), words,
              "rank_held")
            ->color = Theme::textMuted;
        ui.currentATK =
            Label(now, "CurrentATK", {0, 0.5f}, {240, 0}, {150, 50}, Theme::smallFontSize, TextAnchor::MiddleLeft);
        ui.currentHP =
            Label(now, "CurrentHP", {0, 0.5f}, {400, 0}, {150, 50}, Theme::smallFontSize, TextAnchor::MiddleLeft);
        ui.nextRankIndication2 = now;
        // Grouped under a parent for the same reason: the caption has no meaning without the
        // chapter number and has to disappear with it.
        GameObject* recommended = UIFactory::CreateRect(r, "Recommended")->gameObject();
        UIFactory::RectOf(recommended->GetComponent<platform::RectTransform>())->Place({0, 0}, {110, 130}, {460, 40});
        Words(Label(recommended, "Label", {0, 0.5f}, {0, 0}, {340, 40}, Theme::smallFontSize, TextAnchor::MiddleLeft),
              words, "rank_recommended")
            ->color = Theme::textMuted;
        ui.recommendedChapter =
            Label(recommended, "Chapter", {0, 0.5f}, {350, 0}, {100, 40}, Theme::smallFontSize, TextAnchor::MiddleLeft);
        ui.recommendedChapterParent = recommended;
        ui.challengeButton = Button(r, "RankChallengeButton" + std::to_string(i + 1), words, "rank_challenge", {1, 1},
                                    {-16, -16}, {300, Theme::minTouchTarget}, Theme::positive);
        Click(ui.challengeButton);
        // The index is captured by value, as a reference to the loop variable would dangle. The
        // tab bar menus are told to close before the challenge is requested, so the page is
        // dismissed first.
        ui.challengeButton->onClick.Add(ui.challengeButton, [&rank, i] {
            GameEvents::CloseAllTabBarMenus.Raise();
            rank.ChallengeButtonPress(i);
        });
        ui.lockedIndication = Overlay(r, "Locked", Color{0, 0, 0, 0.5f});
        ui.lockedIndication->SetActive(false);
        // The struct is copied into the list, so this has to come after the last field is set; a
        // later change to the local one would not reach the stored entry.
        rank.challengeUIs.push_back(ui);
    }
}

// Creates the two result pop-ups and the header shown during a run, and stores them in the rank
// challenge. The fields ending in 2 belong to the "cleared" pop-up, and those without the digit to
// the header.
void BuildRankPopups(GameObject* popups, GameObject* screen, RankChallengeManagar& rank,
                     const AbilityScreenLinks& links) {
    platform::Localization& words = *links.localization;
    GameObject* cleared = nullptr;
    GameObject* card = PopupBuilder::Modal(popups, "RankCleared", {kPopupWidth, 520}, cleared);
    Words(Label(card, "Title", {0.5f, 0}, {0, 30}, {800, 80}, Theme::titleFontSize), words, "rank_cleared_title")
        ->color = Theme::accent;
    rank.rankIcon2 = UIFactory::CreateIcon(card, "RankIcon", "star");
    UIFactory::RectOf(rank.rankIcon2)->Place({0.5f, 0}, {-160, 130}, {96, 96});
    rank.rankText2 =
        Label(card, "RankName", {0.5f, 0}, {60, 130}, {400, 96}, Theme::headerFontSize, TextAnchor::MiddleLeft);
    Words(Label(card, "Text", {0.5f, 0}, {0, 250}, {800, 60}, Theme::bodyFontSize), words, "rank_cleared_text");
    PopupBuilder::CloseWith(Button(card, "RankClearedOk", words, "close", {0.5f, 1}, {0, -Theme::padding},
                                   {Theme::buttonWidth, Theme::buttonHeight}, Theme::positive),
                            cleared, links.backButton);
    rank.challengedClearedUI = cleared;

    GameObject* failed = nullptr;
    card = PopupBuilder::Modal(popups, "RankFailed", {kPopupWidth, 440}, failed);
    Words(Label(card, "Title", {0.5f, 0}, {0, 30}, {800, 80}, Theme::titleFontSize), words, "rank_failed_title")
        ->color = Theme::negative;
    // Both reasons lie on the same spot and neither is hidden here, so whoever opens the pop-up
    // has to leave one active and switch the other off.
    rank.reasonDied =
        Words(Label(card, "Died", {0.5f, 0}, {0, 150}, {800, 64}), words, "rank_failed_died")->gameObject();
    rank.reasonTimer =
        Words(Label(card, "Timer", {0.5f, 0}, {0, 150}, {800, 64}), words, "rank_failed_timer")->gameObject();
    PopupBuilder::CloseWith(Button(card, "RankFailedOk", words, "close", {0.5f, 1}, {0, -Theme::padding},
                                   {Theme::buttonWidth, Theme::buttonHeight}),
                            failed, links.backButton);
    rank.challengedFailedUI = failed;

    // The in-challenge header under the coin counter.
    platform::Image* header = UIFactory::CreatePanel(screen, "RankChallengeHeader", Theme::panel);
    header->raycastTarget = false;
    UIFactory::RectOf(header)->Place({0.5f, 0}, {0, 300}, {712, 120});
    rank.rankIcon = UIFactory::CreateIcon(header->gameObject(), "RankIcon", "star");
    UIFactory::RectOf(rank.rankIcon)->Place({0, 0.5f}, {16, 0}, {80, 80});
    rank.rankText = Label(header->gameObject(), "RankName", {0, 0}, {110, 8}, {580, 56}, Theme::headerFontSize,
                          TextAnchor::MiddleLeft);
    Words(
        Label(header->gameObject(), "Goal", {0, 0}, {110, 62}, {580, 50}, Theme::smallFontSize, TextAnchor::MiddleLeft),
        words, "rank_in_challenge")
        ->color = Theme::textMuted;
    // Starts hidden because it belongs to a running challenge, not to the page. It hangs on the
    // screen object and not on the pop-up card, so closing a pop-up does not affect it.
    header->gameObject()->SetActive(false);
    rank.inChallengeUI = header->gameObject();
}

}  // namespace

// Requires a page and a localisation, which are used without a test; the challenge, pool maker,
// tab, screen and dungeon manager may be absent. The returned pointers refer to components held by
// scene objects, so the caller does not own them.
AbilityScreens BuildAbilityScreens(platform::Scene& scene, const AbilityScreenLinks& links) {
    AbilityScreens built;
    platform::Localization& words = *links.localization;
    // First, so that the remote defaults are registered before anything reads them.
    GameObject* handlers = scene.CreateGameObject("Ability Config Handlers");
    // The object stays inactive while its components are added and their fields set, so that they
    // do not start with null pointers. The manager and rank objects below are treated the same
    // way.
    handlers->SetActive(false);
    built.assets = handlers->AddComponent<AbilityAssets>();
    // The data is copied out of the links first, and everything below refers to this copy.
    // Pointers taken into the links would end with the caller's object and would miss values
    // replaced later.
    built.assets->abilities = links.abilities;
    built.assets->ranks = links.ranks;
    AbilityData& abilities = built.assets->abilities;
    RankValuesSO& ranks = built.assets->ranks;
    built.abilitiesConfig = handlers->AddComponent<AbilitiesConfigHandler>();
    // These are addresses of elements inside the vector. The manager's list points at the same
    // elements, so a value changed in place is seen by both, but adding or removing abilities
    // would leave the pointers invalid.
    for (AbilitySO& ability : abilities.abilities) built.abilitiesConfig->abilityDataArray.push_back(&ability);
    built.abilitiesConfig->starRankValuesData = &abilities.starRanks;
    built.rankConfig = handlers->AddComponent<RankValuesConfigHandler>();
    built.rankConfig->rankValuesData = &ranks;

    GameObject* page = links.page;
    if (GameObject* soon = page->Find("ComingSoon")) soon->SetActive(false);

    GameObject* managerObject = scene.CreateGameObject("AbilityManager");
    managerObject->SetActive(false);
    AbilityManager& manager = *managerObject->AddComponent<AbilityManager>();
    built.abilityManager = &manager;
    manager.starRankValues = &abilities.starRanks;
    for (const AbilitySO& ability : abilities.abilities) manager.availableAbilities.push_back(&ability);
    manager.starRankColors = kStarRankColors;
    manager.playerData = links.playerData;
    built.tutorial = managerObject->AddComponent<AbilitiesTutorial>();
    built.tutorial->playerData = links.playerData;

    // The two views and the buttons that switch them.
    GameObject* abilitiesView = UIFactory::CreateRect(page, "AbilitiesView")->gameObject();
    abilitiesView->GetComponent<platform::RectTransform>()->Stretch(0, kBodyTop, 0, 0);
    GameObject* rankView = UIFactory::CreateRect(page, "RankView")->gameObject();
    rankView->GetComponent<platform::RectTransform>()->Stretch(0, kBodyTop, 0, 0);
    // The abilities view is the one shown first. The starting colours of the two tab buttons match
    // this, so the selection function need not be run during the build.
    rankView->SetActive(false);
    GameObject* tabBar = UIFactory::CreateRect(page, "ResurgenceTabs")->gameObject();
    tabBar->GetComponent<platform::RectTransform>()->Place({0, 0}, {0, kSubTabTop}, {kWidth, 96});
    platform::Button* abilitiesTab = Button(tabBar, "AbilitiesTabButton", words, "abilities_tab", {0, 0},
                                            {Theme::padding, 0}, {500, 96}, Theme::accent);
    platform::Button* rankTab =
        Button(tabBar, "RankTabButton", words, "rank_tab", {1, 0}, {-Theme::padding, 0}, {500, 96}, Theme::panelLight);
    // Sets both views and both colours from one flag, so exactly one view is active after a press.
    // The pointers are captured by value because the function object is copied into the two
    // handlers and outlives this call.
    const auto select = [abilitiesView, rankView, abilitiesTab, rankTab](bool abilities) {
        abilitiesView->SetActive(abilities);
        rankView->SetActive(!abilities);
        abilitiesTab->GetComponent<platform::Image>()->color = abilities ? Theme::accent : Theme::panelLight;
        rankTab->GetComponent<platform::Image>()->color = abilities ? Theme::panelLight : Theme::accent;
    };
    Click(abilitiesTab);
    Click(rankTab);
    abilitiesTab->onClick.Add(abilitiesTab, [select] { select(true); });
    rankTab->onClick.Add(rankTab, [select] { select(false); });

    GameObject* popups = UIFactory::CreateCanvas(scene, "Ability Popups", kPopupCanvasOrder)->gameObject();
    std::vector<platform::Button*> setupButtons;
    BuildAbilitiesView(abilitiesView, manager, *built.tutorial, popups, links, abilities, setupButtons);
    for (size_t i = 0; i < setupButtons.size(); ++i) {
        const int32_t setup = static_cast<int32_t>(i + 1);
        // The button list is copied into the handler, since the local vector is destroyed when the
        // build returns. The colours change at once, before the manager is asked to switch.
        setupButtons[i]->onClick.Add(setupButtons[i], [&manager, setupButtons, setup] {
            for (size_t b = 0; b < setupButtons.size(); ++b) {
                const bool chosen = static_cast<int32_t>(b + 1) == setup;
                setupButtons[b]->GetComponent<platform::Image>()->color = chosen ? Theme::accent : Theme::panelLight;
            }
            manager.SwitchSetupButtonPress(setup);
        });
    }
    // The chosen setup's button shows as chosen, also after a load.
    struct SetupButtonsView : platform::Component {
        AbilityManager* manager = nullptr;
        std::vector<platform::Button*> buttons;
        // The manager's current setup has the final say. If a press leaves it unchanged, the next
        // update puts the colours back, and a setup changed without a press is shown too.
        void Update() override {
            for (size_t b = 0; b < buttons.size(); ++b) {
                const bool chosen = static_cast<int32_t>(b + 1) == manager->currentSetup;
                buttons[b]->GetComponent<platform::Image>()->color = chosen ? Theme::accent : Theme::panelLight;
            }
        }
    };
    auto* setupView = abilitiesView->AddComponent<SetupButtonsView>();
    setupView->manager = &manager;
    setupView->buttons = setupButtons;

    AbilitiesTutorial& tutorial = *built.tutorial;
    tutorial.tabBar = tabBar;
    tutorial.rankTabButton = rankTab;
    // The introduction points at the second and third setup buttons. The size is tested first, so
    // with fewer setups the field is null instead of reading past the end.
    tutorial.switchSetup = setupButtons.size() > 1 ? setupButtons[1] : nullptr;
    tutorial.switchSetup2 = setupButtons.size() > 2 ? setupButtons[2] : nullptr;
    // The cards are created on the page after the views, and the first one writes its continue
    // button straight into the tutorial's field. The other two have none.
    tutorial.tutorialUI1 =
        IntroCard(page, "AbilityIntro1", words, "ability_intro_1", kBodyTop + 200, &tutorial.switchAbilities);
    tutorial.tutorialUI2 = IntroCard(page, "AbilityIntro2", words, "ability_intro_2", kBodyTop + 200, nullptr);
    tutorial.tutorialUI3 = IntroCard(page, "AbilityIntro3", words, "ability_intro_3", kBodyTop + 200, nullptr);

    // The rank challenge, its dungeon and its views.
    GameObject* rankObject = scene.CreateGameObject("RankChallengeManagar");
    rankObject->SetActive(false);
    RankChallengeManagar& rank = *rankObject->AddComponent<RankChallengeManagar>();
    built.rankChallenge = &rank;
    rank.abilityManager = &manager;
    rank.dungeonManager = links.dungeonManager;
    rank.rankValuesSO = &ranks;
    rank.playerData = links.playerData;
    rank.localization = &words;
    rank.mainUI = rankView;
    // The bound is inclusive, which gives one icon more than there are ranks. A rank number from 1
    // up can then be used as an index directly, and 0 is valid as well: 10 ranks give 11 entries.
    for (int32_t i = 0; i <= ranks.RankCount(); ++i) rank.rankIcons.push_back("star");
    // The dungeon is a child of the still inactive rank object, so it waits for the same
    // activation. Without a challenge definition the returned dungeon pointer stays null, while
    // the ladder and its pop-ups are built anyway.
    if (links.challenge) {
        GameObject* object = scene.CreateGameObject("RankChallengeDungeon", rankObject);
        Dungeon* dungeon = object->AddComponent<Dungeon>();
        dungeon->SetDefinition(*links.challenge);
        // An empty std::function throws when called, so it is tested first; the pooler is then
        // null.
        dungeon->objectPooler = links.makePool ? links.makePool(*links.challenge) : nullptr;
        rank.dungeon = dungeon;
        built.challengeDungeon = dungeon;
    }
    BuildRankView(rankView, rank, links, ranks);
    // Without a battle screen the header goes onto the pop-up canvas, so it always has a parent.
    BuildRankPopups(popups, links.screen ? links.screen : popups, rank, links);
    if (links.dungeonManager) links.dungeonManager->rankChallengeManagar = &rank;

    if (links.tab) {
        links.tab->SetLockedState(false);
        // Called on each selection of the tab, not just the first, so it is up to startTutorial
        // whether anything happens.
        links.tab->onTabSelected.Add(&tutorial, [&tutorial] { tutorial.startTutorial(); });
    }
    // The order counts: the config handlers wake first and can register their defaults, then the
    // manager that uses the pool, then the rank challenge that refers to the manager. Nothing that
    // sets a field may be moved below this point.
    handlers->SetActive(true);
    managerObject->SetActive(true);
    rankObject->SetActive(true);
    return built;
}

}  // namespace rw
