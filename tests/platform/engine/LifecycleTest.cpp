/*
 * Pins down when components receive their calls and what happens to objects as the tree changes.
 * Probes attached to objects write "tag:Call" lines into one shared journal; a test changes the
 * world, steps it, and compares the lines gathered since the last look. Creation, enabling and
 * disabling produce their calls at once, whereas Start, Update, LateUpdate and the actual
 * destruction belong to a step. Other tests cover searching by name, path and type, sibling order,
 * reparenting, application events and frame time.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine::test {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
protected:
    // Shared by the probes of a test, so the order of calls between different objects can be
    // checked, not just within one.
    Strings journal;
    Probe* AddProbe(GameObject* o, const std::string& tag) {
        return o->AddComponent<Probe>(&journal, tag);
    }
    // Returns the lines and leaves the journal empty, so each check covers only what happened
    // since the previous call. Tests also call it alone to drop setup lines.
    Strings Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, RuntimeComponentAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* o = world->CreateObject("A");
    AddProbe(o, "a");
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));
    world->Step(0.1f);
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:Update", "a:LateUpdate"));
    world->Step(0.1f);
    EXPECT_THAT(Take(), ElementsAre("a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentForEnabling) {
    GameObject* o = world->CreateObject("A");
    o->SetActive(false);
    AddProbe(o, "a");
    Probe* off = AddProbe(world->CreateObject("B"), "b");
    EXPECT_THAT(Take(), ElementsAre("b:Awake", "b:OnEnable"));
    // Disabled before its first frame, so the step gives it no Start. Start is put off, not lost:
    // it comes in the first frame after enabling.
    off->SetEnabled(false);
    world->Step(0.1f);
    EXPECT_THAT(Take(), ElementsAre("b:OnDisable"));

    o->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));
    off->SetEnabled(true);
    world->Step(0.1f);
    // OnEnable comes from SetEnabled itself, before the step. Within the step the phases run one
    // after another over the whole tree: the Starts, then the Updates, then the LateUpdates.
    EXPECT_THAT(Take(), ElementsAre("b:OnEnable", "a:Start", "b:Start", "a:Update", "b:Update",
                                    "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesTheSubtreeWithoutRestarting) {
    GameObject* root = world->CreateObject("Root");
    GameObject* mid = root->CreateChild("Mid");
    GameObject* leaf = mid->CreateChild("Leaf");
    AddProbe(mid, "mid");
    AddProbe(leaf, "leaf");
    // One full frame first, so that Awake and Start are behind both probes; if reactivation
    // repeated either, it would show in the lists below.
    world->Step(0.1f);
    Take();

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_THAT(Take(), ElementsAre("mid:OnDisable", "leaf:OnDisable"));
    world->Step(0.1f);
    EXPECT_TRUE(Take().empty());

    // A child switched off while hidden stays off when the ancestor returns.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("mid:OnEnable"));
    world->Step(0.1f);
    EXPECT_THAT(Take(), ElementsAre("mid:Update", "mid:LateUpdate"));
}

TEST_F(LifecycleTest, FrameCallsFollowTheTreeAsItChangesBetweenFrames) {
    // Only one of the two frame calls.
    struct LateOnly : Component {
        Strings* journal = nullptr;
        void LateUpdate(float) override { journal->push_back("late:LateUpdate"); }
    };
    GameObject* root = world->CreateObject("Root");
    GameObject* a = root->CreateChild("A");
    GameObject* b = root->CreateChild("B");
    GameObject* c = root->CreateChild("C");
    AddProbe(a, "a");
    AddProbe(b, "b");
    Probe* probeC = AddProbe(c, "c");
    world->Step(0.1f);
    Take();
    auto frame = [&] {
        world->Step(0.1f);
        Strings updates;
        for (const std::string& call : Take()) {
            // The colon is part of the suffix, so "a:LateUpdate" is left out and each probe counts
            // once per frame. The text before the colon is the tag.
            if (call.ends_with(":Update")) updates.push_back(call.substr(0, call.find(':')));
        }
        return updates;
    };
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
    c->SetAsFirstSibling();
    EXPECT_THAT(frame(), ElementsAre("c", "a", "b"));
    a->SetParent(c);
    EXPECT_THAT(frame(), ElementsAre("c", "a", "b")) << "a child after its parent";
    // Now a root behind Root, and so still after c and its child a. It also no longer depends on c
    // being active, which is why it survives the next deactivation.
    b->SetParent(nullptr);
    EXPECT_THAT(frame(), ElementsAre("c", "a", "b")) << "a root after the first";
    // Its Start and first Update fall in the same frame, and as the parent it goes ahead of the
    // children that were there before it.
    AddProbe(root, "root");
    EXPECT_THAT(frame(), ElementsAre("root", "c", "a", "b")) << "a new one from its start";
    probeC->SetEnabled(false);
    c->SetActive(false);
    EXPECT_THAT(frame(), ElementsAre("root", "b"));
    c->SetActive(true);
    probeC->SetEnabled(true);
    EXPECT_THAT(frame(), ElementsAre("root", "c", "a", "b"));
    probeC->Destroy();
    // Only the component is destroyed, so the child a below c keeps running. The first frame
    // covers a component that is marked but not yet removed, the second the list after its
    // removal.
    EXPECT_THAT(frame(), ElementsAre("root", "a", "b"));
    EXPECT_THAT(frame(), ElementsAre("root", "a", "b")) << "and once it is gone";

    auto* late = b->AddComponent<LateOnly>();
    late->journal = &journal;
    world->Step(0.1f);
    world->Step(0.1f);
    EXPECT_THAT(Take(), ::testing::Contains("late:LateUpdate"));
}

TEST_F(LifecycleTest, ComponentsWithNothingToDoEachFrameAreNotCalledEachFrame) {
    GameObject* root = world->CreateObject("Root");
    for (int i = 0; i < 50; ++i) root->CreateUIChild("Plain" + std::to_string(i));
    AddProbe(root->CreateChild("Busy"), "busy");
    Steps(3, 0.1f);
    // The probe has both an Update and a LateUpdate but adds only one, so the count is of
    // components, not of calls.
    EXPECT_EQ(world->frameCallCount(), 1u) << "the probe alone, not the 51 rectangles";
    Take();
    world->Step(0.1f);
    EXPECT_THAT(Take(), ElementsAre("busy:Update", "busy:LateUpdate"));
}

TEST_F(LifecycleTest, SceneObjectsAwakeAfterTheBuilderHasSetTheirFields) {
    struct Reader : Component {
        int value = 0;
        // Starts at -1 so that an Awake that never ran can be told from one that ran too early and
        // saw the default 0.
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    Reader* reader = nullptr;
    world->RegisterScene("Main", [&](Scene& scene) {
        // Unlike a component added at run time, which awakes inside AddComponent, one added in a
        // scene builder waits until the builder has returned. That is what lets the next line set
        // a field Awake can rely on.
        reader = scene.CreateObject("R")->AddComponent<Reader>();
        reader->value = 42;
    });
    ASSERT_TRUE(world->LoadScene("Main"));
    EXPECT_EQ(reader->seenAtAwake, 42);
}

class DestroyTest : public LifecycleTest {};

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameThenEveryReferenceReadsAbsent) {
    GameObject* victim = world->CreateObject("Victim");
    GameObject* child = victim->CreateChild("Child");
    AddProbe(victim, "v");
    AddProbe(child, "c");
    Ref<GameObject> victimRef(victim);
    Ref<Probe> childProbe(child->GetComponent<Probe>());

    struct Killer : Component {
        Ref<GameObject> target;
        bool targetAliveAfterDestroy = false;
        void Update(float) override {
            if (!target) return;
            target->Destroy();
            // Read right after Destroy in the same Update: the target is only marked, so the
            // reference still holds. On later frames it reads absent and Update returns early.
            targetAliveAfterDestroy = static_cast<bool>(target);
        }
    };
    auto* killer = world->CreateObject("Killer")->AddComponent<Killer>();
    // Runs a frame with no target, so the Start calls are over and the journal of the next frame
    // holds only what the destruction causes.
    world->Step(0.1f);
    Take();
    killer->target = victim;
    world->Step(0.1f);

    EXPECT_TRUE(killer->targetAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(childProbe.Get(), nullptr);
    EXPECT_EQ(world->Find("Victim"), nullptr);
    // Victim came first in the tree: its Update ran before the killer's; the rest was
    // skipped once it was marked, and the subtree was disabled before being destroyed.
    EXPECT_THAT(Take(), ElementsAre("v:Update", "c:Update", "v:OnDisable", "c:OnDisable",
                                    "v:OnDestroy", "c:OnDestroy"));
}

TEST_F(DestroyTest, DestroyedBeforeItsFirstFrameNeverStartsAndNeverAwokenGetsNoOnDestroy) {
    GameObject* a = world->CreateObject("A");
    AddProbe(a, "a");
    GameObject* hidden = world->CreateObject("Hidden");
    hidden->SetActive(false);
    AddProbe(hidden, "h");
    a->Destroy();
    hidden->Destroy();
    world->Step(0.1f);
    // The first object was awake, so it gets the closing OnDisable and OnDestroy though it never
    // started. The hidden one never awoke and leaves no line at all.
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(DestroyTest, ComponentAloneGoesAndTheObjectStays) {
    GameObject* o = world->CreateObject("O");
    Probe* p = AddProbe(o, "p");
    Ref<Probe> ref(p);
    p->Destroy();
    world->Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(world->Find("O"), o);
    EXPECT_THAT(Take(), ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(DestroyTest, MissingTargetsAreLoggedAndIgnored) {
    // The cast gives the null pointer a type: Destroy takes objects as well as components, and a
    // bare nullptr would not say which is meant.
    world->Destroy(static_cast<GameObject*>(nullptr));
    GameObject* o = world->CreateUIObject("UI");
    // A UI object can't lose its rectangle on its own; the request is logged and the component
    // stays in place after the step.
    world->Destroy(o->rectTransform());
    world->Step(0.1f);
    EXPECT_TRUE(LoggedError("missing object"));
    EXPECT_TRUE(LoggedError("RectTransform"));
    EXPECT_NE(o->rectTransform(), nullptr);
}

class HierarchyTest : public LifecycleTest {};

TEST_F(HierarchyTest, FindByNamePathAndTypeSeesOnlyActiveObjects) {
    GameObject* a = world->CreateObject("A");
    GameObject* b = a->CreateChild("B");
    GameObject* c = b->CreateChild("C");
    GameObject* hidden = a->CreateChild("Hidden");
    hidden->SetActive(false);
    // Active itself but below an inactive parent, so the world's searches must judge the whole
    // chain above an object and not only its own flag.
    GameObject* under = hidden->CreateChild("Under");
    AddProbe(under, "u");
    AddProbe(c, "c");

    EXPECT_EQ(world->Find("C"), c);
    EXPECT_EQ(world->Find("A/B/C"), c);
    EXPECT_EQ(world->Find("/A/B/C"), c);
    EXPECT_EQ(world->Find("B/C"), nullptr);  // paths start at a root
    EXPECT_EQ(world->Find("Under"), nullptr);
    EXPECT_EQ(a->FindChild("Hidden/Under"), under);  // the object's own search sees inactive
    EXPECT_EQ(a->FindChild("B/Nope"), nullptr);
    EXPECT_EQ(world->FindObjectOfType<Probe>(), c->GetComponent<Probe>());
    // The argument asks for inactive ones too, which adds the probe on Under to the one on C.
    EXPECT_EQ(world->FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), c->GetComponent<Probe>());
    EXPECT_EQ(under->GetComponentInParent<Probe>(), under->GetComponent<Probe>());
    EXPECT_EQ(c->Path(), "A/B/C");
}

TEST_F(HierarchyTest, SiblingOrderMovesAndCyclesAreRefused) {
    GameObject* root = world->CreateObject("Root");
    GameObject* a = root->CreateChild("a");
    GameObject* b = root->CreateChild("b");
    GameObject* c = root->CreateChild("c");
    auto order = [&] {
        std::string s;
        for (size_t i = 0; i < root->childCount(); ++i) s += root->child(i)->name();
        return s;
    };
    a->SetAsLastSibling();
    EXPECT_EQ(order(), "bca");
    a->SetAsFirstSibling();
    EXPECT_EQ(order(), "abc");
    c->SetSiblingIndex(1);
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    // Would put the root below its own child and cut both off from the tree. The call is refused
    // and the old parent, here none, is kept.
    root->SetParent(b);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(LoggedError("descendants"));
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPlacementOrLocalValuesOnRequest) {
    GameObject* p1 = world->CreateObject("P1");
    GameObject* p2 = world->CreateObject("P2");
    p2->SetLocalPosition({100, 50, 0});
    p2->SetLocalScale({2, 2, 1});
    p2->SetLocalEulerAngles({0, 0, 90});
    GameObject* o = p1->CreateChild("O");
    o->SetLocalPosition({10, 0, 0});

    o->SetParent(p2);
    EXPECT_NEAR(o->position().x, 10, 1e-4);
    EXPECT_NEAR(o->position().y, 0, 1e-4);
    // World (10,0) seen from P2: offset (-90,-50), turned by -90 deg, halved.
    EXPECT_NEAR(o->localPosition().x, -25, 1e-4);
    EXPECT_NEAR(o->localPosition().y, 45, 1e-4);

    o->SetParent(p1, false);
    // With false the local values stay and the world position changes instead. Under P1 the object
    // sits at (-25, 45); back under P2 that is doubled to (-50, 90), turned to (-90, -50) and
    // moved by (100, 50), which is (10, 0) again.
    o->SetParent(p2, false);
    EXPECT_NEAR(o->localPosition().x, -25, 1e-4);
    EXPECT_NEAR(o->position().x, 100 - 90, 1e-3);
    EXPECT_NEAR(o->position().y, 50 - 50, 1e-3);
}

TEST_F(LifecycleTest, ApplicationEventsReachEnabledComponentsOfActiveObjects) {
    AddProbe(world->CreateObject("On"), "on");
    GameObject* hidden = world->CreateObject("Hidden");
    AddProbe(hidden, "off");
    hidden->SetActive(false);
    Take();
    world->BroadcastPause(true);
    world->BroadcastFocus(false);
    world->BroadcastQuit();
    EXPECT_THAT(Take(), ElementsAre("on:Pause", "on:Blur", "on:Quit"));
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(LifecycleTest, WorldTeardownDisablesAndDestroysEverything) {
    AddProbe(world->CreateObject("A"), "a");
    Take();
    // No frame has run since creation, so there is no Start to see; destroying the world itself
    // must still disable and destroy the component. Only the journal may be used after this.
    world.reset();
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, EndOfFrameCallsRunAfterLateUpdateOfTheirFrame) {
    // A press flag raised between frames must stay up through the whole next frame.
    struct Pressable : Component {
        bool down = false;
        std::vector<std::string>* seen = nullptr;
        void Press() {
            down = true;
            // The call captures this, so the component has to live until the end of that frame.
            world()->RunAtEndOfFrame([this] { down = false; });
        }
        void LateUpdate(float) override { seen->push_back(down ? "down" : "up"); }
    };
    auto* p = world->CreateObject("P")->AddComponent<Pressable>();
    p->seen = &journal;
    world->Step(0.1f);
    p->Press();
    Steps(2, 0.1f);
    // The press falls between the first and second frame. The second frame's LateUpdate still sees
    // it, the reset runs after that, and the third frame sees it cleared.
    EXPECT_THAT(Take(), ElementsAre("up", "down", "up"));
}

TEST_F(LifecycleTest, BadFrameTimeIsLoggedAndCountsAsZero) {
    world->Step(0.5f);
    world->Step(-1.0f);
    world->Step(std::nanf(""));
    EXPECT_FLOAT_EQ(world->time(), 0.5f);
    // The rejected frames still run and count as frames; they only add nothing to the time, which
    // stays at 0.5.
    EXPECT_EQ(world->frameCount(), 3u);
    EXPECT_TRUE(LoggedError("frame time"));
}

}  // namespace
}  // namespace zorbel::engine::test
