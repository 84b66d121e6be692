/*
 * Appends JSON values as single lines to a file that stays open for the life of the object, and
 * formats UTC times as text.
 */
#include "platform/JsonLinesFile.h"

#include <cstdio>
#include <ctime>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw::platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::app | std::ios::binary) {}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    // Compact output escapes line breaks inside strings, so this newline is the only one and a
    // record cannot spread over two lines.
    out_ << Json::Dump(line) << '\n';
    out_.flush();
    // Checked after the flush, because a buffered write may fail only then.
    if (out_) return true;
    // One line is enough; the game keeps running without the log.
    if (!reportedFailure_) Log::Error("Cannot write " + file_.string());
    reportedFailure_ = true;
    return false;
}

std::string JsonLinesFile::Timestamp(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    // Whole seconds go to the calendar and the remainder to the fraction: 1250 ms is second 1 and
    // ".250".
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(sinceEpoch.count() % 1000));
    return text;
}

}  // namespace rw::platform
