/*
 * Builds the upgrade panel in code and wires it to the game's data. The quantity switch is made
 * first because the rows keep a pointer to it, then one row per definition goes into the scroll
 * list, and the currency tabs come last because they are derived from the finished rows. Selecting
 * a tab shows the rows priced in its currency and moves the top of the list to fit the switch. The
 * builders fill in the component fields, and from then on components such as UpgradeItem and
 * CurrencyBalanceText run the display themselves.
 */
#include "stats/UpgradePanelView.h"

#include <string>

#include "core/PlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "settings/LevelUpFX.h"
#include "settings/LocalizedText.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"
#include "stats/CostUIMultiplier.h"
#include "stats/CurrencyBalanceText.h"
#include "stats/QuickeningButtonPress.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradesAllDataSingleton.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Text;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using CostType = UpgradesData::CostType;

constexpr float kWidth = platform::Canvas::defaultReferenceResolution.x;
constexpr float kTabHeight = Theme::minTouchTarget;
// One spacing above the tab bar and one below it. Without the switch the list starts at this same
// height.
constexpr float kSwitchTop = kTabHeight + 2 * Theme::spacing;
constexpr float kListTopWithoutSwitch = kSwitchTop;
constexpr float kListTopWithSwitch = kSwitchTop + Theme::minTouchTarget + Theme::spacing;
constexpr float kRowWidth = kWidth - 2 * Theme::padding;
constexpr float kTextLeft = 168;  // right of the icon
constexpr float kLowerLine = 120;
constexpr float kLevelWidth = 110;  // five digits
// The 88 is the 64 of the level caption plus the 24 of the slash, and the two level numbers take
// 110 each. The level line therefore ends at 168 + 88 + 220 = 476, and the value starts one
// spacing later. A width changed in BuildLevel has to be changed here too.
constexpr float kValueLeft = kTextLeft + 88 + 2 * kLevelWidth + Theme::spacing;
constexpr float kBuyButtonWidth = 300;
constexpr float kBuyButtonHeight = 136;
constexpr float kSwitchButtonWidth = 180;
constexpr float kCurrencyIconSize = 64;
constexpr size_t kCurrencyCount = 3;

struct Currency {
    const char* name;
    const char* key;  // in the "Upgrades" table
    const char* sprite;
};

// Indexed by the numeric value of CostType, here and in the tab builder, so the order must follow
// that enum. A new currency needs an entry here and a higher kCurrencyCount.
constexpr std::array<Currency, kCurrencyCount> kCurrencies{{
    {"Coins", "tab_coins", "coin"},
    {"Gems", "tab_gems", "gem"},
    {"Rubies", "tab_rubies", "ruby"},
}};

Text* Label(GameObject* parent, const std::string& name, float fontSize, TextAnchor alignment,
            Color color = Theme::text) {
    Text* text = UIFactory::CreateLabel(parent, name, "", fontSize);
    text->alignment = alignment;
    text->color = color;
    return text;
}

// Measures from the parent's top left corner, with y growing downwards.
void PlaceAt(const platform::Component* widget, float x, float y, float width, float height) {
    UIFactory::RectOf(widget)->Place({0, 0}, {x, y}, {width, height});
}

// Relies on the factory giving its buttons a child named "Label" that carries the text.
Text* ButtonLabel(const platform::Button* button) { return button->gameObject()->Find("Label")->GetComponent<Text>(); }

