// Screen fitting and the input widgets: the camera's size and the scaler's match at the
// ends of their ratios and between them, backgrounds and the portrait frame on every
// kind of screen, press and hold, shadows and screenshots on a key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiEngineFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "ui/BackgroundFitter.h"
#include "ui/ButtonDown.h"
#include "ui/GameCamera.h"
#include "ui/ImageShadow.h"
#include "ui/ScreenShot.h"
#include "ui/UIScaleMatcher.h"

namespace zorbel {
namespace {

using engine::Vector2;

// Adds no state of its own: each test sets the screen it needs and builds its objects in the base
// fixture's world.
class ScreenFittingTest : public test::UiEngineFixture {};

// The ratio is the long side over the short one, held between 1.334 and 1.77. In portrait the size
// rises from 5 to 9 along it; in landscape it falls from 9 to 5.
TEST_F(ScreenFittingTest, TheCameraSizeFollowsTheRatioBetweenItsEnds) {
    struct Case {
        int width;
        int height;
        GameOrientation orientation;
        float size;
    };
    // 1920 / 1200 is 1.6, which lies 0.266 / 0.436 = 0.61 of the way along, so the size is 5 +
    // 0.61 * 4 = 7.44. Landscape mirrors it: 14 - 7.44 = 6.56.
    const float between = 5 + (1.6f - 1.334f) / (1.77f - 1.334f) * 4;  // about 7.44
    const Case cases[] = {
        {1080, 1920, GameOrientation::Portrait, 9},  // 1.778: at the long end
        {1536, 2048, GameOrientation::Portrait, 5},  // 1.333: just short of the short end
        {1200, 1920, GameOrientation::Portrait, between},
        {1000, 1334, GameOrientation::Portrait, 5},  // exactly the short end
        {1080, 2340, GameOrientation::Portrait, 9},  // beyond the long end
        {1920, 1080, GameOrientation::Landscape, 5},
        {2048, 1536, GameOrientation::Landscape, 9},
        {1920, 1200, GameOrientation::Landscape, 9 + 5 - between},  // about 6.56
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        world->SetScreenSize(c.width, c.height);
        engine::GameObject* object = world->CreateObject("GameCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        GameCamera* game = object->AddComponent<GameCamera>();
        // The orientation and the camera are set before the Step, which is when the size is worked
        // out and handed to the camera.
        game->gameOrientation = c.orientation;
        game->curCamera = camera;
        world->Step(0.0f);
        EXPECT_NEAR(game->CameraSize(), c.size, 0.01f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, game->CameraSize());
        // The edges are where the camera's view ends, around its position.
        const float halfWidth = game->CameraSize() * c.width / c.height;
        EXPECT_NEAR(game->BorderLeftX(), -halfWidth, 1e-3f);
        EXPECT_NEAR(game->BorderRightX(), halfWidth, 1e-3f);
        EXPECT_NEAR(game->BorderTopY(), game->CameraSize(), 1e-3f);
        EXPECT_NEAR(game->BorderBottomY(), -game->CameraSize(), 1e-3f);
        EXPECT_NEAR(game->GetLeftCenterPos().z, 10, 1e-3f);
        // Removes this case's camera before the next case sets another screen size.
        object->Destroy();
        world->Step(0.0f);
    }
}

// A match of 0 scales by width and 1 by height. In portrait, height / width above 1.778 gives 0
// and below it 1; in landscape the answers swap. 2340 / 1080 is 2.17, hence 0 upright and 1 on its
// side.
TEST_F(ScreenFittingTest, TheScalerMatchesTheShortSideOfLongScreensAndTheLongSideOfShortOnes) {
    struct Case {
        int width;
        int height;
        // Empty for a square screen, where no side is the longer one and no choice is made.
        std::optional<float> match;
    };
    const Case cases[] = {
        {1080, 2340, 0.0f},  // 9:19.5 phone: width
        {1080, 1920, 1.0f},  // 9:16 is 1.7778, just under 1.778: height
        {1536, 2048, 1.0f},  // tablet: height
        {1920, 1080, 0.0f},  // 1.7778, just under 1.778: width
        {2340, 1080, 1.0f},  // wide: height
        {1024, 1024, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto match = UIScaleMatcher::MatchFor(static_cast<float>(c.width),
                                                    static_cast<float>(c.height), 1.778f);
        EXPECT_EQ(match, c.match);
    }

    // On a canvas it chooses at start and again when the window changes.
    world->SetScreenSize(1080, 2340);
    engine::GameObject* canvas = world->CreateUIObject("UIRootCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Starts at neither end, so the 0 after the Step must come from the matcher.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<UIScaleMatcher>();
    world->Step(0.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    world->SetScreenSize(1536, 2048);
    // The new screen size is only picked up in a Step.
    world->Step(0.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    world->SetScreenSize(1024, 1024);
    world->Step(0.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);  // square: left as it was
}

TEST_F(ScreenFittingTest, BackgroundsCoverTheLayerWithoutDistortion) {
    struct Case {
        Vector2 picture;
        Vector2 layer;
        bool fill;
        Vector2 size;
        Vector2 anchor;
    };
    // Traced: 2000x1000 at full height 750 is 1500 wide, enough for 1334. 1000x1000 would be only
    // 750 wide, so it takes the full width, 1334x1334. 750x1334 on a layer 1000 wide grows by 1000
    // / 750 to a height of 1778.67. Filling 1625 makes it 750 * 1625 / 1334 = 913.61 wide.
    const Case cases[] = {
        {{2000, 1000}, {1334, 750}, false, {1500, 750}, {0.5f, 0.5f}},   // wider: full height
        {{1000, 1000}, {1334, 750}, false, {1334, 1334}, {0.5f, 1.0f}},  // full width, from top
        {{750, 1334}, {750, 1334}, false, {750, 1334}, {0.5f, 0.5f}},
        {{750, 1334}, {1000, 1334}, false, {1000, 1778.67f}, {0.5f, 0.5f}},
        // A tall screen: the plain fit leaves gaps; filling grows it to full height.
        {{750, 1334}, {750, 1625}, false, {750, 1334}, {0.5f, 0.5f}},
        {{750, 1334}, {750, 1625}, true, {913.61f, 1625}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Place only computes from its arguments, so no canvas or picture object is needed.
        const auto place = BackgroundFitter::Place(c.picture, c.layer, c.fill);
        // The expected sizes are rounded to two decimals, so they are compared with a tolerance.
        EXPECT_NEAR(place.size.x, c.size.x, 0.05f);
        EXPECT_NEAR(place.size.y, c.size.y, 0.05f);
        EXPECT_EQ(place.anchor, c.anchor);
    }
}

// In every case the scale is the smaller of width / 750 and height / 1334, the frame stays 750
// wide, and its height is the screen's divided by the scale. For 600x1334 that is 0.8 and 1334 /
// 0.8 = 1667.5.
TEST_F(ScreenFittingTest, APortraitCanvasKeepsItsShapeOnEveryScreen) {
    struct Case {
        Vector2 screen;  // layout units
        Vector2 size;
        float scale;
    };
    const Vector2 frame{750, 1334};
    const Case cases[] = {
        {{750, 1334}, {750, 1334}, 1},                 // 9:16
        {{750, 1625}, {750, 1625}, 1},                 // 9:19.5: taller
        {{1000, 1334}, {750, 1334}, 1},                // 3:4 tablet: the sides stay uncovered
        {{1334, 750.4f}, {750, 1334}, 750.4f / 1334},  // 16:9 window: whole, scaled down
        {{600, 1334}, {750, 1667.5f}, 0.8f},           // narrower than the frame
    };
    for (const Case& c : cases) {
        const auto fit = engine::Canvas::FitFrame(c.screen, frame);
        EXPECT_NEAR(fit.size.x, c.size.x, 0.05f);
        EXPECT_NEAR(fit.size.y, c.size.y, 0.05f);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f);
        // Always inside the screen, and as tall as it.
        EXPECT_LE(fit.size.x * fit.scale, c.screen.x + 0.01f);
        // Height is an equality and width only a limit: on the tablet 750 of 1000 units are used,
        // and the rest stays free at the sides.
        EXPECT_NEAR(fit.size.y * fit.scale, c.screen.y, 0.05f);
    }
}

// Two components share one pad: ButtonPress raises its event on every frame of a hold, while
// ButtonDown raises on each pointer-down and keeps flags for down and up.
TEST_F(ScreenFittingTest, AHeldButtonRepeatsOncePerFrameAndEndsOnce) {
    world->SetScreenSize(750, 1334);
    engine::GameObject* canvas = world->CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* pad = canvas->CreateUIChild("Pad");
    pad->AddComponent<engine::Image>()->raycastTarget = true;
    auto* press = pad->AddComponent<ButtonPress>();
    auto* down = pad->AddComponent<ButtonDown>();
    int held = 0;
    int ended = 0;
    int pressed = 0;
    int downs = 0;
    press->m_voidEvent.AddListener([&] { ++held; });
    press->m_ExitEvent.AddListener([&] { ++ended; });
    press->OnDownEvent.AddListener([&] { ++pressed; });
    down->onButtonDown.AddListener([&] { ++downs; });
    world->Step(0.0f);

    engine::PointerEventData data;
    // The handlers are called directly, so the test decides how many frames pass between press and
    // release.
    press->OnPointerDown(data);
    down->OnPointerDown(data);
    // Checked before any Step, as the down flags are gone after the next one.
    EXPECT_TRUE(press->IsDown());
    EXPECT_TRUE(down->isButtonDown);
    for (int i = 0; i < 30; ++i) {
        world->Step(1.0f / 30);
        EXPECT_FALSE(press->IsDown());  // the frame of the press only
        EXPECT_FALSE(down->isButtonDown);
    }
    // One event per Step, 30 in all, and none from the press itself.
    EXPECT_EQ(held, 30);
    EXPECT_TRUE(press->IsPress());
    // A second press before the release raises again without the flags.
    down->OnPointerDown(data);
    EXPECT_EQ(downs, 2);
    EXPECT_FALSE(down->isButtonDown);

    // The pointer leaves the pad and is then released. Both can end the hold, but only the first
    // does, so m_ExitEvent is raised once.
    press->OnPointerExit(data);
    press->OnPointerUp(data);
    down->OnPointerUp(data);
    EXPECT_TRUE(down->isButtonUp);
    world->Step(1.0f / 30);
    // A frame after the release adds nothing to the count.
    EXPECT_EQ(held, 30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(ScreenFittingTest, AShadowFollowsItsImageFromBehindAndGoesWithIt) {
    engine::GameObject* panel = world->CreateUIObject("Panel");
    // Takes sibling index 0, so the card itself starts at index 1.
    panel->CreateUIChild("Before");
    engine::GameObject* card = panel->CreateUIChild("Card");
    card->AddComponent<engine::Image>();
    card->rectTransform()->sizeDelta = {200, 100};
    auto* shadow = card->AddComponent<ImageShadow>();
    // Set before the Step, in which the copy is created and placed.
    shadow->offset = {6, -6, 0};
    world->Step(0.0f);
    // The copy is a sibling of the card, not a child, and is named after it with "_shadow" added.
    engine::GameObject* copy = panel->FindChild("Card_shadow");
    ASSERT_NE(copy, nullptr);
    // The copy goes to the very back of the panel, before "Before" too, and not just behind its
    // card. Lower siblings are drawn first.
    EXPECT_EQ(copy->GetSiblingIndex(), 0);
    EXPECT_EQ(copy->rectTransform()->size(), (Vector2{200, 100}));
    EXPECT_EQ(copy->GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0.3f}));

    card->SetLocalPosition({40, 20, 0});
    card->SetLocalScale({2, 2, 1});
    world->Step(0.1f);
    // The offset is not scaled with the card: at scale 2 the copy is still 6 to the right and 6
    // down.
    EXPECT_EQ(copy->position(), (card->position() + engine::Vector3{6, -6, 0}));
    EXPECT_EQ(copy->localScale(), card->localScale());

    // Only the component is destroyed, not the card, and the copy has to go with it.
    shadow->Destroy();
    world->Step(0.0f);
    EXPECT_EQ(panel->FindChild("Card_shadow"), nullptr);
}

TEST_F(ScreenFittingTest, TheScreenshotKeyAsksForAPictureNamedAfterTheScreen) {
    world->SetScreenSize(450, 800);
    auto* shot = world->CreateObject("ScreenShot")->AddComponent<ScreenShot>();
    shot->prefix = "zorbel_";
    shot->channelType = "Sorvik";
    shot->kc = engine::KeyCode::F12;
    // The parts are joined in this order: prefix, channel, width X height, then the three numbers
    // without padding. The prefix brings its own underscore.
    EXPECT_EQ(shot->FileName(450, 800, 7, 5, 3), "zorbel_Sorvik_450X800_7_5_3.png");
    world->Step(0.0f);
    // Starting up asks for no picture. A request is just a file name waiting in the world, so
    // nothing is written to disk here.
    EXPECT_FALSE(world->TakeScreenCaptureRequest());

    world->PressKey(engine::KeyCode::S);  // not its key
    world->Step(0.0f);
    EXPECT_FALSE(world->TakeScreenCaptureRequest());
    world->PressKey(engine::KeyCode::F12);
    world->Step(0.0f);
    const auto file = world->TakeScreenCaptureRequest();
    ASSERT_TRUE(file);
    // Only the fixed start and the ending are compared; the numbers between them are not known to
    // the test.
    EXPECT_THAT(file->string(), ::testing::StartsWith("zorbel_Sorvik_450X800_"));
    EXPECT_THAT(file->string(), ::testing::EndsWith(".png"));
    EXPECT_EQ(shot->i, 1);
    // The key counts in the frame it went down only.
    world->Step(0.0f);
    EXPECT_FALSE(world->TakeScreenCaptureRequest());

    // Asks at once, with no key and no Step. The given name is used without prefix or size, and
    // ".png" is added.
    shot->ScreenShotEvent("named");
    EXPECT_EQ(world->TakeScreenCaptureRequest()->string(), "named.png");
}

}  // namespace
}  // namespace zorbel
