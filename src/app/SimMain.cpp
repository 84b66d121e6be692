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

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/PlayerData.h"
#include "platform/CommandLine.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"
#include "platform/Time.h"
#include "scenes/BalanceRun.h"
#include "scenes/ConfigLint.h"
#include "scenes/SimulationRun.h"
#include "stats/StringManager.h"
#include "tools/BalancePlot.h"
#include "tools/BalanceReport.h"

namespace {
using rw::platform::Log;

// Everything the command line can set. The run part goes to SimulationRun as it is, while RunDays
// copies the fields it needs into its own options; parsed tells main whether the rest may be used
// at all.
struct SimOptions {
    rw::SimulationOptions run;
    int32_t days = 0;  // 0: the --seconds run
    std::string csv;
    std::string plot;
    std::string compareConfigUrl;
    bool quiet = false;
    bool version = false;
    // Its presence alone selects the lint mode in main, ahead of any kind of run.
    std::optional<std::string> lintUrl;
    rw::platform::CommandLine::Result parsed;
};

// Accepts a number only if it takes up the whole text, so "12" passes and "12s" or an empty string
// fails. On failure out is not written and keeps its earlier value.
template <typename T>
bool ParseNumber(const std::string& text, T& out, bool positive) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars also reads "inf" and "nan" for floating-point types, so the finite check is
    // needed besides the error code. The last condition turns away zero and negatives where a
    // positive number is required.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(parsed)) ||
        (positive && !(parsed > 0))) {
        return false;
    }
    out = parsed;
    return true;
}

// Each option is tied to a small function that writes into o and returns whether the value was
// acceptable. These functions hold a reference to the local o, so line.Parse has to run before
// this function returns.
SimOptions Parse(int argc, char* argv[]) {
    SimOptions o;
    rw::platform::CommandLine line("ringward-sim",
                                   "The Ringward battle headless, played by pressing its own controls, for balance "
                                   "runs; prints one line per chapter and a summary.");
    line.Value("--seconds", "S", "game seconds to play", "720",
               [&o](const std::string& v) { return ParseNumber(v, o.run.seconds, true); });
    line.Value("--seed", "N", "the random seed; one seed gives one result", "1",
               [&o](const std::string& v) { return ParseNumber(v, o.run.seed, false); });
    line.Value("--speed", "X", "the game speed (Time.timeScale)", "1",
               [&o](const std::string& v) { return ParseNumber(v, o.run.speed, true); });
    line.Value("--away", "S", "ends the run by leaving the game for S seconds of the simulated clock and coming back",
               "0 (stays)", [&o](const std::string& v) { return ParseNumber(v, o.run.awaySeconds, true); });
    // The empty value is turned away before it is stored, so dataDir holds a value only when a
    // real path was given. RunDays relies on that to tell a kept save from a new game.
    line.Value("--data-dir", "DIR",
               "keeps the player's files there: a run resumes from the save and saves when it ends",
               "a new game every run, nothing kept", [&o](const std::string& v) {
                   if (v.empty()) return false;
                   o.run.dataDir = v;
                   return true;
               });
    line.Value("--config-url", "URL", "the remote configuration document (file://, http:// or https://)",
               "the bundled assets/remote/config.json", [&o](const std::string& v) {
                   o.run.configUrl = v;
                   return !v.empty();
               });
    line.Value("--analytics-url", "URL",
               "sends the game's analytics events to this server (http:// or https://), queued on disk while offline",
               "none", [&o](const std::string& v) {
                   o.run.analyticsUrl = v;
                   return !v.empty();
               });
    // Zero and negatives are refused, so in main a count of 0 can only mean that the option was
    // not given.
    line.Value("--days", "N",
               "plays N simulated days with the automatic player (three sessions a day) and prints one row per "
               "session; --speed is then its game speed, a whole number",
               "none (plays --seconds)", [&o](const std::string& v) { return ParseNumber(v, o.days, true); });
    line.Value("--csv", "FILE", "with --days: writes the rows as CSV (the compared run's to FILE-compare.csv)", "none",
               [&o](const std::string& v) {
                   o.csv = v;
                   return !v.empty();
               });
    line.Value("--plot", "FILE", "with --days: draws the run against simulated days with gnuplot (.png or .svg)",
               "none", [&o](const std::string& v) {
                   o.plot = v;
                   return !v.empty();
               });
    line.Value("--compare-config", "URL",
               "with --days: plays the same days again with this remote configuration and shows both side by side",
               "none", [&o](const std::string& v) {
                   o.compareConfigUrl = v;
                   return !v.empty();
               });
    line.Flag("--dungeons", "enters a dungeon between waves whenever a key opens one",
              [&o] { o.run.playDungeons = true; });
    line.Value("--lint-config", "URL",
               "checks that remote-configuration document against every key the game registers, prints one "
               "line per fault and exits non-zero when there is any (plays nothing)",
               "none", [&o](const std::string& v) {
                   o.lintUrl = v;
                   return !v.empty();
               });
    line.Flag("--quiet", "no information lines from the game and no progress line", [&o] { o.quiet = true; });
    line.Flag("--version", "prints the version and exits", [&o] { o.version = true; });
    // The outcome is stored rather than acted on; main does the printing and picks the exit code.
    o.parsed = line.Parse(argc, argv);
    return o;
}

