#pragma once
// A small engine scene drawn by the scene renderer into the 200 x 200 test surface. The
// canvas has no scaler unless a test adds one, so layout units are pixels (y flipped).
#include <fstream>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "platform/engine/Engine.h"
#include "support/LookRenderer.h"

namespace zorbel::testing {

class SceneFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kWidth, kHeight);
        canvasObject = world->CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        drawing = std::make_unique<SceneDrawing>(renderer);
        ASSERT_TRUE(drawing->fonts.Ok());
    }
    void TearDown() override {
        drawing.reset();
        world.reset();
        RenderFixture::TearDown();
    }

    // A child placed by its screen rectangle (pixels, y down) while the canvas has scale 1.
    engine::GameObject* Box(engine::GameObject* parent, const std::string& name, SDL_Rect r) {
        engine::GameObject* o = parent->CreateUIChild(name);
        engine::RectTransform* rt = o->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        // The parent's lower-left corner is its origin here only for the canvas; children
        // of other boxes use their parent's screen rectangle.
        const engine::Rect parentRect = parent->rectTransform()->WorldRect();
        const float bottom = static_cast<float>(kHeight - r.y - r.h);
        rt->anchoredPosition = {r.x - parentRect.x, bottom - parentRect.y};
        rt->sizeDelta = {static_cast<float>(r.w), static_cast<float>(r.h)};
        return o;
    }
    engine::Image* ColourBox(engine::GameObject* parent, const std::string& name, SDL_Rect r,
                             unsigned rgb) {
        auto* image = Box(parent, name, r)->AddComponent<engine::Image>();
        image->color = engine::Color::FromHex(rgb);
        return image;
    }
    // A picture file of one colour (SVG), as the resource loader would describe it.
    engine::Picture SolidPicture(const std::string& name, const std::string& fill) {
        const auto file = dir / (name + ".svg");
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" "
                               "height=\"16\"><rect width=\"16\" height=\"16\" fill=\""
                            << fill << "\"/></svg>";
        return engine::Picture{name, file, {16, 16}};
    }
    void DrawScene() {
        Clear();
        drawing->scene.Draw(*world);
        Snap();
    }
    // DrawScene, then the caches are told the frame is over, as the game loop does (sizes
    // and tints settle, what is not drawn is given back in time).
    void DrawFrame() {
        DrawScene();
        drawing->text.EndFrame();
        drawing->textures.EndFrame();
    }
    bool Near(SDL_Color c, unsigned rgb, int tolerance = 3) const {
        return std::abs(c.r - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
               std::abs(c.g - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
               std::abs(c.b - static_cast<int>(rgb & 0xFF)) <= tolerance;
    }
    // Pixels of the box whose colour is near `rgb`.
    int CountNear(unsigned rgb, int x0, int y0, int x1, int y1, int tolerance = 40) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += Near(Pixel(x, y), rgb, tolerance) ? 1 : 0;
        }
        return n;
    }

    TempFolder dir;
    std::unique_ptr<engine::World> world;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<SceneDrawing> drawing;
};

}  // namespace zorbel::testing
