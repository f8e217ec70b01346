#pragma once
// GridLayoutGroup: places the active children (those with a RectTransform) in a grid
// of equal cells, row by row from the upper-left corner, inside the padding; the
// block of cells is aligned in the rectangle by childAlignment. Children get anchors
// and size set by the grid. It lays out when enabled and after every frame; call
// SetLayout() to see positions at once. With fitHeight the rectangle's height follows
// the rows (the content of a scrolling list).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

namespace zorbel::engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Padding padding;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitHeight = false;

    void SetLayout();
    // Height the rows need for `children` cells.
    float PreferredHeight(int children) const;

protected:
    void OnEnable() override { SetLayout(); }
    void LateUpdate(float) override { SetLayout(); }

private:
    int Columns(int children, float width) const;
    bool warned_ = false;
    std::vector<RectTransform*> cells_;  // kept: laid out every frame
};

}  // namespace zorbel::engine
