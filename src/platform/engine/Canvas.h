#pragma once
// Canvas: the root UI layer. Its rectangle covers the screen in layout units: with a
// CanvasScaler on the same object the screen is divided by the scaler's factor, so the
// canvas's world rectangle is (0, 0, screenWidth / factor, screenHeight / factor).
// It refits itself when enabled, after every frame and when the screen size changes.
//
// Drawing (for the window layer): take Canvas::InDrawOrder(world); for each canvas walk
// its object's subtree depth-first in sibling order, skipping inactive objects; draw
// each object's Image / Text over RectTransform::WorldCorners() (layout units, y up),
// mapped to pixels with LayoutToScreen; a RectMask2D clips its descendants to its
// rectangle. Later canvases, and later siblings, are drawn on top.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace zorbel::engine {

class World;

// Scale factor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match):
// match 0 follows the width, 1 the height, values between blend in log space.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return reference_; }
    float matchWidthOrHeight() const { return match_; }
    // Both refit the canvas at once. Bad values are logged and ignored.
    void SetReferenceResolution(Vector2 resolution);
    void SetMatchWidthOrHeight(float match);
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    void RefitCanvas();
    Vector2 reference_{750, 1334};
    float match_ = 0.0f;
};

class Canvas : public Component {
public:
    // Canvases with a higher order are drawn (and hit) above lower ones.
    int sortingOrder = 0;

    // A portrait layout in any window: with a frame set (the reference layout's size,
    // e.g. 750 x 1334), the canvas rectangle is no wider than the frame and as tall as
    // the screen, centred, and scaled down where the screen is too short for the frame's
    // height. Nothing laid out in it is then cut off or stretched sideways; what it leaves
    // uncovered at the sides is the screen's (see coverSize). (0, 0): the whole screen.
    Vector2 frame;

    struct FrameFit {
        Vector2 size;     // the rectangle, in the canvas object's own units
        float scale = 1;  // of the canvas object
    };
    // The frame's rectangle on a screen of `screen` layout units.
    static FrameFit FitFrame(Vector2 screen, Vector2 frame);

    float scaleFactor() const { return scale_; }
    // The whole screen in the canvas object's own units (larger than its rectangle when a
    // frame leaves the sides uncovered).
    Vector2 coverSize() const { return cover_; }
    void Refresh();
    // Window pixels (origin top-left, y down) to layout units and back.
    Vector2 ScreenToLayout(Vector2 pixel) const;
    Vector2 LayoutToScreen(Vector2 layout) const;
    // Screen points (pixels from the lower-left corner, y up: what the event system takes)
    // to layout units and back. Every canvas has its own scale, so a point means a different
    // place in each canvas's layout.
    Vector2 ScreenPointToLayout(Vector2 point) const {
        return {point.x / scale_, point.y / scale_};
    }
    Vector2 LayoutToScreenPoint(Vector2 layout) const { return layout * scale_; }

    // The canvas that draws `object`: the outermost one above it (a canvas inside another is
    // drawn as part of its parent's tree). Null for an object outside every canvas.
    static Canvas* DrawnIn(const GameObject* object);

    // Active canvases of the live scenes, bottom first (by sortingOrder, then tree order).
    static std::vector<Canvas*> InDrawOrder(const World& world);

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate(float) override { Refresh(); }

private:
    float scale_ = 1.0f;
    Vector2 cover_;
    bool warned_ = false;
};

}  // namespace zorbel::engine
