// Action sequencing on the engine's timer service and tweeners: serial and parallel
// groups of leaf acts, delays, finish callbacks, stopping midway and misuse of the lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiEngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "ui/ActParallel.h"
#include "ui/ActSerial.h"
#include "ui/UIAct.h"

namespace zorbel {
namespace {

// Simulated time moves in steps of this size, and the tests give their time tolerances as
// multiples of it because a finish is noticed on a frame, not between two.
constexpr float kFrame = 1.0f / 30;

class ActTest : public test::UiEngineFixture {
protected:
    void SetUp() override {
        UiEngineFixture::SetUp();
        // The icon is created in the fixture's world, so the base SetUp has to come first.
        element = world->CreateObject("Icon");
    }
    // Leaves made here all write the scale of the same element, from 0 to 1. In a parallel group
    // they overwrite one another, so tests read a leaf's own state to tell them apart.
    std::shared_ptr<UIActScale> Scale(float seconds) {
        return std::make_shared<UIActScale>(element, 0.0f, 1.0f, seconds);
    }
    // Steps frames until `done` or `limit` seconds; the frame time when it came.
    template <class F>
    float RunUntil(F done, float limit = 20) {
        // The condition is tested after the step, so even one that already holds costs a frame.
        // Tests that just want time to pass hand in a condition that stays false: with a limit of
        // 2 that is about 60 frames, and the -1 is ignored.
        for (float t = 0; t < limit; t += kFrame) {
            world->Step(kFrame);
            if (done()) return world->time();
        }
        return -1;
    }
    // A group whose finishes are counted, with the time of the last.
    template <class G>
    std::shared_ptr<G> Counted() {
        // The callback captures the fixture and adds to one shared counter, so a test that makes a
        // second group must zero the counter itself.
        auto group = std::make_shared<G>();
        group->SetFinishCallBack([this](Act*) {
            ++finishes;
            finishedAt = world->time();
        });
        return group;
    }

