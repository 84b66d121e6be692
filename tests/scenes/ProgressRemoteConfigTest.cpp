#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "dungeons/KeyRefill.h"
#include "dungeons/KeyTrader.h"
#include "platform/Log.h"
#include "scenes/ProgressFixture.h"
#include "services/ConfigManager.h"
#include "stats/StringManager.h"

namespace rw::testing {
namespace {
using namespace std::chrono_literals;
using Type = UpgradesData::UpgradeType;

// The configuration document on a free loopback port: the bundled one with the changes of the case.
class ConfigServer {
public:
    explicit ConfigServer(const nlohmann::json& changes) {
        nlohmann::json document = nlohmann::json::parse(platform::testing::TempDir::ReadText(
            std::filesystem::path(RW_SOURCE_DIR) / "assets" / "remote" / "config.json"));
        document.merge_patch(changes);
        document_ = document.dump();
        server_.Get("/config.json", [this](const httplib::Request&, httplib::Response& response) {
            while (held_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::lock_guard<std::mutex> lock(mutex_);
            ++requests_;
            response.set_content(document_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listen loop runs is lost, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        held_ = false;
        server_.stop();
        thread_.join();
    }

    // While held, requests wait for their answer: what the game does before the values arrive stays observable
    // however slow its frames are.
    void Hold() { held_ = true; }
    void Release() { held_ = false; }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }
    int Requests() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string document_;
    int requests_ = 0;
    std::atomic<bool> held_ = false;
    int port_ = 0;
    std::thread thread_;
};

class ProgressRemoteConfigTest : public ProgressTest {
protected:
    // Frames until `done` holds while the network works on other threads; the deadline only keeps a broken
    // case from hanging the run.
    bool RunWhileFetching(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            scenes.Step(platform::Time::fixedStep);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    static bool Ready() {
        return ConfigManager::Instance && ConfigManager::Instance->phase() == ConfigManager::Phase::Ready;
    }
};

std::string PriceShown(const UpgradeItem& row) { return row.cost->text; }
std::string PriceOfNextLevel(const UpgradeItem& row) {
    return StringManager::FormatCashDouble(row.upgradeDataC->PriceForLevels(1));
}

TEST_F(ProgressRemoteConfigTest, AServedUpgradeCurveChangesThePriceThePanelShows) {
    ConfigServer server(nlohmann::json{{"Upgrade_Attack", {{"multiplier", 1000}}}});
    StartProgram(server.Url());
    EnterBattle();
    Run(platform::Time::fixedStep);
    const UpgradeItem& attack = *Row(Type::Attack);
    const std::string authoredPrice = PriceShown(attack);
    ASSERT_FALSE(Ready());
    ASSERT_EQ(authoredPrice, PriceOfNextLevel(attack));

    ASSERT_TRUE(RunWhileFetching(Ready));
    Run(platform::Time::fixedStep);

    EXPECT_EQ(attack.upgradeDataC->multiplier, 1000);
    EXPECT_NE(PriceShown(attack), authoredPrice);
    EXPECT_EQ(PriceShown(attack), PriceOfNextLevel(attack));
    EXPECT_EQ(server.Requests(), 1);
}

// The refill and the dungeons read their keys as they start, before the fetch; the activation applies them again.
TEST_F(ProgressRemoteConfigTest, ServedDungeonAndKeyValuesApplyWhenTheyArrive) {
    ConfigServer server(nlohmann::json{{"dungeon_2",
                                        {{"rewardBaseValue", 80},
                                         {"maxDungeonLevel", 40},
                                         {"rewardAdditionLinear", nullptr},
                                         {"damageFromHealthDivider", nullptr}}},
                                       {"dungeonKeyRefillAmount", 5},
                                       {"dungeonKeyTraderRewardFactor", 0.25}});
    server.Hold();
    StartProgram(server.Url());
    EnterBattle();
    // One frame: the fetch runs on its own thread, and slow frames (sanitizers) let it land within a second.
    Run(platform::Time::fixedStep);
    Dungeon* gems = DungeonManager::Instance->dungeons[1];
    const KeyRefill* refill = platform::Scene::Current()->Find("KeyRefill")->GetComponent<KeyRefill>();
    ASSERT_EQ(gems->dungeonID, 2);
    ASSERT_EQ(refill->keyRefillAmount, 3);

    server.Release();
    ASSERT_TRUE(RunWhileFetching(Ready));
    Run(platform::Time::fixedStep);

    EXPECT_EQ(gems->rewardBaseValue, 80);
    EXPECT_EQ(gems->maxDungeonLevel, 40);
    // Keys missing from the record read as zero, but never a divider that would make the run unplayable.
    EXPECT_EQ(gems->rewardAdditionLinear, 0);
    EXPECT_GT(gems->damageFromHealthDivider, 0);
    EXPECT_EQ(refill->keyRefillAmount, 5);
    EXPECT_EQ(platform::Scene::Current()->Find("KeyTrader")->GetComponent<KeyTrader>()->rewardFactor, 0.25f);
}

TEST_F(ProgressRemoteConfigTest, AnAddressThatCannotBeUsedLeavesTheAuthoredValues) {
    platform::LogCapture log;
    StartProgram("ftp://127.0.0.1/config.json");
    EnterBattle();
    Run(3);

    EXPECT_TRUE(log.ContainsSubstring("Unusable remote config address \"ftp://127.0.0.1/config.json\""));
    EXPECT_FALSE(Ready());
    const UpgradeItem& attack = *Row(Type::Attack);
    EXPECT_EQ(attack.upgradeDataC->multiplier, attack.upgradeDataC->default_Multiplier);
    EXPECT_EQ(PriceShown(attack), PriceOfNextLevel(attack));
    EXPECT_EQ(StageShown(), "1 - 1");
}

}  // namespace
}  // namespace rw::testing
