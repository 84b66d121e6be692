// Events per second through the analytics sinks: the JSON-lines file, and the HTTP queue to a loopback
// server (logged on the calling thread, posted in batches by the worker until the server has them all).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchDataDir.h"
#include "platform/FileAnalytics.h"
#include "platform/Paths.h"
#include "services/HttpAnalytics.h"
#include "services/MainThreadQueue.h"

using namespace rw;

namespace {

// A daily snapshot's worth of parameters, the largest event of the game.
const platform::Analytics::Params kSnapshot = {
    {"days_played", int64_t{12}},
    {"chapter", int64_t{3}},
    {"stage", int64_t{7}},
    {"player_deaths", int64_t{4}},
    {"gems", 1520.0},
    {"rubies", 88.0},
    {"key_a", int64_t{3}},
    {"key_b", int64_t{2}},
    {"key_c", int64_t{1}},
    {"atk_s", 12345.678},
    {"weapon_summon_lvl", "4"},
    {"armor_summon_lvl", "3"},
    {"skill_summon_lvl", "2"},
    {"companion_summon_lvl", "1"},
    {"number_of_boss_tries", int64_t{2}},
    {"dungeon_a_lvl", int64_t{9}},
    {"dungeon_b_lvl", int64_t{5}},
    {"dungeon_c_lvl", int64_t{2}},
};

void BM_FileSink(benchmark::State& state) {
    const bench::BenchDataDir dir;
    platform::FileAnalytics analytics(platform::Paths::DataDir() / platform::FileAnalytics::kFileName);
    for (auto _ : state) analytics.LogEvent("daily_snapshot", kSnapshot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileSink);

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            received_ += static_cast<int64_t>(request.body.size());
            response.status = 204;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int64_t> received_{0};
};

// Logging only: what a frame pays per event (one write to the queue file).
void BM_HttpQueueLog(benchmark::State& state) {
    const bench::BenchDataDir dir;
    const LoopbackServer server;
    MainThreadQueue mainThread;
    HttpAnalytics::Options options;
    options.mainThread = &mainThread;
    auto analytics = HttpAnalytics::ForUrl(server.Url(), platform::Paths::DataDir(), options);
    for (auto _ : state) analytics->LogEvent("daily_snapshot", kSnapshot);
    state.SetItemsProcessed(state.iterations());
    analytics->WaitUntilSent(std::chrono::seconds(60));  // after the timed loop
}
BENCHMARK(BM_HttpQueueLog);

// Logged and taken by the server: each iteration logs `range(0)` events and waits until the last batch
// is acknowledged.
void BM_HttpQueueDelivered(benchmark::State& state) {
    const bench::BenchDataDir dir;
    const LoopbackServer server;
    MainThreadQueue mainThread;
    HttpAnalytics::Options options;
    options.mainThread = &mainThread;
    options.gather = std::chrono::milliseconds(0);
    auto analytics = HttpAnalytics::ForUrl(server.Url(), platform::Paths::DataDir(), options);
    const int64_t events = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < events; ++i) analytics->LogEvent("daily_snapshot", kSnapshot);
        if (!analytics->WaitUntilSent(std::chrono::seconds(60))) state.SkipWithError("the server did not take them");
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_HttpQueueDelivered)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
