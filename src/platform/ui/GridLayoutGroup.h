#pragma once
#include <cstdint>

#include "platform/ui/LayoutGroup.h"

namespace rw::platform {

// Cells of one size, filled row by row from the top-left. Flexible fits as many columns as the
// padded width holds (at least one).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int32_t constraintCount = 2;

    void CalculateLayout() override;
    void SetLayout() override;

private:
    int32_t Columns(int32_t childCount) const;
};

}  // namespace rw::platform
