#pragma once
#include <functional>

#include "platform/Tween.h"

namespace rw::platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace rw::platform

namespace rw {

// The scale-and-fade animations of pop-up panels. Each returns the id of the running scale tween. A
// panel's running animations are stopped before a new one starts, so a show during a hide never ends
// with the panel switched off.
class PopUpAnimationManager {
public:
    // The standard pop-up duration, seconds.
    static constexpr float DefaultPanelShowPopDuration = 0.15f;

    // Grows the panel in from nothing; with HasBackgroundFade its own image shades to
    // BackGroundPanelOpacity.
    static platform::Tween::Id ShowPanel(platform::GameObject& Panel, bool HasBackgroundFade,
                                         float BackGroundPanelOpacity, float customScale = 1);
    // Shrinks the panel away, then deactivates it and runs OnComplete.
    static platform::Tween::Id HidePanel(platform::GameObject& Panel, bool HasBackgroundFade, bool DoCanvasGroup,
                                         std::function<void()> OnComplete = {});

    static void BackgroundShade(platform::Image& image, float opacity, float duration);
    static void ShowFade(platform::CanvasGroup& group, bool show, float duration);
    // A negative duration means the standard one.
    static platform::Tween::Id ShowScale(platform::GameObject& panel, bool show, std::function<void()> onComplete,
                                         float duration = -1, float customScale = 1);
};

}  // namespace rw
