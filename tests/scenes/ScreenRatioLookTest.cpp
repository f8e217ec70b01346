// The main scene drawn on the screens players have: a 9:16 and a 9:19.5 phone, a 3:4
// tablet and a desktop window turned wide (16:9). On each, nothing of the game leaves the
// screen, no text overflows its box, the backgrounds fill the screen, and an open panel
// fits too; the frames are kept as build/<preset>/screenshots/ratio_*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "scenes/MainScene.h"
#include "support/LookRenderer.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {
namespace {

struct Ratio {
    int width;
    int height;
    const char* tag;
};

constexpr Ratio kRatios[] = {
    {450, 800, "9x16"}, {450, 975, "9x19_5"}, {600, 800, "3x4"}, {800, 450, "16x9"}};

class ScreenRatioLookTest : public PlatformFixture, public ::testing::WithParamInterface<Ratio> {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        store.SetString("systemLanguage", "English");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);  // past the tutorial, whose dialogs would cover all
        look = std::make_unique<LookRenderer>(GetParam().width, GetParam().height);
        ASSERT_TRUE(look->Ok());
        world = std::make_unique<engine::World>();
        world->SetScreenSize(GetParam().width, GetParam().height);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        for (int i = 0; i < 5; ++i) world->Step(1.0f / 30);
        canvasObject = world->Find("UIRootCanvas");
        ASSERT_NE(canvasObject, nullptr);
        canvas = canvasObject->GetComponent<engine::Canvas>();
    }
    void TearDown() override {
        world.reset();
        look.reset();
        PlatformFixture::TearDown();
    }

    // The object's rectangle on the screen, in pixels (x right, y down).
    SDL_FRect Pixels(const engine::GameObject& o) const {
        const engine::Rect r = o.rectTransform()->WorldRect();
        const engine::Vector2 a = canvas->LayoutToScreen({r.x, r.y + r.height});
        const engine::Vector2 b = canvas->LayoutToScreen({r.x + r.width, r.y});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Every shown picture and text under `root` that reaches outside the screen, leaving
    // out the backgrounds (meant to overflow), dims and what a scroll list clips.
    std::vector<std::string> OffScreen(const engine::GameObject& root) const {
        std::vector<std::string> out;
        const float w = static_cast<float>(GetParam().width);
        const float h = static_cast<float>(GetParam().height);
        auto check = [&](const engine::GameObject& o) {
            for (const engine::GameObject* p = &o; p; p = p->parent()) {
                if (p->name() == "Background" || p->name() == "Mask" ||
                    (p != &o && p->GetComponent<engine::RectMask2D>())) {
                    return;
                }
            }
            const SDL_FRect px = Pixels(o);
            if (px.x < -1 || px.y < -1 || px.x + px.w > w + 1 || px.y + px.h > h + 1) {
                std::ostringstream line;
                line << o.Path() << " at " << px.x << "," << px.y << " size " << px.w << "x"
                     << px.h;
                out.push_back(line.str());
            }
        };
        for (const auto* image : root.GetComponentsInChildren<engine::Image>()) {
            check(*image->gameObject());
        }
        for (const auto* text : root.GetComponentsInChildren<engine::Text>()) {
            if (!text->PlainText().empty()) check(*text->gameObject());
        }
        return out;
    }
    bool Covers(const engine::GameObject& o) const {
        const SDL_FRect px = Pixels(o);
        return px.x <= 0.5f && px.y <= 0.5f && px.x + px.w >= GetParam().width - 0.5f &&
               px.y + px.h >= GetParam().height - 0.5f;
    }
    void Shoot(const std::string& name) {
        look->Draw(*world);
        look->SavePng(ScreenshotFolder() /
                      ("ratio_" + std::string(GetParam().tag) + "_" + name + ".png"));
    }

    std::unique_ptr<LookRenderer> look;
    std::unique_ptr<engine::World> world;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_P(ScreenRatioLookTest, NothingIsCutOffAndTheBackgroundsFill) {
    EXPECT_THAT(OffScreen(*canvasObject), ::testing::IsEmpty());
    EXPECT_THAT(look->TextsThatDoNotFit(*canvasObject), ::testing::IsEmpty());
    engine::GameObject* side = canvasObject->FindChild("Background");
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(Covers(*side)) << "the side background leaves a gap";
    // The farm's picture fills the game's column from top to bottom.
    engine::GameObject* farm = canvasObject->FindChild("FactoryPanel/Root/Background/Chicken");
    ASSERT_NE(farm, nullptr);
    const SDL_FRect px = Pixels(*farm);
    EXPECT_LE(px.y, 0.5f);
    EXPECT_GE(px.y + px.h, GetParam().height - 0.5f);
    // Not stretched: the picture keeps its shape.
    EXPECT_NEAR(px.w / px.h, 750.0f / 1334.0f, 0.01f);
    Shoot("main");

    engine::GameObject* settingsButton =
        canvasObject->FindChild("MainPanel/Root/TopBar/SettingBtn");
    ASSERT_TRUE(world->pointerDispatcher().ClickObject(settingsButton));
    world->Step(1.0f / 30);
    engine::GameObject* settings = canvasObject->FindChild("SettingPanel/Root");
    ASSERT_TRUE(settings && settings->activeInHierarchy());
    EXPECT_THAT(OffScreen(*settings), ::testing::IsEmpty());
    EXPECT_THAT(look->TextsThatDoNotFit(*settings), ::testing::IsEmpty());
    // Its dim covers the whole screen, sides included.
    EXPECT_TRUE(Covers(*settings->FindChild("Mask")));
    Shoot("settings");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRatioLookTest, ::testing::ValuesIn(kRatios),
                         [](const ::testing::TestParamInfo<Ratio>& info) {
                             return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace zorbel::testing
