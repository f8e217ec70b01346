#pragma once
// PointerDispatcher: turns pointer input, given as screen points (pixels from the lower-left
// corner of the screen, y up), into events on the widgets.
//
// - Hit test: canvases from the top one down, each with the point in its own layout units
//   (canvases scale differently), each subtree in reverse drawing order (later siblings
//   first, children before their parent); the first active, enabled Graphic with
//   raycastTarget whose rectangle contains the point is hit. Inactive objects are never
//   hit; a RectMask2D hides descendants outside its rectangle.
// - The handlers get positions in the layout units of the canvas that draws them: that of
//   the object that took the press while it is held, else that of the object hit.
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
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

namespace zorbel::engine {

class Canvas;
class GameObject;
class World;

class PointerDispatcher {
public:
    explicit PointerDispatcher(World& world) : world_(world) {}

    float dragThreshold = 10.0f;

    // The object of the topmost graphic under the screen point, or null.
    GameObject* Raycast(Vector2 point) const;
    // Where the centre of the object's rectangle is drawn, as a screen point; none for an
    // object without a rectangle or outside every canvas.
    static std::optional<Vector2> ScreenCentre(const GameObject* object);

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
    struct Hit {
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
    };
    Hit RaycastHit(Vector2 point) const;
    void UpdateHover(GameObject* hit, PointerEventData& data);
    // The screen point in the layout units of `canvas` (unchanged without one).
    static Vector2 InLayout(const Canvas* canvas, Vector2 point);

    World& world_;
    Ref<GameObject> pressed_;
    Ref<GameObject> drag_;
    // The canvas of the object that took the press (or of the drag target).
    Ref<Canvas> pressCanvas_;
    std::vector<Ref<GameObject>> hovered_;
    Vector2 pressPosition_;  // layout units of pressCanvas_
    Vector2 lastScreen_;     // screen point of the last event
    bool down_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    uint64_t inputCount_ = 0;
};

}  // namespace zorbel::engine
