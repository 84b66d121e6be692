/*
 * Builds the whole battle scene in code: it loads and checks the authored data, creates the
 * objects and their components, and joins them with pointers and callbacks. BuildBattleScene
 * settles the services first, then passes one Battle value from step to step; each step fills
 * fields that later steps read, so the calls cannot be reordered freely. Several objects are
 * created inactive, wired, and only then activated, so that their components wake with their links
 * in place. The rules object with the spawner is the last to be switched on, after the save has
 * been loaded. A fault in the data or the cards ends the build with false, and the registered
 * scene loader then exits the process.
 */
#include "scenes/BattleScene.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilitiesSaveSection.h"
#include "abilities/AbilityManager.h"
#include "abilities/AbilityScreenView.h"
#include "cards/AppDatabase_SO.h"
#include "cards/CardScreensView.h"
#include "cards/CardSlotUnlocker.h"
#include "cards/CardSystem.h"
#include "cards/DatabaseController.h"
#include "cards/SummonPortalDetailsUI.h"
#include "combat/Animator.h"
#include "combat/BattleSceneLinks.h"
#include "combat/CameraShake.h"
#include "combat/ChapterStageSwitcher.h"
#include "combat/CirclePositionFunction.h"
#include "combat/DamageNumberSpawner.h"
#include "combat/EnemiesManager.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/HealthManager.h"
#include "combat/LevelManager.h"
#include "combat/MainProjectileManager.h"
#include "combat/PlayerTurret.h"
#include "combat/PoolManager.h"
#include "combat/SkillsObjects.h"
#include "combat/Spawner.h"
#include "combat/StageMenuView.h"
#include "combat/TowerDamageIndication.h"
#include "combat/TowerSwitch.h"
#include "combat/UpgradeAnimations.h"
#include "combat/WorldRewardPopupsView.h"
#include "core/PlayerDataHolder.h"
#include "core/SetStartValues.h"
#include "core/UIStateManager.h"
#include "dungeons/DungeonManager.h"
#include "dungeons/DungeonScreenView.h"
#include "dungeons/DungeonsSaveSection.h"
#include "dungeons/KeyRefillSaveSection.h"
#include "goals/AchievementManagerB.h"
#include "goals/ChapterUnlocksView.h"
#include "goals/GoalsSaveSection.h"
#include "goals/GoalsScreenView.h"
#include "idle/ApplicationFocusCheck.h"
#include "idle/IdleEconomyAssets.h"
#include "idle/IdleEconomyView.h"
#include "idle/IdleRewards.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/DesktopApp.h"
#include "platform/FilePrefs.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Paths.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ShapeRenderer.h"
#include "platform/SilentAudio.h"
#include "platform/SystemClock.h"
#include "platform/TableLocalization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "rewards/ChapterPassSaveSection.h"
#include "rewards/ChapterPassView.h"
#include "rewards/RatePopup.h"
#include "rewards/RedeemCodesSaveSection.h"
#include "save/ButtonTimersSaveSection.h"
#include "save/CardSlotsSaveSection.h"
#include "save/FreeGemSaveSection.h"
#include "save/GeneratorsSaveSection.h"
#include "save/PotionsSaveSection.h"
#include "save/SaveAndLoad.h"
#include "save/WorldRewardSaveSection.h"
#include "scenes/BattleAssets.h"
#include "scenes/BattleHud.h"
#include "scenes/BattleProgress.h"
#include "scenes/BattleWorld.h"
#include "scenes/CoinCounterView.h"
#include "scenes/CurrencyBarView.h"
#include "scenes/DeathScreenView.h"
#include "scenes/ScreenAnchor.h"
#include "scenes/SkillBattleView.h"
#include "scenes/TowerView.h"
#include "services/DailyLoginTracker.h"
#include "services/Notifications.h"
#include "settings/AudioConfigurationChangeHandler.h"
#include "settings/AudioManager.h"
#include "settings/AudioSource.h"
#include "settings/BackButtonManager.h"
#include "settings/GraphicsSaveSection.h"
#include "settings/MenuBarView.h"
#include "settings/ScreenLayers.h"
#include "settings/SettingsScreenView.h"
#include "settings/SoundController.h"
#include "settings/TabButtonS.h"
#include "settings/VolumeFadeIn.h"
#include "stats/ButtonTimer.h"
#include "stats/UpgradePanelView.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "tools/AutoPlayerManager.h"
#include "tools/AutoPlayerSaveSection.h"
#include "tools/AutoPlayerView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSaveSection.h"
#include "tutorial/TutorialView.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vector2;
using platform::Vector3;

// The camera looks at a point above the tower, which puts the tower below the middle of the screen and the
// arc the enemies come from under the top bar.
constexpr Vector3 kCameraPosition{0, 60, 4};
constexpr float kOpeningCameraSize = 38;  // zooms in to the range's size as the battle starts
constexpr Color kSky = Color::FromHex(0x0c1315);
// Shots leave the barrel at the height enemies are aimed at.
constexpr float kMuzzleHeight = 0.5f;
constexpr float kTowerBarDrop = 3.6f;       // world units from the tower's centre down to its health bar
constexpr float kTowerColliderHeight = 10;  // enemy shots climb towards the tower's top
constexpr float kMusicVolume = 0.6f;
// The stage menu opens from the death panel, so it draws above it.
constexpr int32_t kStageMenuCanvasOrder = ScreenLayers::kStageMenu;
// Bottom right, beside the fight-boss button and clear of the spawn arc; the button lies on the whole canvas.
constexpr Vector2 kWorldRewardButtonAt{-28, -(platform::Theme::safeAreaBottom + BattleHud::kAboveMenuBar)};
constexpr Vector2 kWorldRewardButtonSize{260, platform::Theme::buttonHeight};

// The values run from 0 to 5 and are passed on as plain numbers in AudioSource::channel.
// BuildAudio gives each of its six sources a channel of its own.
enum AudioChannel : int32_t { kEffects, kTowerHits, kSkills, kInterface, kInterfaceRepeating, kScore };

// Shot colours come in threes, in the order core, glow, trail, which is the order the palettes in
// BuildPools are filled in. The tower's shots have a normal and a critical set; enemy shots have
// one.
constexpr Color kTowerShotCore = Color::FromHex(0xfff6d5);
constexpr Color kTowerShotGlow = Color::FromHex(0xffc94a, 0.35f);
constexpr Color kTowerShotTrail = Color::FromHex(0xffb629, 0.55f);
constexpr Color kCriticalCore = Color::FromHex(0xffffff);
constexpr Color kCriticalGlow = Color::FromHex(0xff5a36, 0.45f);
constexpr Color kCriticalTrail = Color::FromHex(0xff4a2a, 0.7f);
constexpr Color kEnemyShotCore = Color::FromHex(0xffd0f0);
constexpr Color kEnemyShotGlow = Color::FromHex(0xd63cff, 0.35f);
constexpr Color kEnemyShotTrail = Color::FromHex(0xb52cff, 0.55f);
constexpr Color kHitBurst = Color::FromHex(0xffd36a);
constexpr Color kDeathBurst = Color::FromHex(0xff8a3d);
constexpr Color kTowerHitBurst = Color::FromHex(0xe0409f);
constexpr Color kTowerNumber = Color::FromHex(0xff6b6b);
constexpr float kCriticalNumberScale = 1.4f;

// The services the scene made for itself; they go with the scene.
class OwnedServices : public platform::Component {
public:
    // Each pointer stays empty when the options already supply that service, so the scene destroys
    // only what ProvideServices made itself.
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::App> app;
    std::unique_ptr<platform::Localization> localization;
    std::unique_ptr<platform::SaveFile> saveFile;
    std::unique_ptr<platform::Prefs> prefs;
    std::unique_ptr<platform::Clock> clock;
};

// Returns the caller's service when there is one. Otherwise it runs make, stores the result in
// owned and returns a reference to that. make does not run when a service was given, so a fallback
// such as the save file is not even constructed then. The reference lasts as long as whoever owns
// the object: the caller or the OwnedServices component.
template <typename T, typename Make>
T& Provide(T* given, std::unique_ptr<T>& owned, Make make) {
    if (given) return *given;
    owned = make();
    return *owned;
}

