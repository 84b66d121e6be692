/*
 * Places a tutorial arrow at the edge of a target element and hides the arrow's visual while no
 * target can be reached. Enabling and each late update lead to Follow, which first scrolls the
 * main target into view, then at intervals chooses a reachable target, and finally sets the
 * arrow's position from that target's rectangle. The choice is kept in target_ between checks, so
 * it is compared with the current pointers before use. Only the visual is switched off, not the
 * component's own object, so Follow can bring it back.
 */
#include "tutorial/ArrowParentFix.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace rw {

namespace {
// Used both as the gap left when scrolling a list and as the label's distance from the screen's
// sides.
constexpr float kScreenMargin = 16;
}

// Tests a single point, the middle of the element. A hit on the element or on one of its children
// counts, such as a caption inside a button; a hit on anything else means it is covered.
bool ArrowParentFix::IsReachable(const platform::RectTransform& rect) {
    if (!rect.gameObject()->activeInHierarchy()) return false;
    const platform::Rect world = rect.GetWorldRect();
    if (world.width <= 0 || world.height <= 0) return false;
    const platform::EventSystem* events = platform::EventSystem::Instance;
    // Without an event system there is nothing to hit-test with, so being active and having a size
    // is enough.
    if (!events) return true;
    const platform::Graphic* top = events->RaycastTop(world.center());
    // An element without a raycast graphic of its own counts as shown while nothing covers it.
    if (!top) return true;
    return top->gameObject() == rect.gameObject() || top->transform().IsChildOf(&rect.transform());
}

platform::RectTransform* ArrowParentFix::CurrentTarget() const {
    if (orgParent && IsReachable(*orgParent)) return orgParent;
    for (const Target& target : alternates) {
        // The optional condition is asked before the hit test, and an alternate without one is
        // limited by reachability alone.
        if (target.rect && (!target.when || target.when()) && IsReachable(*target.rect)) return target.rect;
    }
    return nullptr;
}

void ArrowParentFix::DeactivateArrow() { gameObject()->SetActive(false); }

void ArrowParentFix::OnEnable() {
    scrolled_ = false;
    // Zero makes the Follow call below choose a target at once instead of using the one from the
    // last showing.
    recheckIn_ = 0;
    Follow();
}

void ArrowParentFix::ScrollIntoView(platform::RectTransform& target) {
    if (!scrollIntoView) return;
    if (!target.gameObject()->activeInHierarchy()) {
        scrolled_ = false;  // its page closed: the next opening scrolls again
        return;
    }
    if (scrolled_) return;
    scrolled_ = true;
    BringIntoView(target);
}

void ArrowParentFix::BringIntoView(const platform::RectTransform& target) {
    platform::ScrollRect* scroll = nullptr;
    // The search ends at the nearest scroll list; if that one is not vertical, an outer list is
    // not tried.
    for (platform::Transform* t = target.transform().parent(); t && !scroll; t = t->parent()) {
        scroll = t->gameObject()->GetComponent<platform::ScrollRect>();
    }
    if (!scroll || !scroll->content || !scroll->vertical) return;
    const platform::Rect view = scroll->GetViewportRect();
    const platform::Rect rect = target.GetWorldRect();
    float shift = 0;  // canvas pixels the content moves up
    // With y down, a view from 100 to 500 and an element ending at 560 give 560 - 500 + 16 = 76,
    // upwards. An element starting at 80 gives 80 - 100 - 16 = -36, downwards. If it overflows
    // both edges, the second test wins and its top is shown.
    if (rect.yMax() > view.yMax()) shift = rect.yMax() - view.yMax() + kScreenMargin;
    if (rect.y < view.y) shift = rect.y - view.y - kScreenMargin;
    if (shift == 0) return;
    const float scale = scroll->content->transform().lossyScale().y;
    // Leftover scrolling speed would otherwise carry the list away from the new position.
    scroll->StopMovement();
    // The shift is measured in canvas pixels, so it is divided by the content's scale: 76 at scale
    // 2 moves it by 38. A scale of zero or less counts as 1.
    scroll->content->anchoredPosition.y -= shift / (scale > 0 ? scale : 1);
}

void ArrowParentFix::LateUpdate() {
    if (followOrgParent) Follow();
}

void ArrowParentFix::Follow() {
    // Comes before the reachability check because scrolling may be what makes the target
    // reachable.
    if (orgParent) ScrollIntoView(*orgParent);
    recheckIn_ -= platform::Time::unscaledDeltaTime;
    if (recheckIn_ <= 0) {
        target_ = CurrentTarget();
        recheckIn_ = kRecheckSeconds;
    }
    // Only a control still among the arrow's own: their pointers are what every check reads.
    const bool own =
        target_ && (target_ == orgParent || std::any_of(alternates.begin(), alternates.end(),
                                                        [this](const Target& t) { return t.rect == target_; }));
    platform::RectTransform* target = own && target_->gameObject()->activeInHierarchy() ? target_ : nullptr;
    if (visual) visual->SetActive(target != nullptr);
    auto* self = GetComponent<platform::RectTransform>();
    if (!target || !self) return;
    const platform::Rect rect = target->GetWorldRect();
    // The arrow's pivot is its tip.
    self->anchorMin = self->anchorMax = {0, 0};
    if (side == Side::Left) {
        self->pivot = {1, 0.5f};
        // On this side the offset's axes swap: y moves the tip into the element and x moves it
        // along the edge. An element at x 200, y 300 and 80 high with offset {0, 12} puts the tip
        // at 212, 340.
        self->anchoredPosition = {rect.x + originalOffset.y, rect.y + rect.height / 2 + originalOffset.x};
    } else if (side == Side::Below) {
        self->pivot = {0.5f, 0};
        self->anchoredPosition = {rect.x + rect.width / 2 + originalOffset.x, rect.yMax() - originalOffset.y};
    } else {
        self->pivot = {0.5f, 1};
        self->anchoredPosition = {rect.x + rect.width / 2 + originalOffset.x, rect.y + originalOffset.y};
    }
    if (!hint) return;
    // The label stays whole on the screen although the arrow stands near an edge.
    const float width = hint->sizeDelta.x;
    const float canvasWidth = platform::Canvas::defaultReferenceResolution.x;
    // On a canvas 1000 wide, a label 300 wide keeps its centre between 166 and 834; an arrow at
    // 100 then gets its label 66 to the right. The label must not be wider than the canvas less
    // both margins, because clamp needs its lower bound not to exceed the upper.
    const float centre =
        std::clamp(self->anchoredPosition.x, kScreenMargin + width / 2, canvasWidth - kScreenMargin - width / 2);
    hint->anchoredPosition.x = centre - self->anchoredPosition.x;
}

}  // namespace rw
