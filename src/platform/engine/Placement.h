#pragma once
// Where an object lies in the world, worked out from its parent's placement in constant
// time. The objects' own accessors (position(), WorldCorners()) walk up to the root on
// every call, and a rectangle's size walks up again for each anchor; a walk down the tree
// that hands each child its parent's placement computes every object once per walk. The
// arithmetic is the same as the accessors', so the results are equal to the last bit.
#include <array>

#include "platform/engine/Math.h"

namespace zorbel::engine {

class GameObject;

struct Placement {
    Vector3 position;
    float rotation = 0;  // degrees about z
    Vector3 scale{1, 1, 1};
    // The object's own layout rectangle in its local space (zero without one): what its
    // children's anchors refer to.
    Rect rect;
    bool hasRect = false;

    // The object's placement from its own accessors (the start of a walk).
    static Placement Of(const GameObject& object);
    // A child's placement from this one, its parent's.
    Placement Child(const GameObject& child) const;
    // The object's rectangle's corners in world space: lower-left, upper-left, upper-right,
    // lower-right (as RectTransform::WorldCorners).
    std::array<Vector2, 4> Corners() const;
};

}  // namespace zorbel::engine
