/*
 * Checks the bundled configuration document against the defaults that the handlers register from
 * the authored data. SetUp loads the asset tables, hands them to handler components and runs one
 * frame, so that the defaults land in a scripted service. Expected reads them back from there,
 * while Served reads the same keys out of the document through a real RemoteConfigClient. The
 * tests compare values in one direction and the sets of keys in both, and hold the two served
 * versions against the running build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "abilities/AbilitiesConfigHandler.h"
#include "abilities/AbilitySO.h"
#include "abilities/RankValuesConfigHandler.h"
#include "abilities/RankValuesSO.h"
#include "cards/AppDatabase_SO.h"
#include "cards/CardConfigWiring.h"
#include "combat/EnemyHealthAndDamageConfigHandler.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/LevelManager.h"
#include "combat/Spawner.h"
#include "combat/SpawnerConfigHandler.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonConfigHandler.h"
#include "dungeons/KeyRefill.h"
#include "dungeons/KeyTrader.h"
#include "goals/AchievementConfigHandler.h"
#include "goals/ChapterUnlocks.h"
#include "idle/ApplicationFocusCheck.h"
#include "platform/App.h"
#include "platform/Json.h"
#include "platform/JsonWriter.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "rewards/BP_RewardManager.h"
#include "services/ConfigManager.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteConfigTestSupport.h"
#include "services/VersionChecker.h"
#include "settings/SettingsButtons.h"
#include "stats/UpgradeConfigHandler.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {

using Json = nlohmann::json;
using Texts = std::map<std::string, std::string, std::less<>>;

const std::filesystem::path kAssets = std::filesystem::path(RW_SOURCE_DIR) / "assets";
const std::filesystem::path kDocument = kAssets / "remote" / "config.json";

// A value's text as JSON when it is JSON, so that 10 and 10.0 or two spellings of one object compare equal.
Json Parsed(const std::string& text) {
    std::string ignored;
    // Text that is not JSON, such as a version like 0.1.0, becomes a JSON string holding that
    // text. Failing to parse is an ordinary case here, which is why the error is dropped.
    return platform::Json::TryParse(text, ignored).value_or(Json(text));
}

// The handlers over the authored data, each registering its defaults when it starts, and the world
// rewards, whose authored tables the bundled document serves as they are.
class ConfigDocumentTest : public ::testing::Test {
protected:
    // The handlers read their data when they start, so the pointers have to be in place before the
    // single frame at the end. A failed ASSERT leaves early, and gtest then skips the test body.
    void SetUp() override {
        auto* config = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
        config->remoteConfig = &service;

        auto loaded = UpgradesData::LoadAll(kAssets / "data" / "upgrades.json");
        ASSERT_TRUE(loaded.has_value());
        upgrades = std::move(*loaded);
        platform::GameObject* handlers = scene.CreateGameObject("Handlers");
        auto* upgradeHandler = handlers->AddComponent<UpgradeConfigHandler>();
        // The handler keeps addresses of the vector's elements, so `upgrades` must not grow or be
        // reassigned after this loop.
        for (UpgradesData& data : upgrades) upgradeHandler->upgrades.push_back(&data);

        // Never started: only their authored values are read.
        platform::GameObject* idle = scene.CreateGameObject("Idle");
        idle->SetActive(false);
        auto* scaling = idle->AddComponent<EnemyHealthAndDamageManager>();
        ASSERT_TRUE(scaling->LoadAsset(kAssets / "data" / "enemy_scaling.json"));
        handlers->AddComponent<EnemyHealthAndDamageConfigHandler>()->enemyHealthAndDamageManager = scaling;
        auto* spawner = idle->AddComponent<Spawner>();
        ASSERT_TRUE(spawner->LoadAsset(kAssets / "data" / "spawner.json"));
        handlers->AddComponent<SpawnerConfigHandler>()->spawner = spawner;
        handlers->AddComponent<ApplicationFocusCheck>()->clock = &clock;
        cards = AppDatabase_SO::Load(kAssets / "data" / AppDatabase_SO::kFileName);
        ASSERT_NE(cards, nullptr);
        AddCardConfigHandlers(handlers, *cards, nullptr);
        levels = idle->AddComponent<LevelManager>();
        ASSERT_TRUE(levels->LoadAsset(kAssets / "data" / "worlds.json"));
        auto definitions = DungeonDefinition::LoadAll(kAssets / "data" / "dungeons.json");
        ASSERT_TRUE(definitions.has_value());
        auto* dungeonHandler = handlers->AddComponent<DungeonConfigHandler>();
        for (const DungeonDefinition& definition : *definitions) {
            // Created under the inactive object, so the frame below does not start the dungeons
            // either; the handler only needs their definitions.
            auto* dungeon = scene.CreateGameObject("Dungeon", idle)->AddComponent<Dungeon>();
            dungeon->SetDefinition(definition);
            dungeonHandler->dungeons.push_back(dungeon);
        }
        dungeonHandler->keyRefill = idle->AddComponent<KeyRefill>();
        dungeonHandler->keyTrader = idle->AddComponent<KeyTrader>();
        abilities = AbilityData::Load(kAssets / "data" / "abilities.json");
        ASSERT_TRUE(abilities.has_value());
        auto* abilityHandler = handlers->AddComponent<AbilitiesConfigHandler>();
        for (AbilitySO& ability : abilities->abilities) abilityHandler->abilityDataArray.push_back(&ability);
        abilityHandler->starRankValuesData = &abilities->starRanks;
        ranks = RankValuesSO::Load(kAssets / "data" / "ranks.json");
        ASSERT_TRUE(ranks.has_value());
        handlers->AddComponent<RankValuesConfigHandler>()->rankValuesData = &*ranks;
        auto loadedGoals = GoalDefinitions::Load(kAssets / "data" / "goals.json");
        ASSERT_TRUE(loadedGoals.has_value());
        // Moved into the fixture before any address is taken: the loops below hand out pointers to
        // the elements, and `loadedGoals` is gone when SetUp returns.
        goals = std::move(*loadedGoals);
        auto* goalHandler = idle->AddComponent<AchievementConfigHandler>();
        for (AchievementData& d : goals.achievements) goalHandler->achievements.push_back(&d);
        for (AchievementData& d : goals.dailyQuests) goalHandler->dailyQuests.push_back(&d);
        for (AchievementData& d : goals.repeatingQuests) goalHandler->repeatingQuests.push_back(&d);
        // This handler sits on the inactive object and will not start, so its defaults are
        // registered by hand, once its three lists are filled.
        goalHandler->SetDefaultValues();

        handlers->AddComponent<ChapterUnlocks>();
        std::optional<SettingsLinks> links = SettingsLinks::Load(kAssets / "data" / "settings.json");
        ASSERT_TRUE(links.has_value());
        handlers->AddComponent<SettingsButtons>()->links = *links;
        ASSERT_TRUE(handlers->AddComponent<BP_RewardManager>()->LoadAsset(kAssets / "data" / "chapter_pass.json"));

        // The handlers on the active object start in this frame and register their defaults;
        // before it, Expected would lack their keys.
        scene.RunFrames(1);
    }

    // Starts from the registered defaults and adds two entries taken from the LevelManager: the
    // flag as the text true or false, and the reward table as dumped JSON. emplace does not
    // overwrite, so a default already registered under either name would stay.
    Texts Expected() const {
        Texts expected(service.defaults.begin(), service.defaults.end());
        expected.emplace("worldRewardsEnabled", levels->rewardsEnabled ? "true" : "false");
        expected.emplace("worldRewards", platform::JsonWriter::WriteRecord(levels->CurrentRewardConfig()).dump());
        return expected;
    }

    // The bundled document as the game's client serves it.
    std::optional<std::string> Served(std::string_view key) {
        // The first call creates the client and fetches; later calls in the same test answer from
        // that client, so a loop over the keys loads the document once.
        if (!client) {
            // The file address sends the document through the same client class the game uses. Its
            // cache goes to the fixture's temporary directory, which keeps values of an earlier
            // run out of the result.
            client = RemoteConfigClient::ForUrl("file://" + kDocument.string(), queue,
                                                {.cacheFile = dir / "remote_config.json"});
            bool done = false;
            client->FetchAndActivate(platform::RemoteConfigService::kNoCache,
                                     [&](const platform::RemoteConfigService::Result& result) {
                                         EXPECT_TRUE(result.ok) << result.error;
                                         done = true;
                                     });
            // The completion comes through the queue, so `done` stays false until this thread
            // drains it. Giving up yields nullopt, which the callers' ASSERT reports as a failure.
            if (!testing::DrainUntil(queue, [&] { return done; })) return std::nullopt;
        }
        return client->GetString(key);
    }

    // Reads the file directly, because the client is asked for one key at a time. An unreadable
    // file gives an empty set, which cannot equal the expected one, as that holds at least the
    // version keys.
    static std::set<std::string> DocumentKeys() {
        std::set<std::string> keys;
        const std::optional<Json> document = platform::Json::LoadFile(kDocument);
        if (document) {
            for (const auto& [key, value] : document->items()) keys.insert(key);
        }
        return keys;
    }

    platform::testing::TempDir dir;
    MainThreadQueue queue;
    std::unique_ptr<RemoteConfigClient> client;
    testing::ScriptedConfigService service;
    platform::SimulatedClock clock;
    std::vector<UpgradesData> upgrades;
    GoalDefinitions goals;
    std::unique_ptr<AppDatabase_SO> cards;
    std::optional<AbilityData> abilities;
    std::optional<RankValuesSO> ranks;
    // Declared after the service, the clock and the tables, so it is destroyed before them: its
    // components hold pointers to those members.
    platform::Scene scene;
    LevelManager* levels = nullptr;
};

// On a failure the message carries the value to write into the document.
TEST_F(ConfigDocumentTest, TheBundledDocumentServesEveryKeyAtItsDefault) {
    const Texts expected = Expected();
    // A floor against an empty comparison: had no handler registered anything, just the two world
    // reward entries would be left and the loop could still pass.
    ASSERT_GT(expected.size(), 20u);  // upgrades, scaling, spawner and world rewards all registered
    for (const auto& [key, text] : expected) {
        const std::optional<std::string> served = Served(key);
        ASSERT_TRUE(served.has_value());
        EXPECT_EQ(Parsed(*served), Parsed(text)) << "\"" << key << "\": " << text;
    }
}

TEST_F(ConfigDocumentTest, TheBundledDocumentHoldsNoKeyTheGameDoesNotRead) {
    // The two version keys are added by hand because they are not among the defaults collected in
    // SetUp.
    std::set<std::string> known{std::string(ConfigManager::kMinAllowedVersionKey),
                                std::string(ConfigManager::kRecommendedVersionKey)};
    for (const auto& [key, text] : Expected()) known.insert(key);
    // Comparing whole sets catches a leftover key in the document as well as a known key that it
    // lacks.
    EXPECT_EQ(DocumentKeys(), known);
}

// The versions are served, not defaulted: the bundled document must never block or nag its own build.
TEST_F(ConfigDocumentTest, TheBundledVersionsLetThisBuildPlayWithoutAnUpdateOffer) {
    for (std::string_view key : {ConfigManager::kMinAllowedVersionKey, ConfigManager::kRecommendedVersionKey}) {
        const std::optional<std::string> version = Served(key);
        ASSERT_TRUE(version.has_value());
        // The build's version comes first and the served one second. Swapped, the check would
        // object to a document that is behind the build, which is acceptable here.
        EXPECT_FALSE(VersionChecker::IsOlderVersion(platform::App::Version(), *version)) << key << " " << *version;
    }
}

}  // namespace
}  // namespace rw
