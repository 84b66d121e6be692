#pragma once
#include <functional>

#include "platform/Component.h"

namespace rw::platform {
class Text;
}

namespace rw {

// Shows how much of one currency the player holds beside the place it is spent, rewritten when it changes.
class CurrencyBalanceText : public platform::Component {
public:
    platform::Text* text = nullptr;
    std::function<double()> amount;

protected:
    void LateUpdate() override;

private:
    double shown_ = -1;
};

}  // namespace rw
