#pragma once
#include <memory>

#include "cards/PlayerDataAbz.h"

namespace rw {

class CardSlot_SO;

// A catalogue slot paired with its entry in the ownership record.
class CardSlot {
public:
    CardSlot_SO* Info = nullptr;
    std::shared_ptr<CardSlotData> Data = std::make_shared<CardSlotData>();
};

}  // namespace rw
