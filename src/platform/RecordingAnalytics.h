/*
 * Stores events in the order they were sent, until Clear empties the list.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace rw::platform {

// Keeps every sent event, for tests.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        Params params;

        // Two events are equal when both name and parameters match, so a test can compare whole
        // events.
        bool operator==(const Event&) const = default;
    };

    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

protected:
    void Send(std::string_view name, const Params& params) override;

private:
    std::vector<Event> events_;
};

}  // namespace rw::platform