// "Lv. 5 / 100"
void BuildLevel(GameObject* row, UpgradeItem& item, platform::Localization& localization) {
    // The parts run left to right from kTextLeft: caption 168 to 232, current level 232 to 342,
    // slash 342 to 366, maximum 366 to 476. The current level is right-aligned and the maximum
    // left-aligned, so both stay close to the slash however many digits they have.
    constexpr float h = 48, size = Theme::smallFontSize;
    Text* label = Label(row, "LevelLabel", size, TextAnchor::MiddleLeft, Theme::textMuted);
    LocalizedText::Attach(*label, localization, "Upgrades", "level");
    PlaceAt(label, kTextLeft, kLowerLine, 64, h);
    item.currentLevel = Label(row, "CurrentLevel", size, TextAnchor::MiddleRight);
    PlaceAt(item.currentLevel, kTextLeft + 64, kLowerLine, kLevelWidth, h);
    Text* slash = Label(row, "Slash", size, TextAnchor::MiddleCenter, Theme::textMuted);
    slash->text = "/";
    PlaceAt(slash, kTextLeft + 64 + kLevelWidth, kLowerLine, 24, h);
    item.maxLevel = Label(row, "MaxLevel", size, TextAnchor::MiddleLeft, Theme::textMuted);
    PlaceAt(item.maxLevel, kTextLeft + 88 + kLevelWidth, kLowerLine, kLevelWidth, h);
}

// The buy button: the price beside the currency's icon, repeating while held.
// Named after its upgrade ("AttackBuyButton"), so that a script or the automatic player can press each row's.
void BuildBuyButton(GameObject* row, UpgradeItem& item) {
    const std::string typeName(UpgradesData::UpgradeTypeName(item.upgradeDataC->upgradeType));
    // The caption starts empty; UpgradeItem writes the price or the "Max" text into this label
    // through item.cost.
    platform::Button* button = UIFactory::CreateButton(row, typeName + "BuyButton", "");
    UIFactory::RectOf(button)->Place({1, 0.5f}, {-Theme::padding, 0}, {kBuyButtonWidth, kBuyButtonHeight});
    item.upgradeButton = button;
    item.cost = ButtonLabel(button);
    // The right inset leaves room for the currency icon with one spacing on either side, so a long
    // price doesn't run under it.
    UIFactory::RectOf(item.cost)->Stretch(Theme::spacing, 0, kCurrencyIconSize + 2 * Theme::spacing, 0);
    platform::Image* icon = UIFactory::CreateIcon(button->gameObject(), "CurrencyIcon",
                                                  kCurrencies[static_cast<size_t>(item.upgradeDataC->costType)].sprite);
    UIFactory::RectOf(icon)->Place({1, 0.5f}, {-Theme::spacing, 0}, {kCurrencyIconSize, kCurrencyIconSize});
    // Handed over as an object so that the row can hide the icon once the upgrade is maxed and no
    // price is shown.
    item.currencyIcon = icon->gameObject();
    item.quickeningButtonPress = button->gameObject()->AddComponent<QuickeningButtonPress>();
}

// The row keeps the addresses of the definition, the player data and the localization, so all
// three must outlive it. The item's fields have to be complete before its Start runs, as that
// subscribes to the button and fills the texts.
UpgradeItem* BuildRow(GameObject* list, UpgradesData& data, PlayerData& playerData,
                      platform::Localization& localization, CostUIMultiplier* quantitySwitch) {
    const std::string typeName(UpgradesData::UpgradeTypeName(data.upgradeType));
    platform::Image* panel = UIFactory::CreatePanel(list, typeName + "Row", Theme::panel);
    PlaceAt(panel, 0, 0, kRowWidth, UpgradePanelView::kRowHeight);
    GameObject* row = panel->gameObject();
    auto* item = row->AddComponent<UpgradeItem>();
    // Set before BuildBuyButton is called, which reads the definition for the button's name and
    // its currency icon.
    item->upgradeDataC = &data;
    item->playerData = &playerData;
    item->localization = &localization;
    item->costUIMultiplier = quantitySwitch;
    // The arguments stay empty on purpose: UpgradeItem fills them in at Start and takes a filled
    // list as a reason to leave the description alone.
    item->descriptionLocalizedString = {"Upgrades", data.descriptionKey, {}};

    item->image = UIFactory::CreateIcon(row, "Icon", "");
    UIFactory::RectOf(item->image)->Place({0, 0.5f}, {Theme::padding, 0}, {120, 120});
    item->description = Label(row, "Description", Theme::bodyFontSize, TextAnchor::MiddleLeft);
    // Stops one padding short of the buy button, which is itself inset by one padding from the
    // row's right edge; hence two paddings are subtracted. The value line below subtracts one and
    // may reach the button.
    PlaceAt(item->description, kTextLeft, 12, kRowWidth - kTextLeft - kBuyButtonWidth - 2 * Theme::padding, 104);
    BuildLevel(row, *item, localization);
    item->value = Label(row, "Value", Theme::smallFontSize, TextAnchor::MiddleLeft, Theme::accent);
    PlaceAt(item->value, kValueLeft, kLowerLine, kRowWidth - kValueLeft - kBuyButtonWidth - Theme::padding, 48);
    BuildBuyButton(row, *item);

    // The flash starts fully transparent and is handed to LevelUpFX to animate. It is no raycast
    // target, since it would otherwise lie over the buy button and take its presses.
    platform::Image* flash = UIFactory::CreatePanel(row, "LevelUpFlash", Theme::accent.WithAlpha(0));
    flash->raycastTarget = false;
    item->levelUpFX = row->AddComponent<LevelUpFX>();
    item->levelUpFX->images = {flash};
    return item;
}

