/*
 * Steps an engine world by chosen amounts of time and checks in which frame delayed calls, timers
 * and calls posted from another thread run. Most tests log a name together with the frame number,
 * so one comparison covers both order and timing. The delayed calls belong to a component and are
 * found by name, timers are held through handles, and posted calls wait in a queue that the world
 * empties while it steps.
 */
#include <atomic>
#include <thread>

#include "EngineFixture.h"

namespace zorbel::engine::test {
namespace {

using ::testing::ElementsAre;

// Adds nothing of its own; the tests only need a component to schedule calls on.
struct Caller : Component {};

class DelayedCallTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        caller = world->CreateObject("C")->AddComponent<Caller>();
    }
    // The frame number is read when the call runs, not when it is scheduled. The first step counts
    // as frame 1.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(world->frameCount())); };
    }
    Caller* caller = nullptr;
    std::vector<std::string> log;
};

// Steps of 0.125 seconds reach 0.25 in frame 2 and 0.5 in frame 4, without rounding error. Calls
// due at the same time run in the order they were scheduled: "early" before "tick" in frame 2,
// "late" before "tick" in frame 4.
TEST_F(DelayedCallTest, CallsRunOnceTheirDelayHasPassedInDueOrder) {
    caller->Invoke("late", 0.5f, Note("late"));
    caller->Invoke("early", 0.25f, Note("early"));
    caller->Invoke("now", 0.0f, Note("now"));
    caller->InvokeRepeating("tick", 0.25f, 0.25f, Note("tick"));
    EXPECT_TRUE(caller->IsInvoking("late"));
    Steps(4, 0.125f);
    EXPECT_THAT(log, ElementsAre("now@1", "early@2", "tick@2", "late@4", "tick@4"));
    EXPECT_FALSE(caller->IsInvoking("late"));
    EXPECT_TRUE(caller->IsInvoking("tick"));
}

TEST_F(DelayedCallTest, CancelByNameAllAndFromInsideAPass) {
    caller->Invoke("a", 0.1f, Note("a"));
    caller->Invoke("b", 0.1f, Note("b"));
    caller->Invoke("c", 0.1f, Note("c"));
    auto* other = world->CreateObject("O")->AddComponent<Caller>();
    // Uses the same name on another component, to show that cancelling "a" on the caller leaves
    // this one alone.
    other->Invoke("a", 0.1f, Note("other-a"));
    // The first call cancels a later one that is already due in the same pass.
    caller->Invoke("first", 0.05f, [&] { caller->CancelInvoke("c"); });
    caller->CancelInvoke("a");
    world->Step(0.2f);
    EXPECT_THAT(log, ElementsAre("b@1", "other-a@1"));

    caller->Invoke("x", 1, Note("x"));
    caller->InvokeRepeating("y", 1, 1, Note("y"));
    // Without a name, every call of this component is dropped, the repeating one included.
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    Steps(3, 1);
    EXPECT_THAT(log, ElementsAre("b@1", "other-a@1"));
}

TEST_F(DelayedCallTest, CallsDieWithTheirComponentButSurviveDisabling) {
    caller->Invoke("kept", 0.5f, Note("kept"));
    caller->SetEnabled(false);
    caller->gameObject()->SetActive(false);
    world->Step(0.5f);
    EXPECT_THAT(log, ElementsAre("kept@1"));

    auto* doomed = world->CreateObject("D")->AddComponent<Caller>();
    doomed->Invoke("gone", 0.5f, Note("gone"));
    doomed->gameObject()->Destroy();
    Steps(2, 0.5f);
    EXPECT_THAT(log, ElementsAre("kept@1"));
    // The calls of a destroyed component must leave the list, not merely stay silent.
    EXPECT_EQ(world->delayedCalls().PendingCount(), 0u);
}

