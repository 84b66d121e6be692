#pragma once
#include <string_view>

#include "platform/Log.h"

namespace rw {

// The card system's log lines.
struct AppLogger {
    static void Log(std::string_view text) { platform::Log::Info(text); }
    static void Error(std::string_view text) { platform::Log::Error(text); }
};

}  // namespace rw
