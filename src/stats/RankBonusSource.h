#pragma once
#include <cstdint>

namespace rw {

// Where the stats find the permanent rank-challenge percentages at a rank level. The rank challenge
// implements it from its rank values; until it is wired, NoRankBonus answers "no bonus".
class RankBonusSource {
public:
    virtual ~RankBonusSource() = default;
    virtual float RankATKPercent(int32_t rankChallengeLevel) const = 0;
    virtual float RankHPPercent(int32_t rankChallengeLevel) const = 0;
};

class NoRankBonus final : public RankBonusSource {
public:
    float RankATKPercent(int32_t) const override { return 0.0f; }
    float RankHPPercent(int32_t) const override { return 0.0f; }
};

}  // namespace rw