CostUIMultiplier* BuildQuantitySwitch(GameObject* parent, platform::Localization& localization) {
    platform::RectTransform* rect = UIFactory::CreateRect(parent, "QuantitySwitch");
    rect->Place({0, 0}, {Theme::padding, kSwitchTop}, {kRowWidth, Theme::minTouchTarget});
    GameObject* object = rect->gameObject();
    Text* label = Label(object, "Label", Theme::bodyFontSize, TextAnchor::MiddleLeft);
    LocalizedText::Attach(*label, localization, "Upgrades", "buy_quantity");
    const auto& quantities = CostUIMultiplier::kQuantities;
    const auto buttons = static_cast<float>(quantities.size());
    // Keeps the caption clear of the buttons by reserving one button width and one spacing for
    // each quantity.
    UIFactory::RectOf(label)->Stretch(0, 0, (kSwitchButtonWidth + Theme::spacing) * buttons, 0);

    auto* quantitySwitch = object->AddComponent<CostUIMultiplier>();
    quantitySwitch->activeTextColor = Theme::background;
    quantitySwitch->inactiveTextColor = Theme::text;
    // The three lists are filled in step with kQuantities, so entry i of each belongs to quantity
    // i. Adding to one list without the others would break that match.
    for (size_t i = 0; i < quantities.size(); ++i) {
        const std::string caption = "x" + std::to_string(quantities[i]);
        platform::Button* button = UIFactory::CreateButton(object, caption + "Button", caption, Theme::panelLight);
        // Buttons are placed from the right edge, so the offset counts the buttons still to come.
        // With three quantities the first sits two button steps from the edge, the second one step
        // and the last at 0, which keeps them in ascending index order from left to right.
        const float right = (kSwitchButtonWidth + Theme::spacing) * static_cast<float>(quantities.size() - 1 - i);
        UIFactory::RectOf(button)->Place({1, 0.5f}, {-right, 0}, {kSwitchButtonWidth, Theme::minTouchTarget});
        platform::Image* activated = UIFactory::CreatePanel(button->gameObject(), "Activated", Theme::accent);
        activated->raycastTarget = false;
        activated->transform().SetAsFirstSibling();  // under the label
        quantitySwitch->buttons.push_back(button);
        quantitySwitch->activatedImages.push_back(activated);
        quantitySwitch->buttonTexts.push_back(ButtonLabel(button));
    }
    return quantitySwitch;
}

