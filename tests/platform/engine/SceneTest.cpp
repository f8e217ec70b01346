/*
 * Registers two small scenes and checks what happens when the world switches between them, at
 * once, at the end of a frame or in the background. Each scene builds one root whose probe writes
 * to a shared journal, which shows when the old scene is torn down and the new one wakes.
 * References and lookups by name confirm which objects survive.
 */
#include "EngineFixture.h"

namespace zorbel::engine::test {
namespace {

using ::testing::ElementsAre;

class SceneTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"Boot", "Main"}) {
            // The name is captured by value because the builder runs later, when the loop variable
            // is gone; it points to a literal, which stays valid.
            world->RegisterScene(name, [this, name](Scene& scene) {
                scene.CreateObject(std::string(name) + "Root")->AddComponent<Probe>(&journal, name);
            });
        }
    }
};

TEST_F(SceneTest, LoadingReplacesTheSceneAndSurvivorsStay) {
    ASSERT_TRUE(world->LoadScene("Boot"));
    GameObject* keeper = world->CreateObject("Keeper");
    keeper->AddComponent<Probe>(&journal, "keep");
    world->DontDestroyOnLoad(keeper);
    Ref<GameObject> bootRoot(world->Find("BootRoot"));
    journal.clear();

    ASSERT_TRUE(world->LoadScene("Main"));
    EXPECT_FALSE(bootRoot);
    EXPECT_EQ(world->Find("Keeper"), keeper);
    EXPECT_NE(world->Find("MainRoot"), nullptr);
    EXPECT_EQ(world->activeScene().name(), "Main");
    // The old scene is fully gone before the new one awakes. The keeper has no entry at all:
    // surviving means it is neither disabled nor awoken again.
    EXPECT_THAT(journal,
                ElementsAre("Boot:OnDisable", "Boot:OnDestroy", "Main:Awake", "Main:OnEnable"));
}

TEST_F(SceneTest, UnknownSceneAndNonRootSurvivorAreRefusedWithALogLine) {
    EXPECT_FALSE(world->LoadScene("Nowhere"));
    EXPECT_EQ(world->LoadSceneAsync("Nowhere"), nullptr);
    GameObject* child = world->CreateObject("P")->CreateChild("C");
    world->DontDestroyOnLoad(child);
    EXPECT_TRUE(LoggedError("'Nowhere' is not registered"));
    EXPECT_TRUE(LoggedError("root objects only"));
    // The refused call leaves the child in the active scene, so it would go with that scene on the
    // next load.
    EXPECT_EQ(child->scene(), &world->activeScene());
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
    world->LoadScene("Boot");
    struct Loader : Component {
        bool frameFinished = false;
        // The world is in the middle of its update here, so switching at once would destroy the
        // component whose method is running. The load waits for the end of the frame.
        void Update(float) override { world()->LoadScene("Main"); }
        void LateUpdate(float) override { frameFinished = true; }
    };
    Loader* loader = world->CreateObject("Loader")->AddComponent<Loader>();
    Ref<Loader> ref(loader);
    world->Step(0.1f);
    // The loader belongs to the replaced scene and goes with it.
    EXPECT_FALSE(ref);
    EXPECT_NE(world->Find("MainRoot"), nullptr);
    // The loader lived through its whole frame before the switch.
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "Boot:LateUpdate") != journal.end());
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed) {
    world->LoadScene("Boot");
    auto op = world->LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // Set before the first step, so the load cannot activate before the test has looked at the
    // waiting state.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };

    Steps(3, 0.1f);
    // Progress stops at 0.9 while activation is held back; the remainder comes with the switch
    // itself.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(world->Find("BootRoot"), nullptr);
    EXPECT_EQ(world->Find("MainRoot"), nullptr);
    // Built but not live: nothing of the new scene has awoken yet.
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "Main:Awake") == journal.end());

    op->allowSceneActivation = true;
    // Raising the flag does nothing by itself; the next step makes the switch, destroys the old
    // scene and calls completed.
    world->Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(world->Find("BootRoot"), nullptr);
    EXPECT_NE(world->Find("MainRoot"), nullptr);
    // The new scene arrived during the previous step, so a further one is run to see it complete a
    // frame up to LateUpdate.
    world->Step(0.1f);
    EXPECT_EQ(journal.back(), "Main:LateUpdate");
}

}  // namespace
}  // namespace zorbel::engine::test
