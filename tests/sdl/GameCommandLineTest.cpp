/*
 * Runs the ringward program with different arguments and checks its exit code and output: 0 for
 * help and version, 2 with a single error line for arguments it refuses.
 */
#include <gtest/gtest.h>

#include "RunProgram.h"

namespace rw::testing {
namespace {

TEST(GameCommandLineTest, HelpVersionAndBadArgumentsExitAsTheyShould) {
    const ProgramRun help = ProgramRun::Of("ringward", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* shown :
         {"--headless", "--frames N", "--screenshot FILE.png", "--data-dir DIR", "--settings FILE", "--font FILE",
          "--font-bold FILE", "--font-cjk FILE", "--locale CODE", "--width PX", "--height PX", "--config-url URL",
          "--analytics-url URL", "--press NAME@FRAME", "--version", "(default: "}) {
        EXPECT_NE(help.output.find(shown), std::string::npos) << shown << "\n" << help.output;
    }

    const ProgramRun version = ProgramRun::Of("ringward", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("ringward ") + RW_VERSION + "\n");

    // The "Start" case fails because the @FRAME part is missing. In the last case both options are
    // known and the value is well formed; it is the combination that is refused, since a headless
    // run has no window to capture.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--fullscreen"}, "Unknown option --fullscreen"},
        {{"--frames", "ten"}, "Option --frames cannot take the value \"ten\""},
        {{"--press", "Start"}, "Option --press cannot take the value \"Start\""},
        {{"--headless", "--screenshot", "/tmp/x.png"}, "--screenshot needs a window"},
    };
    for (const auto& [args, line] : bad) {
        SCOPED_TRACE(line);
        const ProgramRun run = ProgramRun::Of("ringward", args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.Lines(), 1u) << run.output;
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace rw::testing
