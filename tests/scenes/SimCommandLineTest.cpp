/*
 * Runs the ringward-sim program with different arguments and checks its exit code and what it
 * prints. Three exit codes are told apart: 0 for success, 1 for a config document with faults, and
 * 2 for arguments or a config file it cannot use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RunProgram.h"
#include "TempDir.h"

namespace rw::testing {
namespace {

TEST(SimCommandLineTest, HelpVersionAndBadArgumentsExitAsTheyShould) {
    const ProgramRun help = ProgramRun::Of("ringward-sim", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Pins the option names with their placeholders and two of the default values, so changing a
    // default means changing this list too.
    for (const char* shown : {"--seconds S", "(default: 720)", "--seed N", "(default: 1)", "--speed X",
                              "--data-dir DIR", "--config-url URL", "--analytics-url URL", "--quiet", "--version"}) {
        EXPECT_NE(help.output.find(shown), std::string::npos) << shown << "\n" << help.output;
    }

    const ProgramRun version = ProgramRun::Of("ringward-sim", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("ringward-sim ") + RW_VERSION + "\n");

    // Each pair holds the arguments and the text that must appear: an unknown option, a value out
    // of range, a value that does not parse (joined with an equals sign), and a missing value.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--bogus"}, "Unknown option --bogus"},
        {{"--seconds", "-3"}, "Option --seconds cannot take the value \"-3\""},
        {{"--speed=fast"}, "Option --speed cannot take the value \"fast\""},
        {{"--seed"}, "Option --seed needs a value"},
    };
    for (const auto& [args, line] : bad) {
        SCOPED_TRACE(line);
        const ProgramRun run = ProgramRun::Of("ringward-sim", args);
        EXPECT_EQ(run.exitCode, 2);
        // Exactly one line, so printing the help text along with the error would fail here.
        EXPECT_EQ(run.Lines(), 1u) << run.output;
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
}

// The linter against the keys the real battle registers: the bundled document is clean, and a broken one
// gets a line per fault and a failing exit.
TEST(SimCommandLineTest, LintConfigPassesTheBundledDocumentAndFailsABrokenOne) {
    const ProgramRun bundled = ProgramRun::Of(
        "ringward-sim", {"--lint-config", std::string("file://") + RW_SOURCE_DIR + "/assets/remote/config.json"});
    EXPECT_EQ(bundled.exitCode, 0) << bundled.output;
    // The colon and space before the zero matter: a bare "0 faults" would also be found in "10
    // faults".
    EXPECT_NE(bundled.output.find(": 0 faults"), std::string::npos) << bundled.output;

    const platform::testing::TempDir dir;
    const std::string broken = (dir.Path() / "broken.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it. Each of the three keys carries one fault, hence the ": 3
    // faults" below.
    std::ofstream(broken) << R"({"dungeonKeyRefillAmount": -2, "Upgrade_Atack": {}, "SummonUnlockWorld": 0})";
    const ProgramRun run = ProgramRun::Of("ringward-sim", {"--lint-config", "file://" + broken});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* line : {"Upgrade_Atack: unknown key", "dungeonKeyRefillAmount: is negative (-2)",
                             "SummonUnlockWorld: names 0; the first is 1", ": 3 faults"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }

    // A document that cannot be fetched ends in 2, not in the 1 of a document that was read and
    // found faulty.
    const ProgramRun missing = ProgramRun::Of("ringward-sim", {"--lint-config", "file:///nonexistent/config.json"});
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
}

}  // namespace
}  // namespace rw::testing
