#pragma once
#include "core/PlayerData.h"
#include "platform/Singleton.h"

namespace rw {

// The scene's way to the one player record.
class PlayerDataHolder : public platform::Singleton<PlayerDataHolder> {
public:
    PlayerData* playerData = nullptr;
};

}  // namespace rw