// What the build steps use, whether given or made. The references are settled for good by
// ProvideServices; the raw pointers have no fallback and stay null when the options leave them
// null.
struct Services {
    platform::Audio& audio;
    platform::Analytics* analytics;
    platform::Notifications* notifications;
    platform::App& app;
    platform::Localization& localization;
    platform::SaveFile& saveFile;
    platform::Prefs& prefs;
    platform::RemoteConfigService* remoteConfig;
    platform::Clock& clock;
    InternetConnectionManager::ReachabilityCheck connection;
    std::filesystem::path assets;
};

// Runs before any other step, because the fallbacks live on a scene object and the data paths
// depend on the chosen assets folder.
Services ProvideServices(Scene& scene, const BattleSceneOptions& given) {
    auto* owned = scene.CreateGameObject("Battle Services")->AddComponent<OwnedServices>();
    // An empty assetsDir selects the platform's own folder. The same path then serves the
    // translations under i18n and the files under data.
    const std::filesystem::path assets = given.assetsDir.empty() ? platform::Paths::AssetsDir() : given.assetsDir;
    return {
        Provide(given.audio, owned->audio, [] { return std::make_unique<platform::SilentAudio>(); }),
        given.analytics,
        given.notifications,
        Provide(given.app, owned->app, [] { return std::make_unique<platform::DesktopApp>(); }),
        Provide(given.localization, owned->localization,
                [&assets] { return std::make_unique<platform::TableLocalization>(assets / "i18n"); }),
        Provide(given.saveFile, owned->saveFile,
                [] { return std::make_unique<platform::JsonSaveFile>(SaveAndLoad::SaveFilePath()); }),
        Provide(given.prefs, owned->prefs,
                [] {
                    return std::make_unique<platform::FilePrefs>(platform::Paths::DataDir() /
                                                                 platform::FilePrefs::kFileName);
                }),
        given.remoteConfig,
        Provide(given.clock, owned->clock, [] { return std::make_unique<platform::SystemClock>(); }),
        given.connection,
        assets,
    };
}

// The objects the build steps hand on to each other.
struct Battle {
    // Only these two are set when the value is created; the other fields start null or empty and
    // are filled by the build steps. The pointers own nothing, since the scene's objects hold the
    // components. The value itself is a local of BuildBattleScene, so a callback that runs during
    // play must copy the pointers it needs instead of referring to this struct.
    Scene& scene;
    const Services& services;
    BattleAssets* assets = nullptr;
    GameObject* rules = nullptr;  // inactive until everything is wired
    Spawner* spawner = nullptr;
    CirclePositionFunction* arc = nullptr;
    EnemyHealthAndDamageManager* scaling = nullptr;
    UIStateManager* states = nullptr;
    // The callbacks between the battle and its features. WireSpawner hands it to the spawner, and
    // the world, dungeon, skill and ability steps fill in their own entries afterwards.
    BattleSceneLinks* links = nullptr;
    SetStartValues* startValues = nullptr;
    UpgradesAllDataSingleton* stats = nullptr;
    platform::Camera* camera = nullptr;
    BattleWorld::Arena arena{};
    HealthManager* tower = nullptr;
    PlayerTurret* turret = nullptr;
    ObjectPooler* towerShots = nullptr;
    ObjectPooler* enemyShots = nullptr;
    ObjectPooler* towerHits = nullptr;
    DamageNumberSpawner* numbers = nullptr;
    DamageNumberSpawner* criticalNumbers = nullptr;
    DamageNumberSpawner* towerNumbers = nullptr;
    BattleHud::Widgets hud{};
    IdleEconomyAssets* idle = nullptr;
    CardSystem cards{};
    std::vector<DungeonDefinition> dungeons{};
    DungeonScreens dungeonScreens{};
    // Filled in two stages: LoadAbilities sets the abilities, ranks and challenge, and
    // BuildAbilities adds the links to the screens before handing it on.
    AbilityScreenLinks abilityData{};
    AbilityScreens abilities{};
    GoalDefinitions goals{};
    GoalsScreens goalScreens{};
    ChapterPass chapterPass{};
    std::vector<platform::ParticleSystem*> particles{};  // the effects' emitters, switched by the graphics level
    SettingsScreen settingsScreen{};
    SettingsLinks settingsLinks{};
    // Set by BuildTutorial in AddFeatures; BuildSave adds a tutorial section only if it is set by
    // then.
    TutorialManager* tutorial = nullptr;

    // This and settings() read through assets, so they may be called only after LoadData has
    // created the BattleAssets component.
    PlayerData& playerData() const { return assets->playerData; }
    const TowerSettings& settings() const { return assets->tower; }
    platform::Localization& words() const { return services.localization; }
    // For example, DataFile("player.json") gives data/player.json below the assets folder.
    std::filesystem::path DataFile(const char* name) const { return services.assets / "data" / name; }
};

// Looks up the audio manager at the moment of the sound, so click handlers need not hold a pointer
// to it. Without a manager the call does nothing.
void PlayUISound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}

// Every normal enemy kind needs its count in each world's row of the wave mix.
bool CheckSpawnAmounts(const Battle& b, const std::filesystem::path& file) {
    // The first row is compared with the number of normal enemy kinds, the boss not counted: with
    // five kinds, a first row of five counts passes and one of four is reported. A table without
    // rows passes here.
    const auto& rows = b.spawner->enemySpawnData.spawnAmountsPerWorld;
    const size_t kinds = b.assets->enemies.enemies.size();
    if (rows.empty() || rows.front().spawnAmounts.size() == kinds) return true;
    platform::Log::Error("Invalid data in " + file.string() +
                         ": key \"spawnAmountsPerWorld\" must hold one count per enemy kind of enemies.json (" +
                         std::to_string(kinds) + ")");
    return false;
}

// The worlds' file belongs to the world screens, which read it as they are built; it is checked with the rest.
bool CheckWorlds(const std::filesystem::path& file) {
    // A throwaway instance, used only to parse and check the file. The LevelManager that the
    // battle plays with is created later, in BuildWorlds, from the same path.
    LevelManager probe;
    return probe.LoadAsset(file);
}

// The abilities and the rank challenge: the ability pool, the rank table and the challenge run.
bool LoadAbilities(Battle& b) {
    // All three files are read before any result is tested, so faults in several of them show up
    // in one run.
    std::optional<AbilityData> abilities = AbilityData::Load(b.DataFile("abilities.json"));
    std::optional<RankValuesSO> ranks = RankValuesSO::Load(b.DataFile("ranks.json"));
    const std::filesystem::path challengeFile = b.DataFile("rank_challenge.json");
    std::optional<std::vector<DungeonDefinition>> challenge = DungeonDefinition::LoadAll(challengeFile);
    // A loaded file must hold exactly one dungeon, of type RankChallenge, whose enemy is a valid
    // index. With six enemy kinds, index 5 passes and 6 does not. The size is tested first,
    // because front() needs an element.
    if (challenge &&
        (challenge->size() != 1 || challenge->front().dungeonType != DungeonDefinition::DungeonType::RankChallenge ||
         // the enemy only when the enemies loaded: their own fault is reported once
         (!b.assets->enemies.enemies.empty() &&
          static_cast<size_t>(challenge->front().enemy) >= b.assets->enemies.enemies.size()))) {
        platform::Log::Error(
            "Invalid data in " + challengeFile.string() +
            ": key \"dungeons\" must hold one dungeon of type RankChallenge with an enemy of enemies.json");
        // Dropping the value lets the single test below treat a wrong challenge like a file that
        // failed to load.
        challenge.reset();
    }
    if (!abilities || !ranks || !challenge) return false;
    // Reached only when all three parts are good, so abilityData is not left half filled. The
    // front() below is valid because the check above asked for exactly one entry.
    b.abilityData.abilities = std::move(*abilities);
    b.abilityData.ranks = std::move(*ranks);
    b.abilityData.challenge = challenge->front();
    return true;
}

