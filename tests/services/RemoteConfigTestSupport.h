/*
 * Stands in for the network and for the remote configuration service in tests. A fake transport
 * answers from a state block it shares with the test, a scripted service calls each completion
 * before the call itself returns, and a drain loop pumps the main-thread queue for code that
 * finishes later. A test sets the answers first, acts, then reads the counters.
 */
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/RemoteConfigService.h"
#include "services/ConfigTransport.h"
#include "services/MainThreadQueue.h"

namespace rw::testing {

// A document source the test controls; answers on the caller's thread.
class FakeTransport : public ConfigTransport {
public:
    struct State {
        Download answer{true, "{}", ""};
        bool reachable = true;
        int fetches = 0;
    };

    explicit FakeTransport(std::shared_ptr<State> state) : state_(std::move(state)) {}

    Download Fetch() const override {
        ++state_->fetches;
        return state_->answer;
    }
    bool IsReachable() const override { return state_->reachable; }
    bool BlocksCaller() const override { return false; }

private:
    // Shared with the test, so answers can change and fetches can be counted while other code
    // holds the transport. Fetch is const and can still count, because the count lives behind this
    // pointer.
    std::shared_ptr<State> state_;
};

// Drains `queue` until `done` holds. The deadline only keeps a broken case from hanging the run.
inline bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                       std::chrono::seconds deadline = std::chrono::seconds(30)) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    // The condition is tested before the clock, so one that already holds returns true without
    // draining, even with a deadline of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A service whose every step answers at once with the result the test sets.
class ScriptedConfigService : public platform::RemoteConfigService {
public:
    Result initializeResult{true, ""};
    Result fetchResult{true, ""};
    Result activateResult{true, ""};
    // Lookups do not wait for Activate: an entry answers as soon as the test puts it here.
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::string, std::less<>> defaults;
    int initializations = 0;
    int plainFetches = 0;
    int noCacheFetches = 0;
    int activations = 0;

    void Initialize(Completion done) override {
        ++initializations;
        done(initializeResult);
    }
    void SetDefaults(const Defaults& added) override {
        for (const auto& [key, value] : added) defaults.insert_or_assign(key, ToText(value));
    }
    void Fetch(std::chrono::seconds maxCacheAge, Completion done) override {
        // Another cache age still completes, but neither fetch counter moves.
        if (maxCacheAge == kNoCache) ++noCacheFetches;
        done(fetchResult);
    }
    void Fetch(Completion done) override {
        ++plainFetches;
        done(fetchResult);
    }
    void Activate(Completion done) override {
        ++activations;
        done(activateResult);
    }
    FetchStatus LastFetchStatus() const override { return FetchStatus::NoFetchYet; }
    bool HasActivatedValues() const override { return activatedValues; }

    bool activatedValues = false;  // as a cache of an earlier start would give

protected:
    std::optional<std::string> ValueText(std::string_view key) const override {
        // A value hides the default of the same key even when it is an empty string.
        if (const auto it = values.find(key); it != values.end()) return it->second;
        if (const auto it = defaults.find(key); it != defaults.end()) return it->second;
        return std::nullopt;
    }
};

}  // namespace rw::testing