// A call that schedules itself again with no delay would otherwise keep the pass from ending. Each
// of the three steps runs it once.
TEST_F(DelayedCallTest, ZeroDelayFromInsideAPassWaitsForTheNextFrame) {
    std::function<void()> again = [&] {
        log.push_back("run@" + std::to_string(world->frameCount()));
        caller->Invoke("again", 0, again);
    };
    caller->Invoke("again", 0, again);
    Steps(3, 0.1f);
    EXPECT_THAT(log, ElementsAre("run@1", "run@2", "run@3"));
}

TEST_F(DelayedCallTest, BadDelaysAreLoggedAndRunAtOnce) {
    caller->Invoke("neg", -3, Note("neg"));
    world->timers().After(std::nanf(""), Note("nan"));
    // The missing function is reported although the step of 0.01 seconds is far short of this
    // call's delay of one second.
    caller->Invoke("empty", 1, nullptr);
    world->Step(0.01f);
    EXPECT_THAT(log, ElementsAre("neg@1", "nan@1"));
    EXPECT_TRUE(LoggedError("'neg': delay"));
    EXPECT_TRUE(LoggedError("timer delay"));
    EXPECT_TRUE(LoggedError("'empty' has no function"));
}

class TimerTest : public DelayedCallTest {};

TEST_F(TimerTest, OneShotHandlesReportPendingAndCancel) {
    // A handle that belongs to no timer reports nothing pending and can be cancelled without
    // effect.
    TimerHandle none;
    EXPECT_FALSE(none.IsPending());
    none.Cancel();

    TimerHandle a = world->timers().After(0.5f, Note("a"));
    TimerHandle b = world->timers().After(0.5f, Note("b"));
    TimerHandle zero = world->timers().After(0, Note("zero"));
    EXPECT_TRUE(a.IsPending());
    b.Cancel();
    EXPECT_FALSE(b.IsPending());
    world->Step(0.25f);
    EXPECT_TRUE(a.IsPending());
    EXPECT_FALSE(zero.IsPending());
    world->Step(0.25f);
    EXPECT_FALSE(a.IsPending());
    EXPECT_THAT(log, ElementsAre("zero@1", "a@2"));
    a.Cancel();  // after it ran: nothing happens
    world->Step(1);
    EXPECT_THAT(log, ElementsAre("zero@1", "a@2"));
}

TEST_F(TimerTest, DelayedDestroyRemovesTheObjectLater) {
    Ref<GameObject> target(world->CreateObject("T"));
    // Two steps of 0.5 seconds add up to the delay of one second, so the reference is still valid
    // after the first and empty after the second.
    world->Destroy(target.Get(), 1.0f);
    world->Step(0.5f);
    EXPECT_TRUE(target);
    world->Step(0.5f);
    EXPECT_FALSE(target);
}

class MainThreadQueueTest : public EngineFixture {};

TEST_F(MainThreadQueueTest, CallsPostedFromAnotherThreadRunInOrderOnTheStepThread) {
    // These lists need no lock: the producer only posts, and the posted calls run on the thread
    // that steps the world.
    std::vector<int> seen;
    std::vector<std::thread::id> threads;
    std::atomic<bool> posted{false};
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            world->mainThreadQueue().Post([&, i] {
                seen.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
        posted = true;
    });
    // Step while the other thread is still posting; nothing may be lost or reordered.
    while (!posted) world->Step(0.01f);
    producer.join();
    // Calls posted after the last step of the loop but before the flag was seen are still queued,
    // so one more step is needed.
    world->Step(0.01f);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// A call posted during the draining waits for the next frame, so calls that post further calls
// cannot hold up a frame for ever.
TEST_F(MainThreadQueueTest, CallPostedWhileDrainingRunsNextFrame) {
    std::vector<uint64_t> frames;
    world->mainThreadQueue().Post([&] {
        frames.push_back(world->frameCount());
        world->mainThreadQueue().Post([&] { frames.push_back(world->frameCount()); });
    });
    Steps(2, 0.1f);
    EXPECT_THAT(frames, ElementsAre(1u, 2u));
}

}  // namespace
}  // namespace zorbel::engine::test
