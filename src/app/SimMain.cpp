// ringward-sim: the battle scene headless, played by pressing its own controls, for balance runs.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "scenes/SimulationRun.h"
#include "stats/StringManager.h"

namespace {
using rw::platform::Log;

struct SimOptions {
    rw::SimulationOptions run;
    bool quiet = false;
    std::vector<std::string> errors;
};

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

template <typename T>
void ReadValue(SimOptions& options, std::string_view name, const char* value, T& field, bool positive) {
    T parsed{};
    if (value == nullptr) {
        options.errors.push_back("Option " + std::string(name) + " needs a value");
    } else if (!ParseNumber(value, parsed) || !std::isfinite(static_cast<double>(parsed)) ||
               (positive && !(parsed > 0))) {
        options.errors.push_back("Option " + std::string(name) + " cannot take the value \"" + value + "\"");
    } else {
        field = parsed;
    }
}

void ReadText(SimOptions& options, std::string_view name, const char* value, std::string& field) {
    if (value == nullptr || *value == '\0') {
        options.errors.push_back("Option " + std::string(name) + " needs a value");
    } else {
        field = value;
    }
}

SimOptions Parse(int argc, char* argv[]) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (arg == "--dungeons") {
            options.run.playDungeons = true;
            continue;
        }
        if (arg.starts_with("--data-dir=")) {
            options.run.dataDir = std::string(arg.substr(arg.find('=') + 1));
            continue;
        }
        if (arg == "--seconds") {
            ReadValue(options, arg, next, options.run.seconds, true);
        } else if (arg == "--seed") {
            ReadValue(options, arg, next, options.run.seed, false);
        } else if (arg == "--speed") {
            ReadValue(options, arg, next, options.run.speed, true);
        } else if (arg == "--config-url") {
            ReadText(options, arg, next, options.run.configUrl);
        } else if (arg == "--data-dir") {
            std::string dir;
            ReadText(options, arg, next, dir);
            if (!dir.empty()) options.run.dataDir = dir;
        } else {
            options.errors.push_back("Unknown option " + std::string(arg));
            continue;
        }
        ++i;
    }
    if (options.run.dataDir && options.run.dataDir->empty())
        options.errors.push_back("Option --data-dir needs a value");
    return options;
}

constexpr const char* kUsage =
    "usage: ringward-sim [--seconds S] [--seed N] [--speed X] [--data-dir DIR] [--config-url URL] [--dungeons]\n"
    "                    [--quiet]\n"
    "  --seconds S       game seconds to play (default 720)\n"
    "  --seed N          the random seed (default 1); one seed gives one result\n"
    "  --speed X         the game speed, Time.timeScale (default 1)\n"
    "  --data-dir DIR    keeps the player's files there: a run resumes from the save and saves when it ends\n"
    "                    (default: a new game every run, nothing kept)\n"
    "  --config-url URL  the remote configuration document (file://, http:// or https://; default the bundled one)\n"
    "  --dungeons        enters a dungeon between waves whenever a key opens one\n"
    "  --quiet           no information lines from the game\n";

void PrintSummary(const rw::SimulationSummary& summary) {
    std::printf("summary\n");
    std::printf("  resumed from a save: %s\n", summary.resumed ? "yes" : "no");
    std::printf("  game seconds: %.1f\n", summary.gameSeconds);
    std::printf("  world and chapter: %d - %d\n", summary.world, summary.chapter);
    std::printf("  kills: %lld\n", static_cast<long long>(summary.kills));
    std::printf("  coins: %s (%.2f)\n", rw::StringManager::FormatCashDouble(summary.coins).c_str(), summary.coins);
    std::printf("  tower deaths: %d\n", summary.towerDeaths);
    std::printf("  boss wins: %d\n", summary.bossWins);
    std::printf("  boss losses: %d\n", summary.bossLosses);
    static constexpr const char* kRarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Arcane"};
    std::printf("  cards owned per rarity:");
    for (size_t i = 0; i < summary.cardsOwnedPerRarity.size(); ++i) {
        std::printf(" %s %d%s", kRarities[i], summary.cardsOwnedPerRarity[i],
                    i + 1 < summary.cardsOwnedPerRarity.size() ? "," : "\n");
    }
    std::printf("  equipped cards:%s\n", summary.equippedCards.empty() ? " none" : "");
    for (const std::string& line : summary.equippedCards) std::printf("    %s\n", line.c_str());
    std::printf("  keys A B C D: %d %d %d %d\n", summary.keys[0], summary.keys[1], summary.keys[2], summary.keys[3]);
    std::printf("  dungeon levels:");
    for (const int32_t level : summary.dungeonLevels) std::printf(" %d", level);
    std::printf("\n  dungeon clears: %d, failures: %d\n", summary.dungeonClears, summary.dungeonFailures);
}
}  // namespace

int main(int argc, char* argv[]) {
    SimOptions options = Parse(argc, argv);
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) Log::Error(error);
        std::fputs(kUsage, stderr);
        return 2;
    }
    Log::SetQuiet(options.quiet);
    options.run.onChapter = [](const rw::PlayerData& player) {
        std::printf("chapter %d - %d reached at %.1f s\n", player.CurrentWorld, player.CurrentChapter,
                    rw::platform::Time::time);
    };
    std::printf("ringward-sim %s: seed %llu, speed %gx, %g game seconds\n", RW_VERSION,
                static_cast<unsigned long long>(options.run.seed), static_cast<double>(options.run.speed),
                options.run.seconds);

    const auto start = std::chrono::steady_clock::now();
    const std::optional<rw::SimulationSummary> summary = rw::SimulationRun(options.run).Play();
    if (!summary) return 1;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintSummary(*summary);
    std::printf("wall seconds: %.3f\n", wall);
    std::printf("simulated to wall: %.0fx\n", wall > 0 ? summary->gameSeconds / wall : 0.0);
    return 0;
}