// Each dungeon's enemy must be one of enemies.json.
bool LoadDungeons(Battle& b, const std::filesystem::path& file) {
    // The enemies must be loaded before this runs, since their count is the limit for each
    // dungeon's enemy.
    std::optional<std::vector<DungeonDefinition>> dungeons = DungeonDefinition::LoadAll(file);
    if (!dungeons) return false;
    bool ok = true;
    // Without enemy kinds (their file is faulty, and reported) there is nothing to check against.
    for (size_t i = 0; i < dungeons->size() && !b.assets->enemies.enemies.empty(); ++i) {
        // The index is zero-based: with six kinds, 0 to 5 are accepted. BuildDungeons later
        // indexes the enemy list with this number without testing it again.
        if (static_cast<size_t>((*dungeons)[i].enemy) >= b.assets->enemies.enemies.size()) {
            platform::Log::Error("Invalid data in " + file.string() + ": key \"dungeons[" + std::to_string(i) +
                                 "].enemy\" must name an enemy kind of enemies.json (0 to " +
                                 std::to_string(b.assets->enemies.enemies.size() - 1) + ")");
            // The loop goes on after a fault, so every dungeon with a wrong enemy is reported in
            // the same run.
            ok = false;
        }
    }
    // Stored even when a check failed; the false result makes LoadData fail, and the build stops
    // before the list is used.
    b.dungeons = std::move(*dungeons);
    return ok;
}

// The authored data, read and checked before anything is built on it. Each file is read once, so that a
// fault is reported once.
bool LoadData(Battle& b) {
    // Returns true only if every file loaded and passed its checks. After a fault it still reads
    // the other files, so one run lists the problems of them all.
    GameObject* data = b.scene.CreateGameObject("Battle Data");
    // Must come first: the player data lives in this component, and b.playerData() is used a few
    // lines below.
    b.assets = data->AddComponent<BattleAssets>();
    // Held back until a new game is begun, which writes the starting balances.
    b.startValues = data->AddComponent<SetStartValues>();
    // Disabled at once, before its fields are filled. BuildSave passes it to the save component,
    // which is where a new game begins.
    b.startValues->SetEnabled(false);
    b.startValues->playerData = &b.playerData();
    b.rules = b.scene.CreateGameObject("Battle Rules");
    // Switched off before any component is added, so the spawner and its neighbours do not wake
    // until BuildBattleScene activates the object at the end.
    b.rules->SetActive(false);
    b.spawner = b.rules->AddComponent<Spawner>();
    b.arc = b.rules->AddComponent<CirclePositionFunction>();
    b.scaling = b.rules->AddComponent<EnemyHealthAndDamageManager>();

    const std::filesystem::path player = b.DataFile("player.json");
    // Both loads read the same file, so the second is skipped when the first fails; otherwise one
    // fault would be logged twice.
    bool ok = b.playerData().LoadAsset(player) && b.startValues->LoadAsset(player);
    // The load stands to the left of ok on purpose: && skips its right side once the left is
    // false, so writing ok first would skip this file after an earlier fault. The lines below keep
    // the same order.
    ok = b.assets->Load(b.services.assets / "data", b.services.audio) && ok;
    const std::filesystem::path spawner = b.DataFile("spawner.json");
    // The spawner and the arc share one file, so here too the second load is skipped if the first
    // one fails.
    ok = b.spawner->LoadAsset(spawner) && b.arc->LoadAsset(spawner) && ok;
    ok = b.scaling->LoadAsset(b.DataFile("enemy_scaling.json")) && ok;
    ok = CheckWorlds(b.DataFile("worlds.json")) && ok;
    // Needs the enemy list that b.assets->Load read above.
    ok = LoadDungeons(b, b.DataFile("dungeons.json")) && ok;
    b.idle = data->AddComponent<IdleEconomyAssets>();
    ok = b.idle->Load(b.services.assets / "data") && ok;
    ok = LoadAbilities(b) && ok;
    std::optional<GoalDefinitions> goals = GoalDefinitions::Load(b.DataFile("goals.json"));
    // Moved only when present; without a value the field keeps its empty default and the next line
    // turns the result false.
    if (goals) b.goals = std::move(*goals);
    ok = goals.has_value() && ok;
    std::optional<SettingsLinks> settingsLinks = SettingsLinks::Load(b.DataFile("settings.json"));
    if (settingsLinks) b.settingsLinks = std::move(*settingsLinks);
    ok = settingsLinks.has_value() && ok;
    // Compares two files with each other, so it runs only when everything has loaded. With a
    // faulty enemies file the count would be wrong and a second, misleading message would follow.
    return ok && CheckSpawnAmounts(b, spawner);
}

// Adds the scene-wide objects first, then more components to the inactive rules object. Those wait
// for its activation, so later steps can still fill in b.states and b.links.
void BuildServices(Battle& b) {
    b.scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    b.scene.CreateGameObject("Physics")->AddComponent<platform::PhysicsWorld>();
    b.scene.CreateGameObject("PlayerDataHolder")->AddComponent<PlayerDataHolder>()->playerData = &b.playerData();
    // The pointer is passed on as the options gave it and can be null.
    b.playerData().SetAnalytics(b.services.analytics);
    b.states = b.rules->AddComponent<UIStateManager>();
    b.rules->AddComponent<EnemiesManager>();
    b.links = b.rules->AddComponent<BattleSceneLinks>();
}

// Puts each source on a child object of its own. BuildAudio calls it under an inactive parent, so
// the service and the channel are set before the source wakes.
AudioSource* AddSource(Battle& b, GameObject* parent, const char* name, AudioChannel channel) {
    auto* source = b.scene.CreateGameObject(name, parent)->AddComponent<AudioSource>();
    source->audio = &b.services.audio;
    source->channel = channel;
    return source;
}

// Builds the manager that PlayUISound reaches through AudioManager::Instance.
void BuildAudio(Battle& b) {
    GameObject* object = b.scene.CreateGameObject("Audio");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->playerData = &b.playerData();
    manager->SFXAudioSource = AddSource(b, object, "Effects", kEffects);
    manager->SFXRepeatingAudioSource = AddSource(b, object, "Tower Hits", kTowerHits);
    manager->SkillsAudioSource = AddSource(b, object, "Skills", kSkills);
    manager->UIAudioSource = AddSource(b, object, "Interface", kInterface);
    manager->UIRepeatingAudioSource = AddSource(b, object, "Interface Repeating", kInterfaceRepeating);
    manager->ScoreAudioSource = AddSource(b, object, "Score", kScore);
    manager->SFXlibrary = b.assets->sounds.SFXlibrary;
    manager->UIlibrary = b.assets->sounds.UIlibrary;
    // Activated only now, when the six sources and both libraries are in place.
    object->SetActive(true);
}

