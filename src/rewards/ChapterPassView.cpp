/*
 * Builds the chapter pass in code: the reward manager, the screen with its tabs and row list, the
 * info pop-up and the button that opens it. BuildChapterPass creates the components first, then
 * the widgets, storing each widget in the component that drives it. Rows are not built here but by
 * the buildPool function it leaves with the UI manager, which runs when the screen opens. Click
 * handlers only call into those components, so no state is kept in the builders.
 */
#include "rewards/ChapterPassView.h"

#include <string>

#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/BP_PassUI.h"
#include "rewards/BP_RewardManager.h"
#include "rewards/BP_RewardUI.h"
#include "rewards/BP_RewardUIManager.h"
#include "rewards/BattlePassSwitcher.h"
#include "scenes/BattleHud.h"
#include "settings/AudioManager.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/ScreenLayers.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr std::string_view kTable = "Main";
constexpr int32_t kCanvasOrder = ScreenLayers::kMenus + 5;  // over the menus, under the reward badges
constexpr float kWidth = platform::Canvas::defaultReferenceResolution.x;
constexpr float kRowWidth = kWidth - 2 * Theme::padding;
constexpr float kRowHeight = 230;
constexpr float kNumberWidth = 140;
// A row is the number box, a gap, the free column, a gap and the pass column; what remains after
// the box and both gaps is halved.
constexpr float kColumnWidth = (kRowWidth - kNumberWidth - 2 * Theme::spacing) / 2;
constexpr float kTabWidth = 200;
// Leaves room for what stands above the list: the tabs take 210 to 330 and the column headings 350
// to 410.
constexpr float kListTop = 420;
constexpr size_t kRewardSlots = 4;  // the most kinds an authored row pays
constexpr Vector2 kEntrySize{260, Theme::buttonHeight};
// At the right under the goals button, clear of the generators' row above the menu bar.
constexpr Vector2 kEntryAt{-28, 446};
constexpr Color kPassColumn = Color::FromHex(0x3a2f55);
constexpr Color kBadge = Color::FromHex(0xe0504a);
constexpr Color kDark{0, 0, 0, 0.55f};

// The look of each pass on its tab and in the info pop-up.
const std::vector<Color> kPassColors{Color::FromHex(0x4cc263), Color::FromHex(0x3f8fe0), Color::FromHex(0xb05ee0),
                                     Color::FromHex(0xf2b233), Color::FromHex(0xe0504a), Color::FromHex(0x2fd0c8)};
// Same order as the colours; ShowInfoPopup picks both with the same index.
const std::vector<std::string> kPassImages{"star", "shield", "gem", "bolt", "skull", "ruby"};

void PlayClick() {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
}

// Ties the text to a key of the table and returns it, so a Label call can be wrapped in place.
// Without a localization the text stays as it was, which for a new Label is empty.
platform::Text* Words(platform::Text* text, platform::Localization* words, std::string_view key) {
    if (words) LocalizedText::Attach(*text, *words, std::string(kTable), std::string(key));
    return text;
}

platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                      float fontSize = Theme::bodyFontSize) {
    platform::Text* text = UIFactory::CreateLabel(parent, name, "", fontSize);
    UIFactory::RectOf(text)->Place(anchor, at, size);
    return text;
}

// Adds the click sound itself, so callers attach only their own action. The caption is reached
// through the factory button's child named "Label", a name the tabs and the menu entry depend on
// as well.
platform::Button* Button(GameObject* parent, const std::string& name, platform::Localization* words,
                         std::string_view key, Vector2 anchor, Vector2 at, Vector2 size, Color color = Theme::button) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    UIFactory::RectOf(button)->Place(anchor, at, size);
    Words(button->gameObject()->Find("Label")->GetComponent<platform::Text>(), words, key);
    button->onClick.Add(button, [] { PlayClick(); });
    return button;
}

BP_RewardUI* BuildReward(GameObject* parent, const std::string& name, size_t index) {
    platform::RectTransform* rect = UIFactory::CreateRect(parent, name);
    // Slots are 96 wide and 102 apart, leaving gaps of 6: slot index 3 starts 306 to the right of
    // the first.
    rect->Place({0, 0}, {Theme::spacing + static_cast<float>(index) * 102, Theme::spacing}, {96, 110});
    auto* reward = rect->gameObject()->AddComponent<BP_RewardUI>();
    // Icon and amount stay blank until BP_RewardUI::Setup fills them in.
    reward->icon = UIFactory::CreateIcon(rect->gameObject(), "Icon", "");
    UIFactory::RectOf(reward->icon)->Place({0.5f, 0}, {0, 0}, {64, 64});
    reward->amountText = Label(rect->gameObject(), "Amount", {0.5f, 1}, {0, 0}, {96, 44}, Theme::smallFontSize);
    reward->amountText->bold = true;
    return reward;
}

