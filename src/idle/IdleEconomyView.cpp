/*
 * Builds the idle economy's world shapes, screen widgets and popups, and wires them to the
 * components that run them. BuildIdleEconomy passes the same links and one view struct through a
 * series of builders; each creates its objects, fills in component pointers and stores in the view
 * what later builders or the caller need. The order matters: the generators come before the time
 * jump, and both boosts before the shop page. The assets must have loaded successfully first.
 * After building, control passes to button callbacks and to a small component that refreshes the
 * total income each frame.
 */
#include "idle/IdleEconomyView.h"

#include <string>

#include "cards/Card.h"
#include "cards/CardCategoryEnum.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/PlayerData.h"
#include "idle/ApplicationFocusCheck.h"
#include "idle/BoostManager.h"
#include "idle/ButtonResourceCheck.h"
#include "idle/CPSTimeBoost.h"
#include "idle/Generator.h"
#include "idle/GeneratorData.h"
#include "idle/GeneratorUpgradeManager.h"
#include "idle/IdleEconomyAssets.h"
#include "idle/IdleRewards.h"
#include "idle/PotionRefill.h"
#include "idle/Potions.h"
#include "idle/SetGeneratorsStart.h"
#include "idle/TapForReward.h"
#include "idle/TimeJump.h"
#include "platform/Camera.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RewardedAdsButton.h"
#include "rewards/ShopPanelView.h"
#include "scenes/ScreenAnchor.h"
#include "scenes/Shapes.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::ShapeRenderer;
using platform::TextAnchor;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;
using platform::Vector3;

constexpr int32_t kPopupOrder = 90;
// Lowest drawing order of a generator. The plot ring uses 8, the base 9, the rim 10, the icon and
// worker dots 11, and the selection ring 12, so a new shape needs a place in this stack.
constexpr int32_t kGeneratorLayer = 8;
constexpr float kGeneratorRow = -13.0f;  // world z of the generators, below the tower
// Distance between neighbouring centres in world units. The worker dots reach 1.8 + 0.55 + 0.28 =
// 2.63 from a centre, so two neighbours take up 5.26 of the 6.4 and do not touch. A larger radius
// needs a larger spacing.
constexpr float kGeneratorSpacing = 6.4f;
constexpr float kGeneratorRadius = 1.8f;
// With the origin at the top left, y grows downwards, so offsets measured from a right or bottom
// anchor are negative. Anchor {1, 0} with {-24, 12}, for example, means 24 in from the right edge
// and 12 down from the top.
constexpr Vector2 kTopLeft{0, 0};
constexpr Color kGeneratorBase = Color::FromHex(0x35553f);
constexpr Color kGeneratorLocked = Color(1, 1, 1, 0.12f);
constexpr Color kSheep = Color::FromHex(0xf4efe0);
constexpr Color kSelected = Color::FromHex(0xf2b233);
// These three arrays run in parallel. The slot index that reads them is also cast to
// Potions::potionType, so their order has to follow that enum, and a fourth potion needs an entry
// in each array as well as a higher loop bound in BuildPotions.
constexpr Color kPotionColors[] = {Color::FromHex(0xe0504a), Color::FromHex(0x4cc263), Color::FromHex(0x3f8fe0)};
constexpr const char* kPotionNames[] = {"Potion Attack", "Potion Health", "Potion Speed"};
constexpr const char* kPotionIcons[] = {"sword", "heart", "bolt"};

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size,
                      Color color = Theme::text, TextAnchor alignment = TextAnchor::MiddleCenter) {
    platform::Text* label = UIFactory::CreateLabel(parent, name, text, size);
    label->color = color;
    label->alignment = alignment;
    return label;
}

// The label is created empty and gets its words from the attached LocalizedText, so callers pass a
// table key here and not text to show. Use Label for values that a component writes itself.
platform::Text* Localized(GameObject* parent, const std::string& name, platform::Localization& words, const char* table,
                          const std::string& key, float size, Color color = Theme::text) {
    platform::Text* label = Label(parent, name, "", size, color);
    LocalizedText::Attach(*label, words, table, key);
    return label;
}

// The factory gets an empty caption because the words are attached afterwards to its text child.
// That child is found by the name "Label" and used without a null check, so this helper depends on
// how the factory names it.
platform::Button* Button(GameObject* parent, const std::string& name, platform::Localization& words, const char* table,
                         const char* key, Color color, Vector2 anchor, Vector2 at, Vector2 size) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    auto* label = button->gameObject()->Find("Label")->GetComponent<platform::Text>();
    LocalizedText::Attach(*label, words, table, key);
    UIFactory::RectOf(button)->Place(anchor, at, size);
    return button;
}

platform::Text* ButtonLabel(platform::Button* button) {
    return button->gameObject()->Find("Label")->GetComponent<platform::Text>();
}

void Place(const platform::Component* widget, Vector2 anchor, Vector2 at, Vector2 size) {
    UIFactory::RectOf(widget)->Place(anchor, at, size);
}

// A shaded layer over the whole screen with a dialog box in it; hidden until shown.
GameObject* Popup(const IdleEconomyLinks& links, const std::string& name, Vector2 at, Vector2 size,
                  GameObject*& layerOut, bool shade = true) {
    // The layer gets a canvas of its own so that the popup sorts by kPopupOrder and not by its
    // place among the screen's children. The layer object itself stays active; what is shown and
    // hidden is the panel inside it.
    GameObject* layer = links.scene->CreateGameObject(name + " Layer", links.screen);
    layer->AddComponent<platform::Canvas>()->sortingOrder = kPopupOrder;
    layer->AddComponent<platform::RectTransform>();
    platform::Image* back = UIFactory::CreatePanel(layer, name, shade ? Theme::shade : Color(0, 0, 0, 0));
    back->cornerRadius = 0;
    // A shaded popup catches taps over the whole screen, so nothing behind it reacts. Without the
    // shade the back panel lets them through, which keeps the generators tappable while their
    // panel is open.
    back->raycastTarget = shade;
    GameObject* popup = back->gameObject();
    popup->SetActive(false);
    platform::Image* dialog = UIFactory::CreatePanel(popup, "Dialog", Theme::panel);
    Place(dialog, {0.5f, 0}, at, size);
    dialog->outlineColor = Theme::panelLight;
    // The caller gets two objects: layerOut is the one to switch on and off, and the returned
    // dialog is the parent for the content. Hiding just the dialog would leave the shade on
    // screen.
    layerOut = popup;
    return dialog->gameObject();
}