// What the player holds of the tab's currency, beside its name: a ruby upgrade is never bought blind.
void BuildBalance(GameObject* tab, const Currency& currency, CostType type, const PlayerData& playerData) {
    constexpr float kIcon = 48;
    platform::Image* icon = UIFactory::CreateIcon(tab, "BalanceIcon", currency.sprite);
    UIFactory::RectOf(icon)->Place({1, 0.5f}, {-Theme::padding, 0}, {kIcon, kIcon});
    Text* amount = Label(tab, std::string(currency.name) + "Balance", Theme::smallFontSize, TextAnchor::MiddleRight);
    amount->bestFit = true;
    // Stretches over the tab, leaving room for the icon on the right; the next line then moves the
    // left anchor to the middle. The amount has the right half and the tab's name the left, so the
    // two can't overlap.
    UIFactory::RectOf(amount)->Stretch(0, 0, Theme::padding + kIcon + Theme::spacing, 0);
    UIFactory::RectOf(amount)->anchorMin.x = 0.5f;
    auto* balance = tab->AddComponent<CurrencyBalanceText>();
    balance->text = amount;
    const PlayerData* player = &playerData;
    // Reads the balance anew at each call, so the text can follow purchases and income. The
    // pointer and the type are captured by value because this function's parameters are gone by
    // then, but the player data itself must live on.
    balance->amount = [player, type] {
        switch (type) {
            case CostType::Gems:
                return player->premiumCurrency;
            case CostType::Rubies:
                return player->rubies;
            default:
                return player->coins;
        }
    };
}

TabButtonS* BuildCurrencyTab(GameObject* bar, const Currency& currency, TabGroup* group,
                             platform::Localization& localization) {
    platform::Image* background = UIFactory::CreatePanel(bar, std::string(currency.name) + "Tab", Theme::panel);
    GameObject* object = background->gameObject();
    platform::Image* active = UIFactory::CreatePanel(object, "Active", Theme::accent);
    active->raycastTarget = false;
    // The marker's width assumes all three tabs are present, less one padding on either side. With
    // fewer, wider tabs it keeps this width and stays centred.
    UIFactory::RectOf(active)->Place({0.5f, 1}, {}, {kRowWidth / kCurrencyCount - 2 * Theme::padding, 8});
    Text* label = Label(object, "Label", Theme::bodyFontSize, TextAnchor::MiddleLeft);
    LocalizedText::Attach(*label, localization, "Upgrades", currency.key);
    UIFactory::RectOf(label)->Stretch(Theme::padding, 0, 0, 0);
    UIFactory::RectOf(label)->anchorMax.x = 0.5f;
    auto* tab = object->AddComponent<TabButtonS>();
    tab->tabGroup = group;
    tab->text = label;
    tab->Active = active->gameObject();
    return tab;
}

// Shows the rows priced in one currency; the switch and the space it takes only over coin upgrades.
void ShowCurrency(const UpgradePanelView& view, CostType currency) {
    // Rows of other currencies are deactivated, not destroyed, so they keep their state, and
    // purchaseUpgrade refuses to run on them.
    for (UpgradeItem* item : view.rows) item->gameObject()->SetActive(item->upgradeDataC->costType == currency);
    const float top = currency == CostType::Coins ? kListTopWithSwitch : kListTopWithoutSwitch;
    // The top inset moves with the switch: without it the list gains the switch's height and one
    // spacing.
    UIFactory::RectOf(view.list)->Stretch(0, top, 0, 0);
    view.list->SetVerticalNormalizedPosition(0);
}