// One column of a row (free or pass): its rewards, the claim control and the claimed mark.
void BuildColumn(GameObject* row, BP_PassUI& pass, const std::string& rowName, bool isPass,
                 platform::Localization* words) {
    const std::string side = isPass ? "Pass" : "Free";
    platform::Image* panel = UIFactory::CreatePanel(row, side, isPass ? kPassColumn : Theme::panelLight);
    // The pass column starts one column and one gap further right than the free one, matching the
    // sum behind kColumnWidth.
    const float x = kNumberWidth + Theme::spacing + (isPass ? kColumnWidth + Theme::spacing : 0);
    UIFactory::RectOf(panel)->Place({0, 0}, {x, 0}, {kColumnWidth, kRowHeight});
    GameObject* column = panel->gameObject();
    // A reference, so the slots go straight into the row's own list for this side.
    std::vector<BP_RewardUI*>& rewards = isPass ? pass.passRewards : pass.freeRewards;
    for (size_t i = 0; i < kRewardSlots; ++i)
        rewards.push_back(BuildReward(column, "Reward" + std::to_string(i + 1), i));
    // The name joins row and side, as in "PassRow3FreeClaim", which tells the buttons of the pool
    // apart.
    platform::Button* claim = Button(column, rowName + side + "Claim", words, "claim", {0.5f, 1}, {0, -Theme::spacing},
                                     {kColumnWidth - 2 * Theme::padding, 80}, Theme::positive);
    // Holding pass by reference works because the button sits inside the row that carries this
    // BP_PassUI and goes away together with it.
    claim->onClick.Add(claim, [&pass, isPass] { pass.ClaimRewards(isPass); });
    // Takes the same rectangle as the claim button. Both objects are handed to BP_PassUI below;
    // nothing here chooses between them.
    platform::Text* claimed = Words(Label(column, "Claimed", {0.5f, 1}, {0, -Theme::spacing},
                                          {kColumnWidth - 2 * Theme::padding, 80}, Theme::smallFontSize),
                                    words, "claimed");
    claimed->color = Theme::textMuted;
    (isPass ? pass.passRewardsContainer : pass.freeRewardsContainer) = column;
    (isPass ? pass.claimableObjectPassRewards : pass.claimableObjectFreeRewards) = claim->gameObject();
    (isPass ? pass.claimedObjectPassRewards : pass.claimedObjectFreeRewards) = claimed->gameObject();
}

// Builds an empty row for a place in the pool, not for a world: "PassRow1" carries world 51 while
// pass 2 is shown. The world number and rewards arrive later through BP_PassUI::Setup.
BP_PassUI* BuildRow(GameObject* content, size_t index, const ChapterPassLinks& links, const ImageAssetsSO& icons) {
    const std::string name = "PassRow" + std::to_string(index + 1);
    platform::RectTransform* rect = UIFactory::CreateRect(content, name);
    // The size is what counts here; the vertical layout group on the content arranges the rows.
    rect->Place({0, 0}, {0, 0}, {kRowWidth, kRowHeight});
    auto* pass = rect->gameObject()->AddComponent<BP_PassUI>();
    pass->playerData = links.playerData;
    pass->icons = &icons;
    GameObject* body = UIFactory::CreateRect(rect->gameObject(), "Body")->gameObject();
    UIFactory::RectOf(body->GetComponent<platform::RectTransform>())->Stretch();
    body->GetComponent<platform::RectTransform>()->Stretch();
    // The contents hang under this body rather than the row itself, so UpdateVisibleItems can
    // switch them off while the row remains in the list.
    pass->rowBody = body;

    platform::Image* active = UIFactory::CreatePanel(body, "Reached", Theme::accent);
    UIFactory::RectOf(active)->Place({0, 0.5f}, {0, 0}, {kNumberWidth, kRowHeight});
    pass->passIndexText =
        Label(active->gameObject(), "Number", {0.5f, 0.5f}, {0, 0}, {kNumberWidth, 80}, Theme::headerFontSize);
    pass->passIndexText->bold = true;
    pass->passIndexText->color = Theme::background;
    // Lies exactly over the "Reached" box. The two are alternatives, with a number text each, and
    // are passed on as activeParent and inactiveParent.
    platform::Image* inactive = UIFactory::CreatePanel(body, "Ahead", Theme::panel);
    UIFactory::RectOf(inactive)->Place({0, 0.5f}, {0, 0}, {kNumberWidth, kRowHeight});
    pass->passIndexText2 =
        Label(inactive->gameObject(), "Number", {0.5f, 0.5f}, {0, 0}, {kNumberWidth, 80}, Theme::headerFontSize);
    pass->passIndexText2->color = Theme::textMuted;
    pass->activeParent = active->gameObject();
    pass->inactiveParent = inactive->gameObject();

    BuildColumn(body, *pass, name, false, links.localization);
    BuildColumn(body, *pass, name, true, links.localization);
    // Added after the columns so that it covers them, with raycasts off so that it does not take
    // the taps meant for the claim buttons.
    platform::Image* dark = UIFactory::CreatePanel(body, "Dark", kDark);
    dark->raycastTarget = false;
    UIFactory::RectOf(dark)->Stretch();
    pass->darkOverlay = dark->gameObject();
    platform::Text* lock = Label(body, "Lock", {0.5f, 0.5f}, {0, 0}, {kRowWidth, 80});
    pass->lockObject = lock->gameObject();
    lock->gameObject()->SetActive(false);
    return pass;
}

