/*
 * Tests the config client's layers of values: defaults, a cache file that survives a restart, and
 * documents fetched from a server and then activated. Most cases use a fake transport whose answer
 * and fetch count sit in shared state, along with a clock that moves only when a test changes it.
 * A restart is played by making another client on the same cache file. Completions arrive through
 * the queue, so a helper drains it until the awaited step reports its result.
 */
#include "services/RemoteConfigClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/Log.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {
using namespace std::chrono_literals;
using platform::LogCapture;
using platform::RemoteConfigService;
using testing::FakeTransport;
using FetchStatus = RemoteConfigService::FetchStatus;

class RemoteConfigClientTest : public ::testing::Test {
protected:
    // Clients made here share the cache file, the fake server, the queue and the clock, so a
    // second call acts as a restart of the first. The source is the address that the cached values
    // are tied to.
    std::unique_ptr<RemoteConfigClient> MakeClient(std::string source = "") {
        RemoteConfigClient::Options options;
        options.cacheFile = dir.Path() / "remote_config.json";
        options.minimumFetchInterval = 1h;
        // The clock reads the fixture's time at each call, so changing that field also moves time
        // for clients that already exist.
        options.clock = [this] { return now; };
        return std::make_unique<RemoteConfigClient>(std::make_unique<FakeTransport>(server), queue, options,
                                                    std::move(source));
    }

    // Runs one step to its completion and gives its result.
    RemoteConfigService::Result Await(const std::function<void(RemoteConfigService::Completion)>& step) {
        std::optional<RemoteConfigService::Result> result;
        step([&](const RemoteConfigService::Result& r) { result = r; });
        // Draining repeats because a step may queue further work before it completes. A drain that
        // ran nothing ends the loop, so a lost completion gives the "no completion" result instead
        // of a hang. The loop does not wait for worker threads, so it suits transports that finish
        // without one.
        while (!result && queue.Drain() > 0) {
        }
        return result.value_or(RemoteConfigService::Result{false, "no completion"});
    }

    // The age is how old the cached values may be before the server is asked again.
    RemoteConfigService::Result FetchAndActivate(RemoteConfigClient& client, std::chrono::seconds age) {
        return Await([&](auto done) { client.FetchAndActivate(age, done); });
    }

    // Sets the answer for later fetches; values a client already holds stay as they are until it
    // fetches and activates.
    void Serve(const std::string& document) { server->answer = {true, document, ""}; }
    void GoDown() { server->answer = {false, "", "connection refused"}; }

    platform::testing::TempDir dir;
    MainThreadQueue queue;
    std::shared_ptr<FakeTransport::State> server = std::make_shared<FakeTransport::State>();
    // A fixed start keeps the ages exact, and a handwritten cache below uses the same second as
    // its fetch time.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'700'000'000s);
};

TEST_F(RemoteConfigClientTest, DefaultMapsAddUpAndLaterValuesOfAKeyWin) {
    auto client = MakeClient();
    client->SetDefaults({{"Upgrade_Attack", "{\"factor\":1.1}"}, {"enemyPerChapterIncrease", int64_t{2}}});
    client->SetDefaults({{"bonus_multiplier", 0.25}, {"worldRewardsEnabled", true}});
    // A later map replaces only the keys it names: this one turns 2 into 3 and leaves the other
    // three defaults alone.
    client->SetDefaults({{"enemyPerChapterIncrease", int64_t{3}}});

    EXPECT_EQ(client->GetString("Upgrade_Attack"), "{\"factor\":1.1}");
    // Defaults of other types read back as text, so 0.25 gives "0.25" and true gives "true". A key
    // without a value gives an empty string instead of an error.
    EXPECT_EQ(client->GetString("bonus_multiplier"), "0.25");
    EXPECT_EQ(client->GetString("worldRewardsEnabled"), "true");
    EXPECT_EQ(client->GetLong("enemyPerChapterIncrease").value, 3);
    EXPECT_EQ(client->GetString("unknown"), "");
}

TEST_F(RemoteConfigClientTest, FetchedValuesAreVisibleOnlyAfterActivation) {
    auto client = MakeClient();
    client->SetDefaults({{"recommended_version", "0.1.2"}});
    Serve(R"({"recommended_version": "0.2.0"})");

    ASSERT_TRUE(Await([&](auto done) { client->Fetch(RemoteConfigService::kNoCache, done); }).ok);
    EXPECT_EQ(client->LastFetchStatus(), FetchStatus::Success);
    // The fetched 0.2.0 is held apart until activation, so readers still see the default.
    EXPECT_EQ(client->GetString("recommended_version"), "0.1.2");

    ASSERT_TRUE(Await([&](auto done) { client->Activate(done); }).ok);
    EXPECT_EQ(client->GetString("recommended_version"), "0.2.0");
}

