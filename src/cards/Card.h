#pragma once
#include <cstdint>
#include <memory>

#include "cards/PlayerDataAbz.h"

namespace rw {

class Card_SO;

// A catalogue card paired with its ownership entry.
class Card {
public:
    Card_SO* Info = nullptr;
    std::shared_ptr<CardData> Data = std::make_shared<CardData>();

    // The current values from the level, by the card's growth curve; skills and companions carry the
    // player's ability bonus on their attack.
    void SetCardStats();
    // Copies needed to go from the current level to the next.
    int32_t CopiesForNextLevel() const;
    bool CanLevelUp() const;
    // One level when the copies suffice; recomputes, raises StatsUpdate and saves when asked in every case.
    void LevelUp(bool SaveDataAfter);
    // As many levels as the copies pay for; raises nothing itself.
    void LevelUpMax(bool SaveDataAfter);
    // True for the owned weapon, armor or companion that beats every other owned one while it is not equipped.
    bool IsMostPowerfulAndNotEquipped() const;
};

// One copy of a summon, in draw order.
struct DroppedCard {
    rw::Card* Card = nullptr;
    bool IsNew = false;  // the card was not owned before this summon
};

// One line of the level-up-all result.
struct LeveledUpCardDetails {
    rw::Card* Card = nullptr;
    int32_t StartingLevel = 1;
    int32_t FinalLevel = 1;
};

}  // namespace rw