// Exits with 2 when the check itself could not be done, 1 when it found faults and 0 when the
// document passed, so a script can tell a broken document from an unreachable one.
int LintConfig(const std::string& url) {
    const rw::ConfigLint::Result result = rw::ConfigLint::Check(url);
    if (!result.error.empty()) {
        Log::Error(result.error);
        return 2;
    }
    for (const rw::ConfigLinter::Fault& fault : result.faults) std::printf("%s\n", fault.Line().c_str());
    // The count line is printed for a passing document too, as "0 faults"; only a count of 1 drops
    // the s.
    std::printf("%s: %zu fault%s\n", url.c_str(), result.faults.size(), result.faults.size() == 1 ? "" : "s");
    return result.Passed() ? 0 : 1;
}

// Prints one labelled figure per line. Coins and away coins appear twice, in the game's shortened
// form and as a plain number with two decimals, since the short form hides small differences
// between runs.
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
    std::printf("  gems: %s\n", rw::StringManager::FormatCashDouble(summary.gems).c_str());
    std::printf("  rubies: %s\n", rw::StringManager::FormatCashDouble(summary.rubies).c_str());
    std::printf("  dice: %s\n", rw::StringManager::FormatCashDouble(summary.dice).c_str());
    std::printf("  generator income: %s/s\n",
                rw::StringManager::FormatCashDoubleDecimal(summary.generatorIncome).c_str());
    // The line is left out when nothing was paid for time away, which keeps an ordinary run's
    // summary shorter.
    if (summary.awayPaidSeconds > 0 || summary.awayCoins > 0) {
        std::printf("  away paid: %.0f s, %s coins (%.2f)\n", summary.awayPaidSeconds,
                    rw::StringManager::FormatCashDouble(summary.awayCoins).c_str(), summary.awayCoins);
    }
    // The names are matched to cardsOwnedPerRarity by position, so the order must be the same and
    // the array must not grow past these seven names.
    static constexpr const char* kRarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Arcane"};
    std::printf("  cards owned per rarity:");
    for (size_t i = 0; i < summary.cardsOwnedPerRarity.size(); ++i) {
        // A comma follows each entry except the last, which ends the line instead.
        std::printf(" %s %d%s", kRarities[i], summary.cardsOwnedPerRarity[i],
                    i + 1 < summary.cardsOwnedPerRarity.size() ? "," : "\n");
    }
    std::printf("  equipped cards:%s\n", summary.equippedCards.empty() ? " none" : "");
    for (const std::string& line : summary.equippedCards) std::printf("    %s\n", line.c_str());
    std::printf("  keys A B C D: %d %d %d %d\n", summary.keys[0], summary.keys[1], summary.keys[2], summary.keys[3]);
    std::printf("  dungeon levels:");
    for (const int32_t level : summary.dungeonLevels) std::printf(" %d", level);
    // The leading newline closes the row of dungeon levels, which is printed without one.
    std::printf("\n  dungeon clears: %d, failures: %d\n", summary.dungeonClears, summary.dungeonFailures);
}
// "run.csv" -> "run-compare.csv": the compared run's file beside the first.
std::filesystem::path CompareFile(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + "-compare" + file.extension().string());
}

// Replaces the file's content in binary mode, so line endings are written just as they stand in
// the text.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing before the test matters: buffered text may reach the disk only here, and a failed
    // flush, as on a full disk, then shows in the stream state.
    out.close();
    if (!out) {
        Log::Error("Cannot write " + file.string());
        return false;
    }
    return true;
}

