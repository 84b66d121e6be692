/*
 * Builds the card and summon screens in code: two menu pages and five pop-ups, wired together and
 * collected in a CardScreensView. BuildCardScreens creates the controller, opens both tabs, fills
 * the pages, adds the pop-ups on their own canvas and hands these to the controller. The small
 * builders make labels, badges and cells, which the larger ones place mostly by fixed offsets.
 * Components and callbacks keep references to the localization, the player data and the database's
 * summon entries, so these must outlive the screens.
 */
#include "cards/CardScreensView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "cards/AppDatabase_SO.h"
#include "cards/CardDetailsPanelUIController.h"
#include "cards/CardEquipPanelUIController.h"
#include "cards/CardInventoryUIController.h"
#include "cards/CardInventoryViewUIController.h"
#include "cards/CardSlotUIController.h"
#include "cards/CardSlotsPanelUIController.h"
#include "cards/DatabaseController.h"
#include "cards/IndicationUI.h"
#include "cards/LevelProgressViewUIController.h"
#include "cards/LevelUpAllPanelUI.h"
#include "cards/SceneUIController.h"
#include "cards/SelectedCardViewUI.h"
#include "cards/SummonButtons.h"
#include "cards/SummonMainPanelUI.h"
#include "cards/SummonPortalDetailsUI.h"
#include "cards/SummonProbabilityPanelUI.h"
#include "cards/SummonResultsPanelUI.h"
#include "idle/ButtonResourceCheck.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/RewardedAdsButton.h"
#include "settings/BackButtonManager.h"
#include "settings/LevelUpFX.h"
#include "settings/LocalizedText.h"
#include "settings/MenuBarView.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"
#include "stats/ButtonTimer.h"
#include "tutorial/TutorialArrow.h"

