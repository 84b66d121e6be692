/*
 * Keeps lists of the owned cards by category and sums what they grant for being owned. A refresh
 * runs at start, on both subscribed events and inside the total getters, and it rebuilds lists and
 * sums together. The most-powerful lookups scan the lists as the last refresh left them.
 */
#include "cards/OwnedStats.h"

#include "cards/Card.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"

namespace rw {
namespace {

// Finds the card with the highest value of one Card_SO field. The search starts at 0 and needs a
// strictly greater value, so an empty list or one without a positive value gives null, and a tie
// goes to the earlier card: 5, 9, 9 picks the second.
Card* Best(const std::vector<Card*>& cards, double Card_SO::*field) {
    Card* best = nullptr;
    double value = 0;
    for (Card* card : cards) {
        if (card->Info->*field > value) {
            value = card->Info->*field;
            best = card;
        }
    }
    return best;
}

}  // namespace

void OwnedStats::Start() {
    GameEvents::StatsUpdate.Add(this, [this] { UpdateOwnedCards(); });
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { UpdateOwnedCards(); });
    UpdateOwnedCards();
}

void OwnedStats::UpdateOwnedCards() {
    // The loops below add to these totals, so without the reset each refresh would count the cards
    // again.
    OwnedWeaponsTotalATK = 0;
    OwnedArmorTotalHP = 0;
    OwnedArmorTotalHPRegen = 0;
    OwnedCompanionsTotalATK = 0;
    OwnedSkills = DatabaseController::GetOwnedCards(CardCategoryEnum::Skill);
    OwnedWeapons = DatabaseController::GetOwnedCards(CardCategoryEnum::Weapon);
    OwnedArmor = DatabaseController::GetOwnedCards(CardCategoryEnum::Armor);
    OwnedCompanions = DatabaseController::GetOwnedCards(CardCategoryEnum::Companion);
    for (const Card* card : OwnedWeapons) OwnedWeaponsTotalATK += card->Info->ATKForOwning;
    for (const Card* card : OwnedArmor) {
        OwnedArmorTotalHP += card->Info->HPForOwning;
        OwnedArmorTotalHPRegen += card->Info->HPRegenForOwning;
    }
    for (const Card* card : OwnedCompanions) OwnedCompanionsTotalATK += card->Info->ATKForOwning;
}

// Covers weapons alone; the companions' sum has its own getter.
double OwnedStats::GetOwnedATK() {
    UpdateOwnedCards();
    return OwnedWeaponsTotalATK;
}

double OwnedStats::GetOwnedCompanionsATK() {
    UpdateOwnedCards();
    return OwnedCompanionsTotalATK;
}

double OwnedStats::GetOwnedHP() {
    UpdateOwnedCards();
    return OwnedArmorTotalHP;
}

double OwnedStats::GetOwnedHPRegen() {
    UpdateOwnedCards();
    return OwnedArmorTotalHPRegen;
}

Card* OwnedStats::MostPowerfulWeaponATKCard() const { return Best(OwnedWeapons, &Card_SO::ATK); }
Card* OwnedStats::MostPowerfulHPCard() const { return Best(OwnedArmor, &Card_SO::HP); }
Card* OwnedStats::MostPowerfulCompanionATKCard() const { return Best(OwnedCompanions, &Card_SO::ATK); }

}  // namespace rw
