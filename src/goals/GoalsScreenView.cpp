/*
 * Builds the goals pop-up in code and wires it to the objects that run it. The definitions are
 * first copied into a component in the scene; the achievement chain, the quest rows and the config
 * handler then all point into that one copy. The managers sit on their own scene objects, outside
 * the pop-up, and stay inactive until their fields are filled. The small helpers at the top create
 * and place single controls, Row and List combine them, and BuildGoalsScreens returns the parts
 * that callers need.
 */
#include "goals/GoalsScreenView.h"

#include "goals/AchievementConfigHandler.h"
#include "goals/AchievementManagerB.h"
#include "goals/Quest.h"
#include "goals/QuestResetTimer.h"
#include "goals/QuestsManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/ImageAssetsSO.h"
#include "settings/AudioManager.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/ScreenLayers.h"

namespace rw {
namespace {
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr std::string_view kTable = AchievementManagerB::kTable;
constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 1560;
constexpr float kRowHeight = 150;
constexpr float kRowWidth = 940;
// Anchors are fractions of the parent, with y growing downward. Offsets from the right edge are
// therefore negative, as in {-24, 24} for the close button.
constexpr Vector2 kTopLeft{0, 0};
constexpr Vector2 kTopCentre{0.5f, 0};
constexpr Vector2 kTopRight{1, 0};
constexpr platform::Color kBadgeColor = platform::Color::FromHex(0xe0504a);
constexpr platform::Color kClaimColor = platform::Color::FromHex(0x4cc263);
constexpr platform::Color kClaimedColor = platform::Color::FromHex(0x2c3e33);

void Click() {
    // Without an AudioManager the buttons still work, only silently.
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
}

platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                      float fontSize = Theme::bodyFontSize,
                      platform::TextAnchor align = platform::TextAnchor::MiddleLeft) {
    platform::Text* text = UIFactory::CreateLabel(parent, name, "", fontSize);
    text->alignment = align;
    UIFactory::RectOf(text)->Place(anchor, at, size);
    return text;
}

// Returns the text it was given so that calls can be chained, as the title does to set bold. With
// no localization the label keeps the empty text it was created with.
platform::Text* Words(platform::Text* text, platform::Localization* words, std::string_view key,
                      std::string_view table = kTable) {
    if (words) LocalizedText::Attach(*text, *words, std::string(table), std::string(key));
    return text;
}

// The click sound is attached here, so callers add only their own action and must not add the
// sound again.
platform::Button* Button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                         platform::Color color = Theme::button) {
    platform::Button* button = UIFactory::CreateButton(parent, name, "", color);
    UIFactory::RectOf(button)->Place(anchor, at, size);
    button->onClick.Add(button, [] { Click(); });
    return button;
}

// The button needs a child called "Label" that holds a Text; callers use the result without a null
// check.
platform::Text* LabelOf(platform::Button* button) {
    return button->gameObject()->Find("Label")->GetComponent<platform::Text>();
}

