#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace rw::testing {

// Runs one of the built programs (beside the test program) with `args` and gives its exit code and
// everything it wrote to stdout and stderr.
struct ProgramRun {
    int exitCode = -1;
    std::string output;

    static ProgramRun Of(const std::string& program, const std::vector<std::string>& args) {
        std::string command = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " 2>&1";
        ProgramRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> chunk{};
        size_t got = 0;
        while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.output.append(chunk.data(), got);
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    size_t Lines() const {
        size_t lines = 0;
        for (const char c : output) lines += c == '\n' ? 1 : 0;
        return lines;
    }
};

}  // namespace rw::testing
