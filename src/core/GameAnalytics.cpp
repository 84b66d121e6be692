/*
 * Forwards an event unchanged once three checks pass; their order tests the record's pointer
 * before its flag is read.
 */
#include "core/GameAnalytics.h"

#include "core/PlayerData.h"

namespace rw {

bool GameAnalytics::Send(platform::Analytics* analytics, const PlayerData* playerData, std::string_view event,
                         const platform::Analytics::Params& params) {
    if (!analytics || !playerData || playerData->debugMenuEnabled) return false;
    analytics->LogEvent(event, params);
    return true;
}

}  // namespace rw