namespace rw {
namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Localization;
using platform::Text;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;

constexpr const char* kGear = "Gear and Backup";
constexpr const char* kSummon = "Summon and Dungeons";
constexpr float kWidth = platform::Canvas::defaultReferenceResolution.x;
// The width left between the side paddings. The tabs, the selected card panel and the portal rows
// are all measured from it, so a change here moves them together.
constexpr float kInner = kWidth - 2 * Theme::padding;
constexpr int32_t kPopupSortingOrder = 90;  // over the menu pages, under the exit confirmation
constexpr float kTabHeight = Theme::minTouchTarget;
// A category page is a vertical stack of tabs, selected card panel and grid. Each top is the one
// before plus its height and a gap, so a larger kViewHeight pushes the grid down by the same
// amount.
constexpr float kViewTop = kTabHeight + Theme::spacing;
// Has to hold the fixed offsets in BuildSelectedView, whose button row starts at 284; 384 leaves
// 100 units for the buttons and the margin below them.
constexpr float kViewHeight = 384;
constexpr float kGridTop = kViewTop + kViewHeight + Theme::spacing;
// The offsets in BuildCell are written for this size: the frame runs from 10 to 174, the progress
// bar from 180 to 216 and the level line from 218 to 258, which fits in 262. A smaller cell needs
// new offsets as well.
constexpr platform::Vector2 kCell{184, 262};
constexpr float kFrame = 164;
constexpr float kRowHeight = 224;
constexpr Color kMarker = Color::FromHex(0xe0504a);
constexpr Color kDark = Color::FromHex(0x1b1e2a);

// The category tabs of the Cards page, in the order shown: the gear group, then the backup group.
struct CategoryTab {
    CardCategoryEnum category;
    const char* tabKey;  // in "Gear and Backup"
    const char* sprite;  // the portal's icon on the Summon page
};
// The position in this array decides both where a tab stands and which index its page gets in the
// tab group.
constexpr std::array<CategoryTab, kCardCategoryCount> kCategoryTabs{{
    {CardCategoryEnum::Weapon, "tab_weapons", "sword"},
    {CardCategoryEnum::Armor, "tab_armor", "shield"},
    {CardCategoryEnum::Skill, "tab_skills", "bolt"},
    {CardCategoryEnum::Companion, "tab_companions", "tower"},
}};

// Splits the categories between the two dots on the menu tab; whatever is not gear counts as
// backup.
bool IsGear(CardCategoryEnum c) { return c == CardCategoryEnum::Weapon || c == CardCategoryEnum::Armor; }
// The enum value serves as the index into the view's arrays, so it must stay between 0 and
// kCardCategoryCount - 1. It is independent of the tab position, which comes from kCategoryTabs.
size_t Index(CardCategoryEnum c) { return static_cast<size_t>(c); }
// Goes into object names and also into the "portal_" localization keys, so a changed category name
// needs matching table entries.
std::string Name(CardCategoryEnum c) { return std::string(CategoryName(c)); }

// Places a widget from the parent's {0, 0} corner, with x growing to the right and y growing
// downward. Stacked lines therefore have rising y values, and the widget must have a rectangle for
// RectOf to find.
void PlaceAt(const platform::Component* widget, float x, float y, float w, float h) {
    UIFactory::RectOf(widget)->Place({0, 0}, {x, y}, {w, h});
}

Text* Label(GameObject* parent, const std::string& name, float size, TextAnchor alignment = TextAnchor::MiddleLeft,
            Color color = Theme::text) {
    // The text starts empty; the component that receives the pointer, or an attached
    // LocalizedText, supplies the words.
    Text* text = UIFactory::CreateLabel(parent, name, "", size);
    text->alignment = alignment;
    text->color = color;
    return text;
}

Text* Localized(GameObject* parent, const std::string& name, Localization& words, const char* table, const char* key,
                float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
    // Centred unless the caller says otherwise, while Label on its own aligns to the left.
    Text* text = Label(parent, name, size, alignment);
    LocalizedText::Attach(*text, words, table, key);
    return text;
}

// Relies on the button having a text child named "Label", as those from UIFactory::CreateButton do
// here. Find's result is used unchecked, so a Button component added to a plain object must not be
// passed in.
Text* ButtonLabel(const Button* button) { return button->gameObject()->Find("Label")->GetComponent<Text>(); }

Button* LocalizedButton(GameObject* parent, const std::string& name, Localization& words, const char* table,
                        const char* key, Color color = Theme::button) {
    Button* button = UIFactory::CreateButton(parent, name, "", color);
    Text* label = ButtonLabel(button);
    // The caller fixes the button's size while translations differ in length, so the text may
    // shrink, but not below the small font size.
    label->bestFit = true;
    label->minFontSize = Theme::smallFontSize;
    LocalizedText::Attach(*label, words, table, key);
    return button;
}

// A small round marker; hidden until its IndicationUI shows it.
GameObject* MarkerDot(GameObject* parent, const std::string& name, float x, float y) {
    Image* dot = UIFactory::CreatePanel(parent, name, kMarker);
    // The dot lies on a button or tab and must not catch the taps meant for it.
    dot->raycastTarget = false;
    dot->cornerRadius = 14;
    dot->outlineColor = Theme::text;
    dot->outlineWidth = 3;
    // Anchor and pivot are both the upper right corner, so x is the distance from the parent's
    // right edge to the dot's right edge. An x of 6 lets the dot stick out by 6, while -44 puts it
    // 44 inside.
    UIFactory::RectOf(dot)->Place({1, 0}, {x, y}, {28, 28});
    UIFactory::RectOf(dot)->pivot = {1, 0};
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// A badge with a short text in a corner of a cell.
GameObject* Badge(GameObject* parent, const std::string& name, Localization& words, const char* key, Color color,
                  platform::Vector2 anchor, platform::Vector2 at, float width) {
    Image* badge = UIFactory::CreatePanel(parent, name, color);
    badge->raycastTarget = false;
    badge->cornerRadius = 12;
    UIFactory::RectOf(badge)->Place(anchor, at, {width, 44});
    Text* text = Localized(badge->gameObject(), "Label", words, kGear, key, 30);
    text->bold = true;
    text->color = kDark;
    // Starts hidden, because only the cell's Show or Refresh knows whether the badge applies to
    // the bound card.
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

LevelProgressViewUIController* ProgressBar(GameObject* parent, const std::string& name, float fontSize) {
    Image* fill = UIFactory::CreateProgressBar(parent, name, Theme::positive);
    // The factory returns the fill, and the bar is its parent. The view goes on the bar, so that
    // switching the view's object off hides the background, the fill and the amount together, as
    // the cells do for cards that are not owned.
    GameObject* bar = fill->transform().parent()->gameObject();
    auto* view = bar->AddComponent<LevelProgressViewUIController>();
    view->ProgressFill = fill;
    view->Txt_CardAmount = Label(bar, "Amount", fontSize, TextAnchor::MiddleCenter);
    view->Txt_CardAmount->bold = true;
    return view;
}

// The picture of a card: the rarity frame with the look inside. Returns the frame.
Image* CardPicture(GameObject* parent, const std::string& name, float side, Image*& picture) {
    // Rarity colour 0 only fills the frame until CardLookImage::Show gives it the colour of a real
    // card.
    Image* frame = UIFactory::CreatePanel(parent, name, Theme::RarityColor(0));
    frame->raycastTarget = false;
    Image* inner = UIFactory::CreatePanel(frame->gameObject(), "Inner", kDark);
    inner->raycastTarget = false;
    // A twentieth of the side stays visible on each edge as the coloured border. For a side of 164
    // that is 8.2, which leaves an inner square of 147.6, and the look at 0.8 of the side takes
    // 131.2 of it.
    const float border = side * 0.05f;
    UIFactory::RectOf(inner)->Stretch(border, border, border, border);
    picture = UIFactory::CreateIcon(frame->gameObject(), "Look", "");
    UIFactory::RectOf(picture)->Place({0.5f, 0.5f}, {}, {side * 0.8f, side * 0.8f});
    return frame;
}

// One card cell (the grid's, the summon results' and the level-up-all result's); `withLevels` adds the
// "3 > 5" line of the level-up-all result.
CardInventoryViewUIController* BuildCell(GameObject* parent, const std::string& name, Localization& words,
                                         PlayerData& player, bool withLevels) {
    Image* panel = UIFactory::CreatePanel(parent, name, Theme::panelLight);
    // The cell starts at the origin with its full size; the grid layout it is added to decides
    // where it ends up.
    UIFactory::RectOf(panel)->Place({0, 0}, {}, kCell);
    GameObject* cell = panel->gameObject();
    auto* view = cell->AddComponent<CardInventoryViewUIController>();
    view->localization = &words;
    view->playerData = &player;

    // A clear panel with an outline makes a ring around the cell without covering what is inside.
    // The glow and the selection use the same means with different colours and widths, so they can
    // be told apart.
    Image* glow = UIFactory::CreatePanel(cell, "NewGlow", Color::clear());
    glow->raycastTarget = false;
    glow->outlineColor = Theme::accent;
    glow->outlineWidth = 8;
    glow->gameObject()->SetActive(false);
    view->Obj_TagNewGlow = glow->gameObject();
    Image* selected = UIFactory::CreatePanel(cell, "Selected", Color::clear());
    selected->raycastTarget = false;
    selected->outlineColor = Theme::text;
    selected->outlineWidth = 6;
    view->Obj_CardSelected = selected->gameObject();
    // An empty object with nothing to draw: ShowSelected switches it opposite to the ring, so an
    // unselected card simply looks plain.
    view->Obj_CardUnselected = UIFactory::CreateRect(cell, "Unselected")->gameObject();

    view->Img_CardRarity = CardPicture(cell, "Frame", kFrame, view->Img_Card);
    UIFactory::RectOf(view->Img_CardRarity)->Place({0.5f, 0}, {0, 10}, {kFrame, kFrame});
    // The shade is a child of the frame and not of the cell, so it belongs to the picture and
    // leaves the lines below it uncovered.
    Image* locked = UIFactory::CreatePanel(view->Img_CardRarity->gameObject(), "Locked", Color(0, 0, 0, 0.6f));
    locked->raycastTarget = false;
    Image* lock = UIFactory::CreateIcon(locked->gameObject(), "LockIcon", "lock");
    UIFactory::RectOf(lock)->Place({0.5f, 0.5f}, {}, {72, 72});
    view->Obj_Locked = locked->gameObject();

    // Both equipped markers are made at the same corner with the same size. They can share it
    // because Refresh shows one for skills and the other for the remaining categories.
    const auto corner = [&](const std::string& markerName, const char* sprite, Color color) {
        Image* badge = UIFactory::CreatePanel(cell, markerName, color);
        badge->raycastTarget = false;
        badge->cornerRadius = 26;
        UIFactory::RectOf(badge)->Place({0, 0}, {4, 4}, {52, 52});
        Image* icon = UIFactory::CreateIcon(badge->gameObject(), "Icon", sprite);
        UIFactory::RectOf(icon)->Stretch(8, 8, 8, 8);
        badge->gameObject()->SetActive(false);
        return badge->gameObject();
    };
    view->Obj_Equipped = corner("Equipped", "shield", Theme::positive);
    view->Obj_Equipped_Skills = corner("EquippedSkill", "bolt", Theme::positive);
    view->Obj_TagNew = Badge(cell, "TagNew", words, "tag_new", Theme::accent, {1, 0}, {-4, 4}, 84);
    // With the pivot on the right as well, the offset of -4 is measured to the badge's right edge,
    // and a wider badge grows inward instead of out of the cell.
    UIFactory::RectOf(view->Obj_TagNew->GetComponent<Image>())->pivot = {1, 0};
    // This badge and the stronger one share the line from 126 to 170, just above the frame's lower
    // edge at 174. Their widths of 64 and 92 and the margins of 4 leave a gap of 20 in the
    // 184-wide cell, so both can be shown at once.
    view->Obj_TagLevelUp = Badge(cell, "TagLevelUp", words, "tag_level_up", Theme::positive, {0, 0}, {4, 126}, 64);
    view->Obj_MorePowerful = Badge(cell, "MorePowerful", words, "tag_stronger", Theme::accent, {1, 0}, {-4, 126}, 92);
    UIFactory::RectOf(view->Obj_MorePowerful->GetComponent<Image>())->pivot = {1, 0};

    view->LevelUpProgressBar = ProgressBar(cell, "Progress", 30);
    PlaceAt(view->LevelUpProgressBar, 10, 180, kCell.x - 20, 36);
    view->Txt_Level = Label(cell, "Level", 32, TextAnchor::MiddleCenter);
    PlaceAt(view->Txt_Level, 0, 218, kCell.x, 40);
    // The level change takes exactly the place of the level text, which is switched off. Refresh
    // still writes the level into that text but does not activate it, so the two lines do not
    // overlap.
    if (withLevels) {
        auto* line = cell->AddComponent<LevelUpAllCardView>();
        line->Txt_LevelUpDetails = Label(cell, "LevelChange", 34, TextAnchor::MiddleCenter, Theme::accent);
        line->Txt_LevelUpDetails->bold = true;
        PlaceAt(line->Txt_LevelUpDetails, 0, 218, kCell.x, 40);
        view->Txt_Level->gameObject()->SetActive(false);
    }
    auto* button = cell->AddComponent<Button>();
    button->targetGraphic = panel;
    // The view sits on the same object as the button, so the captured pointer stays valid for as
    // long as the button can be clicked.
    button->onClick.Add(view, [view] { view->OnClick(); });
    return view;
}

// The grid's cells point at the card the tutorial marked (CardData::ShowTutorialArrow); no other cell does.
CardInventoryViewUIController* WithTutorialArrow(CardInventoryViewUIController* view) {
    platform::RectTransform* arrow = UIFactory::CreateRect(view->gameObject(), "TutorialArrow");
    arrow->Place({0.5f, 0}, {0, 2}, {64, 76});
    arrow->pivot = {0.5f, 0};
    platform::RectTransform* visual = UIFactory::CreateRect(arrow->gameObject(), "Visual");
    visual->Stretch();
    Image* icon = UIFactory::CreateIcon(visual->gameObject(), "Icon", "tutorial_arrow");
    icon->raycastTarget = false;
    UIFactory::RectOf(icon)->Stretch();
    auto* animation = arrow->gameObject()->AddComponent<TutorialArrow>();
    animation->visual = visual;
    animation->bringIntoView = UIFactory::RectOf(view);
    // Off until Refresh finds the bound card marked. Refresh compares with the arrow's current
    // state, so this is where a new cell's arrow gets its first one.
    arrow->gameObject()->SetActive(false);
    view->Obj_TutorialArrow = arrow->gameObject();
    // Refresh asks for both this switch, which is false by default, and the card's own flag. Cells
    // made without this step have no arrow object either, so they skip the test.
    view->ShowTutorialArrow = true;
    return view;
}

// A counter per template, so that every cell a template makes has its own name.
CardInventoryUIController::CellTemplate CellTemplate(const std::string& prefix, Localization& words, PlayerData& player,
                                                     bool withLevels = false) {
    // The counter is shared because a std::function can be copied: with a counter held by value
    // each copy would count for itself and names could repeat. The increment comes before its use,
    // so the first cell gets number 1.
    auto count = std::make_shared<int32_t>(0);
    return [prefix, &words, &player, withLevels, count](GameObject* parent) {
        return BuildCell(parent, prefix + std::to_string(++*count), words, player, withLevels);
    };
}

// A vertical scroll over a grid of cells; returns the grid's object.
GameObject* ScrollGrid(GameObject* parent, const std::string& name, int32_t columns) {
    platform::ScrollRect* scroll = UIFactory::CreateScrollView(parent, name);
    auto* column = scroll->content->gameObject()->GetComponent<platform::VerticalLayoutGroup>();
    // Lets the column size the grid by the height its layout asks for, so the scrolled content
    // grows with the number of rows.
    column->childControlHeight = true;
    column->padding = {0, 0, Theme::spacing, Theme::spacing};
    GameObject* grid = UIFactory::CreateRect(scroll->content->gameObject(), "Grid")->gameObject();
    auto* layout = grid->AddComponent<platform::GridLayoutGroup>();
    layout->cellSize = kCell;
    layout->spacing = {Theme::spacing, Theme::spacing};
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // The callers here pass 5, so the area needs 5 * 184 = 920 plus four gaps of Theme::spacing in
    // width. The cell size is fixed, so a narrower area does not make the cells smaller.
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::UpperCenter;
    return grid;
}

// ---- Cards page ----

SelectedCardViewUI* BuildSelectedView(GameObject* page, CardCategoryEnum category, Localization& words,
                                      CardInventoryUIController* grid, GameObject*& levelUpAllDot) {
    const std::string n = Name(category);
    Image* panel = UIFactory::CreatePanel(page, n + "SelectedCard", Theme::panel);
    PlaceAt(panel, Theme::padding, kViewTop, kInner, kViewHeight);
    GameObject* box = panel->gameObject();
    auto* view = box->AddComponent<SelectedCardViewUI>();
    view->CardCategory = category;
    view->localization = &words;

    view->Img_CardRarity = CardPicture(box, "Frame", 200, view->Img_Card);
    PlaceAt(view->Img_CardRarity, Theme::padding, Theme::padding, 200, 200);
    Image* locked = UIFactory::CreatePanel(view->Img_CardRarity->gameObject(), "Locked", Color(0, 0, 0, 0.6f));
    locked->raycastTarget = false;
    Image* lock = UIFactory::CreateIcon(locked->gameObject(), "LockIcon", "lock");
    UIFactory::RectOf(lock)->Place({0.5f, 0.5f}, {}, {88, 88});
    view->Obj_Locked = locked->gameObject();
    view->Img_CardRarityTag = UIFactory::CreatePanel(box, "RarityTag", Theme::RarityColor(0));
    view->Img_CardRarityTag->raycastTarget = false;
    PlaceAt(view->Img_CardRarityTag, Theme::padding, 232, 200, 48);
    view->Txt_Rarity =
        Label(view->Img_CardRarityTag->gameObject(), "Rarity", Theme::smallFontSize, TextAnchor::MiddleCenter, kDark);
    view->Txt_Rarity->bold = true;
    view->Txt_Rarity->bestFit = true;  // a rarity's name can be wider than its tag
    view->Txt_Rarity->minFontSize = 30;
    view->LevelUpProgressBar = ProgressBar(box, "Progress", Theme::smallFontSize);
    PlaceAt(view->LevelUpProgressBar, Theme::padding, 292, 200, 48);

    // The text column starts at 248, to the right of the 200-wide picture, and w is what remains
    // up to the right padding. A larger picture needs a larger x, which narrows the texts and the
    // buttons alike.
    constexpr float x = 248, w = kInner - x - Theme::padding;
    view->Txt_Name = Label(box, "Name", Theme::headerFontSize);
    view->Txt_Name->bold = true;
    view->Txt_Name->bestFit = true;
    view->Txt_Name->minFontSize = Theme::smallFontSize;
    // The name gives up 180 units of the column: 170 for the level text at the right end and 10 as
    // a gap.
    PlaceAt(view->Txt_Name, x, 16, w - 180, 60);
    view->Obj_Unlocked = UIFactory::CreateRect(box, "Owned")->gameObject();
    PlaceAt(view->Obj_Unlocked->GetComponent<platform::RectTransform>(), x + w - 170, 16, 170, 60);
    view->Txt_Level = Label(view->Obj_Unlocked, "Level", Theme::bodyFontSize, TextAnchor::MiddleRight, Theme::accent);
    view->Txt_Level->bold = true;

    // Makes one attribute line and hands back two things: the text, which gets the words, and the
    // row's object through the last parameter, which the view can switch off as a whole.
    const auto line = [&](const std::string& rowName, float y, GameObject*& row) {
        platform::RectTransform* rect = UIFactory::CreateRect(box, rowName);
        PlaceAt(rect, x, y, w, 46);
        row = rect->gameObject();
        return Label(row, "Text", Theme::smallFontSize);
    };
    // The first line's object is dropped after the call, because only its text is handed to the
    // view.
    GameObject* first = nullptr;
    view->Txt_Attribute[0] = line("Attribute_1", 84, first);
    view->Txt_Attribute[1] = line("Attribute_2", 132, view->Attribute_2);
    // This row covers the panel from its origin, so lines inside it use the same x and y as lines
    // placed directly on the panel. Switching it off hides attributes 4 and 5 together.
    platform::RectTransform* row2 = UIFactory::CreateRect(box, "Attribute_Row_2");
    PlaceAt(row2, 0, 0, kInner, kViewHeight);
    view->Attribute_Row_2 = row2->gameObject();
    const auto rowLine = [&](const std::string& rowName, float y, GameObject*& row) {
        platform::RectTransform* rect = UIFactory::CreateRect(view->Attribute_Row_2, rowName);
        PlaceAt(rect, x, y, w, 46);
        row = rect->gameObject();
        return Label(row, "Text", Theme::smallFontSize);
    };
    // The texts are counted from 0 and the row names from 1, so Attribute_4 belongs to index 3.
    view->Txt_Attribute[3] = rowLine("Attribute_4", 180, view->Attribute_4);
    view->Txt_Attribute[4] = rowLine("Attribute_5", 228, view->Attribute_5);
    // Attributes 3 and 5 share the line at 228, and the description below covers 184 to 276. These
    // are alternative arrangements of one area, so the view must not show them together.
    view->Txt_Attribute[2] = line("Attribute_3", 228, view->Attribute_3);
    view->Txt_Description = Label(box, "Description", Theme::smallFontSize, TextAnchor::UpperLeft, Theme::textMuted);
    PlaceAt(view->Txt_Description, x, 184, w, 92);
    view->Txt_Description->bestFit = true;
    view->Txt_Description->minFontSize = 30;

    constexpr float by = 284, bh = Theme::minTouchTarget;
    // Three buttons and the two gaps between them share the column. Equip and unequip are placed
    // on the same spot, so four buttons need only three places and the view must show at most one
    // of that pair.
    const float bw = (w - 2 * Theme::spacing) / 3;
    view->Obj_EquipButton = LocalizedButton(box, n + "EquipButton", words, kGear, "equip", Theme::positive);
    PlaceAt(view->Obj_EquipButton, x, by, bw, bh);
    view->Obj_EquipButton->onClick.Add(view, [view] { view->OnEquipClick(); });
    view->Obj_UnequipBtn = LocalizedButton(box, n + "UnequipButton", words, kGear, "unequip", Theme::negative);
    PlaceAt(view->Obj_UnequipBtn, x, by, bw, bh);
    view->Obj_UnequipBtn->onClick.Add(view, [view] { view->OnUnequipClick(); });
    view->Btn_LevelUp = LocalizedButton(box, n + "LevelUpButton", words, kGear, "level_up");
    PlaceAt(view->Btn_LevelUp, x + bw + Theme::spacing, by, bw, bh);
    view->Btn_LevelUp->onClick.Add(view, [view] { view->OnLevelUpClick(); });
    // This button stands in the selected card's panel but belongs to the grid, which decides in
    // RefreshButtons whether it can be pressed and handles the click for the whole category.
    grid->Btn_LevelUpAll = LocalizedButton(box, n + "LevelUpAllButton", words, kGear, "level_up_all", Theme::accent);
    ButtonLabel(grid->Btn_LevelUpAll)->color = kDark;
    PlaceAt(grid->Btn_LevelUpAll, x + 2 * (bw + Theme::spacing), by, bw, bh);
    grid->Btn_LevelUpAll->onClick.Add(grid, [grid] { grid->LevelUpAllCards(); });
    levelUpAllDot = MarkerDot(grid->Btn_LevelUpAll->gameObject(), "Marker", 6, -6);

    Image* flash = UIFactory::CreatePanel(box, "LevelUpFlash", Theme::accent.WithAlpha(0));
    // The flash is made after the buttons and would otherwise take their taps. It also starts at
    // alpha 0, so the panel looks unchanged until LevelUpFX uses it.
    flash->raycastTarget = false;
    view->Obj_LevelUpFX = box->AddComponent<LevelUpFX>();
    view->Obj_LevelUpFX->images = {flash};
    return view;
}

GameObject* BuildCategoryPage(GameObject* area, CardCategoryEnum category, Localization& words, PlayerData& player,
                              CardScreensView& view, GameObject*& levelUpAllDot) {
    const std::string n = Name(category);
    platform::RectTransform* pageRect = UIFactory::CreateRect(area, n + "CardsPage");
    GameObject* page = pageRect->gameObject();
    // Switched off before components are added. The grid's OnEnable builds the cells, so it must
    // not run until the category, the parent and the template have been set; the first opening of
    // the page then does the work.
    page->SetActive(false);

    platform::RectTransform* gridArea = UIFactory::CreateRect(page, n + "CardGridArea");
    // The grid area starts at kGridTop and stretches to the page's lower edge, so on a taller
    // screen the extra height goes to the grid.
    gridArea->Stretch(Theme::padding, kGridTop, Theme::padding, 0);
    GameObject* gridObject = ScrollGrid(gridArea->gameObject(), n + "CardGrid", 5);
    auto* grid = page->AddComponent<CardInventoryUIController>();
    grid->CardCatagoryEnum = category;
    grid->CardListParent = gridObject;
    // Wraps the plain cell template so that inventory cells get a tutorial arrow, while the summon
    // and level-up results use CellTemplate directly. The inner template moves into the closure
    // with its counter, giving names such as WeaponCard_1 and WeaponCard_2.
    grid->cardCellTemplate = [cell = CellTemplate(n + "Card_", words, player)](GameObject* parent) {
        return WithTutorialArrow(cell(parent));
    };
    view.grids[Index(category)] = grid;
    // The grid has to exist by now, because the selected card's panel stores the level-up-all
    // button in it.
    view.selectedCards[Index(category)] = BuildSelectedView(page, category, words, grid, levelUpAllDot);
    return page;
}

TabButtonS* BuildCategoryTab(GameObject* bar, size_t position, const CategoryTab& content, TabGroup* group,
                             Localization& words, GameObject*& dot) {
    // What remains of the inner width after the gaps is shared equally; four tabs have three gaps
    // between them.
    const float width = (kInner - Theme::spacing * (kCardCategoryCount - 1)) / kCardCategoryCount;
    Image* background = UIFactory::CreatePanel(bar, Name(content.category) + "Tab", Theme::panel);
    // The coordinates are those of the tab's centre: position times a full step, plus half a
    // width. They need the centre pivot set below, which also makes a scale tween work around the
    // tab's middle and not from its corner.
    UIFactory::RectOf(background)
        ->Place({0, 0}, {(width + Theme::spacing) * static_cast<float>(position) + width / 2, kTabHeight / 2},
                {width, kTabHeight});
    UIFactory::RectOf(background)->pivot = {0.5f, 0.5f};
    GameObject* object = background->gameObject();
    Image* active = UIFactory::CreatePanel(object, "Active", Theme::accent);
    active->raycastTarget = false;
    // An 8-high strip along the tab's lower edge, shorter than the tab by one padding at either
    // end.
    UIFactory::RectOf(active)->Place({0.5f, 1}, {}, {width - 2 * Theme::padding, 8});
    Text* label = Localized(object, "Label", words, kGear, content.tabKey, Theme::smallFontSize);
    label->bestFit = true;
    label->minFontSize = 30;
    auto* tab = object->AddComponent<TabButtonS>();
    tab->tabGroup = group;
    tab->text = label;
    tab->Active = active->gameObject();
    dot = MarkerDot(object, "Marker", -6, 6);
    return tab;
}

void BuildCardsPage(GameObject* area, const MenuBarView& menu, Localization& words, PlayerData& player,
                    CardScreensView& view, GameObject* markerRoot) {
    platform::RectTransform* barRect = UIFactory::CreateRect(area, "CardCategoryTabs");
    PlaceAt(barRect, Theme::padding, 0, kInner, kTabHeight);
    auto* tabs = barRect->gameObject()->AddComponent<TabGroup>();
    tabs->tabIdleColor = Theme::panel;
    tabs->tabSelectedColor = Theme::panelLight;
    tabs->tabTextIdleColor = Theme::textMuted;
    tabs->tabTextSelectedColor = Theme::text;
    tabs->tweenScaleFrom = 0.9f;  // side by side: the selected tab must not grow over its neighbours
    tabs->tweenScaleTo = 1;

    TabButtonS* cardsTab = menu.tab(MenuBarView::Page::Cards);
    // The three dots on the menu tab stand side by side. Each is 28 wide and the offsets differ by
    // 34, which leaves 6 between them, so all three can be visible at once.
    GameObject* gearDot = MarkerDot(cardsTab->gameObject(), "GearMarker", -10, 10);
    GameObject* backupDot = MarkerDot(cardsTab->gameObject(), "BackupMarker", -44, 10);
    GameObject* slotBadge = MarkerDot(cardsTab->gameObject(), "SlotUnlockedIndication", -78, 10);
    slotBadge->GetComponent<Image>()->color = Theme::accent;
    // Opening the Cards tab counts as having seen the new slot, so the badge goes out here. The
    // gear and backup dots are not cleared by the tap; they are handed to the markers below.
    cardsTab->onTabSelected.Add(cardsTab, [slotBadge] { slotBadge->SetActive(false); });
    view.slotUnlockedBadge = slotBadge;
    for (size_t i = 0; i < kCategoryTabs.size(); ++i) {
        const CardCategoryEnum category = kCategoryTabs[i].category;
        // The page builder returns its level-up-all dot and the tab builder its own dot through
        // these variables. The marker needs both, so it comes after the page and the tab.
        GameObject* levelUpAllDot = nullptr;
        GameObject* page = BuildCategoryPage(area, category, words, player, view, levelUpAllDot);
        GameObject* tabDot = nullptr;
        TabButtonS* tab = BuildCategoryTab(barRect->gameObject(), i, kCategoryTabs[i], tabs, words, tabDot);
        // Pages are pushed in the order in which the tabs are made, so a page's index equals its
        // tab's position.
        tabs->tabPages.push_back(page);
        view.controller->categoryTabs[Index(category)] = tab;

        // The markers hang under markerRoot and not on their category pages, because a component
        // on an inactive page is inactive too, and the dots have to work while another page is
        // open.
        auto* marker =
            markerRoot->scene()->CreateGameObject(Name(category) + "Markers", markerRoot)->AddComponent<IndicationUI>();
        marker->cardCategory = category;
        marker->isGear = IsGear(category);
        marker->isBackup = !marker->isGear;
        // Weapon and Armor share the gear dot, Skill and Companion the backup dot. The dot on the
        // category tab and the one on the level-up-all button belong to a single category.
        marker->IndicationTabBar = marker->isGear ? gearDot : backupDot;
        marker->IndicationTabMenu = tabDot;
        marker->IndicationLvlUpAll = levelUpAllDot;
        view.markers[Index(category)] = marker;
    }
    // The numbers 0 and 2 are the places of Weapon and Skill in kCategoryTabs. Reordering that
    // table without changing them would give the controller the wrong pages.
    view.controller->WeaponsInventoryPage = tabs->tabPages[0];
    view.controller->SkillsInventoryPage = tabs->tabPages[2];
}

// ---- Summon page ----

SummonButtons* BuildSummonButton(GameObject* row, const SummonButtonData& data, float y, Localization& words,
                                 PlayerData& player, SummonMainPanelUI* panel) {
    Button* button = UIFactory::CreateButton(row, "SummonButton_" + data.buttonID, "", Theme::button);
    // Set against the right side of the row, 360 wide and one padding from the edge.
    // BuildBonusSummon subtracts the same 360 to find its own width, so the two must change
    // together.
    PlaceAt(button, kInner - 360 - Theme::padding, y, 360, Theme::minTouchTarget);
    Text* label = ButtonLabel(button);
    auto* summon = button->gameObject()->AddComponent<SummonButtons>();
    // The address of the database entry is kept besides the copied fields, so summonButtons must
    // not grow or be rebuilt while these buttons exist.
    summon->data = &data;
    summon->cardCategory = data.cardCategory;
    summon->buttonID = data.buttonID;
    summon->summonAmount = data.summonAmount;
    summon->summonCost = data.summonCost;
    summon->isAD = data.isAD;
    summon->summonMainPanelUI = panel;
    summon->localization = &words;
    summon->Txt_SummonAmount = label;
    label->fontSize = Theme::smallFontSize;
    label->bold = true;
    label->alignment = TextAnchor::MiddleLeft;
    label->bestFit = true;
    label->minFontSize = 30;
    label->horizontalOverflow = Text::HorizontalOverflow::Overflow;  // one line, shrunk to fit
    // The 360-wide button is divided from left to right: the amount text ends at 244, the cost
    // runs from 250 to 296, and the gem of 44 stands at the right end. A wider cost column has to
    // take its room from the amount.
    UIFactory::RectOf(label)->Stretch(Theme::spacing, 0, 116, 0);
    summon->Txt_SummonCost = Label(button->gameObject(), "Cost", Theme::smallFontSize, TextAnchor::MiddleRight);
    UIFactory::RectOf(summon->Txt_SummonCost)->Stretch(250, 0, 64, 0);
    Image* gem = UIFactory::CreateIcon(button->gameObject(), "Gem", "gem");
    UIFactory::RectOf(gem)->Place({1, 0.5f}, {-Theme::spacing, 0}, {44, 44});
    // The check is told the currency but not the price here. SummonButtons, which has the price,
    // receives the check through its own field.
    summon->buttonResourceCheck = button->gameObject()->AddComponent<ButtonResourceCheck>();
    summon->buttonResourceCheck->button = button;
    summon->buttonResourceCheck->playerData = &player;
    summon->buttonResourceCheck->currency = ButtonResourceCheck::currencyType::premiumCurrency;
    return summon;
}

// A bonus summon between the odds and the paid buttons: free cards through its reward button, then a wait
// that survives restarts, shown in the button's place.
void BuildBonusSummon(GameObject* row, const SummonButtonData& data, Localization& words, SummonMainPanelUI* panel,
                      CardScreensView& view) {
    const std::string n = Name(data.cardCategory);
    // The bonus button starts one gap to the right of the drop chances button, which begins at 168
    // and is 220 wide, and ends one gap before the paid buttons. Moving either neighbour means
    // changing these two values.
    constexpr float kX = 168 + 220 + Theme::spacing;
    constexpr float kWide = kInner - 360 - Theme::padding - Theme::spacing - kX;
    Button* button = LocalizedButton(row, "SummonBonus_" + n, words, kSummon, "summon_free", Theme::accent);
    PlaceAt(button, kX, 124, kWide, Theme::minTouchTarget);
    Text* label = ButtonLabel(button);
    label->alignment = TextAnchor::MiddleLeft;
    label->color = Theme::background;
    label->bold = true;
    UIFactory::RectOf(label)->Stretch(Theme::spacing, 0, 64, 0);
    Text* amount =
        Label(button->gameObject(), "Amount", Theme::smallFontSize, TextAnchor::MiddleRight, Theme::background);
    amount->text = "x" + std::to_string(data.summonAmount);
    amount->bold = true;
    UIFactory::RectOf(amount)->Stretch(0, 0, Theme::spacing, 0);

    // Has the same place and size as the button, so the row does not shift when the timer swaps
    // the two.
    Image* waiting = UIFactory::CreatePanel(row, "SummonBonusWaiting_" + n, Theme::panelLight);
    PlaceAt(waiting, kX, 124, kWide, Theme::minTouchTarget);
    waiting->raycastTarget = false;
    Text* clock =
        Label(waiting->gameObject(), "Time", Theme::smallFontSize, TextAnchor::MiddleCenter, Theme::textMuted);
    UIFactory::RectOf(clock)->Stretch(0, 0, 0, 0);

    // The timer sits on the row, since the button's object is one of the two it switches. On that
    // object it would become inactive together with the button and could not run the wait.
    auto* timer = row->AddComponent<ButtonTimer>();
    timer->button = button;
    timer->countdown = clock;
    timer->countdownTime = data.cooldownSeconds;
    timer->isActive = waiting->gameObject();
    timer->isNotActive = button->gameObject();
    auto* reward = button->gameObject()->AddComponent<RewardedAdsButton>();
    reward->_showAdButton = button;
    reward->isSummon = true;
    reward->useButtonEvent = true;
    reward->buttonTimer = timer;
    // The summon is given to the reward button as a callback and not added to the button's click,
    // so it runs when RewardedAdsButton calls it. The entry is captured by reference and must stay
    // in place in the database's list.
    reward->summonBonus = [panel, &data] {
        panel->SummonButtonPressed(data.cardCategory, data.summonAmount, data.summonCost, true);
    };
    view.bonusSummons.push_back(reward);
    view.bonusSummonTimers.push_back(timer);
}

void BuildPortalRow(GameObject* list, const CategoryTab& content, Localization& words, PlayerData& player,
                    SummonMainPanelUI* panel, CardScreensView& view) {
    const CardCategoryEnum category = content.category;
    const std::string n = Name(category);
    Image* rowPanel = UIFactory::CreatePanel(list, n + "Portal", Theme::panel);
    // Only the size matters here; the list's vertical layout sets the position, so the rows are
    // stacked in the order in which they are made.
    PlaceAt(rowPanel, 0, 0, kInner, kRowHeight);
    GameObject* row = rowPanel->gameObject();
    Image* icon = UIFactory::CreateIcon(row, "Icon", content.sprite);
    PlaceAt(icon, Theme::padding, 52, 120, 120);
    // Gives keys such as portal_Weapon, looked up in the "Summon and Dungeons" table.
    const std::string titleKey = "portal_" + n;
    Text* title = Label(row, "Title", Theme::headerFontSize);
    title->bold = true;
    LocalizedText::Attach(*title, words, kSummon, titleKey);
    title->bestFit = true;
    title->minFontSize = Theme::smallFontSize;
    PlaceAt(title, 168, 12, 456, 60);

    auto* details = row->AddComponent<SummonPortalDetailsUI>();
    details->CardCategory = category;
    details->localization = &words;
    Text* lvl = Localized(row, "LevelLabel", words, "Main", "LVL", Theme::smallFontSize, TextAnchor::MiddleLeft);
    lvl->color = Theme::textMuted;
    PlaceAt(lvl, 168, 76, 80, 44);
    details->Txt_SummonPortalLevel =
        Label(row, "PortalLevel", Theme::bodyFontSize, TextAnchor::MiddleLeft, Theme::accent);
    details->Txt_SummonPortalLevel->bold = true;
    PlaceAt(details->Txt_SummonPortalLevel, 250, 76, 80, 44);
    details->SummonPortalProgressBar = ProgressBar(row, "PortalProgress", Theme::smallFontSize);
    PlaceAt(details->SummonPortalProgressBar, 330, 76, 290, 44);
    details->Btn_DropChances =
        LocalizedButton(row, n + "DropChancesButton", words, kSummon, "drop_chances", Theme::panelLight);
    PlaceAt(details->Btn_DropChances, 168, 124, 220, Theme::minTouchTarget);
    view.portals[Index(category)] = details;

    const AppDatabase_SO* database = DatabaseController::instance ? DatabaseController::instance->AppDatabase : nullptr;
    // Without a database the row keeps its title, portal level and drop chances button and merely
    // has no summon buttons.
    if (!database) return;
    float y = 12;
    bool bonus = false;
    for (const SummonButtonData& data : database->summonButtons) {
        if (data.cardCategory != category) continue;
        if (data.isAD) {
            // There is one place for a bonus summon in the row, so the first ad entry of the
            // category takes it and later ones are passed over. Ad entries leave y alone, so they
            // use up no room in the stack of paid buttons.
            if (!bonus) BuildBonusSummon(row, data, words, panel, view);
            bonus = true;
            continue;
        }
        // A button whose lower edge would pass the row's height of 224 is not built. Since y moves
        // on only after a button is made, further paid entries of this category are passed over
        // too.
        if (y > kRowHeight - Theme::minTouchTarget) continue;
        view.summonButtons.push_back(BuildSummonButton(row, data, y, words, player, panel));
        y += Theme::minTouchTarget + Theme::spacing;
    }
}

void BuildSummonPage(GameObject* area, Localization& words, PlayerData& player, CardScreensView& view) {
    platform::ScrollRect* scroll = UIFactory::CreateScrollView(area, "PortalList");
    UIFactory::RectOf(scroll)->Stretch(0, 0, 0, 0);
    GameObject* list = scroll->content->gameObject();
    list->GetComponent<platform::VerticalLayoutGroup>()->padding = {Theme::padding, Theme::padding, 0, Theme::padding};
    // One summon panel on the page serves all portal rows. It must exist before them, because
    // their buttons and bonus callbacks store its pointer.
    auto* panel = area->AddComponent<SummonMainPanelUI>();
    panel->playerData = &player;
    view.summonPanel = panel;
    // The Summon page shows the portals in the card page's order.
    for (const CategoryTab& content : kCategoryTabs) BuildPortalRow(list, content, words, player, panel, view);
    view.controller->SummonsPage = area;
}

// ---- Pop-ups ----

struct Popup {
    // The shade behind the dialog, which is its child. Each pop-up's component goes on this
    // object, so hiding it takes the dialog along.
    GameObject* root = nullptr;
    GameObject* dialog = nullptr;
    // Has no click handler yet: the caller adds one, because each pop-up closes through its own
    // component.
    Button* close = nullptr;
};

Popup BuildPopup(GameObject* layer, const std::string& name, Localization& words, const char* table,
                 const char* titleKey, platform::Vector2 size) {
    Popup p;
    Image* shade = UIFactory::CreatePanel(layer, name, Theme::shade);
    // Without rounded corners the shade covers the screen right into its corners.
    shade->cornerRadius = 0;
    p.root = shade->gameObject();
    p.root->AddComponent<platform::CanvasGroup>();
    // Switched off before the caller adds its component, so that nothing is enabled while its
    // fields are still unset, and the pop-up stays closed until it is shown.
    p.root->SetActive(false);
    Image* dialog = UIFactory::CreatePanel(p.root, "Dialog", Theme::panel);
    UIFactory::RectOf(dialog)->Place({0.5f, 0.5f}, {}, size);
    p.dialog = dialog->gameObject();
    // The card details pass no key and put the card's name in the title's place.
    if (titleKey) {
        Text* title = Localized(p.dialog, "Title", words, table, titleKey, Theme::titleFontSize);
        title->bold = true;
        PlaceAt(title, Theme::padding, Theme::padding, size.x - 2 * Theme::padding, 80);
    }
    p.close = LocalizedButton(p.dialog, name + "Close", words, "Main", "close", Theme::panelLight);
    UIFactory::RectOf(p.close)->Place({0.5f, 1}, {0, -Theme::padding}, {Theme::buttonWidth, Theme::minTouchTarget});
    return p;
}

CardDetailsPanelUIController* BuildCardDetails(GameObject* layer, Localization& words, BackButtonManager* back) {
    constexpr platform::Vector2 size{900, 1060};
    Popup p = BuildPopup(layer, "CardDetailsPopup", words, kGear, nullptr, size);
    auto* panel = p.root->AddComponent<CardDetailsPanelUIController>();
    panel->localization = &words;
    panel->Txt_Name = Label(p.dialog, "Name", Theme::titleFontSize, TextAnchor::MiddleCenter);
    panel->Txt_Name->bold = true;
    PlaceAt(panel->Txt_Name, Theme::padding, Theme::padding, size.x - 2 * Theme::padding, 80);
    // From here the dialog is a fixed column: picture 120 to 420, rarity to 488, level 492 to 552,
    // progress 560 to 608, description 628 to 748, attribute 752 to 800, and buttons from 812. A
    // taller element has to push down the ones below it.
    panel->Img_CardRarity = CardPicture(p.dialog, "Frame", 300, panel->Img_Card);
    UIFactory::RectOf(panel->Img_CardRarity)->Place({0.5f, 0}, {0, 120}, {300, 300});
    panel->Txt_Rarity = Label(p.dialog, "Rarity", Theme::bodyFontSize, TextAnchor::MiddleCenter, Theme::accent);
    PlaceAt(panel->Txt_Rarity, Theme::padding, 436, size.x - 2 * Theme::padding, 52);
    panel->Txt_Level = Label(p.dialog, "Level", Theme::headerFontSize, TextAnchor::MiddleCenter);
    panel->Txt_Level->bold = true;
    PlaceAt(panel->Txt_Level, Theme::padding, 492, size.x - 2 * Theme::padding, 60);
    panel->LevelUpProgressBar = ProgressBar(p.dialog, "Progress", Theme::smallFontSize);
    UIFactory::RectOf(panel->LevelUpProgressBar)->Place({0.5f, 0}, {0, 560}, {420, 48});
    panel->Txt_Description =
        Label(p.dialog, "Description", Theme::smallFontSize, TextAnchor::UpperCenter, Theme::textMuted);
    PlaceAt(panel->Txt_Description, 2 * Theme::padding, 628, size.x - 4 * Theme::padding, 120);
    panel->Txt_Attribute = Label(p.dialog, "Attribute", Theme::smallFontSize, TextAnchor::MiddleCenter);
    PlaceAt(panel->Txt_Attribute, 2 * Theme::padding, 752, size.x - 4 * Theme::padding, 48);

    platform::RectTransform* buttons = UIFactory::CreateRect(p.dialog, "Buttons");
    PlaceAt(buttons, 0, 812, size.x, Theme::buttonHeight);
    // The three action buttons share this parent, so the panel can switch the whole row with one
    // object.
    panel->Obj_Buttons = buttons->gameObject();
    const float bw = 320;
    panel->Obj_EquipButton =
        LocalizedButton(panel->Obj_Buttons, "CardDetailsEquip", words, kGear, "equip", Theme::positive);
    // The buttons stand one gap to either side of the middle. With a width of 900 the left one
    // ends at 450 minus the gap and the right one starts at 450 plus the gap. Unequip uses the
    // left place as well, so only one of the pair may be visible.
    PlaceAt(panel->Obj_EquipButton, size.x / 2 - bw - Theme::spacing, 0, bw, Theme::buttonHeight);
    panel->Obj_EquipButton->onClick.Add(panel, [panel] { panel->OnEquipClick(); });
    panel->Obj_UnequipBtn =
        LocalizedButton(panel->Obj_Buttons, "CardDetailsUnequip", words, kGear, "unequip", Theme::negative);
    PlaceAt(panel->Obj_UnequipBtn, size.x / 2 - bw - Theme::spacing, 0, bw, Theme::buttonHeight);
    panel->Obj_UnequipBtn->onClick.Add(panel, [panel] { panel->OnUnequipClick(); });
    panel->Btn_LevelUp = LocalizedButton(panel->Obj_Buttons, "CardDetailsLevelUp", words, kGear, "level_up");
    PlaceAt(panel->Btn_LevelUp, size.x / 2 + Theme::spacing, 0, bw, Theme::buttonHeight);
    panel->Btn_LevelUp->onClick.Add(panel, [panel] { panel->OnLevelUpClick(); });
    p.close->onClick.Add(panel, [panel] { panel->Hide(); });
    // Registers the pop-up with the back key. BuildCardScreens counts on one entry from each
    // pop-up builder when it puts them in order.
    back->closeButtons.push_back(p.close);
    return panel;
}

CardSlotUIController* BuildSlotView(GameObject* parent, const std::string& name, Localization& words,
                                    int32_t position) {
    Image* panel = UIFactory::CreatePanel(parent, name, Theme::panelLight);
    UIFactory::RectOf(panel)->Place({0, 0}, {}, {190, 250});
    GameObject* object = panel->gameObject();
    auto* view = object->AddComponent<CardSlotUIController>();
    view->Img_CardRarity = CardPicture(object, "Frame", 150, view->Img_Card);
    UIFactory::RectOf(view->Img_CardRarity)->Place({0.5f, 0}, {0, 16}, {150, 150});
    // A bare rectangle with nothing to draw, the counterpart of the "empty" text below for a slot
    // that holds a card.
    view->CardEquipped = UIFactory::CreateRect(object, "Filled")->gameObject();
    Text* empty = Localized(object, "Empty", words, kGear, "slot_empty", Theme::smallFontSize);
    // Takes exactly the place of the frame, so the words stand where the picture would be.
    UIFactory::RectOf(empty)->Place({0.5f, 0}, {0, 16}, {150, 150});
    empty->color = Theme::textMuted;
    view->CardNotEquipped = empty->gameObject();
    Image* locked = UIFactory::CreatePanel(object, "Locked", Color(0, 0, 0, 0.5f));
    locked->raycastTarget = false;
    Image* lock = UIFactory::CreateIcon(locked->gameObject(), "LockIcon", "lock");
    UIFactory::RectOf(lock)->Place({0.5f, 0}, {0, 40}, {96, 96});
    view->CardLocked = locked->gameObject();
    Text* label = Label(object, "SlotNumber", Theme::smallFontSize, TextAnchor::MiddleCenter);
    // Positions count from 0 and players count from 1, so position 0 is shown as 1. The number is
    // passed as an argument, which leaves its place in the phrase to the translation.
    LocalizedText::Attach(*label, words, kGear, "slot_label", {std::to_string(position + 1)});
    PlaceAt(label, 0, 186, 190, 52);
    // The button gets no handler here. The picker's Show adds it after the slots are initialised,
    // when the view has a slot whose id the click can carry.
    view->Btn_Equip = object->AddComponent<Button>();
    view->Btn_Equip->targetGraphic = panel;
    return view;
}

CardEquipPanelUIController* BuildSlotPicker(GameObject* layer, Localization& words, BackButtonManager* back) {
    constexpr platform::Vector2 size{960, 760};
    Popup p = BuildPopup(layer, "SlotPickerPopup", words, kGear, "slot_picker_title", size);
    auto* picker = p.root->AddComponent<CardEquipPanelUIController>();
    picker->Img_CardRarity = CardPicture(p.dialog, "Frame", 180, picker->Img_Card);
    UIFactory::RectOf(picker->Img_CardRarity)->Place({0.5f, 0}, {0, 116}, {180, 180});
    picker->CurrentCardObject = picker->Img_CardRarity->gameObject();
    const auto slotsPanel = [&](const std::string& name) {
        platform::RectTransform* rect = UIFactory::CreateRect(p.dialog, name);
        // Both slot panels are laid on the same place, which works because the picker's Show
        // leaves just one of them active.
        rect->Place({0.5f, 0}, {0, 320}, {size.x - 2 * Theme::padding, 250});
        auto* row = rect->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
        row->spacing = Theme::spacing;
        row->childAlignment = TextAnchor::MiddleCenter;
        auto* slots = rect->gameObject()->AddComponent<CardSlotsPanelUIController>();
        slots->AutoInitialiseOnEnable = false;  // the picker initialises it with the card's category
        slots->CardSlotObjectsParent = rect->gameObject();
        // Named by position: the views are made anew at each opening.
        slots->slotTemplate = [&words, name](GameObject* parent, int32_t position) {
            return BuildSlotView(parent, name + "Slot_" + std::to_string(position + 1), words, position);
        };
        return slots;
    };
    picker->CardSlotsPanel = slotsPanel("Picker");
    picker->CardSlotsPanelCompanions = slotsPanel("PickerCompanion");
    p.close->onClick.Add(picker, [picker] { picker->Hide(); });
    back->closeButtons.push_back(p.close);
    return picker;
}

SummonResultsPanelUI* BuildSummonResults(GameObject* layer, Localization& words, PlayerData& player,
                                         BackButtonManager* back) {
    Popup p = BuildPopup(layer, "SummonResultsPopup", words, kSummon, "summon_results_title", {kWidth - 40, 1480});
    auto* results = p.root->AddComponent<SummonResultsPanelUI>();
    // Makes one of two result areas with the same place and width. Each starts at 120 and is 1200
    // high, which leaves 160 of the dialog's 1480 for the close button.
    const auto layout = [&](const std::string& name, float height) {
        platform::RectTransform* rect = UIFactory::CreateRect(p.dialog, name);
        rect->Place({0.5f, 0}, {0, 120}, {kWidth - 80, height});
        GameObject* grid = ScrollGrid(rect->gameObject(), name + "Grid", 5);
        return std::pair{rect->gameObject(), grid};
    };
    // The pair holds the outer object first and the grid second: the outer one stands for the
    // whole layout, the grid is the parent for the cells. Swapping them would put the cells
    // outside the scrolled grid.
    std::tie(results->SummonResultsPanelShort, results->ContentTransformShort) = layout("ShortResults", 1200);
    std::tie(results->SummonResultsPanelMax, results->ContentTransformMax) = layout("ManyResults", 1200);
    // One template serves both areas, and its counter is never reset, so cell names go on counting
    // however often the panel asks for more.
    results->cardCellTemplate = CellTemplate("SummonedCard_", words, player);
    p.close->onClick.Add(results, [results] { results->Close(); });
    back->closeButtons.push_back(p.close);
    return results;
}

LevelUpAllPanelUI* BuildLevelUpAll(GameObject* layer, Localization& words, PlayerData& player,
                                   BackButtonManager* back) {
    constexpr platform::Vector2 size{kWidth - 40, 1200};
    Popup p = BuildPopup(layer, "LevelUpAllPopup", words, kGear, "level_up_all_title", size);
    auto* panel = p.root->AddComponent<LevelUpAllPanelUI>();
    platform::RectTransform* rect = UIFactory::CreateRect(p.dialog, "Levelled");
    rect->Place({0.5f, 0}, {0, 120}, {kWidth - 80, 920});
    panel->ContentTransform = ScrollGrid(rect->gameObject(), "LevelledGrid", 5);
    // The last argument adds the level change line that the plain cells lack, which makes this the
    // only template here with a LevelUpAllCardView on its cells.
    panel->cardCellTemplate = CellTemplate("LevelledCard_", words, player, true);
    Text* none = Localized(p.dialog, "Nothing", words, kGear, "level_up_all_none", Theme::bodyFontSize);
    // The note lies inside the grid's area, which runs from 120 to 1040, so it reads as the
    // content of a list without cards. The panel gets its object to switch it.
    PlaceAt(none, 2 * Theme::padding, 200, size.x - 4 * Theme::padding, 200);
    none->color = Theme::textMuted;
    panel->emptyNote = none->gameObject();
    p.close->onClick.Add(panel, [panel] { panel->OnHideClick(); });
    back->closeButtons.push_back(p.close);
    return panel;
}

SummonProbabilityPanelUI* BuildDropChances(GameObject* layer, Localization& words, BackButtonManager* back) {
    constexpr platform::Vector2 size{880, 1120};
    Popup p = BuildPopup(layer, "DropChancesPopup", words, kSummon, "drop_chances_title", size);
    auto* panel = p.root->AddComponent<SummonProbabilityPanelUI>();
    panel->localization = &words;
    panel->Btn_Prev = LocalizedButton(p.dialog, "DropChancesPrev", words, kSummon, "previous", Theme::panelLight);
    PlaceAt(panel->Btn_Prev, Theme::padding * 2, 120, 200, Theme::minTouchTarget);
    panel->Btn_Prev->onClick.Add(panel, [panel] { panel->OnPrevClick(); });
    panel->Btn_Next = LocalizedButton(p.dialog, "DropChancesNext", words, kSummon, "next", Theme::panelLight);
    PlaceAt(panel->Btn_Next, size.x - 200 - Theme::padding * 2, 120, 200, Theme::minTouchTarget);
    panel->Btn_Next->onClick.Add(panel, [panel] { panel->OnNextClick(); });
    panel->Txt_Lvl = Label(p.dialog, "Level", Theme::headerFontSize, TextAnchor::MiddleCenter, Theme::accent);
    panel->Txt_Lvl->bold = true;
    // The level stands between the two paging buttons: 260 stay free on either side, which leaves
    // 360 of the 880 for the text.
    PlaceAt(panel->Txt_Lvl, 260, 120, size.x - 520, Theme::minTouchTarget);
    for (int32_t i = 0; i < kCardRarityCount; ++i) {
        Image* rowPanel = UIFactory::CreatePanel(p.dialog, "RarityRow_" + std::to_string(i + 1), Theme::panelLight);
        rowPanel->raycastTarget = false;
        // Rows start at 240, 340, 440 and so on; each is 84 high, which leaves 16 between
        // neighbours. One more rarity takes another 100 of the dialog's height.
        PlaceAt(rowPanel, Theme::padding * 2, 240 + 100.0f * static_cast<float>(i), size.x - 4 * Theme::padding, 84);
        auto* row = rowPanel->gameObject()->AddComponent<SummonProbabilityPanelRarityObjectUI>();
        row->Img_Rarity = UIFactory::CreatePanel(rowPanel->gameObject(), "Swatch", Theme::RarityColor(i));
        row->Img_Rarity->raycastTarget = false;
        PlaceAt(row->Img_Rarity, Theme::padding, 18, 48, 48);
        row->Txt_Rarity = Label(rowPanel->gameObject(), "Rarity", Theme::bodyFontSize);
        PlaceAt(row->Txt_Rarity, 100, 0, 400, 84);
        row->Txt_DropChance = Label(rowPanel->gameObject(), "Chance", Theme::bodyFontSize, TextAnchor::MiddleRight);
        row->Txt_DropChance->bold = true;
        PlaceAt(row->Txt_DropChance, 420, 0, size.x - 4 * Theme::padding - 420 - Theme::padding, 84);
        // Rows are added in rarity order, so the index in this list is the rarity number.
        panel->rarityObjectUIs.push_back(row);
    }
    p.close->onClick.Add(panel, [panel] { panel->Close(); });
    back->closeButtons.push_back(p.close);
    return panel;
}

// The tab now opens its page: drop the lock and the "coming soon" note.
void OpenTab(const MenuBarView& menu, MenuBarView::Page page) {
    menu.tab(page)->SetLockedState(false);
    // A page without the note is accepted, so opening a tab a second time does no harm.
    if (GameObject* soon = menu.content(page)->Find("ComingSoon")) soon->SetActive(false);
}

}  // namespace

// Expects a finished menu with its Cards and Summon tabs, their content objects and the back
// button, and a screen that already belongs to a scene. The returned view holds plain pointers to
// objects that live in that scene. The database should be set up beforehand, since a portal row
// built without it gets no summon buttons.
CardScreensView BuildCardScreens(const MenuBarView& menu, GameObject* screen, Localization& localization,
                                 PlayerData& playerData) {
    CardScreensView view;
    platform::Scene& scene = *screen->scene();
    GameObject* root = scene.CreateGameObject("CardScreens", screen);
    root->AddComponent<platform::RectTransform>()->Stretch();
    // The controller comes before the pages, because the page builders store their tabs and pages
    // in it.
    view.controller = root->AddComponent<SceneUIController>();
    view.controller->cardsTab = menu.tab(MenuBarView::Page::Cards);
    view.controller->summonTab = menu.tab(MenuBarView::Page::Summon);

    OpenTab(menu, MenuBarView::Page::Cards);
    OpenTab(menu, MenuBarView::Page::Summon);
    BuildCardsPage(menu.content(MenuBarView::Page::Cards), menu, localization, playerData, view, root);
    BuildSummonPage(menu.content(MenuBarView::Page::Summon), localization, playerData, view);

    GameObject* layer = scene.CreateGameObject("Card Popups", screen);
    layer->AddComponent<platform::Canvas>()->sortingOrder = kPopupSortingOrder;
    layer->AddComponent<platform::RectTransform>();
    BackButtonManager* back = menu.backButton;
    // Drawn in this order; the back key closes the topmost first.
    view.summonResults = BuildSummonResults(layer, localization, playerData, back);
    view.levelUpAll = BuildLevelUpAll(layer, localization, playerData, back);
    view.dropChances = BuildDropChances(layer, localization, back);
    view.cardDetails = BuildCardDetails(layer, localization, back);
    view.slotPicker = BuildSlotPicker(layer, localization, back);
    auto& closers = back->closeButtons;
    // Each of the five builders above has added one close button, in drawing order. Reversed, they
    // run from slot picker, card details, drop chances and level-up-all to summon results, so the
    // topmost comes first; entries added earlier keep their places. Another pop-up needs a larger
    // count here, or the order breaks.
    std::reverse(closers.end() - 5, closers.end());

    SceneUIController* c = view.controller;
    c->CardDetailsPanel = view.cardDetails;
    c->CardEquipPanel = view.slotPicker;
    c->SummonResultsPanel = view.summonResults;
    c->LevelUpAllPanel = view.levelUpAll;
    c->SummonProbabilityUI = view.dropChances;
    return view;
}

}  // namespace rw