ShapeRenderer* Shape(platform::Scene& scene, const std::string& name, GameObject* parent, ShapeRenderer::Kind kind,
                     Color color, int32_t order, Vector3 at = {}) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->kind = kind;
    shape->color = color;
    shape->sortingOrder = order;
    return shape;
}

// Ties a screen widget to a point in the world. The offset is in world units, not pixels, and is
// given relative to the target, so one offset fits each generator wherever it stands in the row.
ScreenAnchor* Anchor(GameObject* widget, const IdleEconomyLinks& links, platform::Transform* target,
                     Vector3 worldOffset) {
    auto* anchor = widget->AddComponent<ScreenAnchor>();
    anchor->target = target;
    anchor->camera = links.camera;
    anchor->worldOffset = worldOffset;
    return anchor;
}

// The label starts empty. CoinsPerSecondDisplay writes it later and hides it while the total is
// zero.
void BuildCoinsPerSecond(const IdleEconomyLinks& links, IdleEconomyView& view) {
    platform::Text* cps =
        Label(links.screen, "Coins Per Second", "", Theme::smallFontSize, Theme::accent, TextAnchor::MiddleLeft);
    Place(cps, kTopLeft, {40, 232}, {420, 56});
    cps->transform().SetAsFirstSibling();  // under the menu pages
    view.coinsPerSecond = cps;
}

// The generators' shared pieces of world and screen.
struct GeneratorParts {
    GameObject* world = nullptr;
    GameObject* selected = nullptr;
    GameObject* widgets = nullptr;
};

// Builds what stands in the world for one generator. The plot ring hangs directly under the root,
// while the base, rim, icon and workers hang under "Bought", so switching that one object shows or
// hides the purchased look and leaves the plot in place.
void BuildGeneratorWorld(const IdleEconomyLinks& links, const GeneratorData& data, size_t i, Generator* generator,
                         GameObject* root) {
    platform::Scene& scene = *links.scene;
    ShapeRenderer* locked = Shape(scene, "Plot", root, ShapeRenderer::Kind::Ring, kGeneratorLocked, kGeneratorLayer);
    locked->radius = kGeneratorRadius;
    locked->thickness = 0.2f;
    GameObject* bought = scene.CreateGameObject("Bought", root);
    ShapeRenderer* base =
        Shape(scene, "Base", bought, ShapeRenderer::Kind::Polygon, kGeneratorBase, kGeneratorLayer + 1);
    base->points = Shapes::Regular(6, kGeneratorRadius, 30);
    ShapeRenderer* rim = Shape(scene, "Rim", bought, ShapeRenderer::Kind::Polygon, Theme::accent, kGeneratorLayer + 2);
    // The rim takes over the base's points so that the outline runs exactly along the edge of the
    // filled shape. Change the base shape before this line, or the two will differ.
    rim->points = base->points;
    rim->filled = false;
    rim->thickness = 0.16f;
    ShapeRenderer* icon = Shape(scene, "Icon", bought, ShapeRenderer::Kind::Icon, Color::white(), kGeneratorLayer + 3);
    icon->icon = data.generatorImage;
    icon->size = {2.0f, 2.0f};
    GameObject* sheep = scene.CreateGameObject("Workers", bought);
    constexpr int32_t kShown = 10;
    for (int32_t s = 0; s < kShown; ++s) {
        // Spreads the ten dots evenly, 36 degrees apart, on a circle of radius 1.8 + 0.55 = 2.35.
        // Sine goes to x and cosine to z, so dot 0 sits at {0, 0, 2.35} and dot 5 opposite it at
        // about {0, 0, -2.35}.
        const float angle = 6.2831853f * static_cast<float>(s) / kShown;
        ShapeRenderer* dot =
            Shape(scene, "Worker", sheep, ShapeRenderer::Kind::Circle, kSheep, kGeneratorLayer + 3,
                  {std::sin(angle) * (kGeneratorRadius + 0.55f), 0, std::cos(angle) * (kGeneratorRadius + 0.55f)});
        dot->radius = 0.28f;
    }
    generator->purchasedVisuals = bought;
    // The workers are children of "Bought" and disappear with it; this second handle lets the
    // generator treat the dots separately from the rest of the purchased look.
    generator->sheepVisuals = sheep;
    (void)i;
}

