// Input from window pixels to the widgets: through the canvas scaler, overlays first, drags
// for the scrolling list, the wheel, and the application's pause and focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdl/ScreenOverlay.h"
#include "platform/sdl/SdlInput.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

using namespace engine;

// Window 450 x 800 with the portrait reference matched by width: 0.6 pixels a layout unit.
constexpr int kScreenW = 450;
constexpr int kScreenH = 800;

struct Overlay final : ScreenOverlay {
    bool showing = true;
    bool takes = true;
    std::vector<std::string> seen;
    bool IsShowing() const override { return showing; }
    void Draw(SDL_Renderer*, TextRenderer&, TextureCache&, double) override {}
    bool HandlePointer(float x, float y, bool pressed) override {
        seen.push_back(std::to_string(static_cast<int>(x)) + "," +
                       std::to_string(static_cast<int>(y)) + (pressed ? " down" : " up"));
        return takes;
    }
};

class AppProbe : public Component {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnApplicationPause(bool p) override { journal->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { journal->push_back(f ? "focus" : "blur"); }
};

class SdlInputTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        world = std::make_unique<World>();
        world->SetScreenSize(kScreenW, kScreenH);
        GameObject* root = world->CreateUIObject("Canvas");
        root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({750, 1334});
        scaler->SetMatchWidthOrHeight(0);
        canvas = root;
        // A button whose layout rectangle is (100, 200)-(300, 300): on screen x 60..180,
        // y 620..680.
        button = Place("Button", {100, 200, 200, 100});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        input = std::make_unique<SdlInput>(*world);
        input->SetOutputSize(kScreenW, kScreenH);
    }
    void TearDown() override {
        input.reset();
        world.reset();
        PlatformFixture::TearDown();
    }
    GameObject* Place(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = (parent ? parent : canvas)->CreateUIChild(name);
        RectTransform* rt = o->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::unique_ptr<World> world;
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    std::unique_ptr<SdlInput> input;
    int clicks = 0;
};

