#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace rw::platform {

class RectTransform;

// Insets of a layout group's rectangle, in canvas pixels.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Positions (and optionally sizes) the active children of its object. Children it places get their
// anchors and pivot moved to the top-left corner. Runs in Canvas::UpdateLayout: first every group's
// sizes are computed from the leaves up, then children are placed from the root down.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes from this group's children; valid after CalculateLayout.
    const LayoutProperties& properties() const { return properties_; }
    virtual void CalculateLayout() = 0;
    virtual void SetLayout() = 0;

protected:
    // Live groups are listed per scene so a layout pass visits only them, not every object.
    void OnEnable() override;
    void OnDisable() override;
    // Children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    // Offset that aligns content of the given size inside the padded area along one axis.
    float AlignmentOffset(int axis, float contentSize, float availableSize) const;
    LayoutProperties properties_;
};

}  // namespace rw::platform
