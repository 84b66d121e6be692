#include <gtest/gtest.h>

#include "RunProgram.h"

namespace rw::testing {
namespace {

TEST(SimCommandLineTest, HelpVersionAndBadArgumentsExitAsTheyShould) {
    const ProgramRun help = ProgramRun::Of("ringward-sim", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* shown : {"--seconds S", "(default: 720)", "--seed N", "(default: 1)", "--speed X",
                              "--data-dir DIR", "--config-url URL", "--analytics-url URL", "--quiet", "--version"}) {
        EXPECT_NE(help.output.find(shown), std::string::npos) << shown << "\n" << help.output;
    }

    const ProgramRun version = ProgramRun::Of("ringward-sim", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("ringward-sim ") + RW_VERSION + "\n");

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
        EXPECT_EQ(run.Lines(), 1u) << run.output;
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace rw::testing
