#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/BalanceReport.h"

namespace rw {

struct BalanceRunOptions {
    int32_t days = 7;  // three sessions a day
    uint64_t seed = 1;
    int32_t speed = 1;                             // the automatic player's game speed, set with its speed buttons
    std::optional<std::filesystem::path> dataDir;  // none: a new game that keeps nothing
    std::string configUrl;                         // empty: the bundled document
    // After every session: the day it was played on, the days asked for and the game seconds so far.
    std::function<void(int32_t day, int32_t days, double gameSeconds)> onSession;
};

struct BalanceRunResult {
    std::vector<SessionRow> sessions;
    bool saved = false;  // the save made on leaving was written
};

// The battle headless with the automatic player started from its own panel, played session by session on
// the simulated clock: each session's away time passes on the clock as well, so that calendar days, daily
// quests and cooldowns turn as they would for a player.
class BalanceRun {
public:
    explicit BalanceRun(BalanceRunOptions options) : options_(std::move(options)) {}

    // None when the battle could not be built (the faults are logged).
    std::optional<BalanceRunResult> Play();

private:
    BalanceRunOptions options_;
};

}  // namespace rw
