/*
 * Animates pop-ups with separate tweens for the panel's scale, its image's alpha and its canvas
 * group's alpha. ShowPanel and HidePanel stop what is running, set the starting values, start the
 * fades that apply and start the scale tween last. The id they return is that of the scale tween,
 * and its completion is what ends a hide.
 */
#include "settings/PopUpAnimationManager.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace rw {

namespace {
constexpr float kDuration = PopUpAnimationManager::DefaultPanelShowPopDuration;
}  // namespace

platform::Tween::Id PopUpAnimationManager::ShowPanel(platform::GameObject& Panel, bool HasBackgroundFade,
                                                     float BackGroundPanelOpacity, float customScale) {
    platform::Tween::KillTarget(&Panel);
    // Scale and alpha are set before the panel is activated, so it does not appear at full size
    // first.
    Panel.transform().SetLocalScale({0, 0, 1});
    auto* group = Panel.GetComponent<platform::CanvasGroup>();
    if (group) group->alpha = 0;
    Panel.SetActive(true);
    auto* image = Panel.GetComponent<platform::Image>();
    if (HasBackgroundFade && image) BackgroundShade(*image, BackGroundPanelOpacity, kDuration);
    if (group) ShowFade(*group, true, kDuration);
    return ShowScale(Panel, true, {}, kDuration, customScale);
}

platform::Tween::Id PopUpAnimationManager::HidePanel(platform::GameObject& Panel, bool HasBackgroundFade,
                                                     bool DoCanvasGroup, std::function<void()> OnComplete) {
    platform::Tween::KillTarget(&Panel);
    // A hide that interrupts a show starts from full size and opacity, not from where the show had
    // got to.
    Panel.transform().SetLocalScale({1, 1, 1});
    auto* group = Panel.GetComponent<platform::CanvasGroup>();
    if (group) group->alpha = 1;
    auto* image = Panel.GetComponent<platform::Image>();
    if (HasBackgroundFade && image) BackgroundShade(*image, 0, kDuration);
    if (DoCanvasGroup && group) ShowFade(*group, false, kDuration);
    platform::GameObject* panel = &Panel;
    return ShowScale(
        Panel, false,
        [panel, done = std::move(OnComplete)] {
            // The caller's callback runs after this, so it finds the panel already switched off.
            panel->SetActive(false);
            if (done) done();
        },
        kDuration);
}

void PopUpAnimationManager::BackgroundShade(platform::Image& image, float opacity, float duration) {
    // An opacity above 0.5 shades in from transparent; a lower one, such as the 0 from HidePanel,
    // starts at the alpha the image has now.
    if (opacity > 0.5f) image.color.a = 0;
    platform::Image* target = &image;
    platform::Tween::Fade(
        image, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, opacity, duration);
}

void PopUpAnimationManager::ShowFade(platform::CanvasGroup& group, bool show, float duration) {
    if (show) group.alpha = 0;
    platform::CanvasGroup* target = &group;
    platform::Tween::Fade(
        group, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, show ? 1.0f : 0.0f,
        duration);
}

platform::Tween::Id PopUpAnimationManager::ShowScale(platform::GameObject& panel, bool show,
                                                     std::function<void()> onComplete, float duration,
                                                     float customScale) {
    const float seconds = duration < 0 ? kDuration : duration;
    // customScale is the end size of a show only; a hide ends at 0. OutBack overshoots that size
    // and settles back, InBack swells a little before it shrinks.
    const float scale = show ? customScale : 0.0f;
    platform::Tween& tween = platform::Tween::Scale(panel.transform(), {scale, scale, 1}, seconds)
                                 .SetEase(show ? platform::Ease::OutBack : platform::Ease::InBack);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween.id();
}

}  // namespace rw