// Creates the four screen widgets of one generator: tap target, purchase button, production bar
// and collect bubble. They share one parent on the canvas but are anchored to the generator's
// root, so their Place calls give just a size and leave the position at zero. Widget names count
// from 1, while i counts from 0.
void BuildGeneratorWidgets(const IdleEconomyLinks& links, Generator* generator, GameObject* root, size_t i,
                           GameObject* parent) {
    platform::Localization& words = *links.localization;
    const std::string name = "Generator " + std::to_string(i + 1);
    // The generator itself is the tap target: it selects a bought one and buys an affordable one.
    platform::Button* tap = UIFactory::CreateButton(parent, name, "", Color(0, 0, 0, 0));
    UIFactory::RectOf(tap)->Place(kTopLeft, {}, {170, 170});
    // A centred pivot makes the middle of the widget, not its corner, land on the anchored point.
    // The other three anchored widgets below need the same setting.
    UIFactory::RectOf(tap)->pivot = {0.5f, 0.5f};
    // With fill and outline both fully transparent, the player sees the plot drawn in the world
    // while the button takes the tap.
    tap->GetComponent<platform::Image>()->outlineColor = Color(0, 0, 0, 0);
    tap->onClick.Add(generator, [generator] { generator->OnTap(); });
    Anchor(tap->gameObject(), links, &root->transform(), {});

    // Buying: the price under the plot, faded while it cannot be paid.
    GameObject* buy = UIFactory::CreateRect(parent, name + " Purchase")->gameObject();
    UIFactory::RectOf(buy->GetComponent<platform::RectTransform>())->Place(kTopLeft, {}, {190, 100});
    buy->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    // The offset is -1.8 - 1.4 = -3.2 in z, just below the plot. The production bar further down
    // uses -2.9, nearly the same spot, so the two belong to different states of the generator,
    // before and after buying.
    Anchor(buy, links, &root->transform(), {0, 0, -kGeneratorRadius - 1.4f});
    // The group sits on the parent and not on the button, so one alpha value fades the button and
    // its price together.
    generator->canvasGroup = buy->AddComponent<platform::CanvasGroup>();
    platform::Button* purchase = UIFactory::CreateButton(buy, name + " Buy", "", Theme::positive);
    UIFactory::RectOf(purchase)->Stretch();
    platform::Text* cost = ButtonLabel(purchase);
    cost->fontSize = Theme::smallFontSize;
    cost->bold = true;
    // The price button calls the same OnTap as the plot, so both ways of buying go through one set
    // of checks in the generator.
    purchase->onClick.Add(generator, [generator] { generator->OnTap(); });
    generator->purchaseButton = purchase;
    generator->purchaseCost = cost;
    generator->purchaseButtonParent = buy;

    // Producing: the bar and the stored coins under the plot.
    GameObject* collecting = UIFactory::CreateRect(parent, name + " Production")->gameObject();
    auto* collectingRect = collecting->GetComponent<platform::RectTransform>();
    collectingRect->Place(kTopLeft, {}, {150, 36});
    collectingRect->pivot = {0.5f, 0.5f};
    Anchor(collecting, links, &root->transform(), {0, 0, -kGeneratorRadius - 1.1f});
    platform::Image* fill = UIFactory::CreateProgressBar(collecting, "Bar", Theme::accent);
    fill->raycastTarget = false;
    generator->progressImage = fill;
    platform::Text* perCycle = Label(collecting, "Per Cycle", "", Theme::smallFontSize, Theme::text);
    Place(perCycle, {0.5f, 1}, {0, 50}, {240, 44});
    generator->strenghtText = perCycle;
    generator->collectingUI = collecting;

    // The bubble over a full generator.
    platform::Button* bubble = UIFactory::CreateButton(parent, name + " Collect", "", Theme::accent);
    UIFactory::RectOf(bubble)->Place(kTopLeft, {}, {176, 100});
    UIFactory::RectOf(bubble)->pivot = {0.5f, 0.5f};
    bubble->GetComponent<platform::Image>()->cornerRadius = 50;
    platform::Image* coin = UIFactory::CreateIcon(bubble->gameObject(), "Coin", "coin");
    Place(coin, {0, 0.5f}, {8, 0}, {60, 60});
    platform::Text* stored = ButtonLabel(bubble);
    stored->fontSize = Theme::smallFontSize;
    stored->bold = true;
    stored->color = Theme::background;
    stored->horizontalOverflow = platform::Text::HorizontalOverflow::Overflow;
    // The arguments are the left, top, right and bottom margins. The coin icon covers 8 to 68 from
    // the left, so the amount starts at 70. Text too wide for the rest may overflow instead of
    // wrapping.
    UIFactory::RectOf(stored)->Stretch(70, 0, 10, 0);
    generator->storageText = stored;
    Anchor(bubble->gameObject(), links, &root->transform(), {0, 0, kGeneratorRadius + 1.6f});
    // Collecting comes first, then the bubble hides itself at once. The generator keeps the same
    // object as collectCoinUI, so both sides switch its visibility.
    bubble->onClick.Add(generator, [generator, bubble] {
        generator->CollectStorage();
        bubble->gameObject()->SetActive(false);
    });
    bubble->gameObject()->SetActive(false);
    generator->collectCoinUI = bubble->gameObject();
    (void)words;
}

