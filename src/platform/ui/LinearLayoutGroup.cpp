/*
 * Measures and places children in a line, with one implementation for both axes. CalculateLayout
 * reports this group's own sizes upward: sums along the line, maxima across it. SetLayout later
 * reads the rectangle the group actually received and divides it among the children. Both take
 * child sizes from SizeOf, and SetLayout needs the group's own rectangle settled first, because
 * the available space comes from it.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

LinearLayoutGroup::ChildSize LinearLayoutGroup::SizeOf(RectTransform& child, int axis) const {
    ChildSize s{};
    if (Controls(axis)) {
        const LayoutProperties p = LayoutElement::PropertiesOf(*child.gameObject());
        s.min = AxisOf(p.min, axis);
        // Preferred is raised to at least min, so the shrink step in LayoutAlong never has a
        // negative range to work with.
        s.preferred = std::max(s.min, AxisOf(p.preferred, axis));
        s.flexible = std::max(0.f, AxisOf(p.flexible, axis));
        if (ForceExpands(axis)) s.flexible = std::max(s.flexible, 1.f);
    } else {
        // Equal min and preferred with zero flexible means an uncontrolled child neither shrinks
        // nor grows.
        s.min = s.preferred = AxisOf(child.GetSize(), axis);
    }
    return s;
}

void LinearLayoutGroup::CalculateLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int across = 1 - axis_;
    properties_ = {};
    float minAlong = 0, preferredAlong = 0, flexibleAlong = 0;
    float minAcross = 0, preferredAcross = 0, flexibleAcross = 0;
    for (RectTransform* child : children) {
        const ChildSize along = SizeOf(*child, axis_);
        const ChildSize other = SizeOf(*child, across);
        minAlong += along.min;
        preferredAlong += along.preferred;
        flexibleAlong += along.flexible;
        minAcross = std::max(minAcross, other.min);
        preferredAcross = std::max(preferredAcross, other.preferred);
        flexibleAcross = std::max(flexibleAcross, other.flexible);
    }
    // The empty check matters because size() - 1 is unsigned and would wrap to a huge count.
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    // Preferred sizes 100 and 50 with spacing 10 and padding 5 + 5 report 170 along the axis.
    // Flexible weights get no padding or gaps, since they are ratios rather than lengths.
    SetAxis(properties_.min, axis_, PaddingTotal(axis_) + minAlong + gaps);
    SetAxis(properties_.preferred, axis_, PaddingTotal(axis_) + preferredAlong + gaps);
    SetAxis(properties_.flexible, axis_, flexibleAlong);
    SetAxis(properties_.min, across, PaddingTotal(across) + minAcross);
    SetAxis(properties_.preferred, across, PaddingTotal(across) + preferredAcross);
    SetAxis(properties_.flexible, across, flexibleAcross);
}

void LinearLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    // LayoutAlong relies on this return: it computes size() - 1 without its own check.
    if (children.empty()) return;
    // Each pass fills one component of every entry, so both must run before PlaceChild.
    std::vector<Vector2> pos(children.size()), size(children.size());
    LayoutAlong(children, pos, size);
    LayoutAcross(children, pos, size);
    for (size_t i = 0; i < children.size(); ++i) PlaceChild(*children[i], pos[i], size[i]);
}

void LinearLayoutGroup::LayoutAlong(const std::vector<RectTransform*>& children, std::vector<Vector2>& pos,
                                    std::vector<Vector2>& size) const {
    const float available = AxisOf(GetComponent<RectTransform>()->GetSize(), axis_) - PaddingTotal(axis_);
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    std::vector<ChildSize> sizes;
    float minTotal = gaps, preferredTotal = gaps, flexibleTotal = 0;
    for (RectTransform* child : children) {
        sizes.push_back(SizeOf(*child, axis_));
        minTotal += sizes.back().min;
        preferredTotal += sizes.back().preferred;
        flexibleTotal += sizes.back().flexible;
    }
    // Short of room, every child gives up the same share of its way from preferred down to min.
    float shrink = 1;
    // The second condition avoids dividing by zero when no child can shrink.
    if (available < preferredTotal && preferredTotal > minTotal) {
        // Two children with min 50 and preferred 100, spacing 10 and 160 available give (160 -
        // 110) / (210 - 110) = 0.5, so each gets 75. Below the minimum total the factor stays 0
        // and the children overflow.
        shrink = std::clamp((available - minTotal) / (preferredTotal - minTotal), 0.f, 1.f);
    }
    // Zero whenever children shrink, so the length formula below serves both cases.
    const float free = std::max(0.f, available - preferredTotal);
    float used = gaps;
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSize& s = sizes[i];
        float length = s.min + (s.preferred - s.min) * shrink;
        // Weights are relative to their total: 100 free pixels at weights 1 and 3 add 25 and 75,
        // and the free space is used up even if the weights sum to less than 1.
        if (flexibleTotal > 0) length += free * s.flexible / flexibleTotal;
        SetAxis(size[i], axis_, length);
        used += length;
    }
    // With any flexible child the free space is already consumed, so alignment shifts the row only
    // when nothing can grow or the content overflows.
    float cursor = PaddingStart(axis_) + AlignmentOffset(axis_, used, available);
    for (size_t i = 0; i < children.size(); ++i) {
        SetAxis(pos[i], axis_, cursor);
        cursor += AxisOf(size[i], axis_) + spacing;
    }
}

void LinearLayoutGroup::LayoutAcross(const std::vector<RectTransform*>& children, std::vector<Vector2>& pos,
                                     std::vector<Vector2>& size) const {
    const int across = 1 - axis_;
    const float available = AxisOf(GetComponent<RectTransform>()->GetSize(), across) - PaddingTotal(across);
    for (size_t i = 0; i < children.size(); ++i) {
        // A controlled child takes the whole padded extent whatever its min, preferred or flexible
        // size, so its alignment offset is zero.
        const float length = Controls(across) ? available : AxisOf(children[i]->GetSize(), across);
        SetAxis(size[i], across, length);
        SetAxis(pos[i], across, PaddingStart(across) + AlignmentOffset(across, length, available));
    }
}

}  // namespace rw::platform
