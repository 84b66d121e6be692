/*
 * Turns balance-run rows into a PNG or SVG chart by driving gnuplot. Draw checks the file ending,
 * writes one data file per series into a scratch directory, gets the commands from Script and runs
 * the program on them. Script only builds text and needs one entry in dataFiles for each series,
 * in the same order. The column numbers in its templates must match the columns that DataOf
 * writes.
 */
#include "tools/BalancePlot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/Log.h"
#include "platform/ProcessRunner.h"
#include "platform/ScratchDir.h"

namespace rw {
namespace {
// The inside of a single-quoted gnuplot string: a quote doubles, and no line break can end the command, so
// that a name from the command line stays text.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n' || c == '\r') continue;
        // For example, it's becomes it''s.
        if (c == '\'') out += '\'';
        out += c;
    }
    return out;
}

std::string Quoted(const std::string& text) { return "'" + Escaped(text) + "'"; }

// Script reads these columns by position, counted from 1: coins are $3 and the attack estimate is
// $7. Moving a column here means changing the templates too.
std::string DataOf(const std::vector<SessionRow>& rows) {
    std::string out = "# day chapter_total coins gems rubies dice attack\n";
    char line[256];
    for (const SessionRow& row : rows) {
        // A session's place on the day axis: the day it was played on plus the share of the day's sessions.
        const double day = row.day - 1 + static_cast<double>((row.session - 1) % 3 + 1) / 3.0;
        // With day 2 and session 5 the place is 2 - 1 + ((5 - 1) % 3 + 1) / 3, or 1.666667;
        // session 6 lands on 2.0.
        std::snprintf(line, sizeof line, "%.6f %d %.10g %.10g %.10g %.10g %.10g\n", day, row.chapterTotal, row.coins,
                      row.gems, row.rubies, row.dice, row.attackEstimate);
        out += line;
    }
    return out;
}

}  // namespace

std::string BalancePlot::Script(const std::filesystem::path& file, const std::vector<Series>& series,
                                const std::vector<std::filesystem::path>& dataFiles) {
    // Any other ending gets the PNG terminal, so Draw filters the endings first.
    const bool svg = file.extension() == ".svg";
    std::string s;
    s += svg ? "set terminal svg size 1200,1500 dynamic font 'DejaVu Sans,13'\n"
             : "set terminal pngcairo size 1200,1500 font 'DejaVu Sans,12'\n";
    s += "set output " + Quoted(file.string()) + "\n";
    s += "set multiplot layout 3,1 title 'Ringward balance run'\n";
    s += "set grid\nset key inside left top opaque box font ',10'\nset xlabel 'simulated day'\nset xrange [0:*]\n";
    const auto plot = [&](const std::string& columns) {
        std::string line = "plot ";
        for (size_t i = 0; i < series.size(); ++i) {
            // The path brings its own quotes because @DATA@ stands bare in the templates, while
            // @NAME@ already sits inside a quoted title. The first series uses dash type 1, all
            // later ones type 2.
            const std::string values[] = {Quoted(dataFiles[i].string()), Escaped(series[i].name), i == 0 ? "1" : "2"};
            if (i) line += ", ";
            // One pass over the template, so that nothing a value brings is replaced again.
            for (size_t at = 0; at < columns.size();) {
                const char* marks[] = {"@DATA@", "@NAME@", "@DASH@"};
                bool replaced = false;
                for (size_t m = 0; m < 3 && !replaced; ++m) {
                    // The marks are all six characters long, which both this comparison and the
                    // step below rely on.
                    if (columns.compare(at, 6, marks[m]) != 0) continue;
                    line += values[m];
                    at += 6;
                    replaced = true;
                }
                if (!replaced) line += columns[at++];
            }
        }
        return line + "\n";
    };
    s += "set title 'Progress'\nset ylabel 'chapter total'\nunset logscale y\n";
    s += plot("@DATA@ using 1:2 with linespoints dt @DASH@ lw 2 title " + std::string("'chapters (@NAME@)'"));
    s += "set title 'Currencies'\nset ylabel 'amount (log scale)'\nset logscale y\n";
    // A logarithmic axis cannot show zero, so amounts of 0 or less become NaN and leave a gap.
    s += plot(
        "@DATA@ using 1:($3>0?$3:NaN) with lines dt @DASH@ lw 2 title 'coins (@NAME@)', "
        "@DATA@ using 1:($4>0?$4:NaN) with lines dt @DASH@ lw 2 title 'gems (@NAME@)', "
        "@DATA@ using 1:($5>0?$5:NaN) with lines dt @DASH@ lw 2 title 'rubies (@NAME@)', "
        "@DATA@ using 1:($6>0?$6:NaN) with lines dt @DASH@ lw 2 title 'dice (@NAME@)'");
    // The logarithmic scale set for the currencies stays in force for this chart.
    s += "set title 'Attack estimate'\nset ylabel 'attack (log scale)'\n";
    s += plot("@DATA@ using 1:($7>0?$7:NaN) with linespoints dt @DASH@ lw 2 title 'attack (@NAME@)'");
    s += "unset multiplot\n";
    return s;
}

bool BalancePlot::Draw(const std::filesystem::path& file, const std::vector<Series>& series,
                       const std::string& gnuplot) {
    const std::string ending = file.extension().string();
    // The comparison is case-sensitive, so chart.PNG is refused.
    if (ending != ".png" && ending != ".svg") {
        platform::Log::Error("Cannot plot to " + file.string() + ": the file must end in .png or .svg");
        return false;
    }
    const platform::ScratchDir work("ringward-plot");
    std::vector<std::filesystem::path> dataFiles;
    for (size_t i = 0; i < series.size(); ++i) {
        dataFiles.push_back(work.path() / ("run" + std::to_string(i + 1) + ".dat"));
        // The temporary stream closes at the end of this statement, so the data is written out
        // before gnuplot starts. A series with null rows gets a file holding only the header.
        std::ofstream(dataFiles.back()) << DataOf(series[i].rows ? *series[i].rows : std::vector<SessionRow>{});
    }
    const std::filesystem::path script = work.path() / "plot.gp";
    // An absolute path keeps the output location independent of the directory gnuplot works in.
    std::ofstream(script) << Script(std::filesystem::absolute(file), series, dataFiles);
    const int status = platform::ProcessRunner::Run({gnuplot, script.string()}).exitCode;
    // A program that cannot be started gives -1, or 127 from the child that could not run it.
    if (status < 0 || status == 127) {
        platform::Log::Error("Cannot plot: " + gnuplot + " was not found (install the gnuplot-nox package)");
        return false;
    }
    if (status != 0) {
        platform::Log::Error("gnuplot failed with status " + std::to_string(status) + " drawing " + file.string());
        return false;
    }
    return true;
}

}  // namespace rw