// Builds the one panel shared by the generators and hands its widgets to a
// GeneratorUpgradeManager. view.generators must be set beforehand because the manager steps
// through that list. selection is the ring in the world that marks the chosen generator; it is
// passed in because it lies outside the panel.
void BuildGeneratorPanel(const IdleEconomyLinks& links, IdleEconomyView& view, GameObject* selection) {
    platform::Localization& words = *links.localization;
    GameObject* panel = nullptr;
    // Over the upper arena, so that the generators below stay in sight.
    GameObject* box = Popup(links, "Generator Panel", {0, 312}, {1040, 500}, panel, false);
    auto* manager = panel->AddComponent<GeneratorUpgradeManager>();
    manager->playerData = links.playerData;
    manager->allGeneratorData = view.generators;
    manager->panel = panel;
    platform::Localization* table = links.localization;
    // The callback outlives this function, so it captures the localization pointer by value.
    // Capturing links by reference would leave it pointing at a struct that may be gone when the
    // panel is next filled.
    manager->nameOf = [table](const std::string& key) { return table->Get("Main", key); };

    platform::Text* title = Label(box, "Name", "", Theme::headerFontSize, Theme::accent, TextAnchor::MiddleLeft);
    title->bold = true;
    Place(title, kTopLeft, {150, 20}, {560, 70});
    manager->generatorName = title;
    platform::Button* previous = UIFactory::CreateButton(box, "Generator Previous", "<", Theme::panelLight);
    Place(previous, kTopLeft, {24, 12}, {110, 96});
    manager->previousGenerator = previous;
    platform::Button* next = UIFactory::CreateButton(box, "Generator Next", ">", Theme::panelLight);
    Place(next, {1, 0}, {-270, 12}, {110, 96});
    manager->nextGenerator = next;
    platform::Button* close =
        Button(box, "Generator Panel Close", words, "Main", "close", Theme::panelLight, {1, 0}, {-24, 12}, {140, 96});
    // Hiding the ring is done here, next to ClosePanel, since the ring is a world object and does
    // not vanish with the panel's children. Code that closes the panel by another route has to
    // hide it as well.
    close->onClick.Add(manager, [manager, selection] {
        manager->ClosePanel();
        selection->SetActive(false);
    });
    // Registering the button lets the back key close the panel through the same click handler,
    // ring included.
    links.backButton->closeButtons.push_back(close);

    // Three columns of read-outs: level, per cycle and per second, cycle time.
    struct Stat {
        const char* key;
        platform::Text** field;
    };
    // Each entry pairs a caption key with the address of the manager field that is to receive the
    // value label. The loop below writes through that address, so adding a read-out means adding
    // an entry and raising the loop bound of 4.
    const Stat stats[] = {{"generator_level", &manager->productionLevel},
                          {"generator_per_cycle", &manager->productionStrenght},
                          {"generator_per_second", &manager->productionPerSecond},
                          {"generator_cycle_time", &manager->timeToCollect}};
    for (size_t s = 0; s < 4; ++s) {
        // Columns start at 24, 274, 524 and 774. The last one ends at 774 + 240 = 1014, inside the
        // 1040 wide box; a fifth would not fit at this step.
        const float x = 24 + 250 * static_cast<float>(s);
        platform::Text* caption = Localized(box, std::string(stats[s].key) + " Caption", words, "Main", stats[s].key,
                                            Theme::smallFontSize, Theme::textMuted);
        Place(caption, kTopLeft, {x, 116}, {240, 44});
        platform::Text* value = Label(box, std::string(stats[s].key) + " Value", "", Theme::headerFontSize);
        value->bold = true;
        Place(value, kTopLeft, {x, 160}, {240, 60});
        *stats[s].field = value;
    }
    platform::Image* milestone = UIFactory::CreateProgressBar(box, "Milestone", Theme::positive);
    // The factory returns the fill, not the bar around it, so the size and position go to the
    // fill's parent. The manager keeps the fill, which is the part that shows progress.
    Place(milestone->transform().parent()->gameObject()->GetComponent<platform::RectTransform>(), {0.5f, 0}, {0, 236},
          {990, 20});
    manager->productionFill = milestone;

    // The three purchases, each with its price.
    platform::Button* levelUp = Button(box, "Generator Level Up", words, "Main", "generator_level_up", Theme::positive,
                                       kTopLeft, {24, 280}, {320, 130});
    manager->productionUpgradeButton = levelUp;
    platform::Text* levelCost = Label(levelUp->gameObject(), "Cost", "", Theme::smallFontSize, Theme::text);
    Place(levelCost, {0.5f, 1}, {0, -6}, {300, 44});
    // Keeps the caption clear of the price. The price label takes up 6 to 50 from the bottom edge,
    // and the caption stops 60 above it. The other two purchase buttons use the same split.
    UIFactory::RectOf(ButtonLabel(levelUp))->Stretch(0, 6, 0, 60);
    manager->productionUpgradeCost = levelCost;
    platform::Text* nextLevel = Label(box, "Next Level", "", Theme::smallFontSize, Theme::positive);
    Place(nextLevel, kTopLeft, {24, 420}, {320, 44});
    manager->productionUpgradeNext = nextLevel;

    platform::Button* hire = Button(box, "Generator Hire", words, "Main", "generator_add_sheep", Theme::button,
                                    kTopLeft, {360, 280}, {320, 130});
    manager->sheepButton = hire;
    platform::Text* hireCost = Label(hire->gameObject(), "Cost", "", Theme::smallFontSize, Theme::text);
    Place(hireCost, {0.5f, 1}, {0, -6}, {300, 44});
    UIFactory::RectOf(ButtonLabel(hire))->Stretch(0, 6, 0, 60);
    manager->sheepCost = hireCost;
    platform::Text* workersCaption =
        Localized(box, "Workers Caption", words, "Main", "generator_sheep", Theme::smallFontSize, Theme::textMuted);
    workersCaption->alignment = TextAnchor::MiddleLeft;
    Place(workersCaption, kTopLeft, {370, 420}, {170, 44});
    platform::Text* workers = Label(box, "Workers", "", Theme::smallFontSize, Theme::text, TextAnchor::MiddleRight);
    // The head count is made of three labels so that the slash stays put as the numbers change:
    // the count is right-aligned and ends at 600, the slash fills 600 to 624, and the maximum is
    // left-aligned from 624.
    Place(workers, kTopLeft, {540, 420}, {60, 44});
    manager->sheepCount = workers;
    Label(box, "Workers Slash", "/", Theme::smallFontSize, Theme::textMuted)
        ->gameObject()
        ->GetComponent<platform::RectTransform>()
        ->Place(kTopLeft, {600, 420}, {24, 44});
    platform::Text* workersMax =
        Label(box, "Workers Max", "", Theme::smallFontSize, Theme::textMuted, TextAnchor::MiddleLeft);
    Place(workersMax, kTopLeft, {624, 420}, {60, 44});
    manager->sheepMax = workersMax;

    platform::Button* autoCollect = Button(box, "Generator Auto Collect", words, "Main", "generator_auto",
                                           Theme::accent, kTopLeft, {696, 280}, {320, 130});
    manager->productionAutoCollectButton = autoCollect;
    platform::Text* autoCost = Label(autoCollect->gameObject(), "Cost", "", Theme::smallFontSize, Theme::background);
    Place(autoCost, {0.5f, 1}, {0, -6}, {300, 44});
    ButtonLabel(autoCollect)->color = Theme::background;
    UIFactory::RectOf(ButtonLabel(autoCollect))->Stretch(0, 6, 0, 60);
    manager->autoCollectCost = autoCost;
    platform::Text* autoOn =
        Localized(box, "Auto Collect On", words, "Main", "generator_auto_on", Theme::bodyFontSize, Theme::accent);
    // This notice lies within the area of the auto-collect button, 280 to 410 down in the same
    // column, because it takes the button's place after the purchase.
    Place(autoOn, kTopLeft, {696, 300}, {320, 90});
    manager->autoCollectOn = autoOn->gameObject();
    view.generatorPanel = manager;
}