// Starts hidden; whoever keeps the returned object decides when to show it. The radius of 18 is
// half the side of 36, which makes the square a disc.
GameObject* Badge(GameObject* parent, const std::string& name, Vector2 at) {
    platform::Image* badge = UIFactory::CreatePanel(parent, name, kBadgeColor);
    // Badges overlap the corner of a button, so they must let clicks through to it.
    badge->raycastTarget = false;
    badge->cornerRadius = 18;
    UIFactory::RectOf(badge)->Place(kTopRight, at, {36, 36});
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

void GemIcon(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at) {
    platform::Image* icon = UIFactory::CreateIcon(parent, name, "");
    ImageAssetsSO{}.premiumCurrencyImage.ApplyTo(*icon);
    UIFactory::RectOf(icon)->Place(anchor, at, {48, 48});
}

platform::Image* Bar(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    platform::Image* fill = UIFactory::CreateProgressBar(parent, name, Theme::accent);
    // CreateProgressBar hands back the fill, whose parent is the track. Position and size go on
    // the track, while the fill is returned for the caller to drive as the progress.
    auto* track = fill->gameObject()->parent()->GetComponent<platform::Image>();
    track->color = Theme::background;
    UIFactory::RectOf(track)->Place(kTopLeft, at, size);
    return fill;
}

// One row: name and progress on the left, the gem reward and the claim button on the right.
Quest* Row(GameObject* list, const std::string& name, AchievementData& definition, const GoalsScreenLinks& links) {
    platform::Image* panel = UIFactory::CreatePanel(list, name, Theme::panelLight);
    GameObject* row = panel->gameObject();
    // The list's layout group stacks the rows, so the position is only a placeholder. The size
    // does count, because List turns off the control of child sizes.
    UIFactory::RectOf(panel)->Place(kTopCentre, {0, 0}, {kRowWidth, kRowHeight});
    // Both state panels are created before the texts and the button so that they lie behind them,
    // and neither takes clicks.
    platform::Image* claimBG = UIFactory::CreatePanel(row, name + "Highlight", platform::Color::FromHex(0x3b5a2f));
    claimBG->raycastTarget = false;
    platform::Image* claimedBG = UIFactory::CreatePanel(row, name + "Done", kClaimedColor);
    claimedBG->raycastTarget = false;
    auto* quest = row->AddComponent<Quest>();
    // The row keeps a pointer and no copy, so the definition has to outlive it and stay at the
    // same address.
    quest->currentAchievementobject = &definition;
    quest->playerData = links.playerData;
    quest->upgrades = links.upgrades;
    quest->localization = links.localization;
    quest->claimBG = claimBG->gameObject();
    quest->claimedBG = claimedBG->gameObject();
    quest->achievementText = Label(row, name + "Text", kTopLeft, {24, 14}, {540, 60}, Theme::smallFontSize);
    quest->achievementText->bestFit = true;  // the longer names shrink rather than run under the reward
    quest->progressSlider = Bar(row, name + "Progress", {24, 90}, {560, 30});
    // Measured from the row's left edge, the reward ends at 650, the gem covers 654 to 702 and the
    // claim button 724 to 924 of the 940 width. All three are centred at y 75, half of kRowHeight,
    // so a new row height means moving them together.
    quest->rewardText = Label(row, name + "Reward", kTopLeft, {550, 40}, {100, 70}, Theme::bodyFontSize,
                              platform::TextAnchor::MiddleRight);
    GemIcon(row, name + "Gem", kTopLeft, {654, 51});
    quest->rewardText->color = Theme::accent;
    platform::Button* claim = Button(row, name + "ClaimButton", kTopRight, {-16, 25}, {200, 100}, kClaimColor);
    claim->colors.disabledColor = {0.45f, 0.45f, 0.45f, 0.7f};  // "In Progress" and "Claimed" read as idle
    quest->claimButton = claim;
    quest->buttonText = LabelOf(claim);
    quest->buttonText->fontSize = Theme::smallFontSize;
    return quest;
}

// The list is a plain rectangle without scrolling, so its rows have to fit the height. In 960, six
// rows of 150 take 900 and leave 60 for the five gaps.
GameObject* List(GameObject* card, const std::string& name, float top, float height) {
    platform::RectTransform* rect = UIFactory::CreateRect(card, name);
    rect->Place(kTopCentre, {0, top}, {kRowWidth, height});
    auto* layout = rect->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = Theme::spacing;
    layout->childControlHeight = false;
    layout->childControlWidth = false;
    return rect->gameObject();
}

// Keeps the definitions as long as the rows and the chain that point into them.
class GoalDefinitionsHolder : public platform::Component {
public:
    GoalDefinitions definitions;
};

// The HUD button's badge: any achievement or quest waiting to be claimed.
class GoalsBadgeView : public platform::Component {
public:
    AchievementManagerB* achievements = nullptr;
    QuestsManager* quests = nullptr;
    GameObject* badge = nullptr;

protected:
    void Update() override {
        const bool shown = (achievements && achievements->isClaimable) ||
                           (quests && (quests->DailyBadgeShown() || quests->RepeatingBadgeShown()));
        // Comparing with activeSelf first means SetActive is called only when the state changes,
        // not on each frame.
        if (badge && badge->activeSelf() != shown) badge->SetActive(shown);
    }
};

}  // namespace

// Gives one callback to the achievement chain, the bonus row and the rows of both lists, replacing
// any callback set before. It reaches only the rows present at the time of the call, so it belongs
// after BuildGoalsScreens.
void GoalsScreens::onClaimed(const std::function<void()>& done) const {
    if (achievements) achievements->onClaimed = done;
    if (!quests) return;
    if (quests->dailyQuest) quests->dailyQuest->onClaimed = done;
    for (Quest* quest : quests->dailyQuests) quest->onClaimed = done;
    for (Quest* quest : quests->repeatingQuests) quest->onClaimed = done;
}

