/*
 * Passes an event on to Send only while the service is enabled.
 */
#include "platform/Analytics.h"

namespace rw::platform {

void Analytics::LogEvent(std::string_view name, const Params& params) {
    if (enabled_) Send(name, params);
}

}  // namespace rw::platform
