/*
 * Lays the children out as cells of one size. SetLayout takes the child list from LayoutGroup,
 * gets the column and row counts from GridSize, turns each child's index into a cell and gives the
 * cell's corner to Place. GridSize keeps both counts at 1 or more, so the divisions by them are
 * defined even with no children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::set_constraintCount(int count) {
    if (count < 1) {
        Log::Error("{0}: a grid needs at least one column or row, not {1}", transform()->Path(), count);
        return;
    }
    constraintCount = count;
}

void GridLayoutGroup::GridSize(int n, int& columns, int& rows) const {
    // A count below 1 read from content is taken as 1: a grid always has a row and a column.
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (n + columns - 1) / columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, (n + rows - 1) / rows);
    } else {
        Rect r = RectTransform::CanvasRectOf(gameObject());
        float width = r.width - static_cast<float>(padding.left + padding.right);
        float step = cellSize.x + spacing.x;
        // The last column has no spacing after it, so one spacing is added to the width: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 1e-4 keeps a quotient
        // that lands just under a whole number from losing a column.
        columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)) : 1;
        columns = std::max(1, columns);
        rows = std::max(1, (n + columns - 1) / columns);
    }
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    GridSize(n, columns, rows);
    for (int i = 0; i < n; ++i) {
        // Child 4 with 3 columns and 2 rows goes to column 1, row 1 when filling rows first, and
        // to column 2, row 0 when filling columns first.
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        Place(children[static_cast<size_t>(i)],
              static_cast<float>(padding.left) + column * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startAxis", startAxis);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

}  // namespace engine
