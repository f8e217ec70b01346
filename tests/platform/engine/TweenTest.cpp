/*
 * Steps a test world by chosen frame times and checks the values that two kinds of tween write.
 * Tweens asked for through the world's tweens() hand back a handle, which the tests use to set the
 * ease, watch completion or kill. Tweener components are added to an object, set up through their
 * fields and then driven by the world's steps. Tween time passes in Step and Steps, so an ease or
 * callback set right after the start holds from the first frame on.
 */
#include "EngineFixture.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Tweener.h"

namespace zorbel::engine::test {
namespace {

class TweenTest : public EngineFixture {
public:
    // The parent stands off the origin so that world and local positions differ: a target at local
    // {0, 10, 0} is at world {10, 30, 0}. A tween that mixed up the two spaces would miss its end
    // value.
    void SetUp() override {
        EngineFixture::SetUp();
        parent = world->CreateObject("Parent");
        parent->SetLocalPosition({10, 20, 0});
        target = parent->CreateChild("Target");
    }
    Tweens& tweens() { return world->tweens(); }
    GameObject* parent = nullptr;
    GameObject* target = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TweenTest, EveryKindReachesItsExactEndValueWhenItsDurationHasPassed) {
    // One kind of tween: start launches it for one second, read fetches the value it drives, end
    // is what read must give afterwards. Values with a single number travel in x with y and z at
    // zero.
    struct Case {
        const char* name;
        std::function<TweenHandle(TweenTest&)> start;
        std::function<Vector3(TweenTest&)> read;
        Vector3 end;
    };
    // Start and read both go through this, so the image is added on the first call and found again
    // on later ones.
    auto image = [](TweenTest& t) {
        auto* img = t.target->GetComponent<Image>();
        return img ? img : t.target->AddComponent<Image>();
    };
    const std::vector<Case> cases = {
        {"move",
         [](TweenTest& t) {
             return t.tweens().Move(t.target, {100, 50, 0}, 1);
         },
         [](TweenTest& t) { return t.target->position(); },
         {100, 50, 0}},
        {"local move",
         [](TweenTest& t) {
             return t.tweens().LocalMove(t.target, {5, 6, 7}, 1);
         },
         [](TweenTest& t) { return t.target->localPosition(); },
         {5, 6, 7}},
        {"local y",
         [](TweenTest& t) {
             // x is set to 3 first, to show that a tween of y alone leaves the other axes as they
             // were.
             t.target->SetLocalPosition({3, 0, 0});
             return t.tweens().LocalMoveY(t.target, 300, 1);
         },
         [](TweenTest& t) { return t.target->localPosition(); },
         {3, 300, 0}},
        {"scale",
         [](TweenTest& t) { return t.tweens().Scale(t.target, 0.0f, 1); },
         [](TweenTest& t) { return t.target->localScale(); },
         {0, 0, 0}},
        {"turn beyond 360",
         [](TweenTest& t) {
             // Two full turns plus 135 degrees make 855. The angle must read back as 855 and not
             // as 135, so the turns are not folded away.
             return t.tweens().Rotate(t.target, {0, 0, 720 + 3 * 45}, 1, RotateMode::FastBeyond360);
         },
         [](TweenTest& t) { return t.target->eulerAngles(); },
         {0, 0, 855}},
        {"path",
         [](TweenTest& t) {
             return t.tweens().Path(t.target, {{10, 120, 0}, {60, 120, 0}}, 1);
         },
         [](TweenTest& t) { return t.target->position(); },
         {60, 120, 0}},
        {"fill",
         [image](TweenTest& t) { return t.tweens().Fill(image(t), 0.0f, 1); },
         [image](TweenTest& t) {
             return Vector3{image(t)->fillAmount(), 0, 0};
         },
         {0, 0, 0}},
    };
    // The cases share one target and run in order, so each starts from what the earlier ones left
    // behind. Every tween is over before its round ends, which keeps the callback's reference to
    // completions valid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        TweenHandle tween = c.start(*this);
        tween->OnComplete([&] { ++completions; });
        // Three steps reach 0.75 s of 1 s, and the fourth lands on the end. Quarters are exact in
        // binary, so the sum is exactly 1 and the tween ends on that frame and not one later.
        Steps(3, 0.25f);
        EXPECT_TRUE(tween->IsPlaying());
        EXPECT_EQ(completions, 0);
        world->Step(0.25f);
        EXPECT_FALSE(tween->IsPlaying());
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(completions, 1);
        ExpectNear(c.read(*this), c.end);
        // More frames after the end must not raise the completion again.
        Steps(2, 0.25f);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, hence 75 of 100, while Linear gives 50.
// The first tween gets no ease, so it shows the default.
TEST_F(TweenTest, CurvesShapeTheWayDefaultIsOutQuad) {
    target->SetLocalPosition({0, 0, 0});
    auto eased = tweens().LocalMove(target, {100, 0, 0}, 1);
    GameObject* other = parent->CreateChild("Other");
    auto linear = tweens().LocalMove(other, {100, 0, 0}, 1);
    linear->SetEase(Ease::Linear);
    EXPECT_EQ(eased->ease(), Ease::OutQuad);
    world->Step(0.5f);
    EXPECT_NEAR(target->localPosition().x, 75, 1e-3);
    EXPECT_NEAR(other->localPosition().x, 50, 1e-3);
}

TEST_F(TweenTest, RotationTurnsTheWholeAngleOrTheShortWay) {
    // FastBeyond360 takes the angle as given, so half of 765 is 382.5. The tween further down uses
    // the default mode, which goes the nearer way: 350 is 10 degrees backwards, so it passes -5
    // and ends at -10.
    auto beyond = tweens().LocalRotate(target, {0, 0, 765}, 1, RotateMode::FastBeyond360);
    beyond->SetEase(Ease::Linear);
    GameObject* other = parent->CreateChild("Other");
    auto shortWay = tweens().LocalRotate(other, {0, 0, 350}, 1);
    shortWay->SetEase(Ease::Linear);
    world->Step(0.5f);
    EXPECT_NEAR(target->localEulerAngles().z, 382.5f, 1e-3);
    EXPECT_NEAR(other->localEulerAngles().z, -5.0f, 1e-3);
    world->Step(0.5f);
    EXPECT_NEAR(other->localEulerAngles().z, -10.0f, 1e-3);
}

TEST_F(TweenTest, PathRunsAtEvenSpeedFromTheCurrentPosition) {
    target->SetPosition({0, 0, 0});
    // The start point counts as part of the path: two legs of 100 units in 2 s make 100 units a
    // second. The corner is therefore reached at 1 s, and 1.5 s is halfway up the second leg.
    auto path = tweens().Path(target, {{100, 0, 0}, {100, 100, 0}}, 2);
    path->SetEase(Ease::Linear);
    world->Step(0.5f);
    ExpectNear(target->position(), {50, 0, 0});
    world->Step(0.5f);
    ExpectNear(target->position(), {100, 0, 0});
    world->Step(0.5f);
    ExpectNear(target->position(), {100, 50, 0});

    GameObject* local = parent->CreateChild("Local");
    // In local space the points are relative to the parent, so the end {0, 10, 0} shows up in the
    // world as {10, 30, 0}.
    tweens().Path(local, {{0, 10, 0}}, 1, PathSpace::Local)->SetEase(Ease::Linear);
    world->Step(1);
    ExpectNear(local->localPosition(), {0, 10, 0});
    ExpectNear(local->position(), {10, 30, 0});
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    target->SetLocalPosition({0, 0, 0});
    int done = 0;
    auto stopped = tweens().LocalMove(target, {100, 0, 0}, 1);
    stopped->OnComplete([&] { ++done; });
    world->Step(0.5f);
    // Kept to compare exactly and without a tolerance: after a plain Kill nothing may write to the
    // position again.
    const float where = target->localPosition().x;
    stopped->Kill();
    world->Step(1);
    EXPECT_FALSE(stopped->IsPlaying());
    EXPECT_FALSE(stopped->IsComplete());
    EXPECT_EQ(target->localPosition().x, where);
    EXPECT_EQ(done, 0);

    auto finished = tweens().Scale(target, 3.0f, 10);
    finished->OnComplete([&] { ++done; });
    // Kill(true) jumps to the end value and raises the completion at once, without a step. The
    // second call finds the tween already over, so done stays at 1.
    finished->Kill(true);
    finished->Kill(true);
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(done, 1);

    tweens().LocalMoveY(target, 5, 1);
    tweens().Scale(target, 2.0f, 1);
    // Killing by target returns how many tweens it stopped. The two killed earlier on this target
    // are over and do not count.
    EXPECT_EQ(tweens().Kill(target), 2);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int done = 0;
    auto* image = target->AddComponent<Image>();
    // One tween is aimed at the object and the other at a component on it. Destroying the object
    // must end both without a completion, and their handles must stay usable afterwards.
    auto move = tweens().Move(target, {1, 1, 1}, 1);
    auto fill = tweens().Fill(image, 0, 1);
    move->OnComplete([&] { ++done; });
    fill->OnComplete([&] { ++done; });
    world->Step(0.5f);
    target->Destroy();
    Steps(3, 0.5f);
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_FALSE(fill->IsPlaying());
    EXPECT_EQ(done, 0);
    move->Kill(true);  // target gone: nothing to complete
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CompletionCanChainTheNextTweenWhichStartsNextFrame) {
    // Grow, then rise, then destroy: the pattern of a floating tip.
    target->SetLocalScale({0, 0, 0});
    // The reference turns false once the object is destroyed, so it can be tested after the chain,
    // where the plain pointer could not be.
    Ref<GameObject> tip(target);
    std::vector<uint64_t> frames;
    tweens().Scale(target, 1.0f, 0.3f)->OnComplete([&] {
        frames.push_back(world->frameCount());
        tweens().LocalMoveY(tip.Get(), 300, 1.0f)->OnComplete([&] {
            frames.push_back(world->frameCount());
            tip->Destroy();
        });
    });
    // Three steps of 0.1 s finish the growth on frame 3. The rise begins on frame 4 and needs ten
    // steps, so it ends on frame 13; advancing in the frame that started it would give 12.
    Steps(20, 0.1f);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 3u);
    EXPECT_EQ(frames[1], 13u);
    EXPECT_FALSE(tip);
}

TEST_F(TweenTest, BadRequestsAreLoggedAndReturnATweenThatIsOver) {
    // A refused request still returns a handle, so callers can chain SetEase and OnComplete
    // without testing for null.
    auto none = tweens().Move(nullptr, {}, 1);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->IsPlaying());
    none->SetEase(Ease::Linear).OnComplete([] {});
    auto empty = tweens().Path(target, {}, 1);
    EXPECT_FALSE(empty->IsPlaying());
    // A negative duration is logged too, but the tween still applies its end value, here within
    // the first short step.
    auto negative = tweens().Scale(target, 2.0f, -1);
    world->Step(0.01f);
    EXPECT_EQ(target->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(LoggedError("without a target"));
    EXPECT_TRUE(LoggedError("without points"));
    EXPECT_TRUE(LoggedError("duration is not a valid number"));
}

class TweenerTest : public EngineFixture {};

TEST_F(TweenerTest, OnceStopsAtTheEndRaisesFinishedAndCanBeReplayed) {
    GameObject* o = world->CreateObject("O");
    auto* tw = o->AddComponent<TweenPosition>();
    tw->from = {0, 0, 0};
    tw->to = {100, 0, 0};
    tw->duration = 1;
    int finished = 0;
    tw->onFinished.AddListener([&] { ++finished; });
    Steps(2, 0.25f);  // it moves from its first frame on
    EXPECT_NEAR(o->localPosition().x, 50, 1e-3);
    Steps(2, 0.25f);
    EXPECT_EQ(o->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(finished, 1);
    // The component switches itself off when it finishes, which is why the further steps raise
    // nothing.
    EXPECT_FALSE(tw->enabled());
    Steps(4, 0.25f);
    EXPECT_EQ(finished, 1);

    // Resetting writes the start value at once, without a step. Playing then switches the finished
    // component on again, and playing in reverse also ends with onFinished.
    tw->ResetToBeginning();
    EXPECT_EQ(o->localPosition(), Vector3(0, 0, 0));
    tw->duration = 0.5f;
    tw->PlayForward();
    Steps(2, 0.25f);
    EXPECT_EQ(finished, 2);
    tw->PlayReverse();
    Steps(2, 0.25f);
    EXPECT_EQ(o->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenerTest, LoopAndPingPongKeepGoingWithoutFinishing) {
    struct Case {
        LoopStyle style;
        float expectedScale;
    };
    // After 1.25 s of play.
    for (const Case c : {Case{LoopStyle::Loop, 1.25f}, Case{LoopStyle::PingPong, 1.75f}}) {
        GameObject* o = world->CreateObject("O");
        auto* tw = o->AddComponent<TweenScale>();
        tw->from = {1, 1, 1};
        tw->to = {2, 2, 2};
        tw->loopStyle = c.style;
        int finished = 0;
        tw->onFinished.AddListener([&] { ++finished; });
        Steps(5, 0.25f);
        EXPECT_NEAR(o->localScale().x, c.expectedScale, 1e-4);
        EXPECT_TRUE(tw->enabled());
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(TweenerTest, ColourTintsTheGraphicAndEasingApplies) {
    GameObject* o = world->CreateObject("O");
    auto* img = o->AddComponent<Image>();
    auto* tw = o->AddComponent<TweenColor>();
    tw->from = Color{1, 1, 1, 1};
    tw->to = Color{0, 0, 0, 0};
    // InQuad at half time gives 0.5^2 = 0.25, so the channels have gone a quarter of the way from
    // 1 to 0 and stand at 0.75.
    tw->ease = Ease::InQuad;
    world->Step(0.5f);
    EXPECT_NEAR(img->color.r, 0.75f, 1e-4);
    EXPECT_NEAR(img->color.a, 0.75f, 1e-4);

    auto* bare = world->CreateObject("Bare")->AddComponent<TweenColor>();
    Steps(3, 0.1f);
    EXPECT_TRUE(LoggedError("no image or text"));
    // With nothing to tint, the component logs the error and stays enabled.
    EXPECT_TRUE(bare->enabled());
}

}  // namespace
}  // namespace zorbel::engine::test