    // Not owned by the fixture; the acts under test receive this raw pointer.
    engine::GameObject* element = nullptr;
    int finishes = 0;
    // Stays at -1 until a counted group reports.
    float finishedAt = -1;
};

TEST_F(ActTest, GroupsFinishAfterTheirChildrenOnce) {
    struct Case {
        bool serial;
        float expected;  // seconds after the start
    };
    // The leaves last 1, 2 and 3 seconds. In series they add up to 6; in parallel the longest
    // decides, which gives 3.
    for (const Case c : {Case{true, 6.0f}, Case{false, 3.0f}}) {
        SCOPED_TRACE(c.serial ? "serial" : "parallel");
        finishes = 0;
        std::shared_ptr<ActList> group;
        if (c.serial) {
            group = Counted<ActSerial>();
        } else {
            group = Counted<ActParallel>();
        }
        std::vector<std::shared_ptr<UIActScale>> leaves{Scale(1), Scale(2), Scale(3)};
        for (const auto& leaf : leaves) group->AddChildAct(leaf);
        const float start = world->time();
        group->Play();
        EXPECT_TRUE(group->IsPlaying());
        RunUntil([&] { return finishes > 0; });
        // A frame or so per child for the timer's start.
        EXPECT_NEAR(finishedAt - start, c.expected, 4 * kFrame);
        EXPECT_FALSE(group->IsPlaying());
        for (const auto& leaf : leaves) EXPECT_TRUE(leaf->IsFinished());
        // The last value reached stands; no second report comes.
        EXPECT_FLOAT_EQ(element->localScale().x, 1.0f);
        // Two more seconds of frames give a wrongly repeated report the chance to show up in the
        // counter.
        RunUntil([] { return false; }, 2);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(ActTest, ADelayedChildStartsThatLongAfterThePreviousFinished) {
    auto serial = Counted<ActSerial>();
    auto first = Scale(1);
    auto second = Scale(1);
    second->SetDely(0.5f);
    serial->AddChildAct(first);
    serial->AddChildAct(second);
    float firstDone = -1;
    serial->Play();
    // Time is measured from the first child's finish rather than from Play, since that is where
    // the delay begins to count.
    firstDone = RunUntil([&] { return first->IsFinished(); });
    ASSERT_GT(firstDone, 0);
    // Waiting: nothing tweens the element during the delay.
    EXPECT_TRUE(second->IsStartPending());
    // 0.4 seconds is still short of the 0.5 second delay, so no tweener may exist yet.
    world->Step(0.4f);
    EXPECT_TRUE(second->IsStartPending());
    EXPECT_EQ(second->Tweener(), nullptr);
    RunUntil([&] { return finishes > 0; });
    // 0.5 seconds of delay plus 1 second of tween make 1.5.
    EXPECT_NEAR(finishedAt - firstDone, 1.5f, 3 * kFrame);
}

TEST_F(ActTest, StoppingASerialGroupMidwayCancelsTheRestWithoutAFinish) {
    auto serial = Counted<ActSerial>();
    std::vector<std::shared_ptr<UIActScale>> leaves{Scale(1), Scale(1), Scale(1)};
    for (const auto& leaf : leaves) serial->AddChildAct(leaf);
    serial->Play();
    RunUntil([&] { return leaves[0]->IsFinished(); });
    world->Step(0.3f);  // the second is running
    ASSERT_NE(leaves[1]->Tweener(), nullptr);
    ASSERT_TRUE(leaves[1]->Tweener()->enabled());
    serial->Stop();
    EXPECT_FALSE(serial->IsPlaying());
    EXPECT_FALSE(leaves[1]->Tweener()->enabled());
    // If the second leaf went on, or the third started, the scale would move away from this value.
    const float held = element->localScale().x;
    // At most about 1.7 seconds of tweening were left at the stop, so four seconds would be enough
    // for the whole group to finish had it gone on.
    RunUntil([] { return false; }, 4);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(leaves[1]->IsFinished());
    EXPECT_FALSE(leaves[2]->IsFinished());
    EXPECT_EQ(leaves[2]->Tweener(), nullptr);
    EXPECT_FLOAT_EQ(element->localScale().x, held);
}

TEST_F(ActTest, StoppingAParallelGroupIgnoresLateFinishes) {
    auto parallel = Counted<ActParallel>();
    // Far shorter than the other leaf, so the group is stopped while one child is done and the
    // other still runs.
    auto quick = Scale(0.2f);
    auto slow = Scale(2);
    parallel->AddChildAct(quick);
    parallel->AddChildAct(slow);
    parallel->Play();
    RunUntil([&] { return quick->IsFinished(); });
    parallel->Stop();
    // A stopped child that reports anyway changes nothing.
    slow->Finish();
    // Longer than the slow leaf's 2 seconds, so a tween that survived the stop would have ended by
    // now.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(parallel->IsPlaying());
}

TEST_F(ActTest, FinishReportsOncePerPlayAndReleaseDropsTheCallback) {
    auto leaf = Scale(1);
    int reports = 0;
    // The leaf is captured by reference. A shared pointer copied into its own callback would make
    // the act keep itself alive.
    leaf->SetFinishCallBack([&](Act* act) {
        EXPECT_EQ(act, leaf.get());
        ++reports;
    });
    // Finish reports even though the leaf was never played; the second call is swallowed until a
    // new Play arms it again.
    leaf->Finish();
    leaf->Finish();
    EXPECT_EQ(reports, 1);
    leaf->Play();  // a new play may report again
    leaf->Finish();
    EXPECT_EQ(reports, 2);

    // A released act forgets its callback and never starts from a pending start.
    leaf->SetDely(0.5f);
    // With a delay set, BeginPlay leaves a start waiting, and Release has to cancel it.
    leaf->BeginPlay();
    leaf->Release();
    EXPECT_FALSE(leaf->IsStartPending());
    // One second outlasts the 0.5 second delay, so a start that was still pending would have
    // created a tweener.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(leaf->Tweener(), nullptr);
    leaf->Play();
    leaf->Finish();
    // Playing and finishing after Release adds no report, because the callback is gone.
    EXPECT_EQ(reports, 2);
}

TEST_F(ActTest, LeavesTweenTheirPropertyFromStartToEnd) {
    // The colour is read back from this component, so it has to exist before the colour act plays.
    element->AddComponent<engine::Image>();
    auto color = std::make_shared<UIActColor>(element, engine::Color{1, 0, 0, 1},
                                              engine::Color{0, 0, 1, 0}, 1.0f);
    auto move = std::make_shared<UIActPosition>(element, engine::Vector3{0, 0, 0},
                                                engine::Vector3{100, 50, 0}, 1.0f);
    auto scale = std::make_shared<UIActScale>(element, 2.0f, 0.5f, 1.0f);
    auto all = Counted<ActParallel>();
    for (const std::shared_ptr<Act>& leaf : std::vector<std::shared_ptr<Act>>{color, move, scale})
        all->AddChildAct(leaf);
    all->Play();
    world->Step(kFrame);  // the children start
    world->Step(0.5f);
    const engine::Color half = element->GetComponent<engine::Image>()->color;
    // Halfway through, red is somewhere between 1 and 0. The wide bounds prove that it is moving
    // without fixing the curve or the exact start frame.
    EXPECT_GT(half.r, 0.1f);
    EXPECT_LT(half.r, 0.9f);
    RunUntil([&] { return finishes > 0; });
    // The end values are compared exactly: a tween must land on its target, not merely near it.
    EXPECT_EQ(element->GetComponent<engine::Image>()->color.b, 1.0f);
    EXPECT_EQ(element->GetComponent<engine::Image>()->color.a, 0.0f);
    EXPECT_EQ(element->localPosition().x, 100.0f);
    EXPECT_EQ(element->localPosition().y, 50.0f);
    // The scale act takes single numbers and applies them to all three axes.
    EXPECT_EQ(element->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));

    // Releasing removes the tweener it made.
    scale->Release();
    // A frame passes before the look-up, so the check does not need the component to vanish at
    // once.
    world->Step(kFrame);
    EXPECT_EQ(element->GetComponent<engine::TweenScale>(), nullptr);
}

// The two kinds differ when empty: a serial group finishes inside Play, while a parallel one logs
// an error and stays playing until it is stopped, as no child can ever report to it.
TEST_F(ActTest, EmptyGroups) {
    auto serial = Counted<ActSerial>();
    serial->Play();
    EXPECT_EQ(finishes, 1);  // at once
    EXPECT_FALSE(serial->IsPlaying());

    finishes = 0;
    auto parallel = Counted<ActParallel>();
    parallel->Play();
    EXPECT_TRUE(LoggedError("该行为没有子行为节点"));
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(parallel->IsPlaying());
    parallel->Play();
    EXPECT_TRUE(LoggedError("行为正在播放中"));
    parallel->Stop();
    EXPECT_FALSE(parallel->IsPlaying());
}

TEST_F(ActTest, TheChildListIsRefusedWhilePlayingOrForNothing) {
    auto serial = Counted<ActSerial>();
    auto first = Scale(1);
    serial->AddChildAct(first);
    serial->AddChildAct(first);  // already there: silently ignored
    EXPECT_EQ(serial->Children().size(), 1u);
    // The typed empty pointer selects the overload for a single act; the cast below selects the
    // one for a list.
    serial->AddChildAct(std::shared_ptr<Act>());
    EXPECT_TRUE(LoggedError("行为节点为空"));
    serial->AddChildAct(static_cast<const std::vector<std::shared_ptr<Act>>*>(nullptr));
    EXPECT_TRUE(LoggedError("行为节点列表为空"));

    serial->Play();
    serial->AddChildAct(Scale(1));
    // This text is also the beginning of the message for lists, so it is checked before the list
    // call is made.
    EXPECT_TRUE(LoggedError("行为正在播放中，不能新增子节点"));
    const std::vector<std::shared_ptr<Act>> more{Scale(1)};
    serial->AddChildAct(&more);
    EXPECT_TRUE(LoggedError("行为正在播放中，不能新增子节点列表"));
    serial->RemoveChildAct(first);
    EXPECT_TRUE(LoggedError("行为正在播放，不能移除子节点"));
    serial->RemoveChildAct(&more);
    EXPECT_TRUE(LoggedError("行为正在播放中，不能移除子节点列表"));
    // Four refused changes leave the list as it was: the first leaf alone.
    EXPECT_EQ(serial->Children().size(), 1u);

    // Stopping unlocks the list, and the removal refused a moment ago now succeeds.
    serial->Stop();
    serial->RemoveChildAct(first);
    EXPECT_TRUE(serial->Children().empty());
    serial->RemoveChildAct(std::shared_ptr<Act>());
    EXPECT_TRUE(LoggedError("要移除的子节点为null"));
}

}  // namespace
}  // namespace zorbel
