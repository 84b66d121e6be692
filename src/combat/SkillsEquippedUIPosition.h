#pragma once
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Event.h"

namespace rw::platform {
class RectTransform;
}

namespace rw {

// Where the bar of equipped skills sits: under the battle view, or above a menu's page while one is open, so
// that the skills stay at hand.
class SkillsEquippedUIPosition : public platform::Component {
public:
    float yPosInMenu = 0;
    float yPosInAwakeningMenu = 0;
    float yPosOutsideMenu = 0;
    platform::RectTransform* yPosOutsideMenuTransform = nullptr;  // its height wins over yPosOutsideMenu
    float tweenDuration = 0.5f;
    platform::Ease tweenEase = platform::Ease::OutBack;
    bool isAwakeningMenu = false;
    bool isUpgradesMenu = false;

    void MoveToInsideMenu();
    void MoveToOutsideMenu();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveTo(float y);

    uint64_t tween_ = 0;
};

}  // namespace rw
