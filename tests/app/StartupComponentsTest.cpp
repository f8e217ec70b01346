// The two simpler start-up components: the timed logo screen and the full-screen movie.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/LogoPanel.h"
#include "app/SplashVideo.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "support/FakeVideoDecoder.h"

namespace zorbel {
namespace {

using testing::FakeClip;
using testing::FakeVideo;

// The world from the base fixture gets a second scene, "Next", and each test starts in a "Start"
// scene holding the component under test. The active scene's name then shows whether the component
// has moved on.
class StartupComponentsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        world->RegisterScene("Next",
                             [](engine::Scene& scene) { scene.CreateObject("NextMarker"); });
    }
    bool OnNext() const { return world->activeScene().name() == "Next"; }
    // A full-screen object under a canvas in a scene of its own.
    void LoadStartScene(std::function<void(engine::GameObject&)> fill) {
        // The builder captures fill by value, so the registered scene can still be built after
        // this function has returned.
        world->RegisterScene("Start", [fill](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateUIObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* object = canvas->CreateUIChild("Splash");
            // Anchors at opposite corners with a zero sizeDelta stretch the object over its whole
            // parent.
            object->rectTransform()->SetAnchors({0, 0}, {1, 1});
            object->rectTransform()->sizeDelta = {0, 0};
            fill(*object);
        });
        // A failed assertion returns only from this helper; the calling test goes on.
        ASSERT_TRUE(world->LoadScene("Start"));
    }
    void Steps(float seconds) {
        // Time is counted at 30 steps a second, and the added half rounds to the nearest step:
        // 1.4f times 30 may land just under 42, which truncation alone would turn into 41.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) Step();
    }
};

TEST_F(StartupComponentsTest, TheLogoStaysForItsTimeThenTheNextSceneReplacesIt) {
    LoadStartScene([](engine::GameObject& o) {
        auto* logo = o.AddComponent<LogoPanel>();
        logo->logoDurTime = 1.5f;
        logo->NextScene = "Next";
    });
    // This makes 42 steps, short of the 45 that 1.5 seconds take; the 6 below bring the total to
    // 48.
    Steps(1.4f);
    EXPECT_FALSE(OnNext());
    Steps(0.2f);
    EXPECT_TRUE(OnNext());
}

TEST_F(StartupComponentsTest, TheMovieLeadsOnAtItsEndAtATouchOrWhenItCannotPlay) {
    FakeVideo video(FakeClip{30, 30, 8, 16});  // one second
    auto splashWith = [](engine::GameObject& o) {
        auto* splash = o.AddComponent<SplashVideo>();
        splash->videoUrl = "Video/intro";
        splash->mainScene = "Next";
    };
    // To its end.
    LoadStartScene(splashWith);
    Steps(0.5f);
    SplashVideo* splash = world->FindObjectOfType<SplashVideo>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->player(), nullptr);
    EXPECT_TRUE(splash->player()->isPlaying());
    EXPECT_EQ(splash->player()->aspectRatio, engine::VideoAspectRatio::FitOutside);
    EXPECT_FALSE(OnNext());
    Steps(0.6f);
    EXPECT_TRUE(OnNext());

    // A touch a moment in.
    LoadStartScene(splashWith);
    // Six steps leave most of the 30-frame clip unplayed, so only the touch can explain the change
    // of scene.
    Steps(0.2f);
    ASSERT_TRUE(
        world->pointerDispatcher().ClickObject(world->Find("Canvas/Splash/SplashBackdrop")));
    Step();
    EXPECT_TRUE(OnNext());

    // A movie that cannot play.
    video.clip.openFails = true;
    // Two steps are far too few for the clip to have run out, so the move must come from the
    // failed opening.
    LoadStartScene(splashWith);
    Step();
    Step();
    EXPECT_TRUE(OnNext());
}

}  // namespace
}  // namespace zorbel
