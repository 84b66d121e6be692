/*
 * Sets up the automatic player in two steps. BuildAutoPlayer creates the manager, its seven tests
 * and, where localization is given, a hidden developer panel; BindAutoPlayerControls then looks up
 * the game's own buttons, tabs and markers by object name and stores them in the tests and the
 * manager. The second step relies on the tests made by the first and on the screens being in the
 * scene already. A control that is not found is logged and left null, and the binding goes on.
 */
#include "tools/AutoPlayerView.h"

#include <string>

#include "cards/CardCategoryEnum.h"
#include "cards/CardSlot.h"
#include "cards/CardSlot_SO.h"
#include "cards/DatabaseController.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "goals/AchievementManagerB.h"
#include "goals/ChapterUnlocks.h"
#include "goals/QuestsManager.h"
#include "idle/ApplicationFocusCheck.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "rewards/ShopProduct.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/ScreenLayers.h"
#include "settings/TabButtonS.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradesData.h"
#include "tools/AutoDungeon.h"
#include "tools/AutoGear.h"
#include "tools/AutoPlayerManager.h"
#include "tools/AutoQuests.h"
#include "tools/AutoRubyUpgrades.h"
#include "tools/AutoShop.h"
#include "tools/AutoSummon.h"
#include "tools/AutoUpgrades.h"
#include "tools/DeveloperCorner.h"