// Builds the row in a fixed order: the list component, then each generator with its shapes and
// widgets, then the shared panel, and activation last. The panel needs the list, the generators
// need the panel, and activation needs all of these in place.
void BuildGenerators(const IdleEconomyLinks& links, IdleEconomyView& view) {
    platform::Scene& scene = *links.scene;
    GameObject* parent = scene.CreateGameObject("Generators");
    auto* start = parent->AddComponent<SetGeneratorsStart>();
    // The component keeps a pointer to the assets' vector, not a copy. The assets must outlive the
    // scene objects, and reloading them would change the data under running generators.
    start->generators = &links.assets->generators;
    view.generators = start;
    GameObject* widgets = UIFactory::CreateRect(links.canvas, "Generator Widgets")->gameObject();
    // Under the tower's bar and the pop-ups, like the world they follow.
    widgets->transform().SetAsFirstSibling();

    // One ring serves the whole row: each generator receives the same object as its
    // selectedVisual. It therefore has no generator as parent and starts hidden, with nothing
    // selected.
    ShapeRenderer* marker =
        Shape(scene, "Generator Selection", nullptr, ShapeRenderer::Kind::Ring, kSelected, kGeneratorLayer + 4);
    marker->radius = kGeneratorRadius + 1.1f;
    marker->thickness = 0.22f;
    marker->gameObject()->SetActive(false);

    const size_t count = links.assets->generators.size();
    std::vector<std::pair<Generator*, GameObject*>> built;
    for (size_t i = 0; i < count; ++i) {
        GameObject* root = scene.CreateGameObject("Generator " + std::to_string(i + 1), parent);
        // Centres the row on x = 0 for any count. Four generators stand at -9.6, -3.2, 3.2 and
        // 9.6; five stand at -12.8 to 12.8 with the third at 0. The unsigned count - 1 is
        // evaluated inside the loop, so an empty list does not reach it.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kGeneratorSpacing;
        root->transform().SetLocalPosition({x, 0, kGeneratorRow});
        auto* generator = root->AddComponent<Generator>();
        generator->SetEnabled(false);  // until the data is given (ActivateGenerators)
        generator->playerData = links.playerData;
        generator->selectedVisual = marker->gameObject();
        BuildGeneratorWorld(links, links.assets->generators[i], i, generator, root);
        BuildGeneratorWidgets(links, generator, root, i, widgets);
        // Objects are added in the order of the data, so index i means the same generator in both
        // lists.
        start->objects.push_back(generator);
    }
    BuildGeneratorPanel(links, view, marker->gameObject());
    // A second pass is needed because the panel did not exist while the generators were being
    // built. It has to run before activation, so that an activated generator already knows its
    // manager.
    for (Generator* generator : start->objects) generator->generatorManager = view.generatorPanel;
    start->ActivateGenerators();
}

// Builds three potion slots in a column, each with a Potions component for the effect and a
// SetUIPotions for its display. The two point at each other, and both must be linked before the
// button can work. The refill component sits on an object of its own and receives the three
// potions by slot.
void BuildPotions(const IdleEconomyLinks& links, IdleEconomyView& view) {
    GameObject* column = UIFactory::CreateRect(links.screen, "Potions")->gameObject();
    Place(column->GetComponent<platform::RectTransform>(), kTopLeft, {24, 330}, {150, 560});
    column->transform().SetAsFirstSibling();  // under the menu pages
    GameObject* refillObject = links.scene->CreateGameObject("Potion Refill");
    view.potionRefill = refillObject->AddComponent<PotionRefill>();
    view.potionRefill->clock = links.clock;
    for (size_t i = 0; i < 3; ++i) {
        GameObject* slot = UIFactory::CreateRect(column, std::string(kPotionNames[i]) + " Slot")->gameObject();
        // Slots are 176 high and 186 apart, which leaves gaps of 10. The third ends at 372 + 176 =
        // 548, inside the column's 560.
        Place(slot->GetComponent<platform::RectTransform>(), kTopLeft, {0, 186 * static_cast<float>(i)}, {150, 176});
        auto* potion = slot->AddComponent<Potions>();
        potion->playerData = links.playerData;
        // The slot index becomes the potion type directly, with no check on the range.
        potion->potion = static_cast<Potions::potionType>(i);
        // Duration and daily uses come from the loaded assets, so the three potions share one
        // setting.
        potion->resetTime = links.assets->potionResetTime;
        potion->maxAmount = links.assets->potionMaxAmount;
        auto* ui = slot->AddComponent<SetUIPotions>();
        ui->playerData = links.playerData;
        ui->potionScript = potion;
        potion->setUIData = ui;

        platform::Button* button = UIFactory::CreateButton(slot, kPotionNames[i], "", kPotionColors[i]);
        Place(button, {0.5f, 0}, {0, 0}, {130, 130});
        button->GetComponent<platform::Image>()->cornerRadius = 65;
        platform::Image* icon = UIFactory::CreateIcon(button->gameObject(), "Icon", kPotionIcons[i]);
        Place(icon, {0.5f, 0.5f}, {}, {72, 72});
        button->onClick.Add(ui, [ui] { ui->OnButtonClicked(); });
        ui->button = button;
        // The same button also carries a reward component that knows its potion. It is added to
        // the view's list so that the caller can reach it together with the other reward buttons.
        auto* reward = button->gameObject()->AddComponent<RewardedAdsButton>();
        reward->_showAdButton = button;
        reward->isPotion = true;
        reward->potion = potion;
        view.rewardButtons.push_back(reward);

        // While it runs: a ring in its colour with the clock.
        platform::Image* running = UIFactory::CreatePanel(slot, "Running", Theme::panel);
        // Same place and size as the button, so the running look covers it completely. A corner
        // radius of 65, half of 130, makes both round.
        Place(running, {0.5f, 0}, {0, 0}, {130, 130});
        running->cornerRadius = 65;
        running->outlineColor = kPotionColors[i];
        running->outlineWidth = 6;
        platform::Image* runningIcon = UIFactory::CreateIcon(running->gameObject(), "Icon", kPotionIcons[i]);
        Place(runningIcon, {0.5f, 0}, {0, 12}, {56, 56});
        platform::Text* clock = Label(running->gameObject(), "Clock", "", Theme::smallFontSize, Theme::text);
        Place(clock, {0.5f, 1}, {0, -10}, {130, 44});
        ui->countdown = clock;
        ui->isActiveIndication = running->gameObject();
        running->gameObject()->SetActive(false);
        platform::Text* uses = Label(slot, "Uses", "", Theme::smallFontSize, Theme::textMuted);
        Place(uses, {0.5f, 1}, {0, 0}, {150, 40});
        ui->usedAmount = uses;
        // The view and the refill component use the same slot order, so potions[i] is the same
        // potion in both.
        view.potions[i] = potion;
        view.potionRefill->potions[i] = potion;
    }
}

