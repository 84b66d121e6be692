/*
 * Builds the Shop page as four stacked tiles and returns the gift components to the caller.
 * BuildTile makes the parts every tile shares; FreeGift, BonusGift and Boost then attach the
 * components that give a tile its behaviour and point them at its button, texts and waiting panel.
 * The page, localization and assets links are used without a null check and must be set, and so
 * must timeBoost for the time boost tile.
 */
#include "rewards/ShopPanelView.h"

#include <string>

#include "idle/ButtonResourceCheck.h"
#include "idle/CPSTimeBoost.h"
#include "idle/IdleEconomyAssets.h"
#include "idle/SetUIFromBoostData.h"
#include "idle/TimeJump.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RewardedAdsButton.h"
#include "rewards/SetUIFromShopData.h"
#include "rewards/ShopProduct.h"
#include "settings/LocalizedText.h"
#include "stats/ButtonTimer.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr float kTileHeight = 200;
constexpr float kTileGap = 20;
constexpr Vector2 kTopLeft{0, 0};

// The text starts empty; a LocalizedText or one of the tile's components supplies it later.
platform::Text* Label(GameObject* parent, const std::string& name, float size, Color color, TextAnchor alignment) {
    platform::Text* label = UIFactory::CreateLabel(parent, name, "", size);
    label->color = color;
    label->alignment = alignment;
    return label;
}

// The parts of one tile, handed from BuildTile to the function that wires them. It only points at
// them and owns nothing.
struct Tile {
    GameObject* root = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* value = nullptr;
    platform::Button* button = nullptr;
    platform::Text* price = nullptr;
    GameObject* waiting = nullptr;  // shown instead of the button while it cannot be used
    platform::Text* waitingText = nullptr;
};

Tile BuildTile(const ShopPageLinks& links, size_t index, const std::string& name, const std::string& titleKey,
               const std::string& bodyKey, const std::string& icon, Color buttonColor) {
    platform::Localization& words = *links.localization;
    Tile tile;
    platform::Image* panel = UIFactory::CreatePanel(links.page, name + " Tile", Theme::panel);
    // Tiles are 220 apart, the height plus the gap: index 0 sits at 20, index 1 at 240 and index 3
    // at 680.
    UIFactory::RectOf(panel)->Place({0.5f, 0}, {0, kTileGap + static_cast<float>(index) * (kTileHeight + kTileGap)},
                                    {1020, kTileHeight});
    tile.root = panel->gameObject();
    tile.icon = UIFactory::CreateIcon(tile.root, "Icon", icon);
    UIFactory::RectOf(tile.icon)->Place({0, 0.5f}, {30, -10}, {110, 110});
    tile.value = Label(tile.root, "Value", Theme::bodyFontSize, Theme::accent, TextAnchor::MiddleCenter);
    tile.value->bold = true;
    // The value shares the icon's centre line: 14 plus half of 142 is 85, and so is the icon's 30
    // plus half of 110.
    UIFactory::RectOf(tile.value)->Place({0, 1}, {14, -8}, {142, 48});
    platform::Text* title = Label(tile.root, "Title", Theme::headerFontSize, Theme::text, TextAnchor::MiddleLeft);
    title->bold = true;
    LocalizedText::Attach(*title, words, "Main", titleKey);
    UIFactory::RectOf(title)->Place(kTopLeft, {170, 26}, {500, 64});
    platform::Text* body = Label(tile.root, "Body", Theme::smallFontSize, Theme::textMuted, TextAnchor::UpperLeft);
    LocalizedText::Attach(*body, words, "Main", bodyKey);
    UIFactory::RectOf(body)->Place(kTopLeft, {170, 96}, {520, 96});
    tile.button = UIFactory::CreateButton(tile.root, name, "", buttonColor);
    UIFactory::RectOf(tile.button)->Place({1, 0.5f}, {-30, 0}, {270, 130});
    // The price reuses the text that the button already carries, so the button needs a child named
    // "Label" with a Text on it.
    tile.price = tile.button->gameObject()->Find("Label")->GetComponent<platform::Text>();
    tile.price->bold = true;
    platform::Image* waiting = UIFactory::CreatePanel(tile.root, name + " Waiting", Theme::panelLight);
    // Same anchor, offset and size as the button, so swapping the two leaves the tile's layout
    // unchanged.
    UIFactory::RectOf(waiting)->Place({1, 0.5f}, {-30, 0}, {270, 130});
    waiting->raycastTarget = false;
    tile.waiting = waiting->gameObject();
    tile.waitingText = Label(tile.waiting, "Clock", Theme::bodyFontSize, Theme::textMuted, TextAnchor::MiddleCenter);
    // Hidden at first; the component that runs the tile's cooldown or boost gets this object to
    // show it.
    tile.waiting->SetActive(false);
    return tile;
}