namespace rw {
namespace {
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;

// The title and every button of the panel take their words from this table.
constexpr const char* kTable = "Developer";
constexpr float kPanelWidth = 1032;
constexpr float kPanelHeight = 560;
constexpr float kRowHeight = 96;
constexpr float kCornerSize = 120;  // in the notch strip, where nothing of the game's is pressed

// The label starts empty; the manager writes its text later through the field that receives this
// pointer. Its height is the row's 96 less 16, so 80.
platform::Text* ReadOut(GameObject* panel, const std::string& name, float x, float y, float width) {
    platform::Text* text = UIFactory::CreateLabel(panel, name, "", Theme::bodyFontSize);
    text->alignment = platform::TextAnchor::MiddleLeft;
    UIFactory::RectOf(text)->Place({0, 0}, {x, y}, {width, kRowHeight - 16});
    return text;
}

// The key picks the button's words from the table, while the name is what the scene knows the
// object by.
platform::Button* Control(GameObject* panel, platform::Localization& words, const std::string& name,
                          const std::string& key, float x, float y, float width) {
    platform::Button* button = LocalizedText::CreateButton(panel, name, words, kTable, key, Theme::button);
    UIFactory::RectOf(button)->Place({0, 0}, {x, y}, {width, kRowHeight});
    return button;
}

// Fills the manager's text, slider and button fields as it goes, and returns the close button's
// object so that the caller can register it with the back button.
GameObject* BuildPanel(platform::Scene& scene, AutoPlayerManager& manager, platform::Localization& words) {
    GameObject* canvas =
        UIFactory::CreateCanvas(scene, "Developer Canvas", ScreenLayers::kConfirmations + 5)->gameObject();
    platform::Image* panel = UIFactory::CreatePanel(canvas, "AutoPlayerPanel", Theme::panel.WithAlpha(0.94f));
    UIFactory::RectOf(panel)->Place({0.5f, 0}, {0, Theme::safeAreaTop + 40}, {kPanelWidth, kPanelHeight});
    GameObject* root = panel->gameObject();

    constexpr float left = Theme::padding;
    // Two equal columns need three paddings: one at each edge and one between them. The second
    // column therefore starts at twice the padding plus one column width.
    constexpr float half = (kPanelWidth - 3 * Theme::padding) / 2;
    platform::Text* title =
        LocalizedText::CreateLabel(root, "AutoPlayerTitle", words, kTable, "autoplayer_title", Theme::headerFontSize);
    title->alignment = platform::TextAnchor::MiddleLeft;
    title->bold = true;
    UIFactory::RectOf(title)->Place({0, 0}, {left, 16}, {kPanelWidth - 320, kRowHeight});
    platform::Button* close =
        Control(root, words, "AutoPlayerClose", "autoplayer_close", kPanelWidth - 260 - left, 16, 260);

    manager.timeText = ReadOut(root, "AutoPlayerTime", left, 120, half);
    manager.afkTimeText = ReadOut(root, "AutoPlayerAfkTime", 2 * left + half, 120, half);
    // The three read-outs of this row stand 20 apart: the day ends at 300 and the sessions start
    // at 320, run to 660, and the speed starts at 680, all counted from the left padding.
    manager.daysText = ReadOut(root, "AutoPlayerDay", left, 200, 300);
    manager.sessionsText = ReadOut(root, "AutoPlayerSessions", left + 320, 200, 340);
    manager.speedText = ReadOut(root, "AutoPlayerSpeed", left + 680, 200, 300);
    // The range of 0 to 1 fits the manager, which writes the elapsed share of the session and not
    // seconds.
    manager.sessionProgress = UIFactory::CreateSlider(root, "AutoPlayerSessionProgress", 0, 1);
    manager.sessionProgress->interactable = false;
    // A read-out, not a control: the bar without its knob.
    if (GameObject* handle = manager.sessionProgress->gameObject()->Find("Handle")) handle->SetActive(false);
    UIFactory::RectOf(manager.sessionProgress)->Place({0, 0}, {left, 290}, {kPanelWidth - 2 * left, 60});

    // Five buttons take six paddings, two at the edges and four between them, so the row fills the
    // panel's width exactly.
    constexpr float width = (kPanelWidth - 6 * Theme::padding) / 5;
    // The names, the keys and the assignments after the loop share one order. A change in one of
    // them must be made in all three, or a button would carry the wrong label or action.
    const char* names[] = {"AutoPlayerStart", "AutoPlayerPause", "AutoPlayerStop", "AutoPlayerSlower",
                           "AutoPlayerFaster"};
    const char* keys[] = {"autoplayer_start", "autoplayer_pause", "autoplayer_stop", "autoplayer_slower",
                          "autoplayer_faster"};
    platform::Button* buttons[5];
    for (int i = 0; i < 5; ++i) {
        buttons[i] = Control(root, words, names[i], keys[i], left + static_cast<float>(i) * (width + Theme::padding),
                             kPanelHeight - kRowHeight - 2 * Theme::padding, width);
    }
    // The buttons get no action here. AutoPlayerManager::Start attaches the handlers and passes
    // over null fields, so these must be filled before it runs.
    manager.startButton = buttons[0];
    manager.pauseButton = buttons[1];
    manager.stopButton = buttons[2];
    manager.decreaseSpeedButton = buttons[3];
    manager.increaseSpeedButton = buttons[4];
    close->onClick.Add(close, [root] { root->SetActive(false); });
    // The panel starts closed. Hiding it does not touch the manager, which sits on a different
    // object and keeps running.
    root->SetActive(false);

    // The corner is fully transparent but still an image, which gives the button an area to
    // receive taps. It hangs on the canvas and not on the panel, so it stays active while the
    // panel is hidden.
    platform::Image* corner = UIFactory::CreatePanel(canvas, "DevCorner", Theme::panel.WithAlpha(0));
    UIFactory::RectOf(corner)->Place({0, 0}, {0, 0}, {kCornerSize, kCornerSize});
    platform::Button* cornerButton = corner->gameObject()->AddComponent<platform::Button>();
    auto* opener = corner->gameObject()->AddComponent<DeveloperCorner>();
    opener->panel = root;
    // Each tap is only passed on; DeveloperCorner decides what it does with the panel it was
    // given.
    cornerButton->onClick.Add(opener, [opener] { opener->Tapped(); });
    return close->gameObject();
}

// Returns null when the object is missing and also when it lacks the component; the warning is the
// same for both. The component must sit on the named object itself, as children are not searched.
template <typename T>
T* Named(const platform::Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) platform::Log::Warning("The automatic player finds no " + name + " to press");
    return found;
}

// Finds a child by its parent's name, for names that do not stand alone: four different tabs each
// have a child called Marker.
GameObject* Object(const platform::Scene& scene, const std::string& path) {
    // Only the first slash splits the path. "CardsTab/GearMarker" looks up CardsTab in the scene
    // and then GearMarker below it; a path without a slash is looked up in the scene directly.
    const size_t slash = path.find('/');
    GameObject* root = scene.Find(slash == std::string::npos ? path : path.substr(0, slash));
    GameObject* object = root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
    if (!object) platform::Log::Warning("The automatic player finds no " + path + " to watch");
    return object;
}

// A category without slots keeps the id passed in, so the defaults set in AutoGear survive an
// empty database.
std::string FirstSlotId(CardCategoryEnum category, const std::string& fallback) {
    const std::vector<CardSlot*> slots = DatabaseController::GetAllSlots(category);
    return slots.empty() ? fallback : slots.front()->Info->SlotId;
}

void BindUpgrades(const platform::Scene& scene, AutoUpgrades& tests, AutoRubyUpgrades& rubies,
                  const PlayerData* player) {
    // The part before BuyButton is the upgrade's type name: "Attack" looks for AttackBuyButton. A
    // renamed type or button shows up as a warning at binding and a null field.
    const auto buy = [&scene](const char* type) {
        return Named<platform::Button>(scene, std::string(type) + "BuyButton");
    };
    tests.ATKUpgradeButton = buy("Attack");
    tests.HPUpgradeButton = buy("Health");
    tests.HPRegenUpgradeButton = buy("HealthRegen");
    tests.CritChanceUpgradeButton = buy("CriticalChance");
    tests.CritDamageUpgradeButton = buy("CriticalFactor");
    tests.ATKSpeedUpgradeButton = buy("AttackTime");
    tests.RangeUpgradeButton = buy("AttackRange");
    tests.UpgradesTab = Named<TabButtonS>(scene, "UpgradesTab");
    tests.UpgradesCoins = Named<TabButtonS>(scene, "CoinsTab");
    rubies.SupremeATKUpgradeButton = buy("SupremeATK");
    rubies.SupremeHPUpgradeButton = buy("SupremeHP");
    rubies.IdleTimeUpgradeButton = buy("IdleTime");
    rubies.BossDamageUpgradeButton = buy("BossDamage");
    rubies.CooldownUpgradeButton = buy("SkillCooldown");
    // Both upgrade tests work on the same page, so the tab is looked up once and shared. This line
    // has to follow the one that fills tests.UpgradesTab.
    rubies.UpgradesTab = tests.UpgradesTab;
    rubies.RubiesTab = Named<TabButtonS>(scene, "RubiesTab");
    rubies.playerData = player;
    for (UpgradeItem* row : scene.FindObjectsOfType<UpgradeItem>(true)) {
        // Only rows paid in rubies are kept, and rows without upgrade data are passed over. The
        // rows are added to the list without clearing it, so a second binding of the same test
        // would list them twice.
        if (row->upgradeDataC && row->upgradeDataC->costType == UpgradesData::CostType::Rubies) {
            rubies.upgradeItems.push_back(row);
        }
    }
}

void BindCards(const platform::Scene& scene, AutoSummon& summon, AutoGear& gear) {
    // Category and size form the name, as in SummonButton_Weapon_Small. The buttons called Big go
    // to the fields called Mid.
    const auto summonButton = [&scene](const char* category, const char* size) {
        return Named<platform::Button>(scene, std::string("SummonButton_") + category + "_" + size);
    };
    summon.SummonWeaponsSmall = summonButton("Weapon", "Small");
    summon.SummonWeaponsMid = summonButton("Weapon", "Big");
    summon.SummonArmorSmall = summonButton("Armor", "Small");
    summon.SummonArmorMid = summonButton("Armor", "Big");
    summon.SummonSkillsSmall = summonButton("Skill", "Small");
    summon.SummonSkillsMid = summonButton("Skill", "Big");
    summon.SummonCompanionsSmall = summonButton("Companion", "Small");
    summon.SummonCompanionsMid = summonButton("Companion", "Big");
    summon.SummonCloseButton = Named<platform::Button>(scene, "SummonResultsPopupClose");
    summon.SummonTab = Named<TabButtonS>(scene, "SummonTab");
    // The instance is read once, at this moment, so it has to be set before the controls are
    // bound.
    summon.unlocks = ChapterUnlocks::Instance;

    gear.LevelUpAllWeapons = Named<platform::Button>(scene, "WeaponLevelUpAllButton");
    gear.LevelUpAllArmor = Named<platform::Button>(scene, "ArmorLevelUpAllButton");
    gear.LevelUpAllSkills = Named<platform::Button>(scene, "SkillLevelUpAllButton");
    gear.LevelUpAllCompanions = Named<platform::Button>(scene, "CompanionLevelUpAllButton");
    gear.LevelUpAllCloseBtn = Named<platform::Button>(scene, "LevelUpAllPopupClose");
    // The cards tab carries the markers of both card groups; the four categories share one tab bar.
    gear.GearTab = Named<TabButtonS>(scene, "CardsTab");
    gear.GearIndication = Object(scene, "CardsTab/GearMarker");
    gear.BackupIndication = Object(scene, "CardsTab/BackupMarker");
    gear.WeaponsTab = Named<TabButtonS>(scene, "WeaponTab");
    gear.WeaponsIndication = Object(scene, "WeaponTab/Marker");
    gear.ArmorTab = Named<TabButtonS>(scene, "ArmorTab");
    gear.ArmorIndication = Object(scene, "ArmorTab/Marker");
    gear.SkillsTab = Named<TabButtonS>(scene, "SkillTab");
    gear.SkillsIndication = Object(scene, "SkillTab/Marker");
    gear.CompanionsTab = Named<TabButtonS>(scene, "CompanionTab");
    gear.CompanionsIndication = Object(scene, "CompanionTab/Marker");
    // The present id goes in as the fallback, so it is replaced only when the database has a slot
    // for the category.
    gear.weaponSlotId = FirstSlotId(CardCategoryEnum::Weapon, gear.weaponSlotId);
    gear.armorSlotId = FirstSlotId(CardCategoryEnum::Armor, gear.armorSlotId);
}

void BindGoals(const platform::Scene& scene, AutoQuests& quests, const AutoPlayerLinks& links) {
    quests.QuestButton = Named<platform::Button>(scene, "GoalsButton");
    quests.DailyTab = Named<platform::Button>(scene, "DailyQuestsTab");
    quests.RepeatingTab = Named<platform::Button>(scene, "RepeatingQuestsTab");
    quests.CloseButton = Named<platform::Button>(scene, "GoalsCloseButton");
    quests.QuestIndication = Object(scene, "GoalsButton/GoalsBadge");
    quests.DailyIndication = Object(scene, "DailyQuestsTab/DailyQuestsBadge");
    quests.RepeatingIndication = Object(scene, "RepeatingQuestsTab/RepeatingQuestsBadge");
    if (links.quests) {
        quests.dailyQuests = links.quests->dailyQuests;
        // The single daily quest is held apart from the list by the quests manager, so it is added
        // here for the test to see both. A null one is left out.
        if (links.quests->dailyQuest) quests.dailyQuests.push_back(links.quests->dailyQuest);
        quests.repeatingQuests = links.quests->repeatingQuests;
    }
}

void BindDungeons(const platform::Scene& scene, AutoDungeon& dungeons, const AutoPlayerLinks& links) {
    dungeons.DungeonTab = Named<TabButtonS>(scene, "DungeonsTab");
    dungeons.dungeonManager = links.dungeonManager;
    // Pointers to the three fields let the loop fill the button and the dungeon of the same index
    // together. AutoDungeon::Run relies on that pairing when it passes an index with a button.
    platform::Button** buttons[] = {&dungeons.DungeonAButton, &dungeons.DungeonBButton, &dungeons.DungeonCButton};
    // The loop stops at three dungeons or at the end of the manager's list. With two dungeons, A
    // and B are bound while C stays null, which AutoDungeon treats as unplayable.
    for (size_t i = 0; links.dungeonManager && i < dungeons.dungeons.size(); ++i) {
        const std::vector<Dungeon*>& all = links.dungeonManager->dungeons;
        if (i >= all.size()) break;
        // The button's name is built from the dungeon's own id and not from its place in the list:
        // an id of 7 at index 0 gives StartDungeon7. The entries of the list must not be null.
        dungeons.dungeons[i] = all[i];
        *buttons[i] = Named<platform::Button>(scene, "StartDungeon" + std::to_string(all[i]->dungeonID));
    }
    dungeons.FailedPopup = Object(scene, "Dungeon Popups/DungeonFailed");
    dungeons.CloseFailedButton = Named<platform::Button>(scene, "DungeonFailedOk");
    dungeons.SuccessPopup = Object(scene, "Dungeon Popups/DungeonCleared");
    dungeons.CloseSuccessButton = Named<platform::Button>(scene, "DungeonClearedOk");
}

void BindShop(const platform::Scene& scene, AutoShop& shop, const AutoPlayerLinks& links) {
    shop.ShopTab = Named<TabButtonS>(scene, "ShopTab");
    shop.ClaimFreeGem = Named<platform::Button>(scene, "Shop Free Gift");
    // The badge hangs on the tab, so without a tab there is nothing more to bind.
    if (!shop.ShopTab) return;
    // The shop tab's badge says the free gift is ready; the gift shows it while it is not cooling down.
    GameObject* badge = shop.ShopTab->gameObject()->Find("ShopBadge");
    // An existing badge is reused, so binding again adds no second dot.
    if (!badge) {
        platform::Image* dot = UIFactory::CreatePanel(shop.ShopTab->gameObject(), "ShopBadge", Theme::accent);
        // The dot must not catch taps, since it covers part of the tab beneath it.
        dot->raycastTarget = false;
        dot->cornerRadius = 14;
        UIFactory::RectOf(dot)->Place({1, 0}, {-10, 10}, {28, 28});
        UIFactory::RectOf(dot)->pivot = {1, 0};
        badge = dot->gameObject();
        // Hidden until the gift turns it on; otherwise the shop test could take a fresh dot for a
        // waiting gift.
        badge->SetActive(false);
    }
    // A marker the gift already has is kept.
    if (links.freeGift && !links.freeGift->indication) links.freeGift->indication = badge;
    shop.ShopIndication = badge;
}
}  // namespace

