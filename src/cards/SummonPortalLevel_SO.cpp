/*
 * Draws a card in two weighted steps: first a rarity from the drop table, then a card among the
 * portal's items of that rarity and category. Both steps walk a running sum until it reaches a
 * random number.
 */
#include "cards/SummonPortalLevel_SO.h"

#include "cards/Card_SO.h"
#include "platform/Random.h"

namespace rw {

double SummonPortalLevel_SO::GetTotalWeight() const {
    double total = 0;
    for (const SummonChance& row : DropTable) total += row.DropChance;
    return total;
}

const Card_SO* SummonPortalLevel_SO::DropCard(CardCategoryEnum category, platform::Random& random) const {
    const double total = GetTotalWeight();
    // Drawn as a 32-bit float over the narrowed total, both ends included.
    const float r = random.Range(0.0f, static_cast<float>(total));
    // Stays Common if the table is empty or rounding keeps the sum below r.
    CardRarity rarity = CardRarity::Common;
    double running = 0;
    for (const SummonChance& row : DropTable) {
        running += row.DropChance;
        // With weights 60, 30 and 10, an r of 65 passes the first row (60) and stops at the second
        // (90).
        if (running >= r) {
            if (row.Rarity) rarity = row.Rarity->Rarity;
            break;
        }
    }
    // Up to 16 candidates on the stack keeps the draw free of allocations for any sane portal.
    constexpr size_t kInline = 16;
    const Card_SO* inlineCandidates[kInline];
    std::vector<const Card_SO*> more;
    size_t count = 0;
    for (const Card_SO* card : DropItems) {
        if (!card || card->GetRarity() != rarity || card->Category != category) continue;
        if (count < kInline) {
            inlineCandidates[count] = card;
        } else {
            // The 17th candidate moves the first 16 into the vector, keeping their order, on which
            // the bias depends.
            if (more.empty()) more.assign(inlineCandidates, inlineCandidates + kInline);
            more.push_back(card);
        }
        ++count;
    }
    if (count == 0) return nullptr;
    const Card_SO* const* candidates = more.empty() ? inlineCandidates : more.data();
    float weights = 0;
    // Each later card weighs 0.06 less. Three candidates give 1 + 0.94 + 0.88 = 2.82, and an r2 of
    // 1.5 picks the second, at 1.94.
    for (size_t i = 0; i < count; ++i) weights += 1.0f - 0.06f * static_cast<float>(i);
    const float r2 = random.Range(0.0f, weights);
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += 1.0f - 0.06f * static_cast<float>(i);
        if (sum >= r2) return candidates[i];
    }
    return candidates[count - 1];  // rounding at the top end
}

}  // namespace rw