void FreeGift(const ShopPageLinks& links, ShopPageView& view) {
    // The result is dereferenced at once, so the assets must hold an offer of this cost type. The
    // tile keeps its own copy of it in productData.
    const ShopData& offer = *links.assets->Offer(ShopData::CostType::FreeWithCountdown);
    Tile tile =
        BuildTile(links, 0, "Shop Free Gift", offer.productName, offer.description, offer.image, Theme::positive);
    LocalizedText::Attach(*tile.price, *links.localization, "Main", "shop_take");
    auto* ui = tile.root->AddComponent<SetUIFromShopData>();
    ui->productData = offer;
    ui->playerData = links.playerData;
    ui->value = tile.value;
    ui->image = tile.icon;
    ui->button = tile.button;
    ui->countdown = tile.waitingText;
    ui->isActiveIndication = tile.waiting;
    auto* product = tile.root->AddComponent<ShopProduct>();
    // The two components need each other: the tile asks the product whether it is cooling down and
    // starts its countdown, while the product reaches the button, clock text and waiting panel
    // through the tile.
    product->setUIFromShopDataScript = ui;
    ui->shopProductScript = product;
    // The press goes straight to the tile, which checks the cooldown itself. The bonus gift
    // instead has a RewardedAdsButton in between that does the checking.
    tile.button->onClick.Add(ui, [ui] { ui->OnButtonClicked(); });
    view.freeGift = product;
}

void BonusGift(const ShopPageLinks& links, ShopPageView& view) {
    const ShopData& offer = *links.assets->Offer(ShopData::CostType::Ad);
    Tile tile =
        BuildTile(links, 1, "Shop Bonus Gift", offer.productName, offer.description, offer.image, Theme::button);
    LocalizedText::Attach(*tile.price, *links.localization, "Main", "shop_take");
    auto* ui = tile.root->AddComponent<SetUIFromShopData>();
    ui->productData = offer;
    ui->playerData = links.playerData;
    ui->value = tile.value;
    ui->image = tile.icon;
    // This gift has no ShopProduct. Its cooldown lives in a ButtonTimer, which gets the waiting
    // panel and the button as its active and inactive objects.
    auto* timer = tile.root->AddComponent<ButtonTimer>();
    timer->button = tile.button;
    timer->countdown = tile.waitingText;
    timer->countdownTime = offer.countdownTime;
    timer->isActive = tile.waiting;
    timer->isNotActive = tile.button->gameObject();
    auto* reward = tile.button->gameObject()->AddComponent<RewardedAdsButton>();
    reward->_showAdButton = tile.button;
    // With isPotion and isSummon left false, Press raises buttonEvent only when this flag is set;
    // without it a press would start the cooldown and pay nothing.
    reward->useButtonEvent = true;
    reward->buttonTimer = timer;
    // The payment hangs on the reward's event and not on the button's click, so it happens only
    // after Press has found the button ready.
    reward->buttonEvent.Add(ui, [ui] { ui->OnButtonClicked(); });
    view.bonusGift = reward;
    view.bonusGiftTimer = timer;
}

// Builds either boost tile. The type picks the data, the name and the kind of SetUIFromBoostData;
// the rest is shared up to the last block, which is for the time boost alone.
void Boost(const ShopPageLinks& links, size_t index, BoostData::BoostType type) {
    const BoostData& data = *links.assets->Boost(type);
    const bool jump = type == BoostData::BoostType::TimeJump;
    Tile tile = BuildTile(links, index, jump ? "Shop Time Jump" : "Shop Time Boost", data.boostName, data.description,
                          data.image, Theme::accent);
    tile.price->color = Theme::background;
    // The price gives up 80 at the right, where the gem icon, 60 wide, sits 24 from the edge.
    UIFactory::RectOf(tile.price)->Stretch(0, 0, 80, 0);
    platform::Image* gem = UIFactory::CreateIcon(tile.button->gameObject(), "Gem", "gem");
    UIFactory::RectOf(gem)->Place({1, 0.5f}, {-24, 0}, {60, 60});
    auto* ui = tile.root->AddComponent<SetUIFromBoostData>();
    ui->boostType =
        jump ? SetUIFromBoostData::boostDataType::TimeJump : SetUIFromBoostData::boostDataType::CPSTimeBoost;
    ui->boostData = data;
    ui->playerData = links.playerData;
    ui->CPSTimeBoostScript = links.timeBoost;
    ui->TimeJumpScript = links.timeJump;
    ui->boostCost = tile.price;
    ui->boostButton = tile.button;
    ui->boostImage = tile.icon;
    auto* affordable = tile.button->gameObject()->AddComponent<ButtonResourceCheck>();
    affordable->playerData = links.playerData;
    affordable->currency = ButtonResourceCheck::currencyType::premiumCurrency;
    // The check gets its cost from the same data as the tile, so the two cannot name different
    // prices.
    affordable->value = data.cost;
    // Only the time boost uses the waiting panel, and CPSTimeBoost gets links back to this tile
    // and its value text. The time jump's panel simply stays hidden.
    if (!jump) {
        ui->isActiveIndication = tile.waiting;
        LocalizedText::Attach(*tile.waitingText, *links.localization, "Main", "boost_running");
        links.timeBoost->boostUIHolder = ui;
        links.timeBoost->badgeText = tile.value;
    }
}
}  // namespace

ShopPageView BuildShopPage(const ShopPageLinks& links) {
    ShopPageView view;
    // The page is open now; the placeholder goes.
    if (GameObject* soon = links.page->Find("ComingSoon")) soon->SetActive(false);
    // The gifts take places 0 and 1 inside their functions, so the boosts go on at 2 and 3. A
    // repeated index would lay one tile over another.
    FreeGift(links, view);
    BonusGift(links, view);
    Boost(links, 2, BoostData::BoostType::CpsTimeMultiplier);
    Boost(links, 3, BoostData::BoostType::TimeJump);
    return view;
}

}  // namespace rw
