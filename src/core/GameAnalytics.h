#pragma once
#include <string_view>

#include "platform/Analytics.h"

namespace rw {

class PlayerData;

// The one gate every game event passes: nothing is sent without a service, without the player record,
// or while the developer switch debugMenuEnabled is set.
class GameAnalytics {
public:
    // True when the event was handed to the service.
    static bool Send(platform::Analytics* analytics, const PlayerData* playerData, std::string_view event,
                     const platform::Analytics::Params& params);
};

}  // namespace rw