// Creates the pop-up, the achievement bar, the two quest lists, the managers and, when a HUD
// screen is given, the button that opens it all. The order matters: definitions come before the
// rows that point at them, and activation comes last.
GoalsScreens BuildGoalsScreens(platform::Scene& scene, const GoalsScreenLinks& links) {
    GoalsScreens out;
    auto* holder = scene.CreateGameObject("Goal Definitions")->AddComponent<GoalDefinitionsHolder>();
    holder->definitions = links.definitions;
    // Pointers below must be taken from this copy and not from links.definitions, which may be
    // gone once the caller is done. Adding or removing definitions later could move the elements
    // and leave those pointers dangling.
    GoalDefinitions& defs = holder->definitions;
    platform::Localization* words = links.localization;

    GameObject* canvas = UIFactory::CreateCanvas(scene, "Goals Canvas", ScreenLayers::kPopups)->gameObject();
    platform::Image* shade = UIFactory::CreatePanel(canvas, "GoalsPopup", Theme::shade);
    // The shade is the pop-up's root and holds the card, so switching it off hides everything
    // inside. Square corners let it cover its whole area.
    shade->cornerRadius = 0;
    out.popup = shade->gameObject();
    platform::Image* cardPanel = UIFactory::CreatePanel(out.popup, "GoalsCard", Theme::panel);
    UIFactory::RectOf(cardPanel)->Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    GameObject* card = cardPanel->gameObject();
    Words(Label(card, "GoalsTitle", kTopCentre, {0, 24}, {720, 96}, Theme::headerFontSize,
                platform::TextAnchor::MiddleCenter),
          words, "goals_title")
        ->bold = true;
    platform::Button* close = Button(card, "GoalsCloseButton", kTopRight, {-24, 24}, {96, 96}, Theme::panelLight);
    LabelOf(close)->text = "X";
    // The popup pointer is captured by value because the local out no longer exists when the click
    // comes.
    close->onClick.Add(close, [popup = out.popup] { popup->SetActive(false); });
    // Placed at the front, so a search from the start of the list meets this button before those
    // registered earlier.
    if (links.backButton) links.backButton->closeButtons.insert(links.backButton->closeButtons.begin(), close);

    // The achievement bar.
    GameObject* managerObject = scene.CreateGameObject("AchievementManager");
    // Kept inactive while its fields are filled, so that the manager does not start running half
    // wired; it is switched on at the end.
    managerObject->SetActive(false);
    auto* achievements = managerObject->AddComponent<AchievementManagerB>();
    out.achievements = achievements;
    achievements->playerData = links.playerData;
    achievements->upgrades = links.upgrades;
    achievements->localization = words;
    for (AchievementData& d : defs.achievements) {
        // Both lists hold the same pointers in the same order. GoalsSaveSection walks the second
        // one, so an achievement left out of it would lose its level between sessions.
        achievements->achievements.push_back(&d);
        achievements->achievementsForSaving.push_back(&d);
    }
    // Turns ids into pointers, in the order of the id list: ids 5 and 3 give definition 5 first,
    // then 3. An id that matches no definition adds nothing.
    for (int32_t id : defs.achievementsForeverLooping) {
        for (AchievementData& d : defs.achievements) {
            if (d.iD == id) achievements->achievementsForeverLooping.push_back(&d);
        }
    }
    platform::Image* barPanel = UIFactory::CreatePanel(card, "AchievementBar", Theme::panelLight);
    // Down the card, the bar covers y 130 to 330, the tabs 360 to 460, the countdown 480 to 540
    // and the lists 560 to 1520, within the card's 1560. A taller bar means shifting everything
    // below it.
    UIFactory::RectOf(barPanel)->Place(kTopCentre, {0, 130}, {kRowWidth, 200});
    GameObject* bar = barPanel->gameObject();
    achievements->achievementNumber =
        Label(bar, "AchievementNumber", kTopLeft, {24, 12}, {120, 60}, Theme::headerFontSize);
    achievements->achievementNumber->color = Theme::accent;
    achievements->achievementText =
        Label(bar, "AchievementText", kTopLeft, {150, 12}, {560, 110}, Theme::smallFontSize);
    achievements->progressSlider = Bar(bar, "AchievementProgress", {24, 140}, {680, 36});
    // The text ends 80 from the right edge and the gem starts at 72, which is its offset of 24
    // plus its width of 48, leaving a gap of 8.
    achievements->rewardText = Label(bar, "AchievementReward", kTopRight, {-80, 12}, {160, 60}, Theme::bodyFontSize,
                                     platform::TextAnchor::MiddleRight);
    GemIcon(bar, "AchievementGem", kTopRight, {-24, 18});
    achievements->rewardText->color = Theme::accent;
    platform::Button* claim = Button(bar, "AchievementClaimButton", kTopRight, {-24, 84}, {200, 100}, kClaimColor);
    Words(LabelOf(claim), words, "Claim");
    achievements->claimButton = claim;
    // The arrow is an ordinary badge over the claim button's top right corner, hidden until
    // something activates it.
    achievements->tutorialArrow = Badge(bar, "AchievementClaimArrow", {-8, 76});

    // The quest lists under their two tabs.
    platform::Button* dailyTab = Button(card, "DailyQuestsTab", kTopLeft, {30, 360}, {460, 100});
    Words(LabelOf(dailyTab), words, "daily_title");
    platform::Button* repeatingTab = Button(card, "RepeatingQuestsTab", kTopRight, {-30, 360}, {460, 100});
    Words(LabelOf(repeatingTab), words, "repeating_title");
    GameObject* daily = List(card, "DailyQuestList", 560, 960);
    GameObject* repeating = List(card, "RepeatingQuestList", 560, 960);
    repeating->SetActive(false);
    platform::Text* countdown = Label(card, "QuestResetTimer", kTopCentre, {0, 480}, {800, 60}, Theme::smallFontSize,
                                      platform::TextAnchor::MiddleCenter);
    countdown->color = Theme::textMuted;
    // Shows one list and hides the other, and colours the tabs to match. The countdown goes with
    // the daily list only. The pointers are captured by value, so the copies kept by the click
    // handlers stay usable after this function returns.
    const auto select = [daily, repeating, countdown, dailyTab, repeatingTab](bool showDaily) {
        daily->SetActive(showDaily);
        repeating->SetActive(!showDaily);
        countdown->gameObject()->SetActive(showDaily);
        dailyTab->GetComponent<platform::Image>()->color = showDaily ? Theme::button : Theme::panelLight;
        repeatingTab->GetComponent<platform::Image>()->color = showDaily ? Theme::panelLight : Theme::button;
    };
    // Sets the opening state through the same path as the clicks, so tabs, lists and countdown
    // agree from the start.
    select(true);
    dailyTab->onClick.Add(dailyTab, [select] { select(true); });
    repeatingTab->onClick.Add(repeatingTab, [select] { select(false); });

    GameObject* questObject = scene.CreateGameObject("QuestsManager");
    // Inactive for the same reason as the achievement manager; the timer and the config handler
    // added to this object below wait with it.
    questObject->SetActive(false);
    auto* quests = questObject->AddComponent<QuestsManager>();
    out.quests = quests;
    quests->dailyQuestIndication = Badge(dailyTab->gameObject(), "DailyQuestsBadge", {-8, 8});
    quests->repeatingQuestIndication = Badge(repeatingTab->gameObject(), "RepeatingQuestsBadge", {-8, 8});
    // Built first so that the bonus row heads the daily list. It is kept apart from dailyQuests,
    // and GoalsSaveSection stores it under its own prefixes.
    quests->dailyQuest = Row(daily, "DailyBonusQuest", defs.dailyQuest, links);
    for (AchievementData& d : defs.dailyQuests) {
        quests->dailyQuests.push_back(Row(daily, "DailyQuest" + std::to_string(d.iD), d, links));
    }
    for (AchievementData& d : defs.repeatingQuests) {
        quests->repeatingQuests.push_back(Row(repeating, "RepeatingQuest" + std::to_string(d.iD), d, links));
    }
    auto* timer = questObject->AddComponent<QuestResetTimer>();
    out.resetTimer = timer;
    timer->clock = links.clock;
    timer->manager = quests;
    timer->refillCountdownText = countdown;
    timer->localization = words;

    // The handler receives the same definition pointers as the chain and the rows, so a value it
    // changes in a definition is seen by them too.
    auto* config = questObject->AddComponent<AchievementConfigHandler>();
    out.config = config;
    for (AchievementData& d : defs.achievements) config->achievements.push_back(&d);
    for (AchievementData& d : defs.dailyQuests) config->dailyQuests.push_back(&d);
    for (AchievementData& d : defs.repeatingQuests) config->repeatingQuests.push_back(&d);
    config->achievementManager = achievements;
    config->questsManager = quests;

    // The HUD's button with its badge.
    if (links.screen) {
        platform::Button* open =
            Button(links.screen, "GoalsButton", kTopRight, {-28, 330}, {200, 96}, Theme::panelLight);
        Words(LabelOf(open), words, "goals_button");
        LabelOf(open)->fontSize = Theme::smallFontSize;
        open->onClick.Add(open, [popup = out.popup] { popup->SetActive(true); });
        auto* badgeView = open->gameObject()->AddComponent<GoalsBadgeView>();
        badgeView->achievements = achievements;
        badgeView->quests = quests;
        badgeView->badge = Badge(open->gameObject(), "GoalsBadge", {-6, 6});
    }
    // Hiding the pop-up does not stop the managers, since their objects are not its children. The
    // HUD badge depends on this, as it reads their state while the pop-up is closed.
    out.popup->SetActive(false);
    // By now the references, rows and lists are all set, so both managers can start.
    managerObject->SetActive(true);
    questObject->SetActive(true);
    return out;
}

}  // namespace rw
