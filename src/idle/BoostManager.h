#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw {

class CPSTimeBoost;

// The running time boosts, soonest to end first.
class BoostManager : public platform::Component {
public:
    std::vector<CPSTimeBoost*> activeTimeBoosts;

    void AddBoost(CPSTimeBoost* boost);
    void RemoveBoost(CPSTimeBoost* boost);
    void SortListByRemainingTime();
};

}  // namespace rw
