#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace rw::platform {
class Button;
class Text;
}  // namespace rw::platform

namespace rw {

class ButtonTimer;
class Potions;

// A button whose reward is paid on press: a potion, a bonus summon or a bound action. It is ready unless its
// own cooldown runs or, for a potion, the day's uses are gone.
class RewardedAdsButton : public platform::Component {
public:
    platform::Button* _showAdButton = nullptr;  // required
    bool isPotion = false;
    bool isSummon = false;
    Potions* potion = nullptr;
    bool useButtonEvent = false;
    bool initializeWithDelay = false;
    float initializeDelay = 0.5f;
    platform::Event<> buttonEvent;  // the reward of other buttons
    ButtonTimer* buttonTimer = nullptr;
    // The summon screen's bonus summon with the summon button's category, amount and cost, charging nothing.
    std::function<void()> summonBonus;
    platform::Text* _defaultText = nullptr;
    std::string defaultCaption;

    void Initialize();
    // Ready when neither the cooldown nor the potion's day limit holds it back.
    bool IsReady() const;
    void Press();

protected:
    void Start() override;
    void Update() override;

private:
    bool bound_ = false;
};

}  // namespace rw
