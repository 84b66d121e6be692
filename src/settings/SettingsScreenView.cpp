/*
 * Builds the settings pop-up and the components behind it. BuildSettingsScreen adds most of the
 * components to an inactive controllers object, builds the card's sections and stores each control
 * in the component that uses it; only then does it activate the controllers. The redeem component
 * sits on the pop-up instead, and the resolution scaler on the camera's object. The pop-up stays
 * hidden until the opener on the HUD shows it. The localization is required, while the camera, the
 * back button manager and the HUD may be null.
 */
#include "settings/SettingsScreenView.h"

#include <string>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RedeemCodeUI.h"
#include "settings/AudioManager.h"
#include "settings/GraphicsSettingsManager.h"
#include "settings/GraphicsSettingsUI.h"
#include "settings/KCameraResolutionScaler.h"
#include "settings/LanguageSettings.h"
#include "settings/LocalizationLoadChecker.h"
#include "settings/LocalizedText.h"
#include "settings/PopupBuilder.h"
#include "settings/ScreenLayers.h"
#include "settings/SoundController.h"
#include "settings/ZoomSettings.h"

namespace rw {
namespace {
using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr Vector2 kTopCentre{0.5f, 0};
constexpr Vector2 kTopRight{1, 0};
// The sections have fixed offsets from the card's top edge, so the height must hold the last one:
// the second row of links ends at 1230 + 100 + 16 + 100 = 1446, which leaves 44 below it.
constexpr Vector2 kCardSize{1000, 1490};
constexpr const char* kTable = "Main";
// Left of the Goals button, on its row: the HUD's top-right column of pop-up openers.
constexpr Vector2 kOpenerAt{-244, 330};
constexpr float kOpenerSize = 96;
constexpr Vector2 kLanguageSize{300, 96};
// Measured from centre to centre: 300-wide buttons stand 16 apart, and three columns take 2 * 316
// + 300 = 932 of the card's 1000.
constexpr float kLanguageColumn = 316;
constexpr float kLanguageTop = 200;
// With four rows the languages end at 200 + 3 * 112 + 96 = 632, above the cycle buttons at 660. A
// fifth row would end at 744 and overlap them, so more than 12 languages need the offsets below
// moved.
constexpr float kLanguageRow = 112;
constexpr Vector2 kCycleSize{460, 150};
constexpr float kCycleTop = 660;
constexpr float kToggleTop = 840;
constexpr float kRedeemTitleTop = 960;
constexpr float kRedeemTop = 1030;
constexpr float kMessageTop = 1150;
constexpr float kLinksTop = 1230;
constexpr Vector2 kLinkSize{460, 100};
// The distance of each of two columns from the card's middle. A 460-wide button reaches to within
// 240 - 230 = 10 of the middle, so a pair stands 20 apart.
constexpr float kHalfColumn = 240;
constexpr float kCircleSize = 32;
// From centre to centre, so 32-wide circles have 16 between them.
constexpr float kCircleGap = 48;
constexpr float kMarkerWidth = 6;

// Without an AudioManager the controls still work, only silently.
void PlayClick() {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
}

Text* Header(GameObject* card, const std::string& name, platform::Localization& words, const char* key, float top) {
    Text* text = LocalizedText::CreateLabel(card, name, words, kTable, key, Theme::headerFontSize);
    text->bold = true;
    text->color = Theme::accent;
    UIFactory::RectOf(text)->Place(kTopCentre, {0, top}, {900, 60});
    return text;
}

Button* LinkButton(GameObject* card, const std::string& name, platform::Localization& words, const char* key,
                   Vector2 at) {
    Button* button = LocalizedText::CreateButton(card, name, words, kTable, key, Theme::panelLight);
    UIFactory::RectOf(button)->Place(kTopCentre, at, kLinkSize);
    Text* label = button->gameObject()->Find("Label")->GetComponent<Text>();
    // A translated name can be wider than the button; best fit then makes it smaller.
    label->bestFit = true;
    button->onClick.Add(button, PlayClick);
    return button;
}

// A button that steps through levels, its label above a row of circles.
Button* CycleButton(GameObject* card, const std::string& name, platform::Localization& words, const char* key, float x,
                    int32_t circles, std::vector<Image*>& out) {
    Button* button = LocalizedText::CreateButton(card, name, words, kTable, key, Theme::button);
    UIFactory::RectOf(button)->Place(kTopCentre, {x, kCycleTop}, kCycleSize);
    Text* label = button->gameObject()->Find("Label")->GetComponent<Text>();
    label->bestFit = true;
    // The bottom 56 are kept for the circles: 32 of height and 16 below them make 48, which leaves
    // 8 under the label.
    UIFactory::RectOf(label)->Stretch(Theme::padding, 8, Theme::padding, 56);
    // Centres the row on the button: four circles start at -48 * 3 * 0.5 = -72 and stand at -72,
    // -24, 24 and 72.
    const float first = -kCircleGap * static_cast<float>(circles - 1) * 0.5f;
    for (int32_t i = 0; i < circles; ++i) {
        Image* circle = UIFactory::CreatePanel(button->gameObject(), "Indicator" + std::to_string(i + 1));
        circle->cornerRadius = kCircleSize * 0.5f;
        // The circles lie on the button and must not take its taps.
        circle->raycastTarget = false;
        UIFactory::RectOf(circle)->Place({0.5f, 1}, {first + kCircleGap * static_cast<float>(i), -16},
                                         {kCircleSize, kCircleSize});
        // The list is filled from left to right, so its index 0 is Indicator1.
        out.push_back(circle);
    }
    button->onClick.Add(button, PlayClick);
    return button;
}

platform::Toggle* Switch(GameObject* card, const std::string& name, platform::Localization& words, const char* key,
                         float x) {
    // The toggle is created without a caption; the text of its Label child is then bound to the
    // table entry, so it follows the language.
    platform::Toggle* toggle = UIFactory::CreateToggle(card, name, "");
    UIFactory::RectOf(toggle)->Place(kTopCentre, {x, kToggleTop}, {400, Theme::minTouchTarget});
    LocalizedText::Attach(*toggle->gameObject()->Find("Label")->GetComponent<Text>(), words, kTable, key);
    toggle->onValueChanged.Add(toggle, [](bool) { PlayClick(); });
    return toggle;
}

// Makes a button for each entry of ButtonNames, three to a row, and stores it in the field that
// ButtonField finds for the same name.
void BuildLanguages(GameObject* card, platform::Localization& words, LanguageSettings& language) {
    Header(card, "LanguageTitle", words, "settings_language", 130);
    const auto& names = LanguageSettings::ButtonNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& [code, name] = names[i];
        // A code "en" would give the key "language_en", so a language added to ButtonNames also
        // needs its entry in the table.
        const std::string key = "language_" + std::string(code);
        Button* button = LocalizedText::CreateButton(card, std::string(name), words, kTable, key, Theme::panelLight);
        // The columns come out as -1, 0 and 1 about the card's middle. For i = 4 the column is 0
        // and the row 1, which puts the button at x 0, y 200 + 112 = 312.
        const float column = static_cast<float>(i % 3) - 1;
        const float row = static_cast<float>(i / 3);
        UIFactory::RectOf(button)->Place(kTopCentre, {column * kLanguageColumn, kLanguageTop + row * kLanguageRow},
                                         kLanguageSize);
        Text* label = button->gameObject()->Find("Label")->GetComponent<Text>();
        label->bestFit = true;
        UIFactory::RectOf(label)->Stretch(12, 0, 12, 0);
        // The marker of the language in use is the button's first child.
        Image* marker = UIFactory::CreatePanel(button->gameObject(), "Selected", Color::clear());
        marker->outlineColor = Theme::positive;
        marker->outlineWidth = kMarkerWidth;
        // The marker spans the whole button, so it has to let taps through.
        marker->raycastTarget = false;
        UIFactory::RectOf(marker)->Stretch();
        marker->transform().SetAsFirstSibling();
        // The markers all start hidden; building the buttons does not choose a language.
        marker->gameObject()->SetActive(false);
        button->onClick.Add(button, PlayClick);
        *language.ButtonField(name) = button;
    }
}

// The component goes on the pop-up, which Modal has left inactive, so unlike the controllers it is
// active only while the pop-up is shown.
RedeemCodeUI* BuildRedeem(GameObject* card, GameObject* popup, const SettingsScreenLinks& links) {
    platform::Localization& words = *links.localization;
    Header(card, "RedeemTitle", words, "settings_redeem_title", kRedeemTitleTop);
    auto* redeem = popup->AddComponent<RedeemCodeUI>();
    platform::InputField* field = UIFactory::CreateInputField(card, "RedeemCodeInput", "");
    // Measured from the card's middle, the field spans -470 to 170 and the button below 200 to
    // 480: 30 between them, and both inside the card's 500 to each side.
    UIFactory::RectOf(field)->Place(kTopCentre, {-150, kRedeemTop}, {640, 110});
    LocalizedText::Attach(*field->placeholder, words, kTable, "settings_redeem_placeholder");
    field->contentType = platform::InputField::ContentType::IntegerNumber;
    Button* button =
        LocalizedText::CreateButton(card, "RedeemButton", words, kTable, "settings_redeem_button", Theme::positive);
    UIFactory::RectOf(button)->Place(kTopCentre, {340, kRedeemTop}, {280, 110});
    button->onClick.Add(redeem, [redeem] {
        PlayClick();
        redeem->RedeemCode();
    });
    // A plain label, not a LocalizedText: it starts empty, and a locale change does not rewrite it
    // from the table.
    Text* message = UIFactory::CreateLabel(card, "RedeemMessage", "", Theme::bodyFontSize);
    message->color = Theme::accent;
    UIFactory::RectOf(message)->Place(kTopCentre, {0, kMessageTop}, {900, 64});
    redeem->codeInputField = field;
    redeem->messageText = message;
    // This is the rect of the card, not of the canvas. The card has an Image because Modal creates
    // it as a panel.
    redeem->canvasRectTransform = UIFactory::RectOf(card->GetComponent<Image>());
    redeem->playerData = links.playerData;
    redeem->localization = links.localization;
    return redeem;
}

// Places the four buttons in two rows of two, the second at 1230 + 100 + 16 = 1346. LinkButton
// gives them only the click sound; SettingsButtons::Start adds the handlers that open the links,
// so the fields must be set before it runs.
void BuildLinks(GameObject* card, const SettingsScreenLinks& links, SettingsButtons& buttons) {
    platform::Localization& words = *links.localization;
    buttons.discordButton = LinkButton(card, "DiscordButton", words, "settings_discord", {-kHalfColumn, kLinksTop});
    buttons.privacyButton = LinkButton(card, "PrivacyButton", words, "settings_privacy", {kHalfColumn, kLinksTop});
    buttons.termsButton =
        LinkButton(card, "TermsButton", words, "settings_terms", {-kHalfColumn, kLinksTop + kLinkSize.y + 16});
    buttons.supportMailButton =
        LinkButton(card, "SupportMailButton", words, "settings_support", {kHalfColumn, kLinksTop + kLinkSize.y + 16});
}

// The opener shows an icon in place of a caption, so it is put together from a panel, a Button and
// the gear.
Button* BuildOpener(GameObject* hud, GameObject* popup) {
    Image* face = UIFactory::CreatePanel(hud, "SettingsButton", Theme::panelLight);
    UIFactory::RectOf(face)->Place(kTopRight, kOpenerAt, {kOpenerSize, kOpenerSize});
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    Image* gear = UIFactory::CreateIcon(face->gameObject(), "Icon", "gear");
    UIFactory::RectOf(gear)->Place({0.5f, 0.5f}, {}, {72, 72});
    // `popup` is the shade from Modal, so activating it brings up the card as well.
    button->onClick.Add(button, [popup] {
        PlayClick();
        popup->SetActive(true);
    });
    return button;
}
}  // namespace