// Builds the popup that reports what was earned while away, with its card tiles, the bonus offer
// and the plain claim. The popup is just the display: ApplicationFocusCheck and IdleRewards live
// on a separate scene object, so they do not depend on the popup being shown. The rest of the
// function fills in their pointers.
void BuildAwayPanel(const IdleEconomyLinks& links, IdleEconomyView& view) {
    platform::Localization& words = *links.localization;
    GameObject* panel = nullptr;
    GameObject* box = Popup(links, "Away Panel", {0, 330}, {940, 1180}, panel);
    GameObject* object = links.scene->CreateGameObject("ApplicationFocusCheck");
    auto* away = object->AddComponent<ApplicationFocusCheck>();
    away->playerData = links.playerData;
    away->upgradesAllDataSingleton = links.stats;
    away->app = links.app;
    away->clock = links.clock;
    away->idleTimeUI = panel;
    view.away = away;

    platform::Text* title = Localized(box, "Title", words, "Popups", "away_title", Theme::titleFontSize, Theme::accent);
    title->bold = true;
    Place(title, {0.5f, 0}, {0, 36}, {860, 90});
    // The last parameter is a reference to a pointer, so each call stores the new label straight
    // in the field of away passed to it. The rows are 70 apart and 64 high.
    const auto row = [&](const char* key, float y, platform::Text*& value) {
        platform::Text* caption =
            Localized(box, std::string(key) + " Caption", words, "Popups", key, Theme::bodyFontSize, Theme::textMuted);
        caption->alignment = TextAnchor::MiddleLeft;
        Place(caption, kTopLeft, {60, y}, {460, 64});
        value =
            Label(box, std::string(key) + " Value", "", Theme::headerFontSize, Theme::text, TextAnchor::MiddleRight);
        value->bold = true;
        Place(value, {1, 0}, {-60, y}, {360, 64});
    };
    row("away_time", 150, away->timeSinceAway);
    row("away_max", 220, away->maxIdleTime);
    row("away_coins", 290, away->coinsGained);

    // The cards granted, one tile per kind.
    GameObject* tiles = UIFactory::CreateRect(box, "Rewards")->gameObject();
    Place(tiles->GetComponent<platform::RectTransform>(), {0.5f, 0}, {0, 380}, {860, 300});
    auto* rewards = object->AddComponent<IdleRewards>();
    rewards->contentTransform = tiles;
    rewards->tileTemplate = [](GameObject* parent) {
        // The child count is read before the new tile is created, so it is this tile's own index.
        // Five tiles fit in a row, 4 * 172 + 160 = 848 of 860. Index 7 gives column 2, row 1, at
        // {344, 150}. Tiles still in the container count too, so a fresh list has to start from an
        // empty one.
        const size_t index = parent->transform().childCount();
        platform::Image* bg = UIFactory::CreatePanel(parent, "Reward Tile", Theme::panelLight);
        Place(bg, kTopLeft, {static_cast<float>(index % 5) * 172, static_cast<float>(index / 5) * 150}, {160, 140});
        auto* tile = bg->gameObject()->AddComponent<RewardUIHolder>();
        tile->BG = bg;
        tile->ItemImage = UIFactory::CreateIcon(bg->gameObject(), "Card", "");
        Place(tile->ItemImage, {0.5f, 0}, {0, 10}, {80, 80});
        tile->CountText = Label(bg->gameObject(), "Count", "", Theme::smallFontSize, Theme::background);
        tile->CountText->bold = true;
        Place(tile->CountText, {0.5f, 1}, {0, -4}, {150, 44});
        tile->NewIndication = Label(bg->gameObject(), "New", "!", Theme::smallFontSize, Theme::accent)->gameObject();
        Place(tile->NewIndication->GetComponent<platform::RectTransform>(), {1, 0}, {-6, 4}, {40, 40});
        return tile;
    };
    // The summon draw, without moving the portal on.
    rewards->dropCard = [](IdleRewards::Category category) -> std::optional<IdleRewards::DroppedCard> {
        // The reward category is cast straight to the card category, so the two enums have to keep
        // matching values.
        const std::vector<DroppedCard> drops =
            DatabaseController::DropCards(static_cast<CardCategoryEnum>(category), 1, true);
        // An empty draw, a missing card and a card without its info all yield no value. The caller
        // has to expect that a draw may bring nothing.
        if (drops.empty() || !drops.front().Card || !drops.front().Card->Info) return std::nullopt;
        const Card_SO& info = *drops.front().Card->Info;
        IdleRewards::DroppedCard card;
        card.category = category;
        card.Id = info.Id;
        card.image = info.Image;
        // A card without a rarity keeps the default colour of DroppedCard; it is still granted.
        if (info.Rarity) card.rarityColor = info.Rarity->RarityColor;
        card.isNew = drops.front().IsNew;
        return card;
    };
    away->idleRewards = rewards;
    view.idleRewards = rewards;

    // The bonus: through its reward button, or for gems.
    GameObject* bonus = UIFactory::CreateRect(box, "Bonus")->gameObject();
    Place(bonus->GetComponent<platform::RectTransform>(), {0.5f, 0}, {0, 700}, {860, 260});
    away->bonusRewardsParent = bonus;
    platform::Text* bonusCoins = Label(bonus, "Bonus Coins", "", Theme::headerFontSize, Theme::positive);
    Place(bonusCoins, {0.5f, 0}, {0, 0}, {860, 64});
    away->coinsGainedBonus = bonusCoins;
    // This button and the one for gems share one place and size, so one of them should be visible
    // at a time. The gem button starts hidden, and away holds both so that it can choose.
    platform::Button* bonusAd =
        Button(bonus, "Away Bonus", words, "Popups", "away_bonus", Theme::positive, {0.5f, 0}, {0, 90}, {560, 130});
    auto* reward = bonusAd->gameObject()->AddComponent<RewardedAdsButton>();
    reward->_showAdButton = bonusAd;
    reward->useButtonEvent = true;
    // The claim hangs on the reward component's own event and not on the button's click, so that
    // the reward component decides when the bonus is paid. The gem button below calls the same
    // method from its click.
    reward->buttonEvent.Add(away, [away] { away->ResumeButtonPress(true); });
    view.rewardButtons.push_back(reward);
    away->bonusClaimButtonAD = bonusAd;
    platform::Button* bonusGems = Button(bonus, "Away Bonus Gems", words, "Popups", "away_bonus_gems", Theme::button,
                                         {0.5f, 0}, {0, 90}, {560, 130});
    // Leaves 150 free on the right for the price: the amount takes 10 to 90 from the edge and the
    // gem 90 to 146.
    UIFactory::RectOf(ButtonLabel(bonusGems))->Stretch(0, 0, 150, 0);
    platform::Image* gem = UIFactory::CreateIcon(bonusGems->gameObject(), "Gem", "gem");
    Place(gem, {1, 0.5f}, {-90, 0}, {56, 56});
    platform::Text* gemCost =
        Label(bonusGems->gameObject(), "Cost", "", Theme::bodyFontSize, Theme::text, TextAnchor::MiddleLeft);
    Place(gemCost, {1, 0.5f}, {-10, 0}, {80, 60});
    away->bonusGemsCostText = gemCost;
    auto* check = bonusGems->gameObject()->AddComponent<ButtonResourceCheck>();
    check->playerData = links.playerData;
    check->currency = ButtonResourceCheck::currencyType::premiumCurrency;
    // No price is set on the check here, unlike in the time jump panel. away receives the check
    // along with the price label, so it can set both.
    away->bonusGemsCheck = check;
    bonusGems->onClick.Add(away, [away] { away->ResumeButtonPress(true); });
    away->bonusClaimButtonGems = bonusGems;
    bonusGems->gameObject()->SetActive(false);

    platform::Button* claim =
        Button(box, "Away Claim", words, "Popups", "away_claim", Theme::panelLight, {0.5f, 1}, {0, -40}, {420, 120});
    // The argument tells a bonus claim (true) from a plain one (false). Both end in the same
    // method, so the basic payout has a single path.
    claim->onClick.Add(away, [away] { away->ResumeButtonPress(false); });
    // The back key claims, as the plain button does: the coins are never dropped.
    links.backButton->closeButtons.insert(links.backButton->closeButtons.begin(), claim);

    // After a bonus claim, a note of what was paid.
    platform::Image* note = UIFactory::CreatePanel(links.screen, "Away Bonus Note", Theme::panel);
    Place(note, {0.5f, 0}, {0, 700}, {700, 150});
    note->raycastTarget = false;
    platform::Text* noteCaption = Localized(note->gameObject(), "Caption", words, "Popups", "away_bonus_reward",
                                            Theme::bodyFontSize, Theme::textMuted);
    Place(noteCaption, {0.5f, 0}, {0, 10}, {680, 60});
    platform::Text* noteAmount = Label(note->gameObject(), "Amount", "", Theme::headerFontSize, Theme::accent);
    Place(noteAmount, {0.5f, 0}, {0, 76}, {680, 64});
    away->coinsAdReward = noteAmount;
    away->coinsRewardPopup = note->gameObject();
    note->gameObject()->SetActive(false);
}