// Needs the tower settings from LoadData for the shake. b.camera is read later by the tower's
// health bar, the worlds, the menu bar, the settings and the idle economy, so this step comes
// before all of them.
void BuildCamera(Battle& b) {
    GameObject* object = b.scene.CreateGameObject("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetLocalPosition(kCameraPosition);
    b.camera = object->AddComponent<platform::Camera>();
    b.camera->orthographicSize = kOpeningCameraSize;
    b.camera->backgroundColor = kSky;
    auto* shake = object->AddComponent<CameraShake>();
    shake->strongMagnitude = b.settings().shakeStrong;
    shake->lightMagnitude = b.settings().shakeLight;
    shake->duration = b.settings().shakeDuration;
}

// Creates the stats with the upgrades, the player data and the spawner. Their card bonuses arrive
// in BuildCards, and the abilities and ranks in BuildAbilities, so those sources are not connected
// before then.
void BuildStats(Battle& b) {
    GameObject* object = b.scene.CreateGameObject("Stats");
    object->SetActive(false);
    b.stats = object->AddComponent<UpgradesAllDataSingleton>();
    b.stats->SetDefinitions(b.assets->upgrades);
    b.stats->playerData = &b.playerData();
    b.stats->spawner = b.spawner;
    object->SetActive(true);
}

// Makes one object per pool, named after the prefab, and moves the prefab into the pooler.
ObjectPooler* AddPool(Battle& b, Prefab prefab) {
    // A copy, so that the object's name does not depend on the prefab, which is moved away in the
    // next statement.
    const std::string name = prefab.name;
    return b.scene.CreateGameObject(name)->AddComponent<ObjectPooler>(std::move(prefab));
}

// Puts the spawner and the pool it draws from on the same object, so both live and go together.
// The lifetime and rise speed are shared by all three kinds of number; colour and size differ.
DamageNumberSpawner* AddNumbers(Battle& b, const char* name, Color color, float size) {
    GameObject* object = b.scene.CreateGameObject(name);
    auto* numbers = object->AddComponent<DamageNumberSpawner>();
    numbers->pool = object->AddComponent<ObjectPooler>(DamageNumberSpawner::NumberPrefab(name, color, size));
    numbers->lifetime = b.settings().numberLifetime;
    numbers->riseSpeed = b.settings().numberRiseSpeed;
    return numbers;
}

// Order matters inside this step: the burst pools come before the projectiles, because each
// projectile prefab is dressed with the pool of the burst it leaves behind. EnemyWiringOf later
// reads the pools stored in b, so this step must also come before the enemy pools.
void BuildPools(Battle& b) {
    const TowerSettings& s = b.settings();
    b.numbers = AddNumbers(b, "Damage Number", s.numberColor, s.numberSize);
    // The critical number is larger by a fixed factor: a numberSize of 2 gives 2.8.
    b.criticalNumbers = AddNumbers(b, "Critical Number", s.criticalNumberColor, s.numberSize * kCriticalNumberScale);
    b.towerNumbers = AddNumbers(b, "Tower Damage Number", kTowerNumber, s.numberSize);
    ObjectPooler* hits = AddPool(b, BattleWorld::Burst("Hit Burst", kHitBurst, 0.2f, 1.2f, 0.22f));
    b.towerHits = AddPool(b, BattleWorld::Burst("Tower Hit Burst", kTowerHitBurst, 0.3f, 1.8f, 0.3f));
    ObjectPooler* deaths = AddPool(b, BattleWorld::Burst("Death Burst", kDeathBurst, 0.5f, 3, 0.45f));
    // The death bursts are reached through the PoolManager, not through a field of Battle.
    b.scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>()->DeathFX = deaths;
    // The bursts live under their pools' containers, whose emitters the graphics level switches.
    for (ObjectPooler* bursts : {hits, b.towerHits, deaths}) {
        // Collected for BuildSettings, which hands the list to the settings screen, so the list
        // must be complete before that step.
        b.particles.push_back(bursts->Container()->AddComponent<platform::ParticleSystem>());
    }
    // The tower's shots carry two palettes, the normal one and the critical one, and leave the
    // burst that belongs to a hit on an enemy.
    b.towerShots = AddPool(b, BattleWorld::DressProjectile(s.ProjectilePrefab("Tower Shot", s.towerProjectile),
                                                           {kTowerShotCore, kTowerShotGlow, kTowerShotTrail},
                                                           {kCriticalCore, kCriticalGlow, kCriticalTrail}, hits));
    // Enemy shots look the same in both cases, so one palette fills both places. They leave the
    // tower's burst, not the enemies' one.
    const ProjectileView::Palette enemyShot{kEnemyShotCore, kEnemyShotGlow, kEnemyShotTrail};
    b.enemyShots = AddPool(b, BattleWorld::DressProjectile(s.ProjectilePrefab("Enemy Shot", s.enemyProjectile),
                                                           enemyShot, enemyShot, b.towerHits));
}

// The links that every enemy prefab gets, shared by the normal enemies, the boss, the dungeon
// enemies and the rank challenge. It copies the pool pointers as they stand, so calling it before
// BuildPools would hand out nulls.
EnemyWiring EnemyWiringOf(Battle& b) {
    EnemyWiring wiring;
    wiring.playerData = &b.playerData();
    wiring.damageNumber = b.numbers;
    wiring.criticalDamageNumber = b.criticalNumbers;
    wiring.projectilePool = b.enemyShots;
    wiring.projectileHitPool = b.towerHits;
    wiring.layer = b.settings().enemyLayer;
    return wiring;
}

// Creates one pool per normal kind and a separate one for the boss. It needs the pools for
// numbers, enemy shots and tower hits that BuildPools made.
void BuildEnemyPools(Battle& b) {
    const EnemyWiring wiring = EnemyWiringOf(b);
    for (const EnemyKind& kind : b.assets->enemies.enemies) {
        // Appended in the order of enemies.json, so position i here is enemy kind i, the numbering
        // that the dungeon files use as well.
        b.spawner->enemySpawnData.enemyTypes.push_back(
            AddPool(b, BattleWorld::DressEnemy(EnemyCatalogue::MakePrefab(kind, wiring), kind, false)));
    }
    const EnemyKind& boss = b.assets->enemies.boss;
    // The boss is kept out of enemyTypes, so it takes no column in the wave mix. The last argument
    // is true for bosses and false for normal enemies.
    b.spawner->bossPooler = AddPool(b, BattleWorld::DressEnemy(EnemyCatalogue::MakePrefab(boss, wiring), boss, true));
}

// Creates one child with a box per stopping distance and returns them in the order of that list.
std::vector<GameObject*> BuildTowerColliders(Battle& b, GameObject* tower) {
    std::vector<GameObject*> colliders;
    for (float radius : b.settings().stoppingDistances) {
        GameObject* object = b.scene.CreateGameObject("Tower Collider", tower);
        // The tag and layer repeat those of the tower itself, because the boxes sit on child
        // objects that have their own.
        object->tag = "Player";
        object->layer = b.settings().playerLayer;
        auto* box = object->AddComponent<platform::BoxCollider>();
        // The stopping distance is half the box's width: a distance of 4 gives a box of 8 by 10 by
        // 8. Its centre lies at half the height, so it reaches from the object's own level up to
        // 10.
        box->SetSize({2 * radius, kTowerColliderHeight, 2 * radius});
        box->SetCenter({0, kTowerColliderHeight * 0.5f, 0});
        colliders.push_back(object);
    }
    return colliders;
}

// The turning part: targeting, firing and the head with its barrel.
PlayerTurret* BuildTurret(Battle& b, GameObject* tower, BattleWorld::TowerModel& model) {
    // Returns the turret and fills model, which BuildTower needs for its view and the tower
    // switch. b.tower and b.towerShots must exist already, as both are copied into the components
    // here.
    GameObject* object = b.scene.CreateGameObject("Turret", tower);
    auto* turret = object->AddComponent<PlayerTurret>();
    turret->lookAtSpeed = b.settings().lookAtSpeed;
    turret->healthManager = b.tower;
    turret->character = b.scene.CreateGameObject("Head", object);
    // BuildTower fetches this animator from the head again for the TowerView, so it must stay on
    // the same object.
    turret->character->AddComponent<Animator>();
    // The muzzle used just below comes out of this call, so the models have to be built before the
    // firing part is wired.
    model =
        BattleWorld::BuildTowerModels(b.scene, tower, turret->character, b.settings().stoppingDistances, kMuzzleHeight);
    auto* firing = object->AddComponent<MainProjectileManager>();
    firing->projectileSpawnPosition = model.muzzle;
    firing->useRaycast = b.settings().towerProjectile.useRaycast;
    firing->projectilePool = b.towerShots;
    firing->playerData = &b.playerData();
    return turret;
}

// Assembles the tower under one inactive object: health, damage indication, colliders, turret and
// view. The colliders, models and stopping distances passed to the tower switch all derive from
// the same list in the settings, which keeps their entries matched by position.
void BuildTower(Battle& b) {
    auto* towerSwitch = b.scene.CreateGameObject("TowerSwitch")->AddComponent<TowerSwitch>();
    GameObject* tower = b.scene.CreateGameObject("Tower");
    tower->SetActive(false);
    tower->tag = "Player";
    tower->layer = b.settings().playerLayer;
    b.tower = tower->AddComponent<HealthManager>();
    b.tower->playerData = &b.playerData();
    // Made by BuildPools; the tower's own damage numbers have their own colour and pool.
    b.tower->damageNumber = b.towerNumbers;
    auto* indication = tower->AddComponent<TowerDamageIndication>();
    indication->damageEmissionColor = b.settings().damageEmissionColor;
    indication->indicationDuration = b.settings().indicationDuration;
    b.tower->towerDamageIndication = indication;
    towerSwitch->colliders = BuildTowerColliders(b, tower);
    BattleWorld::TowerModel model;
    b.turret = BuildTurret(b, tower, model);
    auto* view = tower->AddComponent<TowerView>();
    view->damageIndication = indication;
    view->health = b.tower;
    view->animator = b.turret->character->GetComponent<Animator>();
    view->stones = model.stones;
    view->barrel = model.barrel;
    view->muzzleFlash = model.muzzleFlash;
    towerSwitch->towers = model.levels;
    towerSwitch->stoppingDistances = b.settings().stoppingDistances;
    towerSwitch->player = &tower->transform();
    // BuildSkillBattle finds this transform through TowerSwitch::Instance. As a child of the tower
    // it moves along with it.
    towerSwitch->slotTransform = &b.scene.CreateGameObject("Companion Slots", tower)->transform();
    tower->SetActive(true);
    // Comes after the lists are filled and the tower is active; index 0 selects the first entry.
    towerSwitch->UpdateScene(0);
}

// The ring is built as an object of its own, and the display holds both that object and its shape.
// The display is activated once both and the curves are set.
void BuildRangeDisplay(Battle& b) {
    platform::ShapeRenderer* ring = BattleWorld::BuildRangeRing(b.scene);
    GameObject* object = b.scene.CreateGameObject("Range Display");
    object->SetActive(false);
    auto* display = object->AddComponent<UpgradeAnimations>();
    display->attackRange = ring->gameObject();
    display->attackRangeFX = ring;
    display->attackRangeOpacity = b.settings().attackRangeOpacity;
    display->cameraSizeCurve = b.settings().cameraSizeCurve;
    object->SetActive(true);
}

// Connects the spawner with the read-outs it updates. It runs after BattleHud::Build, because it
// copies the widget pointers, and while the rules object is still inactive, so the spawner wakes
// with all of them set.
void WireSpawner(Battle& b) {
    Spawner& spawner = *b.spawner;
    spawner.playerData = &b.playerData();
    spawner.enemyHealthAndDamageManager = b.scaling;
    spawner.analytics = b.services.analytics;
    spawner.battleLinks = b.links;
    spawner.WaveUIProgress = b.hud.waveProgress;
    spawner.WorldStageText = b.hud.stage;
    spawner.WaveText = b.hud.wave;
    spawner.FightBossButton = b.hud.fightBossButton;
    spawner.BossHealthFill = b.hud.bossHealth;
    spawner.TimerText = b.hud.timer;
    spawner.TimerFill = b.hud.timerFill;
    // This listener plays the click and nothing else.
    b.hud.fightBossButton->GetComponent<platform::Button>()->onClick.Add(
        b.spawner, [] { PlayUISound(AudioManager::UISound::ClickA); });
    // The links object gets the tower and the two banners here, so the tower must have been built
    // before the HUD is wired.
    b.links->tower = b.tower;
    b.links->victoryEffect = b.hud.victory;
    b.links->timerRanOutEffect = b.hud.timerRanOut;
}

// Lists the HUD objects that belong to each state. The wave group is in two lists, so the boss
// button appears beside the wave read-outs, while the boss group stands alone in the third.
void WireStates(Battle& b) {
    b.states->GameplayUI = {b.hud.waveGroup};
    b.states->GameplayBossButtonUI = {b.hud.waveGroup, b.hud.fightBossButton};
    b.states->BossfightUI = {b.hud.bossGroup};
}

// The death panel's revive control; the death screen goes away by itself once the tower stands again.
void WireDeathScreen(Battle& b) {
    b.hud.revive->onClick.Add(b.hud.revive, [] {
        PlayUISound(AudioManager::UISound::ClickA);
        // The turret is looked up at the click, so the handler holds no pointer to it and does
        // nothing if there is none.
        if (PlayerTurret::Instance) PlayerTurret::Instance->Revive();
    });
    // Placed on the panel's parent, so switching off the panel does not switch off the component
    // that controls it.
    auto* screen = b.hud.deathPanel->parent()->AddComponent<DeathScreenView>();
    screen->tower = b.tower;
    screen->panel = b.hud.deathPanel;
    screen->flash = b.hud.deathFlash;
}

// Joins the tower and the player data with their widgets. b.tower and b.camera must exist by now.
void WireTowerScreen(Battle& b) {
    b.tower->health = b.hud.towerHealth;
    b.tower->currentHealthText = b.hud.towerCurrentHealth;
    b.tower->maxHealthText = b.hud.towerMaxHealth;
    b.tower->deathFlash = b.hud.deathFlash;
    b.tower->youDiedPanel = b.hud.deathPanel;
    auto* anchor = b.hud.towerBar->AddComponent<ScreenAnchor>();
    anchor->target = &b.tower->transform();
    anchor->camera = b.camera;
    // Down the screen is negative z in the world, so the bar follows a point 3.6 units below the
    // tower's centre.
    anchor->worldOffset = {0, 0, -kTowerBarDrop};
    auto* coins = b.hud.coins->gameObject()->AddComponent<CoinCounterView>();
    coins->playerData = &b.playerData();
    coins->amount = b.hud.coins;
    coins->icon = b.hud.coinIcon;
    CurrencyBarView::Build(b.hud.currencies, BattleHud::kCurrencyRowSize, b.playerData());
}

// The four wiring steps read b.hud, so the widgets have to be built first. AddFeatures comes after
// this, since most features attach to the HUD's canvas or screen.
void BuildHud(Battle& b) {
    b.hud = BattleHud::Build(b.scene, *b.assets, b.words());
    WireSpawner(b);
    WireStates(b);
    WireDeathScreen(b);
    WireTowerScreen(b);
}

// Runs after BuildSave and BuildSettings: the first has loaded the player's choice about music,
// and the second has made the sound control that receives the source.
void BuildMusic(Battle& b) {
    GameObject* object = b.scene.CreateGameObject("Music");
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    music->audio = &b.services.audio;
    music->music = true;
    music->loop = true;
    music->clip = b.services.audio.Clip("Music");
    object->AddComponent<VolumeFadeIn>()->maxVolume = kMusicVolume;
    object->AddComponent<AudioConfigurationChangeHandler>(&b.services.audio)->soundtrack = music;
    object->SetActive(true);
    // Played after activation, and only when the loaded player data leaves the music on.
    if (!b.playerData().musicOff) music->Play();
    // Gives the settings' sound control the same source that was started above, if the screen has
    // such a control.
    if (b.settingsScreen.sound) b.settingsScreen.sound->soundtrack = music;
}

// The world rewards and the worlds' colours; the chapter advance hands new worlds over to them.
LevelManager* BuildWorlds(Battle& b) {
    // Needs the arena, the HUD and the camera. The file is the one CheckWorlds has already tested,
    // read again here by the component that keeps it.
    WorldScreenLinks links;
    links.playerData = &b.playerData();
    links.spawner = b.spawner;
    links.worldsFile = b.DataFile("worlds.json");
    links.arenaCamera = b.camera;
    links.floorShapes = b.arena.floor;
    links.ringShapes = b.arena.rings;
    links.fade = &b.assets->Effect(BattleAssets::kFadeEffect);
    links.app = &b.services.app;
    links.popupCanvas =
        platform::UIFactory::CreateCanvas(b.scene, "Battle Popups", ScreenLayers::kPopups)->gameObject();
    LevelManager* worlds = BuildWorldRewardPopups(b.scene, b.hud.canvas, b.words(), links);
    // Both callbacks hold the LevelManager pointer by value, so they stay usable after the Battle
    // value is gone. Only the variant with rewards passes a result back to its caller.
    b.links->nextWorldWithRewards = [worlds](bool fadeIn) { return worlds->NextWorldWithRewards(fadeIn); };
    b.links->nextWorldNoRewards = [worlds](bool fadeIn) { worlds->NextWorldNoRewards(fadeIn); };
    // The position is an offset from the corner given by the anchor; its negative parts move the
    // button inwards, 28 to the left and up past the menu bar.
    platform::UIFactory::RectOf(worlds->PreviewRewardButton)
        ->Place({1, 1}, kWorldRewardButtonAt, kWorldRewardButtonSize);
    return worlds;
}

// The stage menu, opened from the HUD's stage read-out and from the death panel when the tower falls outside a
// boss fight.
ChapterStageSwitcher* BuildStages(Battle& b, LevelManager* worlds) {
    // Comes after BuildWorlds, because the menu needs the LevelManager, and after BuildTower for
    // the revive link.
    StageMenuLinks links;
    links.playerData = &b.playerData();
    links.spawner = b.spawner;
    links.levelManager = worlds;
    links.revive = b.turret;
    links.menuParent2 = b.hud.deathPanel;
    links.opener = b.hud.stages;
    GameObject* canvas = platform::UIFactory::CreateCanvas(b.scene, "Stage Menu", kStageMenuCanvasOrder)->gameObject();
    ChapterStageSwitcher* switcher = BuildStageMenu(b.scene, canvas, b.words(), links);
    // The health manager gets the button's object, not the button, so it can show or hide it.
    b.tower->switchStageButton = b.hud.stages->gameObject();
    // Also from the HUD's stage read-out, so that a player need not fall to replay a chapter.
    b.hud.stageMenuOpener->onClick.Add(switcher, [switcher] {
        PlayUISound(AudioManager::UISound::ClickA);
        switcher->ShowCurrentChapterList();
    });
    // Returned for the steps at the end of AddFeatures, which need the menu's close button and its
    // parent object.
    return switcher;
}

// Finds a button by its path of child names. A null root, an unknown path and an object without a
// button all give null, so a renamed object in a view shows up as a null entry, not as an error
// here.
platform::Button* ButtonIn(GameObject* root, const std::string& path) {
    GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

// The back key closes what is on top first: the list runs from the highest screen layer down.
void WireBackKey(Battle& b, BackButtonManager& back, const LevelManager& worlds, const ChapterStageSwitcher& stages,
                 const RatePopup& rating) {
    // The battle's own pop-ups go before those the feature pages registered as they were built.
    back.closeButtons.insert(
        back.closeButtons.begin(),
        {
            ButtonIn(stages.MenuParent, "SafeArea/StageMenuCloseButton"),  // ScreenLayers::kStageMenu
            b.hud.revive,                                                  // the death panel
            worlds.ClaimRewardButton,                                      // pop-ups: claiming is how it closes
            ButtonIn(rating.ratePopup, "Card/LaterButton"),
            ButtonIn(worlds.PreviewRewardPopup, "Card/PreviewRewardCloseButton"),
        });
}

// The gear cards: catalogue, card record, owned totals and slot unlocks; the stats read their bonuses.
bool BuildCards(Battle& b) {
    // Needs the stats from BuildStats, because it connects the card bonuses to them at the end.
    CardSystemLinks links;
    links.dataDir = b.services.assets / "data";
    links.saveFile = &b.services.saveFile;
    links.prefs = &b.services.prefs;
    links.playerData = &b.playerData();
    std::optional<CardSystem> cards = BuildCardSystem(b.scene, links);
    // Missing cards stop the whole build: BuildSave reads the catalogue later without testing for
    // it.
    if (!cards) return false;
    b.cards = *cards;
    // BuildSkillBattle takes its cards from b.stats, so this must be set before AddFeatures.
    b.stats->cards = b.cards.bonuses();
    return true;
}

// Loads the save file or begins a new game as the component wakes, before the battle's first frame.
// `bonusTimers` come after the idle economy's timers, whose save keys are numbered by position.
void BuildSave(Battle& b, LevelManager& worlds, const IdleEconomyView& idle,
               const std::vector<ButtonTimer*>& bonusTimers, AutoPlayerManager& autoPlayer) {
    // Collects everything that is saved, then activates the object, which starts the load. It
    // dereferences the dungeon, ability, goal, chapter pass and settings screens, so each of those
    // steps must have run.
    GameObject* object = b.scene.CreateGameObject("SaveAndLoad");
    object->SetActive(false);
    auto* save = object->AddComponent<SaveAndLoad>();
    save->playerData = &b.playerData();
    save->startValues = b.startValues;
    save->spawner = b.spawner;
    // Pointers to the list's own elements, not copies, so that loading changes the upgrades in
    // use. The list must not grow or shrink afterwards, or the pointers would dangle.
    for (UpgradesData& upgrade : b.assets->upgrades) save->upgrades.push_back(&upgrade);
    save->upgradesAllDataSingleton = b.stats;
    const AppDatabase_SO& cards = *b.cards.database();
    const auto& skillSlots = cards.GetCategoryData(CardCategoryEnum::Skill)->Slots;
    const auto& companionSlots = cards.GetCategoryData(CardCategoryEnum::Companion)->Slots;
    save->SetSection(SaveSection::Slot::CardSlots,
                     std::make_unique<CardSlotsSaveSection>(
                         std::vector<CardSlot_SO*>(skillSlots.begin(), skillSlots.end()),
                         std::vector<CardSlot_SO*>(companionSlots.begin(), companionSlots.end())));
    save->saveFile = &b.services.saveFile;
    save->prefs = &b.services.prefs;
    save->app = &b.services.app;
    save->SetSection(SaveSection::Slot::WorldReward, std::make_unique<WorldRewardSaveSection>(worlds, b.playerData()));
    save->SetSection(SaveSection::Slot::KeyRefill, std::make_unique<KeyRefillSaveSection>(*b.dungeonScreens.keyRefill));
    save->SetSection(SaveSection::Slot::Dungeons, std::make_unique<DungeonsSaveSection>(b.dungeonScreens.dungeons));
    save->SetSection(SaveSection::Slot::Abilities, std::make_unique<AbilitiesSaveSection>(*b.abilities.abilityManager));
    save->SetSection(SaveSection::Slot::Achievements,
                     std::make_unique<GoalsSaveSection>(*b.goalScreens.achievements, *b.goalScreens.quests,
                                                        *b.goalScreens.resetTimer));
    save->SetSection(SaveSection::Slot::ChapterPass,
                     std::make_unique<ChapterPassSaveSection>(*b.chapterPass.manager, b.playerData()));
    // Copies the pointer so that the lambda below does not refer to b, which is gone once the
    // build returns, while saving goes on during play.
    platform::Clock* clock = &b.services.clock;
    save->clock = [clock] { return clock->Now(); };
    save->idleTime = idle.away;
    using Slot = SaveSection::Slot;
    save->SetSection(Slot::FreeGem, std::make_unique<FreeGemSaveSection>(idle.freeGift));
    // Takes save->clock, so the clock must have been set above.
    save->SetSection(Slot::Potions, std::make_unique<PotionsSaveSection>(
                                        std::vector<Potions*>(idle.potions.begin(), idle.potions.end()),
                                        idle.potionRefill, save->clock));
    save->buttonTimers = idle.buttonTimers;
    // The order fixes the positions: with three idle timers and two bonus timers, the idle ones
    // keep 0 to 2 and the bonus ones take 3 and 4. A new timer in front of others would shift
    // their keys and make an existing save load into the wrong ones.
    save->buttonTimers.insert(save->buttonTimers.end(), bonusTimers.begin(), bonusTimers.end());
    save->SetSection(Slot::Generators, std::make_unique<GeneratorsSaveSection>(&b.idle->generators, idle.timeBoost));
    save->SetSection(Slot::Graphics, std::make_unique<GraphicsSaveSection>(*b.settingsScreen.graphics));
    save->SetSection(Slot::RedeemCodes, std::make_unique<RedeemCodesSaveSection>(*b.settingsScreen.redeem));
    // Without a tutorial there is no section for it.
    if (b.tutorial) save->SetSection(Slot::Tutorial, std::make_unique<TutorialSaveSection>(b.tutorial));
    save->SetSection(Slot::AutoPlayer, std::make_unique<AutoPlayerSaveSection>(autoPlayer));
    // The load happens here, so every section and link must be set above this line; one added
    // later would miss it.
    object->SetActive(true);
}

// The day count with its snapshot, and the idle notification.
void BuildTelemetry(Battle& b) {
    // Called after BuildSave, when the stored values are in place, and after BuildDungeons, whose
    // manager it reads.
    auto* tracker = b.scene.CreateGameObject("DailyLoginTracker")->AddComponent<DailyLoginTracker>();
    tracker->playerData = &b.playerData();
    tracker->saveFile = &b.services.saveFile;
    tracker->clock = &b.services.clock;
    tracker->analytics = b.services.analytics;
    tracker->spawner = b.spawner;
    tracker->dungeonManager = b.dungeonScreens.manager;
    tracker->upgrades = b.stats;
    tracker->app = &b.services.app;
    auto* notifications = b.scene.CreateGameObject("Notifications")->AddComponent<Notifications>();
    // The service can be null, since ProvideServices makes no replacement for it.
    notifications->service = b.services.notifications;
    notifications->prefs = &b.services.prefs;
    notifications->localization = &b.words();
}

// The remote configuration with its handlers, the reward badges and the rating prompt.
BattleProgressLinks ProgressLinks(Battle& b) {
    // Only gathers pointers and builds nothing. A null remoteConfig makes BuildProgressLoop leave
    // out the remote configuration, while the badges and the rating prompt are still built.
    BattleProgressLinks links;
    links.remoteConfig = b.services.remoteConfig;
    links.connection = b.services.connection;
    links.prefs = &b.services.prefs;
    links.app = &b.services.app;
    links.localization = &b.words();
    links.playerData = &b.playerData();
    links.spawner = b.spawner;
    links.scaling = b.scaling;
    // Points at the loaded upgrades themselves, so remote values reach the same objects that the
    // stats and the save use.
    for (UpgradesData& upgrade : b.assets->upgrades) links.upgrades.push_back(&upgrade);
    links.badgePop = &b.assets->Effect(BattleAssets::kRewardBadgeEffect);
    links.cards = b.cards.database();
    return links;
}

// The dungeons with their pools, the Dungeons page, the key refill and trader, and the run's screens.
void BuildDungeons(Battle& b, const MenuBarView& menu) {
    // Needs the menu for its page and tab, and the enemy pools' wiring. The manager it creates is
    // used by the abilities, the chapter unlocks, the tutorial, the auto player and the telemetry,
    // so it runs before them.
    DungeonScreenLinks links;
    links.definitions = b.dungeons;
    // Makes the enemy pool for one dungeon on request. The wiring is a copy, but b is held by
    // reference, so this may be called only while the build is running.
    links.makePool = [&b, wiring = EnemyWiringOf(b)](const DungeonDefinition& dungeon) {
        // The index needs no test here, because LoadDungeons has refused any enemy outside the
        // list.
        const EnemyKind& kind = b.assets->enemies.enemies[static_cast<size_t>(dungeon.enemy)];
        Prefab prefab = BattleWorld::DressEnemy(EnemyCatalogue::MakePrefab(kind, wiring), kind, false);
        // Keeps dungeon pools apart from the wave pools of the same enemy: dungeonID 2 with a
        // prefab named "Enemy" gives "Dungeon 2 Enemy", which also becomes the name of the pool's
        // object.
        prefab.name = "Dungeon " + std::to_string(dungeon.dungeonID) + " " + prefab.name;
        return AddPool(b, std::move(prefab));
    };
    links.page = menu.content(MenuBarView::Page::Dungeons);
    links.tab = menu.tab(MenuBarView::Page::Dungeons);
    links.screen = b.hud.screen;
    links.backButton = menu.backButton;
    links.localization = &b.words();
    links.playerData = &b.playerData();
    links.spawner = b.spawner;
    links.battleLinks = b.links;
    links.states = b.states;
    links.analytics = b.services.analytics;
    links.clock = &b.services.clock;
    links.fade = &b.assets->Effect("DungeonFade");
    links.banner = &b.assets->Effect("VictoryUIIndication");
    // Takes the sorting order of the arena's first floor shape, or 0 when the arena has none.
    links.floorSortingOrder = b.arena.floor.empty() ? 0 : b.arena.floor.front()->sortingOrder;
    b.dungeonScreens = BuildDungeonScreens(b.scene, links);
    DungeonManager* manager = b.dungeonScreens.manager;
    // These callbacks run during play, so they capture the manager's pointer and not b.
    b.links->dungeonCleared = [manager] { manager->DungeonCleared(); };
    b.links->dungeonFailed = [manager](BattleLinks::DungeonFailReason reason) { manager->DungeonFailed(reason); };
}

// The skill bar under the battle view and the companions beside the tower, fed by the equipped cards.
void BuildSkillBattle(Battle& b) {
    // Reads the card bonuses from the stats and the companion transform from the tower switch, so
    // it follows both BuildCards and BuildTower.
    SkillBattleLinks links;
    links.screen = b.hud.screen;
    links.words = &b.words();
    links.playerData = &b.playerData();
    links.cards = b.stats->cards;
    links.settings = &b.assets->skills;
    const AppDatabase_SO* cards = b.cards.database();
    const Category_SO* skills = cards ? cards->GetCategoryData(CardCategoryEnum::Skill) : nullptr;
    // A catalogue without a skill category gives 0 slots.
    links.skillSlots = skills ? static_cast<int32_t>(skills->Slots.size()) : 0;
    links.tower = &b.settings();
    links.spawnArc = b.arc;
    // Without a tower switch the link is null.
    links.companionSlots = TowerSwitch::Instance ? TowerSwitch::Instance->slotTransform : nullptr;
    links.audio = &b.services.audio;
    BuildSkillsAndCompanions(b.scene, links);
    // Looks the skills up at each restart, so the callback holds no pointer and does nothing when
    // there are none.
    b.links->restartSkills = [] {
        if (SkillsObjects::Instance) SkillsObjects::Instance->RestartSkills();
    };
}

// The abilities and the rank ladder on their tab; the stats, the cards and the coins read the ability totals.
void BuildAbilities(Battle& b, const MenuBarView& menu) {
    // A reference, not a new value: the abilities, ranks and challenge loaded by LoadAbilities are
    // already inside, and the rest is added to them.
    AbilityScreenLinks& links = b.abilityData;
    // As with the dungeons' pools, b is held by reference, so this may run only during the build.
    // The enemy index was checked in LoadAbilities. The final true dresses the challenger as a
    // boss, although it comes from the list of normal kinds.
    links.makePool = [&b, wiring = EnemyWiringOf(b)](const DungeonDefinition& dungeon) {
        const EnemyKind& kind = b.assets->enemies.enemies[static_cast<size_t>(dungeon.enemy)];
        Prefab prefab = BattleWorld::DressEnemy(EnemyCatalogue::MakePrefab(kind, wiring), kind, true);
        prefab.name = "Rank Challenge " + prefab.name;
        return AddPool(b, std::move(prefab));
    };
    links.page = menu.content(MenuBarView::Page::Resurgence);
    links.tab = menu.tab(MenuBarView::Page::Resurgence);
    links.screen = b.hud.screen;
    links.backButton = menu.backButton;
    links.localization = &b.words();
    links.playerData = &b.playerData();
    links.dungeonManager = b.dungeonScreens.manager;
    b.abilities = BuildAbilityScreens(b.scene, links);
    AbilityManager* abilities = b.abilities.abilityManager;
    // From here on the stats can read the abilities and ranks. This happens before BuildSave, so
    // the totals are connected when the saved values arrive.
    b.stats->abilities = abilities;
    b.stats->ranks = &b.abilities.assets->ranks;
    if (b.cards.controller) b.cards.controller->abilities = abilities;
    b.playerData().SetGoldRateSource(abilities);
    // Points into the assets object of the ability screens, not into b, so the callback below does
    // not depend on the Battle value.
    const RankValuesSO* ranks = &b.abilities.assets->ranks;
    b.links->bossHealthFromChapter = [ranks](int32_t level) { return ranks->BossHealthFromChapter(level); };
}

// The achievement chain and the quests, opened from the HUD; each claim asks for the guarded save.
void BuildGoals(Battle& b, const MenuBarView& menu) {
    // Must run before BuildSave, which takes the achievements, the quests and the reset timer from
    // the result.
    GoalsScreenLinks links;
    links.definitions = b.goals;
    links.screen = b.hud.screen;
    links.backButton = menu.backButton;
    links.localization = &b.words();
    links.playerData = &b.playerData();
    for (UpgradesData& upgrade : b.assets->upgrades) links.upgrades.upgrades.push_back(&upgrade);
    links.clock = &b.services.clock;
    b.goalScreens = BuildGoalsScreens(b.scene, links);
    // The save component does not exist yet at this point, so it is looked up when a reward is
    // claimed.
    b.goalScreens.onClaimed([] {
        if (SaveAndLoad::Instance) SaveAndLoad::Instance->SaveGameWithCheck();
    });
}

// The skill and companion portals stay covered until their summoning opens.
std::vector<std::pair<ChapterUnlocks::Feature, GameObject*>> PortalCovers(const CardScreensView& cards) {
    // The portals are indexed by card category. A missing portal gives a null object, and its
    // feature keeps its entry in the list.
    const auto portal = [&cards](CardCategoryEnum category) -> GameObject* {
        const SummonPortalDetailsUI* details = cards.portals[static_cast<size_t>(category)];
        return details ? details->gameObject() : nullptr;
    };
    return {{ChapterUnlocks::Feature::Skills, portal(CardCategoryEnum::Skill)},
            {ChapterUnlocks::Feature::Companions, portal(CardCategoryEnum::Companion)}};
}

// The settings pop-up behind the HUD's gear, its links from the authored settings file.
void BuildSettings(Battle& b, const MenuBarView& menu) {
    // Runs after BuildPools, which collects the particle systems, and before BuildSave and
    // BuildMusic, which use the screen's parts.
    SettingsScreenLinks links;
    links.hudScreen = b.hud.screen;
    links.localization = &b.words();
    links.prefs = &b.services.prefs;
    links.app = &b.services.app;
    links.audio = &b.services.audio;
    links.camera = b.camera;
    links.playerData = &b.playerData();
    links.backButton = menu.backButton;
    links.particleSystems = b.particles;
    links.links = b.settingsLinks;
    b.settingsScreen = BuildSettingsScreen(b.scene, links);
}

// The features around the battle, one line each, in the order they draw.
void AddFeatures(Battle& b) {
    // The order also follows the data: each builder's result is an argument of later ones, and the
    // save comes after everything it stores. A new feature with saved state has to be built above
    // the call to BuildSave.
    BuildSkillBattle(b);  // under the menu's pages
    GameObject* menus = platform::UIFactory::CreateCanvas(b.scene, "Battle Menus", ScreenLayers::kMenus)->gameObject();
    const MenuBarView menu =
        BuildMenuBar(platform::UIFactory::CreateSafeArea(menus)->gameObject(), b.camera, b.words(), &b.services.app);
    const UpgradePanelView upgradePanel =
        BuildUpgradePanel(menu.content(MenuBarView::Page::Upgrades), *b.stats, b.playerData(), b.words());
    const CardScreensView cardScreens = BuildCardScreens(menu, b.hud.screen, b.words(), b.playerData());
    // Joins two parts built at different times: the unlocker came with the cards, the badge only
    // now with the screens.
    if (b.cards.unlocker) b.cards.unlocker->UnlockedIndication = cardScreens.slotUnlockedBadge;
    BuildDungeons(b, menu);
    BuildAbilities(b, menu);
    BuildGoals(b, menu);
    ChapterUnlocks* unlocks = BuildChapterUnlocks(b.scene, {.playerData = &b.playerData(),
                                                            .localization = &b.words(),
                                                            .backButton = menu.backButton,
                                                            .dungeonTab = menu.tab(MenuBarView::Page::Dungeons),
                                                            .summonTab = menu.tab(MenuBarView::Page::Summon),
                                                            .resurgenceTab = menu.tab(MenuBarView::Page::Resurgence),
                                                            .dungeonManager = b.dungeonScreens.manager,
                                                            .dungeons = b.dungeonScreens.dungeons,
                                                            .covered = PortalCovers(cardScreens)});
    b.chapterPass = BuildChapterPass(b.scene, {.playerData = &b.playerData(),
                                               .localization = &b.words(),
                                               .backButton = menu.backButton,
                                               .hudScreen = b.hud.screen,
                                               .tables = b.DataFile("chapter_pass.json")});
    LevelManager* worlds = BuildWorlds(b);
    ChapterStageSwitcher* stages = BuildStages(b, worlds);
    // The Dungeons, Summon and Resurgence tabs were handed to the chapter unlocks above; the shop
    // is not among them, so it is opened here.
    menu.tab(MenuBarView::Page::Shop)->SetLockedState(false);
    const IdleEconomyView idle = BuildIdleEconomy({.scene = &b.scene,
                                                   .canvas = b.hud.canvas,
                                                   .screen = b.hud.screen,
                                                   .shopPage = menu.content(MenuBarView::Page::Shop),
                                                   .camera = b.camera,
                                                   .localization = &b.words(),
                                                   .app = &b.services.app,
                                                   .clock = &b.services.clock,
                                                   .playerData = &b.playerData(),
                                                   .stats = b.stats,
                                                   .assets = b.idle,
                                                   .backButton = menu.backButton});
    b.tutorial = BuildTutorial(b.scene, {.localization = &b.words(),
                                         .playerData = &b.playerData(),
                                         .menu = &menu,
                                         .upgrades = &upgradePanel,
                                         .cards = &cardScreens,
                                         .unlocks = unlocks,
                                         .dungeons = b.dungeonScreens.manager});
    // The idle rewards ask the tutorial for its progress each time. The links are made here
    // because the tutorial is built after the idle economy.
    if (IdleRewards* rewards = idle.idleRewards) {
        TutorialManager* tutorial = b.tutorial;
        rewards->summonWeaponTutorialDone = [tutorial] { return tutorial->summonWeaponTutorialDone; };
        rewards->summonSkillTutorialDone = [tutorial] { return tutorial->summonSkillTutorialDone; };
    }
    // Kept in a variable because both BuildAutoPlayer and, near the end, BindAutoPlayerControls
    // take the same links.
    const AutoPlayerLinks autoPlayerLinks{.localization = &b.words(),
                                          .playerData = &b.playerData(),
                                          .idleTimeUpgrade = b.stats->idleTime,
                                          .keyRefill = b.dungeonScreens.keyRefill,
                                          .dungeonManager = b.dungeonScreens.manager,
                                          .achievements = b.goalScreens.achievements,
                                          .quests = b.goalScreens.quests,
                                          .freeGift = idle.freeGift,
                                          .backButton = menu.backButton};
    AutoPlayerManager* autoPlayer = BuildAutoPlayer(b.scene, autoPlayerLinks);
    if (TutorialManager* tutorial = b.tutorial) autoPlayer->stopTutorial = [tutorial] { tutorial->StopTutorial(); };
    BuildSettings(b, menu);
    // Loads the saved game. The telemetry and music steps follow it because they work with the
    // loaded player data.
    BuildSave(b, *worlds, idle, cardScreens.bonusSummonTimers, *autoPlayer);
    BuildTelemetry(b);
    BuildMusic(b);
    RatePopup* rating = BuildProgressLoop(b.scene, ProgressLinks(b));
    WireBackKey(b, *menu.backButton, *worlds, *stages, *rating);
    BindAutoPlayerControls(b.scene, *autoPlayer, autoPlayerLinks);
    // The objects come from the worlds, the HUD, the stage menu and the menu bar, so the list can
    // be put together only after all of these are built.
    rating->waitFor = {worlds->ClaimRewardPopup, worlds->PreviewRewardPopup, b.hud.deathPanel, stages->MenuParent,
                       menu.exitConfirmationPopup};
}
}  // namespace

// Returns false if the data or the cards are faulty. The scene then keeps the objects created up
// to that point, so the caller has to give it up.
bool BuildBattleScene(Scene& scene, const BattleSceneOptions& options) {
    const Services services = ProvideServices(scene, options);
    // Both this value and the services struct are locals. What must last beyond the build belongs
    // to the scene's objects or to the caller.
    Battle b{.scene = scene, .services = services};
    if (!LoadData(b)) return false;
    BuildServices(b);
    BuildAudio(b);
    BuildCamera(b);
    BuildStats(b);
    // Draws the arena from the spawn arc, whose values LoadData has read.
    b.arena = BattleWorld::BuildArena(scene, *b.arc);
    BattleWorld::BuildWorldEdge(scene, b.settings());
    BuildPools(b);
    BuildRangeDisplay(b);
    BuildTower(b);
    // Follows BuildStats, since the bonuses are linked to the stats, and precedes AddFeatures,
    // which reads the card system in many places.
    if (!BuildCards(b)) return false;
    BuildEnemyPools(b);
    BuildHud(b);
    AddFeatures(b);
    // The last step: the spawner, the state manager and the links wake now, with the HUD wired,
    // the callbacks set and the save loaded. Activating the rules earlier would start the spawner
    // without them.
    b.rules->SetActive(true);
    return true;
}

void RegisterBattleScene(BattleSceneOptions options) {
    // The lambda keeps its own copy of the options, so the caller's object may go. The services
    // the options point to are not copied and must live for as long as the scene can be loaded.
    platform::SceneManager::Instance().Register(std::string(kBattleSceneName), [options](Scene& scene) {
        // The faults are logged already; a battle without its data cannot be played.
        if (!BuildBattleScene(scene, options)) std::exit(EXIT_FAILURE);
    });
}

}  // namespace rw
