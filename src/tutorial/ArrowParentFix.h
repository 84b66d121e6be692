#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace rw::platform {
class RectTransform;
}

namespace rw {

// Keeps a tutorial arrow on the element it points at. The arrows live on the topmost canvas, so that they
// draw over every screen, and take no taps; each frame the arrow goes to its element's top edge plus its
// offset, however the layouts have moved it. It draws only while the player can see and reach that
// element: an element hidden, scrolled away or covered by a pop-up hides its arrow too, without the step
// having to know.
class ArrowParentFix : public platform::Component {
public:
    // Where the arrow points when the first one does not show: tried in order, the first reachable wins.
    struct Target {
        platform::RectTransform* rect = nullptr;
        std::function<bool()> when;  // an extra condition; none for always
    };

    // Above the element pointing down; below it pointing up or at its left pointing right, where the space
    // above holds controls of its own.
    enum class Side { Above, Below, Left };

    bool followOrgParent = true;
    Side side = Side::Above;
    platform::RectTransform* orgParent = nullptr;  // the element pointed at
    // From the middle of the element's edge on the arrow's side, canvas pixels (y down, towards the element
    // for Below and Left): the tip reaches just inside it.
    platform::Vector2 originalOffset{0, 12};
    std::vector<Target> alternates;
    platform::GameObject* visual = nullptr;   // shown while the element is reachable; required
    platform::RectTransform* hint = nullptr;  // optional label, kept inside the screen

    // True when the element can be seen and tapped: active, and the topmost control under its middle.
    static bool IsReachable(const platform::RectTransform& rect);
    // The element the arrow points at now, or nullptr when none is reachable.
    platform::RectTransform* CurrentTarget() const;

    // Brings an element that sits in a scroll list but outside its view into view, once each time the arrow
    // shows or the element's page opens; after that the player's own scrolling wins.
    bool scrollIntoView = true;

    // Scrolls the nearest vertical scroll list around the element so that the element shows whole.
    static void BringIntoView(const platform::RectTransform& element);

    void DeactivateArrow();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Follow();
    void ScrollIntoView(platform::RectTransform& target);

    bool scrolled_ = false;
    // Whether the control can be seen and tapped is a hit test, asked again a few times a second rather
    // than every frame; the arrow follows the control's place every frame.
    static constexpr float kRecheckSeconds = 0.1f;
    float recheckIn_ = 0;
    platform::RectTransform* target_ = nullptr;
};

}  // namespace rw
