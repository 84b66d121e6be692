#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rw::platform {

// Runs a program found on PATH with an argument vector (no shell, so nothing in an argument is ever
// interpreted), waits for it and gives its exit code and what it wrote to stdout. Its stderr is dropped.
class ProcessRunner {
public:
    struct Result {
        int exitCode = -1;  // -1: it could not be started, or it did not exit normally
        std::string output;
    };

    static Result Run(const std::vector<std::string>& argv);
    // Whether `program` is an executable file in one of PATH's directories.
    static bool OnPath(std::string_view program);
};

}  // namespace rw::platform
