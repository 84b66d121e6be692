/*
 * Sends each message to the one installed sink, which starts as the stderr writer. LogCapture
 * swaps itself in through SetSink() and puts the earlier sink back when destroyed, so nested
 * captures must end in reverse order of creation. The sink and the quiet flag are shared by the
 * whole program and have no lock.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace rw::platform {
namespace {
bool gQuiet = false;

// A function-local static is built on first use, so logging also works from other files' static
// initializers.
Log::Sink& CurrentSink() {
    static Log::Sink sink = Log::DefaultSink();
    return sink;
}
}  // namespace

Log::Sink Log::DefaultSink() {
    return [](Level level, const std::string& text) {
        if (level == Level::Info && gQuiet) return;
        // Indexed by the level's numeric value, so the order must match the Level enum.
        static const char* const kPrefix[] = {"[info] ", "[warning] ", "[error] "};
        std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], text.c_str());
    };
}

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
    auto& sink = CurrentSink();
    // An empty sink drops the message; calling an empty std::function would throw.
    if (sink) sink(level, std::string(message));
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at one address while installed.
    previous_ = Log::SetSink([this](Log::Level level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(Log::Level level) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace rw::platform