// Creates one tab per pass and files its button, highlight and lock cover at the same index, which
// UpdateTabs relies on when it pairs the three lists.
void BuildTabs(GameObject* screen, BattlePassSwitcher& switcher, platform::Localization* words) {
    platform::ScrollRect* strip = UIFactory::CreateScrollView(screen, "ChapterPassTabs", false);
    UIFactory::RectOf(strip)->Place({0.5f, 0}, {0, 210}, {kWidth - 2 * Theme::padding, 120});
    switcher.scrollRect = strip;
    for (int32_t pass = 1; pass <= BP_RewardManager::kPassCount; ++pass) {
        const std::string number = std::to_string(pass);
        platform::Button* tab =
            UIFactory::CreateButton(strip->content->gameObject(), "ChapterPassTab" + number, "", Theme::panelLight);
        UIFactory::RectOf(tab)->Place({0, 0.5f}, {0, 0}, {kTabWidth, 110});
        platform::Text* label = tab->gameObject()->Find("Label")->GetComponent<platform::Text>();
        // The bare number is the caption when there is no localization; otherwise it is the
        // argument of the "pass_title" text.
        label->text = number;
        if (words) LocalizedText::Attach(*label, *words, std::string(kTable), "pass_title", {number});
        platform::Image* highlight = UIFactory::CreatePanel(tab->gameObject(), "Selected", kPassColors[pass - 1]);
        highlight->raycastTarget = false;
        UIFactory::RectOf(highlight)->Place({0.5f, 1}, {0, 0}, {kTabWidth - 2 * Theme::padding, 10});
        platform::Image* locked = UIFactory::CreatePanel(tab->gameObject(), "Locked", kDark);
        // The cover only darkens the tab. What stops a locked tab is the button's interactable
        // flag, set in UpdateTabs.
        locked->raycastTarget = false;
        UIFactory::RectOf(locked)->Stretch();
        platform::Image* lock = UIFactory::CreateIcon(locked->gameObject(), "Lock", "lock");
        UIFactory::RectOf(lock)->Place({1, 0.5f}, {-Theme::spacing, 0}, {56, 56});
        // The pass number is captured by value because the loop variable changes. These buttons
        // come straight from the factory, so the handler plays the click itself.
        tab->onClick.Add(tab, [&switcher, pass] {
            PlayClick();
            switcher.SwitchBattlePass(pass);
        });
        switcher.battlePassButtons.push_back(tab);
        switcher.buttonImages.push_back(highlight->gameObject());
        switcher.locked.push_back(locked->gameObject());
    }
}

