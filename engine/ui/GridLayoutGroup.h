#pragma once
#include <utility>
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Cells of one size in rows and columns. The start axis says whether cells fill a row first
// (horizontal) or a column first (vertical); the constraint fixes the number of columns or rows, or
// (flexible) fits as many columns as the width allows. A last row or column that is not full is
// laid out like the others.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    friend constexpr std::pair<Axis, Axis> EnumRange(Axis) { return {Axis::Horizontal, Axis::Vertical}; }
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    friend constexpr std::pair<Constraint, Constraint> EnumRange(Constraint) {
        return {Constraint::Flexible, Constraint::FixedRowCount};
    }

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Refuses a count below 1 (logged); the previous count stays.
    void set_constraintCount(int count);
    // The number of columns and rows the current children take.
    void GridSize(int childCount, int& columns, int& rows) const;
    void SetLayout() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
