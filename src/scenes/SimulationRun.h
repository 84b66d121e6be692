#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rw {

class PlayerData;

struct SimulationOptions {
    double seconds = 720;  // game seconds to play
    uint64_t seed = 1;
    float speed = 1;  // Time::timeScale
    // Where the save and the other player files are kept, so that the next run resumes; none plays a new
    // game in a temporary directory that goes away with the run.
    std::optional<std::filesystem::path> dataDir;
    std::string configUrl;       // the remote configuration document; empty, the bundled one
    std::string analyticsUrl{};  // the game's events also go to this server; empty, nowhere
    bool playDungeons = false;   // enter a dungeon whenever a key allows, between waves
    double awaySeconds = 0;      // ends the run by leaving the game for this long and coming back; 0 leaves not
    std::function<void(const PlayerData&)> onChapter;  // each chapter reached
};

struct SimulationSummary {
    bool resumed = false;  // a save was loaded at the start
    double gameSeconds = 0;
    int32_t world = 0;
    int32_t chapter = 0;
    int64_t kills = 0;
    double coins = 0;
    int32_t towerDeaths = 0;
    int32_t bossWins = 0;
    int32_t bossLosses = 0;
    double gems = 0;
    double rubies = 0;
    double dice = 0;
    double generatorIncome = 0;                    // coins per second of the bought generators
    double awayPaidSeconds = 0;                    // of the closing absence, after the allowance
    double awayCoins = 0;                          // what it paid, claimed without the bonus
    std::array<int32_t, 7> cardsOwnedPerRarity{};  // Common .. Arcane, all categories together
    // One line per equipped card in slot order: "<Category> slot <SlotId>: <Name> (level <L>)".
    std::vector<std::string> equippedCards;
    std::array<int32_t, 4> keys{};       // keyA .. keyD at the end
    std::vector<int32_t> dungeonLevels;  // in the dungeons' order
    int32_t dungeonClears = 0;
    int32_t dungeonFailures = 0;
    bool saved = false;  // the save made on leaving was written

    bool operator==(const SimulationSummary&) const = default;
};

// One run of the simulator: the battle scene headless, played by pressing its own controls as a player
// would, with the game's own services. The run ends as quitting the game does, so it is saved.
class SimulationRun {
public:
    explicit SimulationRun(SimulationOptions options) : options_(std::move(options)) {}

    // None when the battle could not be built (the faults are logged). Points Paths at the run's data
    // directory for good.
    std::optional<SimulationSummary> Play();

private:
    SimulationOptions options_;
};

}  // namespace rw