void BuildTapForReward(const IdleEconomyLinks& links) {
    // The component sits on its own object, apart from the button it shows and hides. Hiding the
    // pickup therefore leaves the component itself active.
    GameObject* holder = links.scene->CreateGameObject("Tap For Reward");
    auto* tapper = holder->AddComponent<TapForReward>();
    tapper->playerData = links.playerData;
    platform::Button* pickup = UIFactory::CreateButton(links.screen, "Tap Reward", "", Theme::panel);
    Place(pickup, {1, 0}, {-40, 640}, {120, 120});
    pickup->GetComponent<platform::Image>()->cornerRadius = 60;
    pickup->GetComponent<platform::Image>()->outlineColor = Theme::accent;
    platform::Image* gem = UIFactory::CreateIcon(pickup->gameObject(), "Gem", "gem");
    Place(gem, {0.5f, 0.5f}, {}, {80, 80});
    pickup->onClick.Add(tapper, [tapper] { tapper->Tap(); });
    pickup->transform().SetAsFirstSibling();  // under the menu pages
    tapper->pickup = pickup->gameObject();
}

// Builds the dialog that sells a jump ahead in time. It needs view.generators, whose production
// the jump is based on, and it fills view.timeJump, which the shop page takes later.
void BuildTimeJump(const IdleEconomyLinks& links, IdleEconomyView& view) {
    platform::Localization& words = *links.localization;
    GameObject* panel = nullptr;
    GameObject* box = Popup(links, "Time Jump Panel", {0, 560}, {880, 620}, panel);
    auto* jump = panel->AddComponent<TimeJump>();
    // Copies the boost entry, so later use does not depend on the assets. The lookup is
    // dereferenced directly: it returns null for a missing type, which a successful Load rules
    // out.
    jump->boostData = *links.assets->Boost(BoostData::BoostType::TimeJump);
    jump->playerData = links.playerData;
    jump->generators = view.generators;
    jump->timeJumpUI = panel;
    platform::Text* title =
        Localized(box, "Title", words, "Popups", "time_jump_title", Theme::titleFontSize, Theme::accent);
    title->bold = true;
    Place(title, {0.5f, 0}, {0, 36}, {800, 90});
    Place(Localized(box, "Body", words, "Popups", "time_jump_body", Theme::bodyFontSize, Theme::textMuted), {0.5f, 0},
          {0, 150}, {800, 70});
    platform::Image* coin = UIFactory::CreateIcon(box, "Coin", "coin");
    Place(coin, {0.5f, 0}, {-170, 250}, {80, 80});
    jump->coinsText = Label(box, "Coins", "", Theme::titleFontSize, Theme::text, TextAnchor::MiddleLeft);
    jump->coinsText->bold = true;
    Place(jump->coinsText, {0.5f, 0}, {60, 250}, {380, 90});
    platform::Button* go = Button(box, "Time Jump Go", words, "Popups", "time_jump_button", Theme::positive, {0, 1},
                                  {50, -40}, {380, 130});
    UIFactory::RectOf(ButtonLabel(go))->Stretch(0, 0, 160, 0);
    platform::Image* gem = UIFactory::CreateIcon(go->gameObject(), "Gem", "gem");
    Place(gem, {1, 0.5f}, {-100, 0}, {52, 52});
    // The price is written once, here, from the same boostData.cost that the resource check below
    // receives, so the amount shown and the amount tested agree. A cost that changed at run time
    // would have to be set in both.
    platform::Text* cost = Label(go->gameObject(), "Cost", StringManager::FormatCashDouble(jump->boostData.cost),
                                 Theme::smallFontSize, Theme::text, TextAnchor::MiddleLeft);
    Place(cost, {1, 0.5f}, {-4, 0}, {92, 52});
    go->onClick.Add(jump, [jump] { jump->Jump(); });
    jump->jumpButton = go;
    auto* affordable = go->gameObject()->AddComponent<ButtonResourceCheck>();
    affordable->playerData = links.playerData;
    affordable->currency = ButtonResourceCheck::currencyType::premiumCurrency;
    affordable->value = jump->boostData.cost;
    platform::Button* close =
        Button(box, "Time Jump Close", words, "Main", "close", Theme::panelLight, {1, 1}, {-50, -40}, {300, 130});
    close->onClick.Add(jump, [jump] { jump->Close(); });
    links.backButton->closeButtons.push_back(close);
    view.timeJump = jump;
}

