#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/BalanceReport.h"

namespace rw {

// Draws a balance run against simulated days with gnuplot: the chapter total, the currencies on a log scale
// and the attack estimate, one panel each, with labelled axes and a legend. A second run is drawn beside the
// first in the same panels. The data and the script go to a temporary directory; gnuplot runs from an
// argument vector, never a shell.
class BalancePlot {
public:
    struct Series {
        std::string name;  // the legend's name for the run
        const std::vector<SessionRow>* rows = nullptr;
    };

    // The terminal is chosen by the file's ending, .png or .svg. False, with one error line, when gnuplot
    // is missing or failed or the ending is neither.
    static bool Draw(const std::filesystem::path& file, const std::vector<Series>& series,
                     const std::string& gnuplot = "gnuplot");
    // The script for already written data files, one per series, in order.
    static std::string Script(const std::filesystem::path& file, const std::vector<Series>& series,
                              const std::vector<std::filesystem::path>& dataFiles);
};

}  // namespace rw
