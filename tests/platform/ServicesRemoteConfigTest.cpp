/*
 * Tests what RemoteConfigService builds on top of its implementations: typed reads with error
 * texts, and the chaining of fetch and activate. A small subclass supplies the text of a value and
 * the answer to a fetch, and the base class converts or chains them. Callbacks run before the call
 * returns, so a test can check results on the next line without waiting.
 */
#include <gtest/gtest.h>

#include "platform/RemoteConfigService.h"

namespace rw::platform {
namespace {

// The smallest service: defaults only, fetches that answer at once.
class DefaultsOnlyService : public RemoteConfigService {
public:
    void Initialize(Completion done) override { done({true, ""}); }
    // Merges key by key: a later call replaces the keys it names and keeps the others. Values
    // become text here and a typed read converts them back, so 0.1 is held as "0.1".
    void SetDefaults(const Defaults& defaults) override {
        for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
    }
    void Fetch(std::chrono::seconds maxCacheAge, Completion done) override {
        lastCacheAge_ = maxCacheAge;
        done(fetchResult_);
    }
    void Fetch(Completion done) override { done(fetchResult_); }
    void Activate(Completion done) override {
        ++activations_;
        done({true, ""});
    }
    FetchStatus LastFetchStatus() const override { return FetchStatus::NoFetchYet; }

    Result fetchResult_{true, ""};
    // Starts at -1 so that a recorded age of zero can be told from no call at all.
    std::chrono::seconds lastCacheAge_{-1};
    int activations_ = 0;

protected:
    std::optional<std::string> ValueText(std::string_view key) const override {
        const auto it = defaults_.find(std::string(key));
        if (it == defaults_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::string> defaults_;
};

TEST(RemoteConfigServiceTest, ReadsConvertTheTextAndExplainFailures) {
    DefaultsOnlyService service;
    service.SetDefaults({{"enemyPerChapterIncrease", int64_t{2}},
                         {"bonus_multiplier", 0.1},
                         {"worldRewardsEnabled", true},
                         {"recommended_version", "0.1.2"},
                         {"chapterPassEnabled", "TRUE"},
                         {"DungeonUnlockWorld", ""}});

    EXPECT_EQ(service.GetLong("enemyPerChapterIncrease").value, 2);
    EXPECT_EQ(service.GetDouble("bonus_multiplier").value, 0.1);
    EXPECT_EQ(service.GetString("bonus_multiplier"), "0.1");
    EXPECT_EQ(service.GetBool("worldRewardsEnabled").value, true);
    EXPECT_EQ(service.GetBool("chapterPassEnabled").value, true);
    EXPECT_EQ(service.GetString("recommended_version"), "0.1.2");

    EXPECT_EQ(service.GetString("unknown"), "");
    // An unknown key and a key holding empty text report the same error.
    EXPECT_EQ(service.GetLong("unknown").error, "the value is empty");
    EXPECT_EQ(service.GetBool("DungeonUnlockWorld").error, "the value is empty");
    EXPECT_EQ(service.GetLong("bonus_multiplier").error, "\"0.1\" is not an integer");
    EXPECT_EQ(service.GetDouble("recommended_version").error, "\"0.1.2\" is not a number");
    EXPECT_EQ(service.GetBool("recommended_version").error, "\"0.1.2\" is not a truth value");
    EXPECT_FALSE(service.GetLong("recommended_version").value);
}

TEST(RemoteConfigServiceTest, LaterDefaultsAddToEarlierOnes) {
    DefaultsOnlyService service;
    service.SetDefaults({{"a", "1"}});
    service.SetDefaults({{"b", "2"}});
    EXPECT_EQ(service.GetString("a"), "1");
    EXPECT_EQ(service.GetString("b"), "2");
}

TEST(RemoteConfigServiceTest, FetchAndActivateStopsAtAFailedFetch) {
    DefaultsOnlyService service;
    std::vector<std::string> results;
    const auto record = [&](const RemoteConfigService::Result& r) { results.push_back(r.ok ? "ok" : r.error); };

    service.FetchAndActivate(RemoteConfigService::kNoCache, record);
    service.fetchResult_ = {false, "offline"};
    // The failed fetch hands its error to the callback and skips Activate, so two calls leave
    // activations_ at 1.
    service.FetchAndActivate(RemoteConfigService::kNoCache, record);

    EXPECT_EQ(results, (std::vector<std::string>{"ok", "offline"}));
    EXPECT_EQ(service.activations_, 1);
    // kNoCache arrives at the Fetch overload that takes an age, as zero seconds.
    EXPECT_EQ(service.lastCacheAge_, std::chrono::seconds{0});
}

}  // namespace
}  // namespace rw::platform