// A child of the canvas rather than of the screen, so hiding the screen does not hide it;
// CloseScreen closes it separately. The glow, icon, header and world range are stored in the UI
// manager, and ShowInfoPopup fills them for the current pass each time.
GameObject* BuildInfoPopup(GameObject* canvas, BP_RewardUIManager& ui, const ChapterPassLinks& links) {
    platform::Image* shade = UIFactory::CreatePanel(canvas, "ChapterPassInfoPopup", Theme::shade);
    shade->cornerRadius = 0;
    GameObject* root = shade->gameObject();
    platform::Image* card = UIFactory::CreatePanel(root, "Card", Theme::panel);
    UIFactory::RectOf(card)->Place({0.5f, 0.5f}, {0, 0}, {760, 560});
    GameObject* body = card->gameObject();
    ui.infoGlow = UIFactory::CreatePanel(body, "Glow", Theme::accent);
    UIFactory::RectOf(ui.infoGlow)->Place({0.5f, 0}, {0, 40}, {160, 160});
    // Half of the 160 side, which rounds the panel to a circle.
    ui.infoGlow->cornerRadius = 80;
    ui.infoIcon = UIFactory::CreateIcon(body, "Icon", "star");
    UIFactory::RectOf(ui.infoIcon)->Place({0.5f, 0}, {0, 72}, {Theme::iconSize, Theme::iconSize});
    ui.infoHeader = Label(body, "Header", {0.5f, 0}, {0, 220}, {700, 70}, Theme::headerFontSize);
    ui.infoHeader->bold = true;
    Words(Label(body, "Explain", {0.5f, 0}, {0, 290}, {700, 50}, Theme::smallFontSize), links.localization,
          "pass_worlds")
        ->color = Theme::textMuted;
    ui.infoText = Label(body, "Worlds", {0.5f, 0}, {0, 340}, {700, 60});
    platform::Button* close =
        Button(body, "ChapterPassInfoCloseButton", links.localization, "close", {0.5f, 1}, {0, -32}, {300, 100});
    close->onClick.Add(close, [&ui] { ui.CloseInfoPopup(); });
    // Goes to the front of the list, and this function runs after the screen's own close button
    // was put there, so the pop-up's button comes first.
    if (links.backButton) links.backButton->closeButtons.insert(links.backButton->closeButtons.begin(), close);
    root->SetActive(false);
    return root;
}

}  // namespace