TEST_F(RemoteConfigClientTest, PlainFetchHonoursTheMinimumIntervalAndCacheAgeZeroBypassesIt) {
    auto client = MakeClient();
    Serve(R"({"dungeonKeyRefillAmount": "1"})");
    ASSERT_TRUE(Await([&](auto done) { client->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 1);

    now += 59min;
    Serve(R"({"dungeonKeyRefillAmount": "2"})");
    // At 59 minutes the cached values are younger than the hour allowed, so the new "2" is not
    // requested. The call still activates what the first plain fetch had left waiting, which is
    // why the key reads "1".
    ASSERT_TRUE(FetchAndActivate(*client, 1h).ok);
    EXPECT_EQ(server->fetches, 1) << "within the interval the service answers from its cache";
    EXPECT_EQ(client->GetString("dungeonKeyRefillAmount"), "1");

    // A cache age of zero asks the server although no time has passed since the last call, and
    // that success restarts the interval.
    ASSERT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
    EXPECT_EQ(server->fetches, 2);
    EXPECT_EQ(client->GetString("dungeonKeyRefillAmount"), "2");

    // The interval runs from the second fetch, so 61 minutes later a plain fetch is due and the
    // count becomes 3.
    now += 61min;
    ASSERT_TRUE(Await([&](auto done) { client->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 3);
}

TEST_F(RemoteConfigClientTest, AClockSetBackDoesNotMakeOldValuesFresh) {
    auto client = MakeClient();
    ASSERT_TRUE(Await([&](auto done) { client->Fetch(done); }).ok);
    // The stored fetch time now lies 24 hours ahead, which makes the age negative. A bare "age
    // below one hour" test would call that fresh, so a negative age has to count as stale.
    now -= 24h;
    ASSERT_TRUE(Await([&](auto done) { client->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 2);
}

TEST_F(RemoteConfigClientTest, CompletionsWaitForTheMainThreadDrain) {
    auto client = MakeClient();
    bool fetched = false;
    client->Fetch(RemoteConfigService::kNoCache, [&](const auto&) { fetched = true; });
    EXPECT_FALSE(fetched);
    // The drain is what delivers the completion; the check before it shows that Fetch does not
    // call back from inside itself.
    queue.Drain();
    EXPECT_TRUE(fetched);
}

TEST_F(RemoteConfigClientTest, ACompletionQueuedForADestroyedClientIsDropped) {
    auto client = MakeClient();
    bool called = false;
    client->Fetch(RemoteConfigService::kNoCache, [&](const auto&) { called = true; });
    // The completion is undelivered at this point and must not run later, since its target is
    // gone.
    client.reset();
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigClientTest, ActivatedValuesServeTheNextStartWhileTheServerIsDown) {
    Serve(R"({"enemyPerChapterIncrease": "4"})");
    // The temporary client is destroyed at the end of this statement, so the value 4 can reach the
    // next client only through the cache file.
    ASSERT_TRUE(FetchAndActivate(*MakeClient(), RemoteConfigService::kNoCache).ok);

    GoDown();
    auto restarted = MakeClient();
    // Defaults set after the cache was loaded rank below it: the key reads 4, not 2.
    restarted->SetDefaults({{"enemyPerChapterIncrease", int64_t{2}}});
    EXPECT_EQ(restarted->GetLong("enemyPerChapterIncrease").value, 4);

    LogCapture log;
    const auto result = FetchAndActivate(*restarted, RemoteConfigService::kNoCache);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "connection refused");
    EXPECT_EQ(restarted->LastFetchStatus(), FetchStatus::Failure);
    EXPECT_TRUE(log.Contains("Remote config fetch failed: connection refused"));
    // A failed fetch leaves the active values as they were.
    EXPECT_EQ(restarted->GetLong("enemyPerChapterIncrease").value, 4);
}

TEST_F(RemoteConfigClientTest, TheCachedFetchTimeKeepsThrottlingAfterARestart) {
    ASSERT_TRUE(FetchAndActivate(*MakeClient(), RemoteConfigService::kNoCache).ok);
    // Ten minutes is within the hour, and the new client can know of the earlier fetch only from
    // the cache file, so the count stays at 1.
    now += 10min;
    auto restarted = MakeClient();
    ASSERT_TRUE(Await([&](auto done) { restarted->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 1);
}

TEST_F(RemoteConfigClientTest, ADamagedCacheIsIgnoredWithAWarning) {
    // The closing brace is missing, so the text does not parse as JSON.
    platform::testing::TempDir::WriteText(dir.Path() / "remote_config.json", "{\"values\": 3");
    // The capture starts before the client is made because the cache is read, and the warning
    // logged, during construction.
    LogCapture log;
    auto client = MakeClient();
    client->SetDefaults({{"chapterPassEnabled", false}});
    EXPECT_EQ(client->GetString("chapterPassEnabled"), "false");
    EXPECT_TRUE(log.ContainsSubstring("Ignoring the remote config cache"));
}

TEST_F(RemoteConfigClientTest, ABadDocumentFailsTheFetchAndKeepsTheActiveValues) {
    auto client = MakeClient();
    Serve(R"({"bonus_multiplier": "2"})");
    ASSERT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);

    // Three ways to be unusable: cut off in the middle, valid JSON that is not an object, and
    // empty.
    for (const std::string document : {"{\"bonus_multiplier\": ", "[\"bonus_multiplier\"]", ""}) {
        SCOPED_TRACE(document);
        Serve(document);
        // A new capture for each document makes the count exactly one warning per failed fetch.
        LogCapture log;
        EXPECT_FALSE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
        EXPECT_EQ(log.Count(platform::Log::Level::Warning), 1u);
        EXPECT_EQ(client->GetString("bonus_multiplier"), "2");
    }
}

TEST_F(RemoteConfigClientTest, ADeeplyNestedDocumentOrCacheIsDamagedNotACrash) {
    // The brackets balance, so the text is well formed and its depth alone, 5000 against a limit
    // of 64, makes it unacceptable.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    auto client = MakeClient();
    Serve(R"({"bonus_multiplier": "2"})");
    ASSERT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);

    Serve(R"({"bonus_multiplier": )" + deep + "}");
    LogCapture log;
    EXPECT_FALSE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than 64 levels"));
    EXPECT_EQ(client->GetString("bonus_multiplier"), "2");

    // Replaces the good cache written by the activation above, so the restarted client finds
    // nothing but the nested one.
    platform::testing::TempDir::WriteText(dir.Path() / "remote_config.json",
                                          R"({"fetchTime": 1, "values": {"a": )" + deep + "}}");
    auto restarted = MakeClient();
    EXPECT_TRUE(log.ContainsSubstring("Ignoring the remote config cache"));
    // Neither the damaged cache nor a default supplies the key, so it reads as empty instead of
    // the earlier "2".
    EXPECT_EQ(restarted->GetString("bonus_multiplier"), "");
}

TEST_F(RemoteConfigClientTest, AFifoInPlaceOfTheCacheIsIgnoredWithoutBlocking) {
    // Opening a FIFO for reading normally blocks until a writer appears, and this one has none, so
    // the client must recognise the file type to get past construction.
    ASSERT_EQ(::mkfifo((dir.Path() / "remote_config.json").c_str(), 0600), 0);
    LogCapture log;
    auto client = MakeClient();
    EXPECT_TRUE(log.ContainsSubstring("it is a FIFO, not a regular file"));
    Serve(R"({"bonus_multiplier": "3"})");
    // An unusable cache must not stop the client from fetching and activating as usual.
    EXPECT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
    EXPECT_EQ(client->GetString("bonus_multiplier"), "3");
}

TEST_F(RemoteConfigClientTest, CachedValuesOfAnotherAddressAreServedButFetchedAgainAtOnce) {
    Serve(R"({"bonus_multiplier": "2"})");
    // The address is stored with the values, and later clients compare it with their own.
    ASSERT_TRUE(FetchAndActivate(*MakeClient("https://a.example/config.json"), RemoteConfigService::kNoCache).ok);
    ASSERT_EQ(server->fetches, 1);

    // The same address within the interval keeps its values; another one fetches at once.
    Serve(R"({"bonus_multiplier": "5"})");
    auto same = MakeClient("https://a.example/config.json");
    // Address and time both match the cache, so the served "5" is not requested and the count
    // stays at 1.
    ASSERT_TRUE(Await([&](auto done) { same->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 1);
    auto moved = MakeClient("https://b.example/config.json");
    EXPECT_EQ(moved->GetString("bonus_multiplier"), "2") << "served until the new document is active";
    // Twelve hours would accept the cached values, which have age zero here, so the changed
    // address alone causes the second fetch.
    ASSERT_TRUE(FetchAndActivate(*moved, std::chrono::hours(12)).ok);
    EXPECT_EQ(server->fetches, 2);
    EXPECT_EQ(moved->GetString("bonus_multiplier"), "5");
}

TEST_F(RemoteConfigClientTest, ACacheWrittenBeforeAddressesWereKeptFetchesAtOnce) {
    // The fetch time equals the fixture's clock, so by age this cache is fresh. It names no
    // address, and that alone must make the plain fetch go to the server.
    platform::testing::TempDir::WriteText(dir.Path() / "remote_config.json",
                                          R"({"fetchTime": 1700000000, "values": {"bonus_multiplier": "2"}})");
    auto client = MakeClient("file:///bundled/config.json");
    EXPECT_EQ(client->GetString("bonus_multiplier"), "2");
    ASSERT_TRUE(Await([&](auto done) { client->Fetch(done); }).ok);
    EXPECT_EQ(server->fetches, 1);
}

TEST_F(RemoteConfigClientTest, AnEditedLocalDocumentIsFetchedAtOnce) {
    const auto document = dir.Path() / "config.json";
    const std::string url = "file://" + document.string();
    RemoteConfigClient::Options options;
    options.cacheFile = dir.Path() / "remote_config.json";
    options.clock = [this] { return now; };
    platform::testing::TempDir::WriteText(document, R"({"bonus_multiplier": "2"})");
    // This client comes from the address and reads a real file, so the fake server and its fetch
    // counter play no part here.
    ASSERT_TRUE(FetchAndActivate(*RemoteConfigClient::ForUrl(url, queue, options), RemoteConfigService::kNoCache).ok);

    now += 1min;
    auto unchanged = RemoteConfigClient::ForUrl(url, queue, options);
    ASSERT_TRUE(FetchAndActivate(*unchanged, std::chrono::hours(12)).ok);
    EXPECT_EQ(unchanged->GetString("bonus_multiplier"), "2");

    // The clock stays put after this edit, so the cached values are one minute old and within the
    // twelve hours. Only noticing that the document changed can give "3".
    platform::testing::TempDir::WriteText(document, R"({"bonus_multiplier": "3"})");
    auto edited = RemoteConfigClient::ForUrl(url, queue, options);
    ASSERT_TRUE(FetchAndActivate(*edited, std::chrono::hours(12)).ok);
    EXPECT_EQ(edited->GetString("bonus_multiplier"), "3");
}

TEST_F(RemoteConfigClientTest, BareValuesInTheDocumentAreServedAsTheirJsonText) {
    auto client = MakeClient();
    // Values that are not strings are kept as compact JSON text: the array written as [1, 2] reads
    // back as [1,2]. The typed getters then parse that text, so 3 and true also work without
    // quotes.
    Serve(
        R"({"enemyPerChapterIncrease": 3, "worldRewardsEnabled": true, "RankValuesData": {"rankATKValues": [1, 2]}})");
    ASSERT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
    EXPECT_EQ(client->GetLong("enemyPerChapterIncrease").value, 3);
    EXPECT_EQ(client->GetBool("worldRewardsEnabled").value, true);
    EXPECT_EQ(client->GetString("RankValuesData"), R"({"rankATKValues":[1,2]})");
}

TEST_F(RemoteConfigClientTest, AnUnusableAddressFailsStartUpAndFetchesButKeepsDefaults) {
    LogCapture log;
    // The braces fill the options by position (interval, cache file, clock), so the order of those
    // fields matters here.
    auto client = RemoteConfigClient::ForUrl("ftp://example.com/config.json", queue,
                                             {1h, dir.Path() / "remote_config.json", [this] { return now; }});
    // The address is judged when the client is created, so the message is there before anything is
    // fetched.
    EXPECT_TRUE(log.Contains(
        "Unusable remote config address \"ftp://example.com/config.json\": only file://, http:// and https:// "
        "addresses are allowed"));
    client->SetDefaults({{"discord_url", ""}, {"min_allowed_version", "0.0.2"}});

    // Failure arrives through the completion like any other result, so callers need no separate
    // path for a bad address.
    EXPECT_FALSE(Await([&](auto done) { client->Initialize(done); }).ok);
    EXPECT_FALSE(Await([&](auto done) { client->Fetch(done); }).ok);
    EXPECT_EQ(client->LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(client->GetString("min_allowed_version"), "0.0.2");

    std::optional<bool> reachable;
    client->CheckReachable([&](bool r) { reachable = r; });
    queue.Drain();
    // The check must answer false; with no answer the optional would stay empty and this
    // comparison would fail too.
    EXPECT_EQ(reachable, false);
}

TEST_F(RemoteConfigClientTest, TheBundledDocumentIsAFlatObjectWithTheVersionKeys) {
    auto client = RemoteConfigClient::ForUrl(RemoteConfigClient::DefaultUrl(), queue,
                                             {1h, dir.Path() / "remote_config.json", [this] { return now; }});
    ASSERT_TRUE(Await([&](auto done) { client->Initialize(done); }).ok);
    ASSERT_TRUE(FetchAndActivate(*client, RemoteConfigService::kNoCache).ok);
    EXPECT_EQ(client->GetString("min_allowed_version"), "0.0.2");
    // The minimum version is pinned to an exact value, while the recommended one may change as
    // long as it is not empty.
    EXPECT_FALSE(client->GetString("recommended_version").empty());
}

}  // namespace
}  // namespace rw
