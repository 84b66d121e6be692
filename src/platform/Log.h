#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::platform {

// The engine log: three levels, one sink at a time. The default sink writes to stderr;
// tests install a capture sink to assert the exact lines the game writes.
class Log {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2 };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Returns the sink that was installed before.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // drop Info lines on the default sink (simulator runs)
    static Sink DefaultSink();
};

// Captures every line written while it lives; restores the previous sink afterwards.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;               // any line equal to text
    bool ContainsSubstring(std::string_view fragment) const;  // any line containing fragment
    size_t Count(Log::Level level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace rw::platform
