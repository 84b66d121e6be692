#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/SaveKeySet.h"

namespace rw {

// The date-time values of the save file ("oldTime", refill and reset moments). Stored as text: the
// device's local time in ISO 8601 with milliseconds and the UTC offset of that moment, such as
// "2025-03-14T09:26:53.589+01:00". The offset makes every stored moment exact, so a change of time
// zone or of daylight saving time cannot stretch or shrink the time away.
class SaveDateTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // With the device's offset at that moment, or with the given clock's local calendar.
    static std::string Format(TimePoint moment);
    static std::string Format(TimePoint moment, int32_t utcOffsetMinutes);
    // Nothing unless the text has exactly the stored form and names a real date and time.
    static std::optional<TimePoint> Parse(std::string_view text);

    static void Write(platform::SaveKeySet& keys, std::string_view key, TimePoint moment);
    static void Write(platform::SaveKeySet& keys, std::string_view key, TimePoint moment, const platform::Clock& clock);
    // `fallback` for a missing key, and (with a warning naming the key) for text that is no date-time.
    static TimePoint Read(const platform::SaveKeySet& keys, std::string_view key, TimePoint fallback);
};

}  // namespace rw
