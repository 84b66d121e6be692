/*
 * Runs the ringward-sim program as a child process and judges it by exit code, printed output and
 * the CSV file it writes. One test repeats a seeded two-day run and compares the results, after
 * dropping the lines that depend on real time, then checks the table's layout. The other passes
 * bad option sets and expects a refusal with a matching message.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TempDir.h"

namespace rw::testing {
namespace {

// The report without its wall-time lines, which alone may differ between runs.
std::string WithoutWallTimes(const std::string& output) {
    std::istringstream lines(output);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("wall seconds:") || line.starts_with("game seconds per wall second:")) continue;
        // getline removes the line break, so it is put back; a last line without one gains it,
        // equally in both reports.
        kept += line + "\n";
    }
    return kept;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(BalanceRunTest, TwoDaysGiveOneReportAndOneCsvRowPerSessionTheSameOnEveryRun) {
    platform::testing::TempDir dir;
    std::string reports[2];
    std::string csvs[2];
    for (int run = 0; run < 2; ++run) {
        // A file per run, so the second cannot overwrite what the first is compared by.
        const std::string csv = (dir / ("run" + std::to_string(run) + ".csv")).string();
        const ProgramRun sim =
            ProgramRun::Of("ringward-sim", {"--days", "2", "--seed", "3", "--speed", "40", "--quiet", "--csv", csv});
        ASSERT_EQ(sim.exitCode, 0) << sim.output;
        reports[run] = WithoutWallTimes(sim.output);
        csvs[run] = platform::testing::TempDir::ReadText(csv);
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_EQ(csvs[0], csvs[1]);

    const std::vector<std::string> rows = LinesOf(csvs[0]);
    ASSERT_EQ(rows.size(), 1u + 6u);  // the header and three sessions a day
    EXPECT_TRUE(rows[0].starts_with("day,session,game_seconds,world,chapter,chapter_total,coins,gems,rubies,dice,"))
        << rows[0];
    // The commas on both sides make this match a whole column name, not the start of a longer one.
    EXPECT_NE(rows[0].find(",upgrade_Attack,"), std::string::npos);
    EXPECT_NE(rows[0].find(",cards_arcane,equipped,ability_Attack,"), std::string::npos);
    EXPECT_TRUE(rows[0].ends_with(",achievements_claimed,quests_claimed,attack_estimate")) << rows[0];
    for (size_t i = 1; i < rows.size(); ++i) {
        const int session = static_cast<int>(i);
        // Sessions count on across days: row 3 starts with "1,3,", and row 4 gives (4 - 1) / 3 + 1
        // = 2, so "2,4,".
        EXPECT_TRUE(rows[i].starts_with(std::to_string((session - 1) / 3 + 1) + "," + std::to_string(session) + ","))
            << rows[i];
    }
    EXPECT_NE(reports[0].find("day  ses  game"), std::string::npos) << reports[0];
}

TEST(BalanceRunTest, OptionsOfTheDaysRunAreCheckedBeforeItStarts) {
    // Arguments paired with a fragment of the expected message. Speed 40 passes with --days in the
    // test above, while 2.5 is refused.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--csv", "x.csv"}, "--csv, --plot and --compare-config need --days"},
        {{"--days", "1", "--speed", "2.5"}, "with --days"},
        {{"--days", "0"}, "Option --days cannot take the value \"0\""},
    };
    for (const auto& [args, line] : bad) {
        SCOPED_TRACE(line);
        const ProgramRun run = ProgramRun::Of("ringward-sim", args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace rw::testing
