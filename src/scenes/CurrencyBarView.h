#pragma once
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace rw::platform {
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;

// The HUD's row of the currencies besides coins: gems, rubies, dice and the four dungeon keys, each an
// icon and its amount, rewritten only when the amount changes.
class CurrencyBarView : public platform::Component {
public:
    enum Currency : size_t { Gems, Rubies, Dice, KeyA, KeyB, KeyC, KeyD, kCount };

    PlayerData* playerData = nullptr;
    std::array<platform::Text*, kCount> amounts{};

    // A row of chips across `parent`, a rectangle of `size`, from left to right; the amounts are named
    // "GemsAmount", "KeyAAmount" and so on.
    static CurrencyBarView* Build(platform::GameObject* parent, platform::Vector2 size, PlayerData& playerData);

    double Amount(Currency currency) const;

protected:
    void LateUpdate() override;

private:
    std::array<double, kCount> shown_{-1, -1, -1, -1, -1, -1, -1};
};

}  // namespace rw
