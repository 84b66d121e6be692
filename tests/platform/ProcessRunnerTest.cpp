/*
 * Runs real command-line programs and checks the exit code, the captured output and the lookup by
 * name.
 */
#include <gtest/gtest.h>

#include "platform/ProcessRunner.h"

namespace rw::platform {
namespace {

TEST(ProcessRunnerTest, ArgumentsReachTheProgramAsTheyAreWithNoShellBetween) {
    const ProcessRunner::Result echoed = ProcessRunner::Run({"echo", "a  b", "$(touch /tmp/x); 'q' `id` | *"});
    EXPECT_EQ(echoed.exitCode, 0);
    EXPECT_EQ(echoed.output, "a  b $(touch /tmp/x); 'q' `id` | *\n");

    EXPECT_EQ(ProcessRunner::Run({"false"}).exitCode, 1);
    // A program that cannot be started and an empty argument list both give -1, which keeps them
    // apart from a program that ran and failed with 1.
    EXPECT_EQ(ProcessRunner::Run({"no-such-program-anywhere"}).exitCode, -1);
    EXPECT_EQ(ProcessRunner::Run({}).exitCode, -1);
}

TEST(ProcessRunnerTest, OnPathFindsProgramsByNameOnly) {
    EXPECT_TRUE(ProcessRunner::OnPath("echo"));
    EXPECT_FALSE(ProcessRunner::OnPath("no-such-program-anywhere"));
    EXPECT_FALSE(ProcessRunner::OnPath("/bin/echo")) << "a path is no program name";
}

}  // namespace
}  // namespace rw::platform
