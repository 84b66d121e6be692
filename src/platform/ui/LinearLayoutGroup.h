#pragma once
#include "platform/ui/LayoutGroup.h"

namespace rw::platform {

// Stacks children along one axis. Along that axis a controlled child gets its preferred size plus a
// share of the free space by flexible weight; an uncontrolled one keeps its own size. Across the
// axis a controlled child fills the padded area; an uncontrolled one keeps its size and is aligned.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;  // every child counts as flexible (weight at least 1)
    bool childForceExpandHeight = false;

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    struct ChildSize {
        float min, preferred, flexible;
    };
    ChildSize SizeOf(RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForceExpands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    void LayoutAlong(const std::vector<RectTransform*>& children, std::vector<Vector2>& pos,
                     std::vector<Vector2>& size) const;
    void LayoutAcross(const std::vector<RectTransform*>& children, std::vector<Vector2>& pos,
                      std::vector<Vector2>& size) const;
    int axis_;
};

}  // namespace rw::platform
