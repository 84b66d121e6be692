#pragma once
#include <vector>

#include "platform/Singleton.h"

namespace rw {

class Card;

// The bonuses every owned card grants merely by being owned, summed over the owned cards of each kind
// (equipped ones included), and the most powerful owned cards of the last refresh.
class OwnedStats : public platform::Singleton<OwnedStats> {
public:
    std::vector<Card*> OwnedSkills;
    std::vector<Card*> OwnedWeapons;
    std::vector<Card*> OwnedArmor;
    std::vector<Card*> OwnedCompanions;
    double OwnedWeaponsTotalATK = 0;
    double OwnedArmorTotalHP = 0;
    double OwnedArmorTotalHPRegen = 0;
    double OwnedCompanionsTotalATK = 0;

    void UpdateOwnedCards();
    // Each refreshes first, so it is never stale.
    double GetOwnedATK();
    double GetOwnedCompanionsATK();
    double GetOwnedHP();
    double GetOwnedHPRegen();

    Card* MostPowerfulWeaponATKCard() const;
    Card* MostPowerfulHPCard() const;
    Card* MostPowerfulCompanionATKCard() const;

protected:
    void Start() override;
};

}  // namespace rw
