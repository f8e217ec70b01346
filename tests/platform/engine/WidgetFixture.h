/*
 * Builds UI scenes for tests on top of the engine fixture: SetUp() creates the canvas, a test then
 * hangs boxes below canvasObject or below one another, and input() gives the world's pointer
 * dispatcher. ExpectRect() compares rectangles with a small tolerance for float rounding.
 */
#pragma once
// A world with one full-screen canvas (750 x 1334 layout units) and helpers to place
// boxes by their rectangle relative to the parent's lower-left corner.
#include "EngineFixture.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine::test {

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvasObject = world->CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    GameObject* Box(GameObject* parent, const std::string& name, Rect r, bool image = true) {
        GameObject* o = parent->CreateUIChild(name);
        RectTransform* rt = o->rectTransform();
        // With the anchors and the pivot all at the lower-left corner, anchoredPosition is the
        // box's own corner and sizeDelta its full size: {10, 20, 30, 40} spans x 10 to 40 and y 20
        // to 60.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        if (image) o->AddComponent<Image>();
        return o;
    }
    PointerDispatcher& input() { return world->pointerDispatcher(); }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

}  // namespace zorbel::engine::test
