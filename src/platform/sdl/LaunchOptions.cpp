/*
 * Reads the command line into a LaunchOptions and lays its values over the settings file. Parse
 * registers each option with a callback that writes into the result, then runs the CommandLine,
 * which calls them back with the values it finds; a callback returns false to refuse a value.
 * Options that also exist in the settings file stay unset unless given, and Settings relies on
 * that to tell which file values to replace.
 */
#include "platform/sdl/LaunchOptions.h"

#include <charconv>
#include <string_view>

#include "platform/CommandLine.h"

namespace rw::platform::sdl {
namespace {
// Takes the text only if from_chars used all of it: "12px" stops at the 'p' and is refused, as are
// "0", "-3", an empty text and a number too large for int.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// "NAME@FRAME"; the name may hold '@' itself, the frame is after the last one.
std::optional<ScheduledPress> ParsePress(std::string_view text) {
    // "tab@2@15" splits at the second '@' into the control "tab@2" and frame 15. A text with no
    // '@', or with nothing before its last one, is refused.
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    // With the '@' at the very end this is still a valid substr and gives an empty frame, refused
    // below. Frame 0 is allowed, since frames count from 0.
    const std::string_view frame = text.substr(at + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(frame.data(), frame.data() + frame.size(), value);
    if (frame.empty() || error != std::errc() || end != frame.data() + frame.size() || value < 0) return std::nullopt;
    return ScheduledPress{std::string(text.substr(0, at)), value};
}

// Counts must be whole and positive.
CommandLine::Use Positive(std::optional<int>& field) {
    // The callback keeps a reference to the field itself, so the LaunchOptions must outlive the
    // CommandLine's use of it; in Parse both are locals of the same call.
    return [&field](const std::string& v) {
        // A refused value leaves the field empty, even if an earlier one had set it.
        field = ParsePositive(v);
        return field.has_value();
    };
}

CommandLine::Use Text(std::string& field) {
    return [&field](const std::string& v) {
        field = v;
        return true;
    };
}

CommandLine::Use OptionalText(std::optional<std::string>& field) {
    return [&field](const std::string& v) {
        field = v;
        return true;
    };
}
}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const argv[]) {
    LaunchOptions o;
    CommandLine line("ringward", "Ringward, an idle tower-defence game for phones, in a portrait window.");
    line.Flag("--headless", "runs the same scene with no window", [&o] { o.headless = true; });
    line.Value("--frames", "N", "renders N frames, then quits", "until the window is closed",
               [&o](const std::string& v) {
                   const std::optional<int> n = ParsePositive(v);
                   // Written only on success, so a refused value leaves frames at -1, which means
                   // no limit.
                   if (n) o.frames = *n;
                   return n.has_value();
               });
    line.Value("--screenshot", "FILE.png", "writes the last frame as a PNG (one frame unless --frames is given)",
               "none", Text(o.screenshot));
    line.Value("--data-dir", "DIR", "keeps saves and settings in DIR", "$XDG_DATA_HOME/ringward",
               [](const std::string&) { return true; });  // read by Paths
    line.Value("--settings", "FILE", "the window and font settings file", FrontEndSettings::DefaultFile().string(),
               Text(o.settingsFile));
    line.Value("--font", "FILE", "the regular font", "from the settings file", OptionalText(o.fontRegular));
    line.Value("--font-bold", "FILE", "the bold font", "from the settings file", OptionalText(o.fontBold));
    line.Value("--font-cjk", "FILE", "the font for Chinese, Japanese and Korean", "from the settings file",
               OptionalText(o.fontCjk));
    line.Value("--locale", "CODE", "the language of the texts", "the saved one, else en", OptionalText(o.locale));
    line.Value("--width", "PX", "the window width", "from the settings file", Positive(o.windowWidth));
    line.Value("--height", "PX", "the window height", "from the settings file", Positive(o.windowHeight));
    line.Value("--renderer", "NAME", "auto, accelerated or software", "from the settings file (auto)",
               [&o](const std::string& v) {
                   if (!IsRendererChoice(v)) return false;
                   o.renderer = v;
                   return true;
               });
    line.Value("--config-url", "URL", "the remote configuration document (file://, http:// or https://)",
               "the bundled assets/remote/config.json", Text(o.configUrl));
    line.Value("--analytics-url", "URL",
               "also sends the analytics events to this server (http:// or https://), queued on disk while offline",
               "none: the events go to analytics.jsonl in the data directory only", Text(o.analyticsUrl));
    line.Value(
        "--press", "NAME@FRAME", "taps the shown control of that name before frame FRAME (from 0); repeatable", "none",
        [&o](const std::string& v) {
            // Each accepted press is appended, so repeated flags keep their command-line order;
            // the closing true marks the option as repeatable.
            const std::optional<ScheduledPress> press = ParsePress(v);
            if (press) o.presses.push_back(*press);
            return press.has_value();
        },
        true);
    line.Flag("--version", "prints the version and exits", [&o] { o.version = true; });
    // The callbacks run inside this call, so the fields of o are filled in only from here on.
    const CommandLine::Result result = line.Parse(argc, argv);
    if (result.outcome == CommandLine::Outcome::Help) {
        o.help = true;
        o.helpText = result.text;
    } else if (result.outcome == CommandLine::Outcome::Error) {
        o.errors.push_back(result.text);
    }
    return o;
}

// The file is loaded first and the flags are laid over it, so a flag wins and an option that was
// not given keeps the file's value. With --width 540 alone, the height still comes from the file.
FrontEndSettings LaunchOptions::Settings() const {
    FrontEndSettings settings = FrontEndSettings::Load(settingsFile.empty() ? FrontEndSettings::DefaultFile()
                                                                            : std::filesystem::path(settingsFile));
    if (fontRegular) settings.fontRegular = *fontRegular;
    if (fontBold) settings.fontBold = *fontBold;
    if (fontCjk) settings.fontCjk = {*fontCjk};
    if (windowWidth) settings.windowWidth = *windowWidth;
    if (windowHeight) settings.windowHeight = *windowHeight;
    if (renderer) settings.renderer = *renderer;
    return settings;
}

}  // namespace rw::platform::sdl
