#include "platform/sdl/LaunchOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace rw::platform::sdl {
namespace {
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// "NAME@FRAME"; the name may hold '@' itself, the frame is after the last one.
std::optional<ScheduledPress> ParsePress(std::string_view text) {
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view frame = text.substr(at + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(frame.data(), frame.data() + frame.size(), value);
    if (frame.empty() || error != std::errc() || end != frame.data() + frame.size() || value < 0) return std::nullopt;
    return ScheduledPress{std::string(text.substr(0, at)), value};
}

using ValueSetter = std::function<bool(LaunchOptions&, std::string_view)>;

ValueSetter Text(std::string LaunchOptions::*field) {
    return [field](LaunchOptions& o, std::string_view v) {
        o.*field = std::string(v);
        return true;
    };
}

ValueSetter OptionalText(std::optional<std::string> LaunchOptions::*field) {
    return [field](LaunchOptions& o, std::string_view v) {
        o.*field = std::string(v);
        return true;
    };
}

ValueSetter Count(std::optional<int> LaunchOptions::*field) {
    return [field](LaunchOptions& o, std::string_view v) {
        o.*field = ParsePositive(v);
        return (o.*field).has_value();
    };
}

const std::map<std::string_view, ValueSetter>& ValueOptions() {
    static const std::map<std::string_view, ValueSetter> options = {
        {"--frames",
         [](LaunchOptions& o, std::string_view v) {
             const auto n = ParsePositive(v);
             if (n) o.frames = *n;
             return n.has_value();
         }},
        {"--screenshot", Text(&LaunchOptions::screenshot)},
        {"--settings", Text(&LaunchOptions::settingsFile)},
        {"--font", OptionalText(&LaunchOptions::fontRegular)},
        {"--font-bold", OptionalText(&LaunchOptions::fontBold)},
        {"--font-cjk", OptionalText(&LaunchOptions::fontCjk)},
        {"--locale", OptionalText(&LaunchOptions::locale)},
        {"--width", Count(&LaunchOptions::windowWidth)},
        {"--height", Count(&LaunchOptions::windowHeight)},
        {"--config-url", Text(&LaunchOptions::configUrl)},
        {"--press",
         [](LaunchOptions& o, std::string_view v) {
             const auto press = ParsePress(v);
             if (press) o.presses.push_back(*press);
             return press.has_value();
         }},
        {"--data-dir", [](LaunchOptions&, std::string_view) { return true; }},
    };
    return options;
}

// Applies one "--name value" or "--name=value"; returns how many arguments it used.
int ApplyValueOption(LaunchOptions& options, std::string_view arg, const char* next) {
    const size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    const auto it = ValueOptions().find(name);
    if (it == ValueOptions().end()) {
        options.errors.push_back("Unknown option " + std::string(arg));
        return 1;
    }
    const bool inline_value = eq != std::string_view::npos;
    if (!inline_value && next == nullptr) {
        options.errors.push_back("Option " + std::string(name) + " needs a value");
        return 1;
    }
    const std::string_view value = inline_value ? arg.substr(eq + 1) : std::string_view(next);
    if (!it->second(options, value)) {
        options.errors.push_back("Option " + std::string(name) + " cannot take the value \"" + std::string(value) +
                                 "\"");
    }
    return inline_value ? 1 : 2;
}
}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const argv[]) {
    LaunchOptions options;
    for (int i = 1; i < argc;) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
            ++i;
        } else if (arg == "--version") {
            options.version = true;
            ++i;
        } else {
            i += ApplyValueOption(options, arg, i + 1 < argc ? argv[i + 1] : nullptr);
        }
    }
    return options;
}

std::string LaunchOptions::Usage() {
    return "usage: ringward [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--settings FILE]\n"
           "                [--font FILE] [--font-bold FILE] [--font-cjk FILE] [--locale CODE]\n"
           "                [--width PX] [--height PX] [--config-url URL] [--press NAME@FRAME]... [--version]\n"
           "  --config-url URL       the remote configuration document (file://, http:// or https://)\n"
           "  --press NAME@FRAME     taps the shown control of that name before frame FRAME (from 0)\n";
}

FrontEndSettings LaunchOptions::Settings() const {
    FrontEndSettings settings = FrontEndSettings::Load(settingsFile.empty() ? FrontEndSettings::DefaultFile()
                                                                            : std::filesystem::path(settingsFile));
    if (fontRegular) settings.fontRegular = *fontRegular;
    if (fontBold) settings.fontBold = *fontBold;
    if (fontCjk) settings.fontCjk = {*fontCjk};
    if (windowWidth) settings.windowWidth = *windowWidth;
    if (windowHeight) settings.windowHeight = *windowHeight;
    return settings;
}

}  // namespace rw::platform::sdl
