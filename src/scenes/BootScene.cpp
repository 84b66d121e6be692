/*
 * Builds the start screen in three steps: it gathers the services, adds the controllers that use
 * them, then lays out the screen and the popups. The order matters, because the layout code writes
 * its labels, buttons and panels into fields of the controllers, which from then on decide what is
 * shown. Services the caller did not hand in are made here and kept on the scene's first object.
 * Much of the screen starts hidden and waits for a controller to switch it on. The configuration
 * address is one setting for the whole program, read when the scene is built.
 */
#include "scenes/BootScene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/ConfigProblemNotice.h"
#include "core/StartScene.h"
#include "core/StartSceneEnableObjects.h"
#include "core/TermsOfServicePopupManager.h"
#include "platform/App.h"
#include "platform/DesktopApp.h"
#include "platform/FilePrefs.h"
#include "platform/JsonSaveFile.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TableLocalization.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveAndLoad.h"
#include "scenes/GameServices.h"
#include "services/ConfigManager.h"
#include "services/InternetConnectionManager.h"
#include "services/MainThreadDispatcher.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigClient.h"
#include "services/VersionChecker.h"
#include "settings/BackButtonManager.h"
#include "settings/ExitConfirmationView.h"
#include "settings/LocalizedText.h"
#include "settings/StartSceneLocalization.h"

namespace rw {
namespace {
using platform::Button;
using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Theme;
using platform::Tween;
using platform::UIFactory;
using platform::Vector2;

constexpr Vector2 kTop{0.5f, 0};  // anchored at the parent's top centre
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr int32_t kPopupLayer = 10;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

constexpr Color kNight = Color::FromHex(0x0e1220);
constexpr Color kArena = Color::FromHex(0x1f3d36);
constexpr Color kArenaEdge = Color::FromHex(0x3f7a63);
constexpr Color kRange = Color::FromHex(0x6fcf97);
constexpr Color kStone = Color::FromHex(0x8893ab);
constexpr Color kStoneLight = Color::FromHex(0x9aa5bd);
constexpr Color kStoneDark = Color::FromHex(0x4a5668);
constexpr Color kMortar = Color::FromHex(0x2b3242);
constexpr Color kEnemyEdge = Color::FromHex(0x8c2b27);
constexpr Color kBeaconCore = Color::FromHex(0xfff3c4);
constexpr Color kWarningPanel = Color::FromHex(0x3a1f26);
constexpr Color kWarningTitle = Color::FromHex(0xff8a80);
constexpr Color kStartEdge = Color::FromHex(0x2e8a43);

constexpr float kPanelWidth = 920;
constexpr float kPanelCorner = 40;

// A static inside a function is created on first use, so the address can be set before any scene
// exists. Empty means the client's default address.
std::string& ConfigUrlSetting() {
    static std::string url;
    return url;
}

// The services the scene made for itself; they go with the scene.
class OwnedServices : public platform::Component {
public:
    // A field stays empty when the caller handed in that service, which then remains the caller's
    // to keep alive.
    std::unique_ptr<platform::App> app;
    std::unique_ptr<platform::Prefs> prefs;
    std::unique_ptr<platform::Localization> localization;
    std::unique_ptr<platform::SaveFile> saveFile;
    std::unique_ptr<RemoteConfigClient> remoteConfig;
};

// References into either the caller's services or OwnedServices, so a copy of this struct is good
// for as long as those live. The struct itself owns nothing but the address.
struct Services {
    platform::App& app;
    platform::Prefs& prefs;
    platform::Localization& localization;
    platform::SaveFile& saveFile;
    RemoteConfigClient& remoteConfig;
    std::string configUrl;
};

// A given service wins and make is then not called. Otherwise the new one is stored in owned
// before a reference to it is returned, so the reference outlasts this call. make must return an
// object, because the result is dereferenced unchecked.
template <typename T, typename Make>
T& Provide(T* given, std::unique_ptr<T>& owned, Make make) {
    if (given) return *given;
    owned = make();
    return *owned;
}

Services ProvideServices(GameObject* root, const BootSceneServices& given) {
    // As a component of the boot object, the holder and everything in it live as long as that
    // object.
    auto* owned = root->AddComponent<OwnedServices>();
    // Worked out even when a remote config client is given, because the reachability check needs
    // the address as well.
    const std::string url = ConfigUrlSetting().empty() ? RemoteConfigClient::DefaultUrl() : ConfigUrlSetting();
    // The values are in the order of the fields of Services. Each maker runs inside its Provide
    // call, so capturing the local url by reference is enough.
    return {
        Provide(given.app, owned->app, [] { return std::make_unique<platform::DesktopApp>(); }),
        Provide(given.prefs, owned->prefs,
                [] {
                    return std::make_unique<platform::FilePrefs>(platform::Paths::DataDir() /
                                                                 platform::FilePrefs::kFileName);
                }),
        Provide(given.localization, owned->localization,
                [] { return std::make_unique<platform::TableLocalization>(platform::Paths::AssetsDir() / "i18n"); }),
        Provide(given.saveFile, owned->saveFile,
                [] { return std::make_unique<platform::JsonSaveFile>(SaveAndLoad::SaveFilePath()); }),
        Provide(given.remoteConfig, owned->remoteConfig,
                [&url] { return RemoteConfigClient::ForUrl(url, MainThreadQueue::Main()); }),
        url,
    };
}

// The check is made from the same address and client that the configuration uses.
InternetConnectionManager::ReachabilityCheck ReachabilityFor(const Services& services) {
    return GameServices::ReachabilityOf(services.configUrl, services.app, services.remoteConfig);
}

// Puts string-table entries into labels, which then follow the selected language.
class Texts {
public:
    // Keeps a reference, so the localization must outlive this object. The object itself is needed
    // just while the screen is being built.
    explicit Texts(platform::Localization& localization) : localization_(localization) {}
    Text* Main(Text* label, std::string key) const { return Attach(label, "Main", std::move(key)); }
    Text* Popup(Text* label, std::string key) const { return Attach(label, "Popups", std::move(key)); }
    platform::Localization& localization() const { return localization_; }

private:
    // Returns the label it was given, so callers can go on setting its style in the same
    // expression.
    Text* Attach(Text* label, std::string table, std::string key) const {
        LocalizedText::Attach(*label, localization_, std::move(table), std::move(key));
        return label;
    }

