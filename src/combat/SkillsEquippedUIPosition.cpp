/*
 * Slides the bar of equipped skills between two heights as the tab bar opens and closes. Start
 * subscribes to both events and sends the bar to its outside height; each later event goes through
 * MoveTo, which replaces the running tween.
 */
#include "combat/SkillsEquippedUIPosition.h"

#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/ui/RectTransform.h"

namespace rw {

void SkillsEquippedUIPosition::Start() {
    GameEvents::TabBarClosed.Add(this, [this] { MoveToOutsideMenu(); });
    GameEvents::TabBarOpened.Add(this, [this] { MoveToInsideMenu(); });
    MoveToOutsideMenu();
}

void SkillsEquippedUIPosition::OnDestroy() {
    GameEvents::TabBarClosed.RemoveAll(this);
    GameEvents::TabBarOpened.RemoveAll(this);
}

void SkillsEquippedUIPosition::MoveToOutsideMenu() {
    MoveTo(yPosOutsideMenuTransform ? yPosOutsideMenuTransform->anchoredPosition.y : yPosOutsideMenu);
}

void SkillsEquippedUIPosition::MoveToInsideMenu() {
    // The awakening height needs both flags; with just one of them set the bar takes the ordinary
    // menu height.
    MoveTo(isAwakeningMenu && isUpgradesMenu ? yPosInAwakeningMenu : yPosInMenu);
}

void SkillsEquippedUIPosition::MoveTo(float y) {
    auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    // The old tween must end first, or two would write the same height. The new one starts from
    // the current height, so a reversal halfway does not jump.
    platform::Tween::Kill(tween_);
    const float from = rect->anchoredPosition.y;
    platform::Tween& tween = platform::Tween::Value(*this, from, y, tweenDuration, [rect](float value) {
                                 rect->anchoredPosition.y = value;
                             }).SetEase(tweenEase);
    tween_ = tween.id();
}

}  // namespace rw
