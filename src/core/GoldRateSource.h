#pragma once

namespace rw {

// Where AddCoins finds the gold-rate bonus: the summed percentage of the equipped GoldRate abilities.
// The ability manager implements it; until it is wired, NoGoldRate answers "no bonus".
class GoldRateSource {
public:
    virtual ~GoldRateSource() = default;
    virtual float GoldRateTotal() const = 0;
};

class NoGoldRate final : public GoldRateSource {
public:
    float GoldRateTotal() const override { return 0.0f; }
};

}  // namespace rw
