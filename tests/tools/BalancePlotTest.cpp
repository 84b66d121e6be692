/*
 * Checks that BalancePlot::Draw refuses a bad request with one error and no output file, and that
 * BalancePlot::Script keeps a run's name inside its quoted title. Runs are passed as a name and a
 * pointer to rows owned by the test.
 */
#include "tools/BalancePlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TempDir.h"
#include "platform/Log.h"

namespace rw {
namespace {

TEST(BalancePlotTest, AMissingPlotterOrAWrongEndingIsOneClearErrorAndNoFile) {
    platform::testing::TempDir dir;
    const std::vector<SessionRow> rows(3);
    const struct {
        std::filesystem::path file;
        const char* program;
        const char* line;
    } cases[] = {
        {dir / "run.png", "ringward-no-such-gnuplot",
         "Cannot plot: ringward-no-such-gnuplot was not found (install the gnuplot-nox package)"},
        {dir / "run.pdf", "gnuplot", "the file must end in .png or .svg"},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(BalancePlot::Draw(c.file, {{"bundled", &rows}}, c.program));
        EXPECT_EQ(log.Count(platform::Log::Level::Error), 1u);
        EXPECT_TRUE(log.ContainsSubstring(c.line)) << c.line;
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
}

TEST(BalancePlotTest, ARunsNameStaysTextInTheScript) {
    const std::vector<SessionRow> rows;
    // A configuration address could end the title's string and add a command; it must not.
    const std::string script = BalancePlot::Script("out.svg", {{"a'; system('touch x') #\nb", &rows}}, {"run1.dat"});
    EXPECT_EQ(script.find("\nb"), std::string::npos);
    // Inside a single-quoted gnuplot string a doubled quote stands for one quote character, and
    // the line break is dropped so the title stays on one line.
    EXPECT_NE(script.find("(a''; system(''touch x'') #b)"), std::string::npos) << script;
    EXPECT_NE(script.find("set terminal svg"), std::string::npos);
    EXPECT_NE(script.find("set xlabel 'simulated day'"), std::string::npos);
    EXPECT_NE(script.find("set logscale y"), std::string::npos);
}

}  // namespace
}  // namespace rw
