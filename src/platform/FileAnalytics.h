#pragma once
#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/Analytics.h"
#include "platform/JsonLinesFile.h"

namespace rw::platform {

// Events as JSON lines: {"event": name, "params": {...}, "time": "<UTC ISO 8601>"}, parameters in the
// order they were given. The file normally is "analytics.jsonl" in the data directory.
class FileAnalytics : public Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit FileAnalytics(std::filesystem::path file, Clock clock = std::chrono::system_clock::now);

protected:
    void Send(std::string_view name, const Params& params) override;

private:
    JsonLinesFile lines_;
    Clock clock_;
};

}  // namespace rw::platform