// Builds everything once and returns the manager, the screen, the switcher and the screen's root
// object. The links may lack a localization, a back button manager or a HUD screen; the parts that
// need them are then left out or stay without words.
ChapterPass BuildChapterPass(platform::Scene& scene, const ChapterPassLinks& links) {
    ChapterPass built;
    GameObject* managerObject = scene.CreateGameObject("ChapterPass");
    built.manager = managerObject->AddComponent<BP_RewardManager>();
    built.manager->playerData = links.playerData;
    // Without usable tables every pass stays empty: shown without rows, nothing to claim.
    if (!built.manager->LoadAsset(links.tables)) built.manager->jsonFiles.assign(BP_RewardManager::kPassCount, "{}");

    GameObject* canvas = UIFactory::CreateCanvas(scene, "Chapter Pass", kCanvasOrder)->gameObject();
    GameObject* safe = UIFactory::CreateSafeArea(canvas)->gameObject();
    platform::Image* screenPanel = UIFactory::CreatePanel(safe, "ChapterPassScreen", Theme::background);
    screenPanel->cornerRadius = 0;
    UIFactory::RectOf(screenPanel)->Stretch();
    GameObject* screen = screenPanel->gameObject();
    built.screenRoot = screen;
    // On the canvas, which stays active: its start-up and set-up routines run while the screen is closed.
    auto* ui = canvas->AddComponent<BP_RewardUIManager>();
    built.screen = ui;
    ui->rewardManager = built.manager;
    ui->playerData = links.playerData;
    ui->localization = links.localization;
    ui->mainMenuParent = screen;
    ui->passColors = kPassColors;
    ui->passImages = kPassImages;
    auto* switcher = canvas->AddComponent<BattlePassSwitcher>();
    built.switcher = switcher;
    switcher->rewardUIManager = ui;
    switcher->playerData = links.playerData;

    platform::Text* title =
        Words(Label(screen, "Title", {0, 0}, {Theme::padding, 80}, {560, 100}, Theme::titleFontSize),
              links.localization, "chapter_pass");
    title->bold = true;
    title->alignment = platform::TextAnchor::MiddleLeft;
    title->bestFit = true;  // the name runs long in several languages
    title->minFontSize = Theme::headerFontSize;
    platform::Button* info = Button(screen, "ChapterPassInfoButton", links.localization, "info", {1, 0}, {-300, 80},
                                    {160, 100}, Theme::panelLight);
    info->onClick.Add(info, [ui] { ui->ShowInfoPopup(); });
    platform::Button* close = Button(screen, "ChapterPassCloseButton", links.localization, "close", {1, 0},
                                     {-Theme::padding, 80}, {240, 100}, Theme::panelLight);
    close->onClick.Add(close, [ui] { ui->CloseScreen(); });
    BuildTabs(screen, *switcher, links.localization);
    // The headings line up with the columns: the list's padding plus the column's offset inside a
    // row.
    Words(Label(screen, "FreeHeading", {0, 0}, {Theme::padding + kNumberWidth + Theme::spacing, 350},
                {kColumnWidth, 60}, Theme::smallFontSize),
          links.localization, "pass_free")
        ->color = Theme::textMuted;
    Words(Label(screen, "PassHeading", {0, 0}, {Theme::padding + kNumberWidth + 2 * Theme::spacing + kColumnWidth, 350},
                {kColumnWidth, 60}, Theme::smallFontSize),
          links.localization, "pass_premium")
        ->color = Theme::textMuted;

    platform::ScrollRect* list = UIFactory::CreateScrollView(screen, "ChapterPassRows");
    UIFactory::RectOf(list)->Stretch(0, kListTop, 0, 0);
    ui->scrollRect = list;
    ui->passContainer = list->content;
    // On the list's content, so the fade during set-up hides the rows while tabs and headings stay
    // visible.
    ui->containerFade = list->content->gameObject()->AddComponent<platform::CanvasGroup>();
    // UpdateVisibleItems divides the scroll offset by this to find row numbers, so it has to match
    // the real distance between rows; a change of row height or list spacing must be carried over
    // here.
    ui->rowStep = kRowHeight + Theme::spacing;
    // A tenth of this list scrolls past about four and a half rows before the next visibility update.
    ui->buffer = 6;
    auto* layout = list->content->gameObject()->GetComponent<platform::VerticalLayoutGroup>();
    layout->padding = {Theme::padding, Theme::padding, Theme::spacing, Theme::padding};
    // Static because each row keeps a pointer to it, and rows are built long after this function
    // has returned.
    static const ImageAssetsSO icons;
    // Runs again at each opening that finds the pool empty, since CloseScreen destroys the rows.
    // The links are therefore captured as a copy, not by reference. It makes 50 rows, enough for a
    // full pass.
    ui->buildPool = [ui, content = list->content->gameObject(), links] {
        for (size_t i = 0; i < static_cast<size_t>(BP_RewardManager::kWorldsPerPass); ++i) {
            ui->passPool.push_back(BuildRow(content, i, links, icons));
        }
    };
    // Starts closed; SwitchToBattlePass activates it.
    screen->SetActive(false);
    // The screen closes on the back key after its info pop-up, which goes in front of it.
    if (links.backButton) links.backButton->closeButtons.insert(links.backButton->closeButtons.begin(), close);
    ui->infoPopup = BuildInfoPopup(canvas, *ui, links);

    // Without a HUD screen there is no entry button and no badge. The menu button and indication
    // pointers then stay null, which StartUp checks for the button and the manager allows for its
    // badge.
    if (links.hudScreen) {
        platform::Button* entry = Button(links.hudScreen, "ChapterPassButton", links.localization, "chapter_pass",
                                         {1, 0}, kEntryAt, kEntrySize, Color::FromHex(0x6a4fc0));
        entry->onClick.Add(entry, [switcher] { switcher->OpenMenu(); });
        // The size of the world reward button's name across the screen: a one-word name of up to seven wide
        // characters keeps to one line instead of breaking inside the word.
        entry->gameObject()->Find("Label")->GetComponent<platform::Text>()->fontSize = Theme::smallFontSize;
        platform::Image* badge = UIFactory::CreatePanel(entry->gameObject(), "ChapterPassBadge", kBadge);
        // Keeps a tap on the badge going to the button beneath it.
        badge->raycastTarget = false;
        // Half of the 36 side, so the badge is round; the offset below lets it stick out 8 over
        // the button's top right corner.
        badge->cornerRadius = 18;
        UIFactory::RectOf(badge)->Place({1, 0}, {8, -8}, {36, 36});
        // Hidden until the manager's check for unclaimed rows decides, first run from the UI
        // manager's StartUp.
        badge->gameObject()->SetActive(false);
        // From here on StartUp controls the button: it hides it at first and shows it later
        // according to chapterPassEnabled.
        ui->menuButton = entry->gameObject();
        ui->rewardIndication = badge->gameObject();
        built.manager->rewardIndication = badge->gameObject();
    }
    return built;
}

}  // namespace rw