// Keeps the coins per second of every bought generator in the player record and on screen.
class CoinsPerSecondDisplay : public platform::Component {
public:
    PlayerData* playerData = nullptr;
    SetGeneratorsStart* generators = nullptr;
    platform::Text* text = nullptr;
    platform::Localization* words = nullptr;

protected:
    // Runs every frame. The total goes into the player record even when it is zero, so the record
    // does not keep an old income. The label is hidden at zero, and its text is then not formatted
    // or looked up.
    void Update() override {
        const double total = generators->TotalProductionPerSecond();
        playerData->CPS = total;
        text->gameObject()->SetActive(total > 0);
        if (total > 0)
            text->text = words->Get("Main", "coins_per_second", {StringManager::FormatCashDoubleDecimal(total)});
    }
};
}  // namespace

// Needs its links filled in and the assets loaded, since the builders use both without null
// checks. The returned view holds plain pointers to components in the scene, so it must not be
// used after the scene is gone.
IdleEconomyView BuildIdleEconomy(const IdleEconomyLinks& links) {
    IdleEconomyView view;
    BuildCoinsPerSecond(links, view);
    BuildGenerators(links, view);
    // The display sits on the generators' object and not on the label, because it switches the
    // label off at zero income and must keep running to switch it on again.
    auto* display = view.generators->gameObject()->AddComponent<CoinsPerSecondDisplay>();
    display->playerData = links.playerData;
    display->generators = view.generators;
    display->text = view.coinsPerSecond;
    display->words = links.localization;
    BuildPotions(links, view);
    BuildTapForReward(links);
    BuildTimeJump(links, view);
    GameObject* boosts = links.scene->CreateGameObject("Boosts");
    view.boostManager = boosts->AddComponent<BoostManager>();
    view.timeBoost = boosts->AddComponent<CPSTimeBoost>();
    // Copied from the assets like the time jump's entry, and it relies on the same check in Load.
    view.timeBoost->boostData = *links.assets->Boost(BoostData::BoostType::CpsTimeMultiplier);
    view.timeBoost->playerData = links.playerData;
    view.timeBoost->boostManager = view.boostManager;
    // The shop page receives the time boost and the time jump, so both must exist by now; building
    // it earlier would hand it null pointers.
    ShopPageLinks shop{links.shopPage, links.localization, links.playerData,
                       links.assets,   view.timeBoost,     view.timeJump};
    const ShopPageView page = BuildShopPage(shop);
    view.freeGift = page.freeGift;
    view.buttonTimers.push_back(page.bonusGiftTimer);
    // Joins the bonus gift to the potions' reward buttons already in the list. The away panel
    // appends its own next, so the order is potions, gift, away bonus.
    view.rewardButtons.push_back(page.bonusGift);
    BuildAwayPanel(links, view);
    return view;
}

}  // namespace rw