void BuildCurrencyTabs(GameObject* root, UpgradePanelView& view, const PlayerData& playerData,
                       platform::Localization& localization) {
    std::array<bool, kCurrencyCount> used{};
    // A currency gets a tab if at least one row is priced in it, so the tabs follow the
    // definitions and need no list of their own.
    for (const UpgradeItem* item : view.rows) used[static_cast<size_t>(item->upgradeDataC->costType)] = true;
    size_t count = 0;
    for (bool u : used) count += u ? 1 : 0;

    platform::RectTransform* bar = UIFactory::CreateRect(root, "CurrencyTabs");
    bar->Place({0, 0}, {Theme::padding, Theme::spacing}, {kRowWidth, kTabHeight});
    view.currencyTabs = bar->gameObject()->AddComponent<TabGroup>();
    view.currencyTabs->tabIdleColor = Theme::panel;
    view.currencyTabs->tabSelectedColor = Theme::panelLight;
    view.currencyTabs->tabTextIdleColor = Theme::textMuted;
    view.currencyTabs->tabTextSelectedColor = Theme::text;
    // Side by side, the selected tab must not grow over its neighbours.
    view.currencyTabs->tweenScaleFrom = 0.9f;
    // The selected tab ends at its full size and the idle ones are smaller, so none exceeds the
    // width computed below.
    view.currencyTabs->tweenScaleTo = 1;
    // The gaps are taken off before dividing: three tabs share the row width less two spacings,
    // two tabs share it less one.
    const float width = (kRowWidth - Theme::spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    float x = 0;
    for (size_t i = 0; i < kCurrencyCount; ++i) {
        // Skipping leaves x where it was, so an unused currency makes no gap in the bar.
        if (!used[i]) continue;
        TabButtonS* tab = BuildCurrencyTab(bar->gameObject(), kCurrencies[i], view.currencyTabs, localization);
        BuildBalance(tab->gameObject(), kCurrencies[i], static_cast<CostType>(i), playerData);
        // The position is the tab's centre, matching the centred pivot set on the next line.
        // Scaling then shrinks the tab evenly within its slot instead of towards a corner.
        UIFactory::RectOf(tab)->Place({0, 0}, {x + width / 2, kTabHeight / 2}, {width, kTabHeight});
        UIFactory::RectOf(tab)->pivot = {0.5f, 0.5f};
        x += width + Theme::spacing;
        const auto currency = static_cast<CostType>(i);
        // The view is captured by value because the one passed in is a local of BuildUpgradePanel
        // and is gone when the tab is pressed. The copy is taken here, after the rows and the list
        // are set; rows added to the view later would not be in it.
        tab->onTabSelected.Add([view, currency] { ShowCurrency(view, currency); });
        view.currencyTab[i] = tab;
        // Page i of the group is the switch for the coin tab and nothing for the others.
        view.currencyTabs->tabPages.push_back(currency == CostType::Coins ? view.quantitySwitch->gameObject()
                                                                          : nullptr);
    }
}

}  // namespace

// Searches the rows in order and returns the first match, or null if no definition of that type
// was in the panel, so callers must check.
UpgradeItem* UpgradePanelView::row(UpgradesData::UpgradeType type) const {
    for (UpgradeItem* item : rows) {
        if (item->upgradeDataC->upgradeType == type) return item;
    }
    return nullptr;
}

// The caller gets a view of pointers into the built objects. The stats' definitions, the player
// data and the localization are kept by address in the rows and tabs, so they must outlive the
// panel.
UpgradePanelView BuildUpgradePanel(GameObject* parent, UpgradesAllDataSingleton& stats, PlayerData& playerData,
                                   platform::Localization& localization) {
    UpgradePanelView view;
    view.root = UIFactory::CreateRect(parent, "UpgradePanel")->gameObject();
    view.quantitySwitch = BuildQuantitySwitch(view.root, localization);

    view.list = UIFactory::CreateScrollView(view.root, "UpgradeList");
    // Starts with the space for the switch reserved; selecting a tab sets the inset again for its
    // currency.
    UIFactory::RectOf(view.list)->Stretch(0, kListTopWithSwitch, 0, 0);
    GameObject* content = view.list->content->gameObject();
    auto* layout = content->GetComponent<platform::VerticalLayoutGroup>();
    layout->padding = {Theme::padding, Theme::padding, Theme::spacing, Theme::padding};
    for (UpgradesData* data : stats.upgradesAllData) {
        view.rows.push_back(BuildRow(content, *data, playerData, localization, view.quantitySwitch));
    }
    // Gives the stats object the parent of the rows, which is the scroll view's content and not
    // the panel's root.
    stats.upgradesUIParent = content;
    BuildCurrencyTabs(view.root, view, playerData, localization);
    return view;
}

}  // namespace rw