    platform::Localization& localization_;
};

// Shapes are decoration by default and let presses through to what lies behind them. A shape that
// must catch presses has to switch raycastTarget on again, as the popup card does.
Image* AddShape(GameObject* parent, const std::string& name, Color color, Vector2 anchor, Vector2 position,
                Vector2 size, float cornerRadius) {
    platform::RectTransform* rect = UIFactory::CreateRect(parent, name);
    rect->Place(anchor, position, size);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

// A shape placed by its centre's offset from the parent's centre.
Image* AddCentred(GameObject* parent, const std::string& name, Color color, Vector2 offset, Vector2 size,
                  float cornerRadius) {
    return AddShape(parent, name, color, kCentre, offset, size, cornerRadius);
}

// A circle is a square whose corners are rounded by half its side: a diameter of 46 gets a corner
// radius of 23.
Image* AddCircle(GameObject* parent, const std::string& name, Color color, Vector2 offset, float diameter) {
    return AddCentred(parent, name, color, offset, {diameter, diameter}, diameter / 2);
}

// Hands the image back so that creating and outlining it fit in one expression.
Image* Outlined(Image* image, Color color, float width) {
    image->outlineColor = color;
    image->outlineWidth = width;
    return image;
}

// The position is measured from the parent's top centre, with y growing downwards. The text may be
// left empty when a string-table entry is attached afterwards.
Text* AddText(GameObject* parent, const std::string& name, float size, Color color, Vector2 top, Vector2 box,
              const std::string& text = {}) {
    Text* label = UIFactory::CreateLabel(parent, name, text, size);
    label->color = color;
    UIFactory::RectOf(label)->Place(kTop, top, box);
    return label;
}

// Relies on the child named "Label" that the button factory creates; the lookup is not checked, so
// the button must come from there.
Text* LabelOf(const Button* button) { return button->gameObject()->Find("Label")->GetComponent<Text>(); }

// A pill-shaped button with a bold white label.
Button* AddButton(GameObject* parent, const std::string& name, Color color, Vector2 top, Vector2 size) {
    // Created without text; the caller attaches a string-table entry to the label.
    Button* button = UIFactory::CreateButton(parent, name, "", color);
    UIFactory::RectOf(button)->Place(kTop, top, size);
    // Half the height rounds the ends completely: a button 170 high gets corners of 85.
    button->GetComponent<Image>()->cornerRadius = size.y / 2;
    Text* text = LabelOf(button);
    text->fontSize = 48;
    text->bold = true;
    text->color = Color::white();
    return button;
}

void Pulse(platform::Transform& target, float scale, float seconds, float delay = 0) {
    Tween::Scale(target, {scale, scale, 1}, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetDelay(delay);
}

void BuildBackdrop(GameObject* canvas) {
    // Added before everything else on this canvas, so that the rest is drawn over it.
    AddShape(canvas, "Backdrop", kNight, {0, 0}, {0, 0}, platform::Canvas::defaultReferenceResolution, 0);
    // A fixed scatter of faint stars over the upper screen.
    for (int i = 0; i < 36; ++i) {
        // The remainders spread the stars over x from 20 to under 1060 and y from 90 to under
        // 1290. Star 4 gets 1348 mod 1040 + 20 = 328 and 844 + 90 = 934.
        const float x = std::fmod(static_cast<float>(i) * 337.f, 1040.f) + 20;
        const float y = std::fmod(static_cast<float>(i) * 211.f, 1200.f) + 90;
        const Color color(0.8f, 0.85f, 1, 0.18f + 0.06f * static_cast<float>(i % 4));
        const float size = 4 + 3 * static_cast<float>(i % 3);
        AddShape(canvas, "Star", color, {0, 0}, {x, y}, {size, size}, size / 2);
    }
}

// Enemies closing in on the ring; they circle it slowly.
void BuildEnemies(GameObject* emblem) {
    constexpr int kEnemies = 6;
    // Between the range circle, of radius 180, and the arena's edge at 260: enemies 46 wide on
    // this orbit cover 205 to 251.
    constexpr float kOrbit = 228;
    std::vector<platform::RectTransform*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        Image* enemy = Outlined(AddCircle(emblem, "Enemy", Theme::negative, {}, 46), kEnemyEdge, 5);
        enemies.push_back(UIFactory::RectOf(enemy));
    }
    // The list is captured by value because the tween goes on calling this after the function has
    // returned.
    auto orbit = [enemies](float degrees) {
        for (size_t i = 0; i < enemies.size(); ++i) {
            // The common turn plus each enemy's share of the circle. With six enemies they are 60
            // degrees apart, so at a turn of 90 enemy 1 is at 150.
            const float a = degrees * std::numbers::pi_v<float> / 180 + kTwoPi * static_cast<float>(i) / kEnemies;
            enemies[i]->anchoredPosition = {kOrbit * std::cos(a), kOrbit * std::sin(a)};
        }
    };
    // Puts the enemies in place at once; until then they all lie on the emblem's centre.
    orbit(0);
    // One turn takes 48 seconds. 360 degrees is the same place as 0, so the restart does not show,
    // and the linear ease keeps the speed even across it.
    Tween::Value(*emblem->GetComponent<platform::RectTransform>(), 0, 360, 48, orbit)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
}

void BuildTower(GameObject* emblem) {
    platform::RectTransform* rect = UIFactory::CreateRect(emblem, "Tower");
    // Takes the emblem's size and centre, moved 22 down, so the parts below can be placed by their
    // offset from the middle.
    rect->Place(kCentre, {0, 22}, emblem->GetComponent<platform::RectTransform>()->sizeDelta);
    GameObject* tower = rect->gameObject();
    // Kept clear of the enemies' circle.
    tower->transform().SetLocalScale({0.85f, 0.85f, 1});
    AddCentred(tower, "Tower Shadow", Color(0, 0, 0, 0.35f), {0, 160}, {280, 44}, 22);
    Outlined(AddCentred(tower, "Tower Base", kStoneDark, {0, 128}, {250, 58}, 16), kMortar, 5);
    Outlined(AddCentred(tower, "Tower Body", kStone, {0, 10}, {172, 226}, 10), kMortar, 6);
    Outlined(AddCentred(tower, "Tower Band", kStoneLight, {0, -110}, {214, 46}, 10), kMortar, 5);
    // Three merlons 50 wide reach from -97 to 97, within the band beneath them, which reaches from
    // -107 to 107.
    for (const float x : {-72.f, 0.f, 72.f}) {
        Outlined(AddCentred(tower, "Tower Merlon", kStoneLight, {x, -152}, {50, 46}, 6), kMortar, 5);
    }
    AddCentred(tower, "Tower Door", kMortar, {0, 76}, {66, 98}, 33);
    AddCentred(tower, "Tower Window", Theme::accent, {0, -36}, {28, 58}, 14);
    // Shares its centre with the beacon and is added first, so it pulses behind it.
    Image* halo = AddCircle(tower, "Beacon Halo", Theme::accent.WithAlpha(0.25f), {0, -222}, 120);
    Pulse(halo->transform(), 1.3f, 1.2f);
    Outlined(AddCircle(tower, "Beacon", Theme::accent, {0, -222}, 60), kBeaconCore, 5);
}

// The arena seen from above with the tower at its centre, all of it plain shapes.
GameObject* BuildEmblem(GameObject* canvas) {
    // The emblem is itself the faint outermost disc and the parent of the rest. The parts are
    // added from back to front, and the tower comes last.
    Image* emblem = AddShape(canvas, "Emblem", Theme::accent.WithAlpha(0.06f), kTop, {0, 210}, {620, 620}, 310);
    GameObject* root = emblem->gameObject();
    Outlined(AddCircle(root, "Arena", kArena, {}, 520), kArenaEdge, 12);
    // A clear fill leaves just the outline, so the arena shows through.
    Outlined(AddCircle(root, "Range", Color::clear(), {}, 360), kRange.WithAlpha(0.45f), 5);
    Outlined(AddCircle(root, "Inner Range", Color::clear(), {}, 230), kRange.WithAlpha(0.25f), 3);
    BuildEnemies(root);
    BuildTower(root);
    return root;
}

GameObject* BuildTitle(GameObject* canvas, const Texts& texts) {
    struct Layer {
        const char* name;
        Color color;
        Vector2 offset;
    };
    platform::RectTransform* rect = UIFactory::CreateRect(canvas, "Title");
    rect->Place(kTop, {0, 850}, {1040, 250});
    GameObject* title = rect->gameObject();
    // The name is drawn twice, first a dark copy shifted by 8 and then the bright one over it,
    // which makes the drop shadow. It is written directly and is the same in every language; the
    // subtitle comes from the string table.
    for (const Layer& layer : {Layer{"Name Shadow", Color(0, 0, 0, 0.55f), {8, 8}}, Layer{"Name", Theme::accent, {}}}) {
        Text* label = AddText(title, layer.name, 150, layer.color, layer.offset, {1040, 170}, "Ringward");
        label->bold = true;
        label->characterSpacing = 4;
    }
    texts.Main(AddText(title, "Subtitle", 44, Theme::textMuted, {0, 180}, {1040, 60}), "boot_subtitle")
        ->characterSpacing = 8;
    return title;
}

void BuildLoading(GameObject* canvas, const Texts& texts, StartScene& start) {
    Text* loading = texts.Main(
        AddText(canvas, "Loading Text", Theme::bodyFontSize, Theme::textMuted, {0, 1330}, {900, 56}), "boot_loading");
    start.loadingText = loading->gameObject();
    platform::RectTransform* dotsRect = UIFactory::CreateRect(canvas, "Loading");
    dotsRect->Place(kTop, {0, 1392}, {140, 28});
    GameObject* dots = dotsRect->gameObject();
    for (int i = 0; i < 3; ++i) {
        // The dots are at -40, 0 and 40. Their pulses start 0.15 seconds apart, so the beat
        // travels from left to right.
        Image* dot = AddCircle(dots, "Dot", Theme::accent, {40.f * static_cast<float>(i - 1), 0}, 18);
        Pulse(dot->transform(), 1.6f, 0.45f, 0.15f * static_cast<float>(i));
    }
    start.loadingParent = dots;
    Image* fill = UIFactory::CreateProgressBar(canvas, "Progress Bar", Theme::accent);
    // The factory returns the fill, while the frame around it is its parent. Position and
    // visibility belong to the frame, progress to the fill, so the controller gets both.
    GameObject* bar = fill->gameObject()->parent();
    bar->GetComponent<platform::RectTransform>()->Place(kTop, {0, 1436}, {760, 40});
    bar->GetComponent<Image>()->cornerRadius = 20;
    fill->cornerRadius = 20;
    start.progressImage = fill;
    start.progressBar = bar;
    // All three are handed over hidden; the start controller has the pointers to show them.
    for (GameObject* object : {start.loadingText, start.loadingParent, start.progressBar}) object->SetActive(false);
}

void BuildButtons(GameObject* canvas, const Texts& texts, StartScene& start) {
    Button* play = AddButton(canvas, "Start Button", Theme::positive, {0, 1500}, {620, 170});
    Outlined(play->GetComponent<Image>(), kStartEdge, 8);
    // Set after AddButton, which gives every label a size of 48.
    texts.Main(LabelOf(play), "boot_start")->fontSize = 84;
    Pulse(play->transform(), 1.05f, 0.9f);
    // Starts hidden, unlike the new game button below, which is left on here.
    play->gameObject()->SetActive(false);
    start.m_ButtonStartGame = play;

    Button* newGame = AddButton(canvas, "New Game Button", Theme::panel, {0, 1696}, {440, 100});
    Outlined(newGame->GetComponent<Image>(), Theme::textMuted.WithAlpha(0.5f), 3);
    Text* label = texts.Main(LabelOf(newGame), "boot_new_game");
    label->fontSize = Theme::bodyFontSize;
    label->bold = false;
    label->color = Theme::textMuted;
    start.m_ButtonNew = newGame;
}

// Builds the notice and leaves it hidden; the connection manager receives its root and decides
// when it shows.
void BuildNoInternet(GameObject* canvas, const Texts& texts, InternetConnectionManager& connection) {
    Image* banner =
        Outlined(AddShape(canvas, "No Internet", kWarningPanel, kTop, {0, 1110}, {940, 200}, 28), Theme::negative, 4);
    GameObject* root = banner->gameObject();
    texts.Popup(AddText(root, "Title", Theme::headerFontSize, kWarningTitle, {0, 24}, {880, 58}), "no_internet_title")
        ->bold = true;
    texts.Popup(AddText(root, "Body", Theme::smallFontSize, Theme::text, {0, 88}, {880, 96}), "no_internet_body");
    root->SetActive(false);
    connection.noInternetUI = root;
}

// In the connection notice's place: the two never show together.
void BuildConfigNotice(GameObject* canvas, const Texts& texts, ConfigProblemNotice& notice) {
    Image* banner =
        Outlined(AddShape(canvas, "Config Notice", kWarningPanel, kTop, {0, 1110}, {940, 200}, 28), Theme::negative, 4);
    GameObject* root = banner->gameObject();
    texts
        .Popup(AddText(root, "Title", Theme::headerFontSize, kWarningTitle, {0, 24}, {880, 58}), "config_problem_title")
        ->bold = true;
    // Written by the notice, with the reason and the wait.
    notice.reasonText = AddText(root, "Body", Theme::smallFontSize, Theme::text, {0, 88}, {880, 96}, " ");
    // The reason label is handed over separately from the root, so the notice can rewrite the text
    // as well as show and hide the banner.
    root->SetActive(false);
    notice.noticeUI = root;
}

// A dimmed screen with a centred card: icon, title and body; the caller adds the buttons.
GameObject* BuildModal(GameObject* canvas, const Texts& texts, const std::string& name, const std::string& icon,
                       const std::string& key, float height) {
    GameObject* root = UIFactory::CreateRect(canvas, name)->gameObject();
    Image* shade = UIFactory::CreatePanel(root, "Shade", Theme::shade);  // takes every press meant for the screen
    shade->cornerRadius = 0;
    Image* panel = Outlined(AddCentred(root, "Panel", Theme::panel, {}, {kPanelWidth, height}, kPanelCorner),
                            Theme::panelLight, 4);
    // AddShape made the panel ignore presses; the card has to take them itself.
    panel->raycastTarget = true;
    GameObject* card = panel->gameObject();
    UIFactory::RectOf(UIFactory::CreateIcon(card, "Icon", icon))->Place(kTop, {0, 48}, {140, 140});
    // The key names two entries in the popup table: "terms" gives terms_title and terms_body. Both
    // must exist for each popup.
    texts.Popup(AddText(card, "Title", Theme::titleFontSize, Theme::accent, {0, 212}, {840, 72}), key + "_title")
        ->bold = true;
    texts.Popup(AddText(card, "Body", Theme::bodyFontSize, Theme::text, {0, 300}, {820, 200}), key + "_body");
    // Hiding the root hides shade and card together.
    root->SetActive(false);
    // Callers need the card to place their buttons, and reach the whole popup through its parent.
    // That parent, not the card, is what a controller must show and hide, or the shade would stay
    // behind.
    return card;
}

void BuildTermsPopup(GameObject* popups, const Texts& texts, TermsOfServicePopupManager& terms) {
    GameObject* card = BuildModal(popups, texts, "Terms Popup", "shield", "terms", 860);
    // A clear background makes this button look like a link while it still takes presses over its
    // full size.
    Button* read = AddButton(card, "Read Terms", Color::clear(), {0, 540}, {720, 96});
    Text* link = texts.Popup(LabelOf(read), "terms_read");
    link->color = Theme::accent;
    link->fontSize = Theme::bodyFontSize;
    terms.termsButton = read;
    terms.acceptButton = AddButton(card, "Accept", Theme::positive, {0, 670}, {560, 130});
    texts.Popup(LabelOf(terms.acceptButton), "terms_accept");
    terms.popupPanel = card->parent();
}

void AddUpdateButton(GameObject* card, const std::string& name, const Texts& texts, VersionChecker& checker,
                     Vector2 top, Vector2 size) {
    Button* button = AddButton(card, name, Theme::button, top, size);
    texts.Popup(LabelOf(button), "update_button");
    // The handler keeps a reference to the checker, which belongs to the same scene as the button.
    button->onClick.Add(&checker, [&checker] { checker.OnUpdateButtonPressed(); });
}

// There is one button and no way to dismiss the popup, unlike the one for an available update.
void BuildForceUpdate(GameObject* popups, const Texts& texts, VersionChecker& checker) {
    GameObject* card = BuildModal(popups, texts, "Force Update", "lock", "update_required", 680);
    AddUpdateButton(card, "Force Update Button", texts, checker, {0, 530}, {560, 120});
    checker.forceUpdatePromptUI = card->parent();
}

Button* BuildUpdateAvailable(GameObject* popups, const Texts& texts, VersionChecker& checker) {
    GameObject* card = BuildModal(popups, texts, "Update Available", "star", "update_available", 680);
    GameObject* root = card->parent();
    Button* later = AddButton(card, "Later", Theme::panelLight, {-200, 530}, {380, 120});
    texts.Popup(LabelOf(later), "update_later");
    // Hides the popup and does nothing else; the checker is not told.
    later->onClick.Add(later, [root] { root->SetActive(false); });
    AddUpdateButton(card, "Update Button", texts, checker, {200, 530}, {380, 120});
    checker.updateAvailableUI = root;
    // Returned so that the back key can press it for the player.
    return later;
}

// Plain pointers that carry the controllers from AddControllers to BuildScreen; the scene owns the
// components.
struct Controllers {
    InternetConnectionManager* connection;
    VersionChecker* versionChecker;
    StartScene* start;
    TermsOfServicePopupManager* terms;
    StartSceneEnableObjects* staged;
    platform::App* app;
    ConfigProblemNotice* configNotice;
};

// Asks before "New game" deletes the save, naming how far the save goes.
Button* BuildNewGameConfirmation(GameObject* popups, const Texts& texts, StartScene& start) {
    GameObject* card = BuildModal(popups, texts, "New Game Popup", "skull", "new_game", 980);
    // Filled with the save's progress each time it opens.
    start.newGameLossText = AddText(card, "Loss", Theme::bodyFontSize, Theme::negative, {0, 490}, {820, 200});
    // The harmless choice is on the left and the deleting one, in the warning colour, on the
    // right. Both are 380 wide, 200 to either side of the middle, which leaves a gap of 20.
    start.newGameCancelButton = AddButton(card, "Keep Save Button", Theme::button, {-200, 760}, {380, 130});
    texts.Popup(LabelOf(start.newGameCancelButton), "new_game_cancel");
    start.newGameConfirmButton = AddButton(card, "Delete Save Button", Theme::negative, {200, 760}, {380, 130});
    texts.Popup(LabelOf(start.newGameConfirmButton), "new_game_confirm");
    start.newGameConfirmation = card->parent();
    // The loss text is composed by the start controller and not by a fixed entry, so it needs the
    // localization. AddControllers does not set this field; it is set here.
    start.localization = &texts.localization();
    return start.newGameCancelButton;
}

// Each controller gets its own object and is made after the ones it points to: the connection,
// then the configuration, then the version checker, then the start controller. Keep that order
// when adding one.
Controllers AddControllers(Scene& scene, const Services& services) {
    auto* connection = scene.CreateGameObject("Internet Connection")->AddComponent<InternetConnectionManager>();
    connection->reachabilityCheck = ReachabilityFor(services);

    // Alone on its object: a second manager destroys the object it sits on.
    auto* config = scene.CreateGameObject("Config Manager")->AddComponent<ConfigManager>();
    config->connectionManager = connection;
    config->remoteConfig = &services.remoteConfig;
    config->prefs = &services.prefs;

    auto* checker = scene.CreateGameObject("Version Checker")->AddComponent<VersionChecker>();
    checker->configManager = config;
    checker->app = &services.app;

    auto* start = scene.CreateGameObject("Start Scene")->AddComponent<StartScene>();
    start->versionChecker = checker;
    start->internetConnectionManager = connection;
    // The name has to match the one under which the battle is registered with the scene manager.
    start->sceneName = std::string(BootScene::kBattleSceneName);
    start->prefs = &services.prefs;
    start->saveFile = &services.saveFile;

    // The player's language, before the first screen is read.
    auto* language = scene.CreateGameObject("Start Scene Localization")->AddComponent<StartSceneLocalization>();
    language->localization = &services.localization;
    language->prefs = &services.prefs;
    language->saveFile = &services.saveFile;

    auto* terms = scene.CreateGameObject("Terms Of Service")->AddComponent<TermsOfServicePopupManager>();
    terms->prefs = &services.prefs;
    terms->app = &services.app;
    terms->termsUrl = std::string(BootScene::kTermsUrl);

    // Its list is empty here; BuildScreen fills it once the objects exist.
    auto* staged = scene.CreateGameObject("Staged Objects")->AddComponent<StartSceneEnableObjects>();

    auto* configNotice = scene.CreateGameObject("Config Problem")->AddComponent<ConfigProblemNotice>();
    configNotice->configManager = config;
    configNotice->connection = connection;
    configNotice->localization = &services.localization;
    // The configuration manager and the language controller are left out, because no part of the
    // screen is wired to them.
    return {connection, checker, start, terms, staged, &services.app, configNotice};
}

void BuildScreen(Scene& scene, const Texts& texts, const Controllers& controllers) {
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Boot Canvas")->gameObject();
    BuildBackdrop(canvas);
    GameObject* emblem = BuildEmblem(canvas);
    GameObject* title = BuildTitle(canvas, texts);
    BuildNoInternet(canvas, texts, *controllers.connection);
    BuildConfigNotice(canvas, texts, *controllers.configNotice);
    BuildLoading(canvas, texts, *controllers.start);
    BuildButtons(canvas, texts, *controllers.start);
    GameObject* version = AddText(canvas, "Version", Theme::smallFontSize, Theme::textMuted, {0, 1810}, {700, 46},
                                  "v" + platform::App::Version())
                              ->gameObject();
    // The emblem, title and version are hidden here and left for the staged controller to switch
    // on. The backdrop is not in the list, so the screen has its background from the start.
    controllers.staged->objectsToEnable = {emblem, title, version};
    for (GameObject* object : controllers.staged->objectsToEnable) object->SetActive(false);

    // A canvas of its own with a higher order keeps the popups above the whole boot screen,
    // whatever is added there later.
    GameObject* popups = UIFactory::CreateCanvas(scene, "Popup Canvas", kPopupLayer)->gameObject();
    BuildTermsPopup(popups, texts, *controllers.terms);
    Button* later = BuildUpdateAvailable(popups, texts, *controllers.versionChecker);
    BuildForceUpdate(popups, texts, *controllers.versionChecker);
    Button* keep = BuildNewGameConfirmation(popups, texts, *controllers.start);

    // The back key puts off an available update; over the terms or a forced update, which cannot be closed
    // without a choice, it offers to leave the game.
    auto* back = popups->AddComponent<BackButtonManager>();
    back->app = controllers.app;
    // For each of these popups the back key stands for the choice that changes nothing: keeping
    // the save, or updating later.
    back->closeButtons = {keep, later};
    // Built last, after the other popups on this canvas, so that it can appear over them.
    back->exitConfirmationPopup = BuildExitConfirmation(popups, back, texts.localization());
}
}  // namespace

void BootScene::Build(Scene& scene, const BootSceneServices& given) {
    // First object: background results arrive before anything else updates.
    GameObject* root = scene.CreateGameObject("Boot");
    root->AddComponent<MainThreadDispatcher>();
    // Comes before the controllers, which store pointers to these services. The local struct ends
    // with this function, but the services live on in the boot object or with the caller.
    const Services services = ProvideServices(root, given);
    scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    // Both arguments are complete before BuildScreen starts, so every controller exists when the
    // widgets are wired to it. Which of the two is made first is not fixed, and neither needs the
    // other.
    BuildScreen(scene, Texts(services.localization), AddControllers(scene, services));
}

// Must be called before the boot scene is built; a scene that already exists keeps the client it
// was made with. An empty address brings back the default.
void SetConfigUrl(std::string url) { ConfigUrlSetting() = std::move(url); }

// Nothing is built yet: the manager runs the function when it needs the scene. The struct is
// copied but holds plain pointers, so services handed in here must still exist at that time.
void RegisterBootScene(BootSceneServices services) {
    platform::SceneManager::Instance().Register(std::string(BootScene::kName),
                                                [services](Scene& scene) { BootScene::Build(scene, services); });
}

}  // namespace rw