TEST_F(SdlInputTest, APressAtTheButtonsScreenPositionClicksIt) {
    struct Case {
        float x, y;
        bool clicks;
    };
    const Case cases[] = {
        {120, 650, true},  {62, 622, true},   {178, 678, true},  {55, 650, false},
        {185, 650, false}, {120, 615, false}, {120, 685, false},
    };
    for (const Case& c : cases) {
        clicks = 0;
        input->Tap(c.x, c.y);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.x << "," << c.y;
    }
    // A release away from the button is no click.
    clicks = 0;
    input->PointerDown(120, 650);
    input->PointerUp(300, 100);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlInputTest, MouseEventsAreScaledToRendererPixelsAndTouchCopiesLeftOut) {
    // A high-DPI window: every window coordinate is two renderer pixels.
    input->SetPixelScale(2, 2);
    input->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 60, 325));
    input->Handle(Mouse(SDL_MOUSEBUTTONUP, 60, 325));
    EXPECT_EQ(clicks, 1);
    input->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 60, 325, SDL_TOUCH_MOUSEID));
    input->Handle(Mouse(SDL_MOUSEBUTTONUP, 60, 325, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 1) << "mouse copies of touches do not click twice";

    // Touches come as fractions of the renderer's size.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 120.0f / kScreenW;
    finger.tfinger.y = 650.0f / kScreenH;
    input->Handle(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    input->Handle(second);  // a second finger is ignored
    finger.type = SDL_FINGERUP;
    input->Handle(finger);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInputTest, KeysBecomeTheFramesKeysAndAnAdvertOverTheSceneTakesThem) {
    const auto key = [](SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    };
    EXPECT_TRUE(input->Handle(key(SDLK_SPACE)));
    EXPECT_TRUE(input->Handle(key(SDLK_KP_ENTER)));
    EXPECT_TRUE(input->Handle(key(SDLK_4)));
    EXPECT_FALSE(input->Handle(key(SDLK_TAB))) << "not a key of the game";
    EXPECT_TRUE(world->GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(world->GetKeyDown(KeyCode::Enter));
    EXPECT_TRUE(world->GetKeyDown(KeyCode::Digit4));
    world->Step(0.0f);
    EXPECT_FALSE(world->GetKeyDown(KeyCode::Space)) << "a key is down for one frame";

    // A held arrow moves on; a held Enter presses once.
    input->Handle(key(SDLK_DOWN, true));
    input->Handle(key(SDLK_RETURN, true));
    EXPECT_TRUE(world->GetKeyDown(KeyCode::Down));
    EXPECT_FALSE(world->GetKeyDown(KeyCode::Enter));
    world->Step(0.0f);

    Overlay advert;
    input->AddOverlay(&advert);
    input->Handle(key(SDLK_ESCAPE));
    input->Handle(key(SDLK_F12));
    EXPECT_FALSE(world->GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(world->GetKeyDown(KeyCode::F12)) << "a screenshot is still taken";
    input->RemoveOverlay(&advert);
}

TEST_F(SdlInputTest, AShowingOverlayTakesThePointerBeforeTheScene) {
    Overlay below;
    Overlay top;
    input->AddOverlay(&below);
    input->AddOverlay(&top);
    input->PointerDown(120, 650);
    input->PointerMove(125, 655);
    input->PointerUp(125, 655);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(top.seen, (std::vector<std::string>{"120,650 down", "125,655 down", "125,655 up"}));
    EXPECT_TRUE(below.seen.empty()) << "the topmost overlay that takes it keeps it";

    // One that lets the press through leaves it to the next, and at last to the scene.
    top.takes = false;
    below.takes = false;
    top.seen.clear();
    input->Tap(120, 650);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(top.seen.size(), 1u);
    EXPECT_EQ(below.seen.size(), 1u);

    // Hidden or removed overlays see nothing.
    top.showing = false;
    input->RemoveOverlay(&below);
    top.seen.clear();
    below.seen.clear();
    input->Tap(120, 650);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(top.seen.empty());
    EXPECT_TRUE(below.seen.empty());
}

TEST_F(SdlInputTest, DraggingScrollsTheListWithoutClickingARowAndTheWheelScrollsToo) {
    // A list 300 units high at (400, 100) whose content of 30 rows is 1500 units high.
    GameObject* list = Place("List", {400, 100, 300, 300});
    list->AddComponent<Image>();
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = Place("Content", {0, -1200, 300, 1500}, list);
    scroll->content = content->rectTransform();
    int rowClicks = 0;
    for (int i = 0; i < 30; ++i) {
        GameObject* row = Place("Row" + std::to_string(i), {0, 1450.0f - 50 * i, 300, 50}, content);
        row->AddComponent<Image>();
        row->AddComponent<Button>()->onClick.AddListener([&rowClicks] { ++rowClicks; });
    }
    const float before = content->rectTransform()->anchoredPosition.y;
    // Screen: the list spans x 240..420, y 560..740. Drag up by 60 px = 100 units.
    input->PointerDown(330, 700);
    for (int step = 1; step <= 6; ++step) input->PointerMove(330, 700 - 10.0f * step);
    input->PointerUp(330, 640);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y - before, 100, 0.5);
    EXPECT_EQ(rowClicks, 0);

    // Over the list, the wheel towards the user shows what is further down.
    input->PointerMove(330, 650);
    input->Wheel(0, -1);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y - before,
                100 + scroll->scrollSensitivity, 0.5);
    // A plain tap on a row still clicks it.
    input->Tap(330, 650);
    EXPECT_EQ(rowClicks, 1);

    // Drag slides the finger in small steps: the same 60 px scroll, and no click.
    const float beforeDrag = content->rectTransform()->anchoredPosition.y;
    input->Drag(330, 700, 330, 640);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y - beforeDrag, 100, 0.5);
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(SdlInputTest, EachCanvasTakesThePointerAtItsOwnScaleAtEveryWindowSize) {
    // A second canvas above, at one layout unit a pixel, with a button at its lower left;
    // the first canvas's button must still take presses where it is drawn.
    GameObject* upper = world->CreateUIObject("Upper");
    upper->AddComponent<Canvas>()->sortingOrder = 10;
    int upperClicks = 0;
    GameObject* corner = Place("Corner", {0, 0, 100, 100}, upper);
    corner->AddComponent<Image>();
    corner->AddComponent<Button>()->onClick.AddListener([&upperClicks] { ++upperClicks; });
    // A list in the lower canvas, dragged where it is drawn.
    GameObject* list = Place("List", {400, 600, 300, 300});
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = Place("Content", {0, -1200, 300, 1500}, list);
    scroll->content = content->rectTransform();
    // The game's portrait column, whole in any window.
    canvas->GetComponent<Canvas>()->frame = {750, 1334};

    struct Size {
        int width, height;
    };
    // Portrait, the same turned wide, a maximised desktop window.
    for (const Size size : {Size{450, 800}, Size{800, 450}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        world->SetScreenSize(size.width, size.height);
        input->SetOutputSize(size.width, size.height);
        auto pixel = [&](const GameObject* o) {
            const auto point = PointerDispatcher::ScreenCentre(o);
            EXPECT_TRUE(point);
            return point ? Vector2{point->x, static_cast<float>(size.height) - point->y}
                         : Vector2{};
        };
        clicks = upperClicks = 0;
        const Vector2 b = pixel(button);
        input->Tap(b.x, b.y);
        EXPECT_EQ(clicks, 1) << "at " << b.x << "," << b.y;
        const Vector2 c = pixel(corner);
        input->Tap(c.x, c.y);
        EXPECT_EQ(upperClicks, 1);
        EXPECT_EQ(clicks, 1);

        // A drag of 60 pixels moves the list by 60 pixels on screen: it stays under the
        // finger, in a canvas scaled down to fit a wide window too.
        const Vector2 l = pixel(list);
        const float before = content->rectTransform()->anchoredPosition.y;
        const float drawnBefore = pixel(content).y;
        input->Drag(l.x, l.y + 30, l.x, l.y - 30);
        EXPECT_NEAR(pixel(content).y - drawnBefore, -60, 0.5);
        content->rectTransform()->anchoredPosition.y = before;
        // The wheel turns the list under the pointer, not whatever lies there in the other
        // canvas's units.
        input->PointerMove(l.x, l.y);
        input->Wheel(0, -1);
        EXPECT_NEAR(content->rectTransform()->anchoredPosition.y - before,
                    scroll->scrollSensitivity, 0.5);
        content->rectTransform()->anchoredPosition.y = before;
    }
}

TEST_F(SdlInputTest, WindowAndAppEventsBecomePauseAndFocusOnce) {
    std::vector<std::string> journal;
    canvas->AddComponent<AppProbe>()->journal = &journal;
    input->Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    input->Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    input->Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    input->Handle(background);  // already paused
    input->Handle(Window(SDL_WINDOWEVENT_RESTORED));
    input->Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    input->Handle(foreground);  // already running
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(input->Paused());
    EXPECT_TRUE(input->Focused());

    // A browser tab hidden and shown again (its window is neither minimised nor blurred).
    journal.clear();
    input->Handle(Window(SDL_WINDOWEVENT_HIDDEN));
    input->Handle(Window(SDL_WINDOWEVENT_MINIMIZED));  // already paused
    input->Handle(Window(SDL_WINDOWEVENT_SHOWN));
    input->Handle(Window(SDL_WINDOWEVENT_RESTORED));  // already running
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace zorbel
