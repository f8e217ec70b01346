#pragma once
// EventSystem: turns pointer input, given in layout units (a canvas's space, y up;
// use Canvas::ScreenToLayout for window pixels), into events on the widgets.
//
// - Hit test: canvases from the top one down, each subtree in reverse drawing order
//   (later siblings first, children before their parent); the first active, enabled
//   Graphic with raycastTarget whose rectangle contains the point is hit. Inactive
//   objects are never hit; a RectMask2D hides descendants outside its rectangle.
// - Down goes to the nearest IPointerDownHandler from the hit object upwards (that
//   object "takes the press"; failing one, the nearest click handler does). Moves while
//   held go to its IPointerMoveHandler, up goes to it too. A click follows when the
//   release lands on the same click handler (hit-tested after the up handlers ran, so a
//   button that shrank while held is hit at its own size) and the pointer was not dragged.
// - Moving more than dragThreshold with the pointer down starts a drag on the nearest
//   IDragHandler (no click after that). Wheel events go to the nearest IScrollHandler.
// - Enter / exit follow the objects under the pointer as it moves.
// One pointer at a time.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

namespace zorbel::engine {

class GameObject;
class World;

class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    float dragThreshold = 10.0f;

    // The object of the topmost graphic under the point, or null.
    GameObject* Raycast(Vector2 point) const;

    void PointerDown(Vector2 point);
    void PointerMove(Vector2 point);
    void PointerUp(Vector2 point);
    void Scroll(Vector2 point, Vector2 delta);
    // Down and up at the same point.
    void Click(Vector2 point);
    // Clicks at the centre of the object's rectangle; false (with a log line) when the
    // object is missing, inactive, has no rectangle, or something else is hit there.
    bool ClickObject(GameObject* object);

    GameObject* pressed() const { return pressed_.Get(); }
    bool dragging() const { return dragging_; }
    // Grows with every press and wheel turn: what waits for the player to be idle
    // watches it.
    uint64_t inputCount() const { return inputCount_; }

private:
    void UpdateHover(GameObject* hit, PointerEventData& data);

    World& world_;
    Ref<GameObject> pressed_;
    Ref<GameObject> drag_;
    std::vector<Ref<GameObject>> hovered_;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    bool down_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    uint64_t inputCount_ = 0;
};

}  // namespace zorbel::engine