// The progress of a long run, on a terminal only: day k of N and the game seconds per wall second.
class ProgressLine {
public:
    // Standard error must be a terminal, so output redirected to a file is not filled with
    // carriage returns.
    explicit ProgressLine(bool shown) : shown_(shown && isatty(fileno(stderr))) {}
    // Ends the progress line so that later output starts on a fresh row; nothing is written if
    // nothing was drawn.
    ~ProgressLine() {
        if (drawn_) std::fputc('\n', stderr);
    }
    // A copy would print the closing newline a second time.
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(const char* run, int32_t day, int32_t days, double gameSeconds) {
        if (!shown_) return;
        // A steady clock does not jump when the system time is changed, so the rate stays
        // meaningful on long runs.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        // The carriage return redraws the same row, and the trailing spaces cover leftovers of a
        // slightly longer earlier text. For example, 7200 game seconds after 4 wall seconds show
        // as 1800.
        std::fprintf(stderr, "\r%sday %d of %d, %.0f game seconds per wall second   ", run, day, days,
                     wall > 0 ? gameSeconds / wall : 0.0);
        std::fflush(stderr);
        drawn_ = true;
    }

private:
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Plays the simulated days, optionally a second time with another configuration, then prints the
// tables and writes the requested files. It returns 2 for an unsuitable speed, and 1 when a run, a
// save or an output file fails.
int RunDays(const SimOptions& options) {
    const float speed = options.run.speed;
    // The speed is parsed as a float but passed on as an integer, so 2.5 is refused rather than
    // cut to 2, and 1001 is over the limit. This check makes the cast below exact.
    if (speed != std::floor(speed) || speed > 1000) {
        Log::Error("Option --speed cannot take the value \"" + std::to_string(speed) +
                   "\" with --days: the automatic player's speed is a whole number up to 1000");
        return 2;
    }
    std::printf("ringward-sim %s: seed %llu, speed %gx, %d days\n", RW_VERSION,
                static_cast<unsigned long long>(options.run.seed), static_cast<double>(speed), options.days);

    rw::BalanceRunOptions run{.days = options.days,
                              .seed = options.run.seed,
                              .speed = static_cast<int32_t>(speed),
                              .dataDir = options.run.dataDir,
                              .configUrl = options.run.configUrl,
                              .onSession = {}};
    // The compared run starts where the first does: from a copy of the data directory taken before it.
    std::optional<rw::platform::ScratchDir> compareDir;
    // Without a data directory both runs start a new game, so there is nothing to copy. The copy
    // is taken before the first run, which may change the files.
    if (!options.compareConfigUrl.empty() && options.run.dataDir) {
        compareDir.emplace("ringward-sim");
        std::error_code error;
        std::filesystem::copy(*options.run.dataDir, compareDir->path(), std::filesystem::copy_options::recursive,
                              error);
        // A data directory that does not exist yet also makes the copy fail, but that is no error
        // here: both runs then start from nothing.
        if (error && std::filesystem::exists(*options.run.dataDir)) {
            Log::Error("Cannot copy " + options.run.dataDir->string() + " for the compared run: " + error.message());
            return 1;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    std::optional<rw::BalanceRunResult> first;
    std::optional<rw::BalanceRunResult> second;
    {
        // The inner scope ends the progress line before any table is printed. The callbacks hold a
        // reference to progress, so they may only be called while this block runs.
        ProgressLine progress(!options.quiet);
        run.onSession = [&progress](int32_t day, int32_t days, double seconds) {
            progress.Show("", day, days, seconds);
        };
        first = rw::BalanceRun(run).Play();
        // The second run is skipped when the first gave no result, since there would be nothing to
        // compare.
        if (first && !options.compareConfigUrl.empty()) {
            // Copying the options keeps days, seed and speed equal, so the two runs differ in the
            // configuration and, if files are kept, in the directory they work in.
            rw::BalanceRunOptions compared = run;
            compared.configUrl = options.compareConfigUrl;
            // The compared run gets the scratch copy and never the player's own directory, so its
            // save cannot overwrite the first run's.
            compared.dataDir = compareDir ? std::optional(compareDir->path()) : std::nullopt;
            compared.onSession = [&progress](int32_t day, int32_t days, double seconds) {
                progress.Show("compared run: ", day, days, seconds);
            };
            second = rw::BalanceRun(compared).Play();
        }
    }
    // A missing second result counts as a failure only if a comparison was asked for.
    if (!first || (!options.compareConfigUrl.empty() && !second)) return 1;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::string firstName = options.run.configUrl.empty() ? "bundled configuration" : options.run.configUrl;
    std::fputs(rw::BalanceReport::Table(first->sessions).c_str(), stdout);
    if (second) {
        std::printf("\ncompared run, %s\n", options.compareConfigUrl.c_str());
        std::fputs(rw::BalanceReport::Table(second->sessions).c_str(), stdout);
        std::printf("\n");
        std::fputs(rw::BalanceReport::Comparison(first->sessions, second->sessions, firstName, options.compareConfigUrl)
                       .c_str(),
                   stdout);
    }
    // The game time comes from the last session of the first run. With a comparison it is doubled
    // below, because the wall time spans both runs and both play the same number of days.
    const double gameSeconds = first->sessions.empty() ? 0 : first->sessions.back().gameSeconds;
    std::printf("wall seconds: %.3f\n", wall);
    std::printf("game seconds per wall second: %.0f\n", wall > 0 ? gameSeconds * (second ? 2 : 1) / wall : 0.0);
    // Pushes the report out of the buffer before error lines or the plotting can mix with it.
    std::fflush(stdout);

    bool ok = first->saved && (!second || second->saved);
    if (!first->saved) Log::Error("The final save failed; the run's progress is not kept");
    if (!options.csv.empty()) {
        // The write stands left of &&, so each output is still attempted after an earlier failure,
        // while a single failure is enough to make the exit code 1.
        ok = WriteText(options.csv, rw::BalanceReport::Csv(first->sessions)) && ok;
        if (second) ok = WriteText(CompareFile(options.csv), rw::BalanceReport::Csv(second->sessions)) && ok;
    }
    if (!options.plot.empty()) {
        // The series keep pointers to the session lists, so first and second have to stay alive
        // until Draw returns.
        std::vector<rw::BalancePlot::Series> series{{firstName, &first->sessions}};
        if (second) series.push_back({options.compareConfigUrl, &second->sessions});
        ok = rw::BalancePlot::Draw(options.plot, series) && ok;
    }
    return ok ? 0 : 1;
}
}  // namespace

// Settles the questions that play nothing first: help, a faulty command line, the version and the
// lint. What remains is either the run over days or the single run by seconds, and a bad option or
// combination exits with 2.
int main(int argc, char* argv[]) {
    SimOptions options = Parse(argc, argv);
    using Outcome = rw::platform::CommandLine::Outcome;
    if (options.parsed.outcome == Outcome::Help) {
        std::fputs(options.parsed.text.c_str(), stdout);
        return 0;
    }
    if (options.parsed.outcome == Outcome::Error) {
        Log::Error(options.parsed.text);
        return 2;
    }
    if (options.version) {
        std::printf("ringward-sim %s\n", RW_VERSION);
        return 0;
    }
    // Set after the command line has been judged and before any work, so it covers the lint and
    // both kinds of run.
    Log::SetQuiet(options.quiet);
    if (options.lintUrl) return LintConfig(*options.lintUrl);
    const bool daysOnly = !options.csv.empty() || !options.plot.empty() || !options.compareConfigUrl.empty();
    // These outputs are produced by RunDays alone, so without --days they are turned down instead
    // of being silently ignored.
    if (options.days == 0 && daysOnly) {
        Log::Error("--csv, --plot and --compare-config need --days");
        return 2;
    }
    if (options.days > 0) return RunDays(options);
    // Prints each chapter when it is reached, reading the simulated clock at that moment, so a
    // long run shows its course before the summary.
    options.run.onChapter = [](const rw::PlayerData& player) {
        std::printf("chapter %d - %d reached at %.1f s\n", player.CurrentWorld, player.CurrentChapter,
                    rw::platform::Time::time);
    };
    std::printf("ringward-sim %s: seed %llu, speed %gx, %g game seconds\n", RW_VERSION,
                static_cast<unsigned long long>(options.run.seed), static_cast<double>(options.run.speed),
                options.run.seconds);

    const auto start = std::chrono::steady_clock::now();
    // The result is empty when the run could not be played; no summary is printed then and the
    // exit code is 1.
    const std::optional<rw::SimulationSummary> summary = rw::SimulationRun(options.run).Play();
    if (!summary) return 1;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintSummary(*summary);
    std::printf("wall seconds: %.3f\n", wall);
    // A run of 720 game seconds that takes 2 wall seconds prints 360x; the check avoids a division
    // by zero on an immeasurably short run.
    std::printf("simulated to wall: %.0fx\n", wall > 0 ? summary->gameSeconds / wall : 0.0);
    // Tested after printing, so the figures are still available when the save failed, while the
    // exit code reports the loss.
    if (!summary->saved) {
        Log::Error("The final save failed; the run's progress is not kept");
        return 1;
    }
    return 0;
}