// The tests must be in place before the manager's Start, which subscribes to the completion of
// those it finds. None of the game's own controls is looked up yet, so this can run before the
// screens are built.
AutoPlayerManager* BuildAutoPlayer(platform::Scene& scene, const AutoPlayerLinks& links) {
    GameObject* object = scene.CreateGameObject("AutoPlayer");
    auto* manager = object->AddComponent<AutoPlayerManager>();
    manager->playerData = links.playerData;
    manager->idleTimeUpgrade = links.idleTimeUpgrade;
    manager->keyRefill = links.keyRefill;
    manager->autoUpgrades = scene.CreateGameObject("AutoUpgrades", object)->AddComponent<AutoUpgrades>();
    manager->autoSummon = scene.CreateGameObject("AutoSummon", object)->AddComponent<AutoSummon>();
    manager->autoGear = scene.CreateGameObject("AutoGear", object)->AddComponent<AutoGear>();
    manager->autoQuests = scene.CreateGameObject("AutoQuests", object)->AddComponent<AutoQuests>();
    manager->autoDungeon = scene.CreateGameObject("AutoDungeon", object)->AddComponent<AutoDungeon>();
    manager->autoShop = scene.CreateGameObject("AutoShop", object)->AddComponent<AutoShop>();
    manager->autoRubyUpgrades = scene.CreateGameObject("AutoRubyUpgrades", object)->AddComponent<AutoRubyUpgrades>();
    // The summon test gets its player data here, while the ruby upgrades test gets it in
    // BindUpgrades.
    manager->autoSummon->playerData = links.playerData;
    manager->autoSummon->achievements = links.achievements;
    // Without localization no panel is built and the panel fields stay null. The manager accepts
    // that, and code can still run it through StartAutoPlayer.
    if (links.localization) {
        GameObject* close = BuildPanel(scene, *manager, *links.localization);
        // Registering the close button lets the back button close the panel by the same route as a
        // tap.
        if (links.backButton) links.backButton->closeButtons.push_back(close->GetComponent<platform::Button>());
    }
    return manager;
}

