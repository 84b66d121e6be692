#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// Where the automatic player stood at the end of one session, its away time claimed.
struct SessionRow {
    int32_t day = 0;      // the simulated day the session was played on
    int32_t session = 0;  // 1 for the first of the run
    double gameSeconds = 0;
    int32_t world = 0;
    int32_t chapter = 0;
    int32_t chapterTotal = 0;
    double coins = 0;
    double gems = 0;
    double rubies = 0;
    double dice = 0;
    std::array<int32_t, 4> keys{};            // A .. D
    std::vector<int32_t> upgradeLevels;       // in UpgradeType order
    std::array<int32_t, 7> cardsPerRarity{};  // Common .. Arcane, every category
    std::string equipped;                     // "Weapon 1: Name L3; ..." in slot order
    std::array<double, 9> abilityTotals{};    // in AbilityType order, percent
    int32_t rank = 0;
    std::vector<int32_t> dungeonLevels;  // in the dungeons' order
    int32_t achievementsClaimed = 0;     // over the run so far
    int32_t questsClaimed = 0;
    double attackEstimate = 0;

    bool operator==(const SessionRow&) const = default;
};

// The balance run's rows as a table for reading and as CSV for spreadsheets and plots.
class BalanceReport {
public:
    static std::vector<std::string> UpgradeNames();
    static std::string CsvHeader(size_t dungeons);
    static std::string Csv(const std::vector<SessionRow>& rows);
    // Fixed-width columns; the equipped set and the ability totals follow under each row.
    static std::string Table(const std::vector<SessionRow>& rows);
    // Two runs of the same days, session by session, with the second's change in the chapter total and coins.
    static std::string Comparison(const std::vector<SessionRow>& first, const std::vector<SessionRow>& second,
                                  const std::string& firstName, const std::string& secondName);
};

}  // namespace rw
