/*
 * Turns time points into fixed-width text with milliseconds and a UTC offset, and back. Format
 * shifts the moment by the offset it writes and Parse takes that offset off again, so a save
 * written in one time zone gives the same moment in another; only fractions below a millisecond
 * are lost. Read returns the caller's fallback when the key is missing or its text doesn't parse.
 */
#include "save/SaveDateTime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Log.h"

namespace rw {
namespace {
using namespace std::chrono;

// 'd' is a digit and '+' the sign of the offset; every other character stands for itself.
constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd.ddd+dd:dd";

bool MatchesPattern(std::string_view text) {
    // Equal length keeps kPattern[i] in bounds below and lets Parse read its fields at fixed
    // positions.
    if (text.size() != kPattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = kPattern[i] == 'd'   ? c >= '0' && c <= '9'
                        : kPattern[i] == '+' ? c == '+' || c == '-'
                                             : c == kPattern[i];
        if (!ok) return false;
    }
    return true;
}

// Checks nothing itself, so the text must have passed MatchesPattern. "2024" builds up as 2, 20,
// 202, 2024.
int32_t Digits(std::string_view text, size_t from, size_t count) {
    int32_t value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Whole minutes east of UTC at that moment on this device.
int32_t LocalOffsetMinutes(sys_seconds moment) {
    const std::time_t time = system_clock::to_time_t(moment);
    std::tm local{};
    // An offset of 0 still stores the right moment, just written as UTC.
    if (!localtime_r(&time, &local)) return 0;
    // tm_gmtoff is in seconds: 19800 gives 330 minutes, written as +05:30.
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}
}  // namespace

std::string SaveDateTime::Format(TimePoint moment) {
    return Format(moment, LocalOffsetMinutes(floor<seconds>(moment)));
}

std::string SaveDateTime::Format(TimePoint moment, int32_t offset) {
    constexpr int32_t kWidestOffset = 23 * 60 + 59;  // what the two-digit hours of the offset can hold
    offset = std::clamp(offset, -kWidestOffset, kWidestOffset);
    // Rounds down rather than toward zero, so the milliseconds stay within 0 to 999 before 1970
    // too: -0.25 s becomes second -1 plus 750 ms.
    const sys_seconds whole = floor<seconds>(moment);
    const auto millis = duration_cast<milliseconds>(moment - whole).count();
    // The wall clock is formed from the written offset, so that Parse gives back the same moment.
    const sys_seconds wall = whole + minutes(offset);
    const sys_days date = floor<days>(wall);
    const year_month_day ymd(date);
    const hh_mm_ss clock(wall - date);
    char text[64];
    // The sign is printed apart from the absolute values, because -90 would otherwise split into
    // -1 and -30; it comes out as -01:30.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(millis), offset < 0 ? '-' : '+',
                  std::abs(offset) / 60, std::abs(offset) % 60);
    return text;
}

std::optional<SaveDateTime::TimePoint> SaveDateTime::Parse(std::string_view text) {
    if (!MatchesPattern(text)) return std::nullopt;
    const year_month_day date{year(Digits(text, 0, 4)), month(static_cast<unsigned>(Digits(text, 5, 2))),
                              day(static_cast<unsigned>(Digits(text, 8, 2)))};
    const int32_t hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    const int32_t offsetHours = Digits(text, 24, 2), offsetMinutes = Digits(text, 27, 2);
    // The pattern admits any digits, so impossible values are refused here: date.ok() rejects 30
    // February, and a second of 60 fails too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetHours > 23 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const int32_t offset = (text[23] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    // Subtracting the offset may take the minutes below zero, and the duration arithmetic then
    // carries into the hour and day: 00:30 at +02:00 is 0 h and 30 - 120 = -90 min, which is 22:30
    // UTC the day before.
    return sys_days(date) + hours(hour) + minutes(minute - offset) + seconds(second) +
           milliseconds(Digits(text, 20, 3));
}

void SaveDateTime::Write(platform::SaveKeySet& keys, std::string_view key, TimePoint moment) {
    keys.SetString(key, Format(moment));
}

void SaveDateTime::Write(platform::SaveKeySet& keys, std::string_view key, TimePoint moment,
                         const platform::Clock& clock) {
    // Takes the offset from the given clock instead of the device's time zone.
    keys.SetString(key, Format(moment, clock.UtcOffsetMinutes(moment)));
}

SaveDateTime::TimePoint SaveDateTime::Read(const platform::SaveKeySet& keys, std::string_view key, TimePoint fallback) {
    if (!keys.HasKey(key)) return fallback;
    const std::string text = keys.GetString(key);
    if (const std::optional<TimePoint> moment = Parse(text)) return *moment;
    platform::Log::Warning("Save key \"" + std::string(key) + "\" holds no date-time (\"" + text +
                           "\"); using the default");
    return fallback;
}

}  // namespace rw
