#pragma once
#include <string_view>

#include "platform/Event.h"

namespace rw {

// The named events the game broadcasts to every visual state machine in the scene ("_AddCoinsFX",
// "_TakeDamage", "_Collect" …); effect and sound players listen here.
class StateMachineEvents {
public:
    static inline platform::Event<std::string_view> Broadcast;
};

}  // namespace rw
