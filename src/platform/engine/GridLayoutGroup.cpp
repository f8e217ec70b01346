#include "platform/engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine {

namespace {
// Share of the spare width that goes left of the block; left anchors take the default.
float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
// Share of the spare height that goes above the block, so upper anchors give 0 and lower ones 1.
float AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

int GridLayoutGroup::Columns(int n, float width) const {
    int count = constraintCount;
    if (constraint != GridConstraint::Flexible && count < 1) {
        // This method is const and leaves warned_ alone; SetLayout sets it afterwards, so a bad
        // count is not logged every frame.
        if (!warned_) {
            LogError("grid on '" + gameObject()->name() + "': constraint count " +
                     std::to_string(count) + " is not valid; using 1");
        }
        count = 1;
    }
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            // Rounds up so that the rows suffice: 7 children in 3 rows give (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (n + count - 1) / count);
        case GridConstraint::Flexible:
            break;
    }
    const float step = cellSize.x + spacing.x;
    // Cells that do not advance would divide by zero or less; everything goes in one row instead.
    if (step <= 0) return std::max(1, n);
    // The last column needs no gap after it, so one spacing is added before dividing: width 320,
    // cells 100, spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from rounding
    // down to 2.
    const float usable = width - padding.left - padding.right + spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(usable / step)));
}

float GridLayoutGroup::PreferredHeight(int n) const {
    const float width = gameObject() && gameObject()->rectTransform()
                            ? gameObject()->rectTransform()->size().x
                            : 0.0f;
    const int cols = Columns(n, width);
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    // Five cells in 2 columns make 3 rows; at height 100 and spacing 10 that is 320 plus padding.
    // The max stops an empty grid from subtracting a gap.
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    GameObject* owner = gameObject();
    RectTransform* rect = owner ? owner->rectTransform() : nullptr;
    if (!rect) {
        if (!warned_ && owner) {
            LogError("grid on '" + owner->name() + "' has no RectTransform; nothing laid out");
            warned_ = true;
        }
        return;
    }
    std::vector<RectTransform*>& cells = cells_;
    cells.clear();
    for (size_t i = 0; i < owner->childCount(); ++i) {
        GameObject* c = owner->child(i);
        if (c->activeSelf() && c->rectTransform()) cells.push_back(c->rectTransform());
    }
    const int n = static_cast<int>(cells.size());
    if (fitHeight) rect->SetSize({rect->size().x, PreferredHeight(n)});
    const Vector2 size = rect->size();
    const int cols = Columns(n, size.x);
    warned_ = warned_ || (constraint != GridConstraint::Flexible && constraintCount < 1);
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    const int usedCols = std::clamp(cols, 1, std::max(n, 1));
    const int usedRows = std::max(rows, 1);
    const float requiredW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float requiredH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX =
        padding.left + (size.x - padding.left - padding.right - requiredW) * AlignX(childAlignment);
    const float startY =
        padding.top + (size.y - padding.top - padding.bottom - requiredH) * AlignY(childAlignment);
    for (int i = 0; i < n; ++i) {
        RectTransform* cell = cells[i];
        const int col = i % cols;
        const int row = i / cols;
        const float x = startX + col * (cellSize.x + spacing.x);
        const float y = startY + row * (cellSize.y + spacing.y);
        cell->anchorMin = cell->anchorMax = {0, 1};
        cell->sizeDelta = cellSize;
        cell->anchoredPosition = {x + cellSize.x * cell->pivot.x,
                                  -y - cellSize.y * (1 - cell->pivot.y)};
    }
}

}  // namespace zorbel::engine
