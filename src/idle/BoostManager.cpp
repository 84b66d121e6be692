/*
 * Keeps pointers to the running boosts ordered by remainingTime. Sorting on each add is enough,
 * because boosts count down by the same frame time. A boost needs its remainingTime set before
 * AddBoost; equal times keep their order of adding.
 */
#include "idle/BoostManager.h"

#include <algorithm>

#include "idle/CPSTimeBoost.h"

namespace rw {

void BoostManager::AddBoost(CPSTimeBoost* boost) {
    activeTimeBoosts.push_back(boost);
    SortListByRemainingTime();
}

void BoostManager::RemoveBoost(CPSTimeBoost* boost) { std::erase(activeTimeBoosts, boost); }

void BoostManager::SortListByRemainingTime() {
    std::stable_sort(activeTimeBoosts.begin(), activeTimeBoosts.end(),
                     [](const CPSTimeBoost* a, const CPSTimeBoost* b) { return a->remainingTime < b->remainingTime; });
}

}  // namespace rw
