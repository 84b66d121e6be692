#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rw::platform {

// A program's command line: options with a value ("--name value" or "--name=value") or without, a
// generated --help that lists every option with its default, and one line for the first argument that
// cannot be used. The values are checked by the program's own handlers, in the order the options were
// declared and, for a repeated option, in the order given.
class CommandLine {
public:
    enum class Outcome { Run, Help, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        std::string text;  // the help text, or the one line that says what was wrong
    };
    // Takes one value; false when the value cannot be used.
    using Use = std::function<bool(const std::string&)>;

    CommandLine(std::string program, std::string description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // `value` names the value in the help ("N", "DIR"); `defaultText` is shown as its default.
    void Value(const std::string& name, const std::string& value, const std::string& help,
               const std::string& defaultText, Use use, bool repeatable = false);
    void Flag(const std::string& name, const std::string& help, std::function<void()> use);

    Result Parse(int argc, const char* const argv[]);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rw::platform