// The tests are dereferenced without a check, so the manager must come from BuildAutoPlayer. Call
// it once the screens exist, because each lookup happens here and is not repeated later.
void BindAutoPlayerControls(const platform::Scene& scene, AutoPlayerManager& manager, const AutoPlayerLinks& links) {
    BindUpgrades(scene, *manager.autoUpgrades, *manager.autoRubyUpgrades, links.playerData);
    BindCards(scene, *manager.autoSummon, *manager.autoGear);
    BindGoals(scene, *manager.autoQuests, links);
    BindDungeons(scene, *manager.autoDungeon, links);
    BindShop(scene, *manager.autoShop, links);
    // The manager reads these fields when it needs them and checks them for null, so they may be
    // filled after its Start and a missing one only switches off its own feature.
    manager.StartBossFight = Named<platform::Button>(scene, "Fight Boss");
    manager.IdleRewards = Object(scene, "Away Panel Layer");
    manager.ClaimIdleRewards = Named<platform::Button>(scene, "Away Claim");
    manager.claimAchievement = Named<platform::Button>(scene, "AchievementClaimButton");
    // Each pop-up is paired with the button that dismisses it. Update presses that button only
    // while the pop-up is shown, so both must belong to the same screen.
    manager.popup_NextWorldRewards = Object(scene, "Battle Popups/ClaimRewardPopup");
    manager.popup_NextWorldRewards_CloseButton = Named<platform::Button>(scene, "ClaimButton");
    manager.popup_RateGame = Object(scene, "Rate Popup/RateGamePopup");
    manager.popup_RateGame_CloseButton = Named<platform::Button>(scene, "LaterButton");
    manager.popup_DeathScreen = Object(scene, "Battle Death Panel/You Died");
    manager.popup_DeathScreen_CloseButton = Named<platform::Button>(scene, "Revive");
    manager.applicationFocusCheck = scene.FindObjectOfType<ApplicationFocusCheck>(true);
}

}  // namespace rw