SettingsScreen BuildSettingsScreen(platform::Scene& scene, const SettingsScreenLinks& links) {
    SettingsScreen out;
    platform::Localization& words = *links.localization;
    GameObject* controllers = scene.CreateGameObject("Settings");
    // Must come before the first AddComponent: on an active object a component could wake before
    // its fields are set, and SettingsButtons::Start, for one, connects only the buttons it finds.
    controllers->SetActive(false);

    // The camera's object is not held inactive like the controllers, so the scaler gets its camera
    // as soon as it is added. Without a camera no scaler is made.
    if (links.camera) {
        out.scaler = links.camera->gameObject()->AddComponent<KCameraResolutionScaler>();
        out.scaler->camera = links.camera;
    }
    out.graphics = controllers->AddComponent<GraphicsSettingsManager>();
    out.graphics->particleSystems = links.particleSystems;
    out.graphics->cameraResolutionScaler = out.scaler;
    out.loadChecker = controllers->AddComponent<LocalizationLoadChecker>();
    out.loadChecker->localization = links.localization;

    // The pop-up layer, 40, draws above the menu pages at 20 and below the exit confirmation at
    // 80.
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Settings Canvas", ScreenLayers::kPopups)->gameObject();
    GameObject* card = PopupBuilder::Modal(canvas, "SettingsPopup", kCardSize, out.popup);
    Text* title =
        LocalizedText::CreateLabel(card, "SettingsTitle", words, kTable, "settings_title", Theme::titleFontSize);
    title->bold = true;
    UIFactory::RectOf(title)->Place(kTopCentre, {0, 24}, {700, 96});
    out.closeButton = UIFactory::CreateButton(card, "SettingsCloseButton", "X", Theme::panelLight);
    UIFactory::RectOf(out.closeButton)->Place(kTopRight, {-24, 24}, {96, 96});
    // This handler only plays the sound. CloseWith adds the one that hides the pop-up and, given a
    // back button manager, puts the button at the front of its list.
    out.closeButton->onClick.Add(out.closeButton, [] {
        if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickC);
    });
    PopupBuilder::CloseWith(out.closeButton, out.popup, links.backButton);

    out.language = controllers->AddComponent<LanguageSettings>();
    out.language->localization = links.localization;
    out.language->prefs = links.prefs;
    BuildLanguages(card, words, *out.language);

    out.graphicsUI = controllers->AddComponent<GraphicsSettingsUI>();
    out.graphicsUI->graphicsSettingsManager = out.graphics;
    // CycleButton adds its four circles straight to the component's own list, so the component
    // needs no search for them.
    out.graphicsUI->graphicsQualityButton = CycleButton(card, "GraphicsButton", words, "settings_graphics",
                                                        -kHalfColumn, 4, out.graphicsUI->indicatorCircles);
    out.zoom = controllers->AddComponent<ZoomSettings>();
    out.zoom->playerData = links.playerData;
    // The number of circles is taken from kStepCount, so the row follows a change in the number of
    // steps.
    out.zoom->zoomButton = CycleButton(card, "ZoomButton", words, "settings_zoom", kHalfColumn,
                                       ZoomSettings::kStepCount, out.zoom->indicatorCircles);

    out.sound = controllers->AddComponent<SoundController>();
    out.sound->audioMixer = links.audio;
    out.sound->playerData = links.playerData;
    out.sound->soundtrack = links.soundtrack;
    out.sound->musicToggle = Switch(card, "MusicToggle", words, "settings_music", -kHalfColumn);
    out.sound->fxToggle = Switch(card, "EffectsToggle", words, "settings_effects", kHalfColumn);

    out.redeem = BuildRedeem(card, out.popup, links);

    out.buttons = controllers->AddComponent<SettingsButtons>();
    out.buttons->app = links.app;
    // Set before activation because Start passes the mail address to App and the chat link to the
    // remote defaults.
    out.buttons->links = links.links;
    BuildLinks(card, links, *out.buttons);

    // Without a HUD there is no opener, and the pop-up has to be shown through out.popup.
    if (links.hudScreen) out.opener = BuildOpener(links.hudScreen, out.popup);
    // Comes last, once the controls are stored in their components; a field set after this may be
    // too late for Awake or Start.
    controllers->SetActive(true);
    return out;
}

}  // namespace rw
