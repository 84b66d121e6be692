/*
 * Copies name and parameters, so an event outlives the caller's arguments.
 */
#include "platform/RecordingAnalytics.h"

namespace rw::platform {

void RecordingAnalytics::Send(std::string_view name, const Params& params) {
    events_.push_back({std::string(name), params});
}

}  // namespace rw::platform
