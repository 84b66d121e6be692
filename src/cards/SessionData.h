#pragma once
#include <cstdint>
#include <map>

#include "cards/PlayerDataAbz.h"

namespace rw {

class Card_SO;

// The one ownership record of the running program and the card selected per category on the card screens
// (the selection is not saved).
class SessionData {
public:
    static inline PlayerDataAbz PlayerData;
    static inline std::map<CardCategoryEnum, int32_t> SelectedCards;

    static void SelectCard(const Card_SO& info);
    static bool IsSelected(CardCategoryEnum cardCategory, int32_t cardId);
    // The record's portal of that category, or a detached one at level 1.
    static SummonPortalData& GetSummonPortal(CardCategoryEnum categoryEnum);
    // Back to an empty record and no selection (a new scene in tests, a new game).
    static void Reset();
};

}  // namespace rw
