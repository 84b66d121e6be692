/*
 * Wraps the CLI11 parser behind a small interface. Value and Flag register options whose results
 * the parser stores in Impl; Parse then passes the stored values to the handlers and turns each
 * failure into one line of text. Options must be declared before Parse is called.
 */
#include "platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <deque>

namespace rw::platform {

struct CommandLine::Impl {
    struct ValueOption {
        std::string name;
        Use use;
        std::vector<std::string> given;
    };
    struct FlagOption {
        std::function<void()> use;
        bool given = false;
    };

    CLI::App app;
    // Deques: the parser keeps pointers to the storage.
    std::deque<ValueOption> values;
    std::deque<FlagOption> flags;
};

CommandLine::CommandLine(std::string program, std::string description) : impl_(std::make_unique<Impl>()) {
    impl_->app.name(std::move(program));
    impl_->app.description(std::move(description));
    // Reported as "Unknown option", one at a time, like every other error.
    impl_->app.allow_extras();
}

CommandLine::~CommandLine() = default;

void CommandLine::Value(const std::string& name, const std::string& value, const std::string& help,
                        const std::string& defaultText, Use use, bool repeatable) {
    Impl::ValueOption& option = impl_->values.emplace_back(Impl::ValueOption{name, std::move(use), {}});
    CLI::Option* added = impl_->app.add_option(name, option.given, help + " (default: " + defaultText + ")");
    added->type_name(value)->expected(1);
    added->multi_option_policy(repeatable ? CLI::MultiOptionPolicy::TakeAll : CLI::MultiOptionPolicy::TakeLast);
    // Each occurrence takes exactly one value, so a repeated option does not swallow the words
    // after it.
    if (repeatable) added->expected(1, 1)->allow_extra_args(false);
}

void CommandLine::Flag(const std::string& name, const std::string& help, std::function<void()> use) {
    Impl::FlagOption& option = impl_->flags.emplace_back(Impl::FlagOption{std::move(use), false});
    impl_->app.add_flag(name, option.given, help);
}

CommandLine::Result CommandLine::Parse(int argc, const char* const argv[]) {
    CLI::App& app = impl_->app;
    // The specific exceptions are caught first because both derive from ParseError, whose handler
    // would otherwise take them.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {Outcome::Help, app.help()};
    } catch (const CLI::ArgumentMismatch& e) {
        // "--name: 1 required TEXT missing"
        const std::string what = e.what();
        return {Outcome::Error, "Option " + what.substr(0, what.find(':')) + " needs a value"};
    } catch (const CLI::ParseError& e) {
        return {Outcome::Error, e.what()};
    }
    if (!app.remaining().empty()) return {Outcome::Error, "Unknown option " + app.remaining().front()};
    // Handlers run only after the whole line has parsed without unknown options. A refused value
    // stops here, but handlers called before it have already had their effect.
    for (Impl::ValueOption& option : impl_->values) {
        for (const std::string& value : option.given) {
            if (!option.use(value)) {
                return {Outcome::Error, "Option " + option.name + " cannot take the value \"" + value + "\""};
            }
        }
    }
    // Flags come after all values, so none takes effect when a value is refused.
    for (Impl::FlagOption& flag : impl_->flags) {
        if (flag.given) flag.use();
    }
    return {};
}

}  // namespace rw::platform
