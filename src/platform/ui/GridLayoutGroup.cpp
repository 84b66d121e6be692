/*
 * Arranges children in equal cells, filling row by row from the top left. CalculateLayout reports
 * the size the grid wants, and SetLayout places the children inside the size the rectangle really
 * has. Both take the column count from Columns, which is at least 1 and so can be divided by.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

// Rounds up for a non-negative a and a positive b: 7 children in 3 columns need (7 + 2) / 3 = 3
// rows, and 0 children need 0.
int32_t CeilDiv(int32_t a, int32_t b) { return (a + b - 1) / b; }

}  // namespace

int32_t GridLayoutGroup::Columns(int32_t childCount) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max<int32_t>(1, constraintCount);
        case Constraint::FixedRowCount:
            return std::max<int32_t>(1, CeilDiv(childCount, std::max<int32_t>(1, constraintCount)));
        case Constraint::Flexible:
            break;
    }
    const float width = GetComponent<RectTransform>()->GetSize().x - padding.horizontal();
    // Deliberate narrowing: a whole number of cells.
    const auto fits = static_cast<int32_t>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
    return std::max<int32_t>(1, fits);
}

void GridLayoutGroup::CalculateLayout() {
    const auto count = static_cast<int32_t>(LayoutChildren().size());  // deliberate narrowing: a UI holds few children
    const int32_t columns = Columns(count);
    const int32_t rows = CeilDiv(count, columns);
    auto extent = [](int32_t cells, float cell, float gap) {
        return cells == 0 ? 0.f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    const Vector2 preferred{padding.horizontal() + extent(std::min(count, columns), cellSize.x, spacing.x),
                            padding.vertical() + extent(rows, cellSize.y, spacing.y)};
    // The minimum equals the preferred size, as cells do not shrink; an empty grid asks for its
    // padding alone.
    properties_ = {preferred, preferred, {}};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const auto count = static_cast<int32_t>(children.size());  // deliberate narrowing: a UI holds few children
    // Capped at the child count so that a part-filled single row is aligned by its real width: 2
    // children in a 5-column grid are centred as a block of 2.
    const int32_t columns = std::min(count, Columns(count));
    const int32_t rows = CeilDiv(count, columns);
    const Vector2 block{static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const Vector2 available =
        GetComponent<RectTransform>()->GetSize() - Vector2{padding.horizontal(), padding.vertical()};
    const Vector2 start{padding.left + AlignmentOffset(0, block.x, available.x),
                        padding.top + AlignmentOffset(1, block.y, available.y)};
    for (int32_t i = 0; i < count; ++i) {
        // With 3 columns, child 7 lands in column 1 of row 2, both counted from 0.
        const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        const Vector2 topLeft{start.x + cell.x * (cellSize.x + spacing.x), start.y + cell.y * (cellSize.y + spacing.y)};
        PlaceChild(*children[static_cast<size_t>(i)], topLeft, cellSize);
    }
}

}  // namespace rw::platform
