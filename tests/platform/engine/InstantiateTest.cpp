/*
 * Checks how objects are copied, either from an object in the world or from a prefab whose builder
 * fills a template. The tests build a small tree, copy it, and compare the copy's fields and
 * references with the original's. References to something inside the copied tree must lead to its
 * counterpart in the copy, while those to the outside stay as they are. The prefab tests count
 * life-cycle calls in a journal to tell the copies from the template.
 */
#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"

namespace zorbel::engine::test {
namespace {

// A panel-like component with every kind of reference field.
struct Label : Component {
    std::string text;
};
// Holds references as plain fields, in a vector and inside a function, because the copy has to
// redirect all of them.
struct Panel : Component {
    Ref<Label> title;                  // inside the subtree
    Ref<GameObject> self;              // the copied root itself
    Ref<GameObject> outside;           // outside the subtree: stays
    std::vector<Ref<Label>> rows;      // container of references
    std::function<void()> persistent;  // captures a reference
    // Keeps what the title field held when Awake ran, which shows whether the references were
    // already redirected by then.
    Ref<Label> seenAtAwake;
    int counter = 0;
    void Awake() override { seenAtAwake = title; }
};

// The unique_ptr member makes this type impossible to copy.
struct Unique : Component {
    std::unique_ptr<int> data = std::make_unique<int>(1);
};

class InstantiateTest : public EngineFixture {};

TEST_F(InstantiateTest, CopyRemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    GameObject* outside = world->CreateObject("Outside");
    GameObject* tmpl = world->CreateUIObject("Item");
    tmpl->rectTransform()->sizeDelta = {200, 50};
    auto* panel = tmpl->AddComponent<Panel>();
    GameObject* titleObj = tmpl->CreateChild("Title");
    // The title is switched off to check that the copy keeps this state and that references to
    // parts of an inactive object are redirected as well.
    titleObj->SetActive(false);
    auto* title = titleObj->AddComponent<Label>();
    title->text = "hello";
    auto* row = tmpl->CreateChild("Row")->AddComponent<Label>();
    panel->title = title;
    panel->self = tmpl;
    panel->outside = outside;
    // The title is reachable both from here and from the title field, and both must lead to the
    // same copied label.
    panel->rows = {Ref<Label>(row), Ref<Label>(title)};
    panel->counter = 7;
    // The function below holds this reference by value, so a plain copy of the function would
    // still point at the original title.
    Ref<Label> captured(title);
    panel->persistent = [captured] { captured->text = "clicked"; };

    GameObject* parent = world->CreateObject("Parent");
    GameObject* copy = world->Instantiate(*tmpl, parent);
    ASSERT_NE(copy, nullptr);
    auto* copyPanel = copy->GetComponent<Panel>();
    Label* copyTitle = copy->FindChild("Title")->GetComponent<Label>();
    Label* copyRow = copy->FindChild("Row")->GetComponent<Label>();

    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_EQ(copy->rectTransform()->sizeDelta, Vector2(200, 50));
    EXPECT_FALSE(copy->FindChild("Title")->activeSelf());
    EXPECT_EQ(copyTitle->text, "hello");
    EXPECT_EQ(copyPanel->counter, 7);
    EXPECT_EQ(copyPanel->title.Get(), copyTitle);
    EXPECT_EQ(copyPanel->self.Get(), copy);
    EXPECT_EQ(copyPanel->outside.Get(), outside);
    ASSERT_EQ(copyPanel->rows.size(), 2u);
    EXPECT_EQ(copyPanel->rows[0].Get(), copyRow);
    EXPECT_EQ(copyPanel->rows[1].Get(), copyTitle);
    EXPECT_EQ(copyPanel->seenAtAwake.Get(), copyTitle);  // awoke after remapping
    // Runs the copy's function: only the copied title may change to "clicked", while the original
    // still says "hello".
    copyPanel->persistent();
    EXPECT_EQ(copyTitle->text, "clicked");
    EXPECT_EQ(title->text, "hello");
    // The original is untouched.
    EXPECT_EQ(panel->title.Get(), title);
    EXPECT_EQ(panel->rows[0].Get(), row);
}

// Only the component that cannot be copied is missing; the object itself and its other component
// are still created.
TEST_F(InstantiateTest, ComponentThatCannotBeCopiedIsLeftOutWithALogLine) {
    GameObject* tmpl = world->CreateObject("T");
    tmpl->AddComponent<Unique>();
    tmpl->AddComponent<Label>();
    GameObject* copy = world->Instantiate(*tmpl);
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
    EXPECT_TRUE(LoggedError("Unique cannot be copied"));
}

// The copy starts at the object that carries the component, here "B" and not its parent "T", so
// the new object has no parent.
TEST_F(InstantiateTest, CopyingAComponentReturnsItsCounterpart) {
    GameObject* tmpl = world->CreateObject("T");
    tmpl->CreateChild("A");
    auto* label = tmpl->CreateChild("B")->AddComponent<Label>();
    Label* copy = world->Instantiate(*label);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, label);
    EXPECT_EQ(copy->gameObject()->name(), "B");
    EXPECT_EQ(copy->gameObject()->parent(), nullptr);
}

class PrefabTest : public EngineFixture {
protected:
    std::vector<std::string> journal;  // outlives the world's teardown calls
};

TEST_F(PrefabTest, BuilderRunsOnceIntoATemplateThatNeverAwakes) {
    int builds = 0;
    world->resources().RegisterPrefab("UI/Panel/Box", [&](GameObject& root) {
        ++builds;
        // Each copy takes over the journal pointer and the tag, so both write the same "box:"
        // lines and can be counted together.
        root.AddComponent<Probe>(&journal, "box");
        root.CreateUIChild("Ok");
    });
    GameObject* a = world->InstantiatePrefab("UI/Panel/Box");
    GameObject* b = world->InstantiatePrefab("UI/Panel/Box");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(builds, 1);
    // The name of the copy is the last part of the prefab's path.
    EXPECT_EQ(a->name(), "Box");
    EXPECT_NE(a->FindChild("Ok"), nullptr);
    EXPECT_NE(a->rectTransform(), nullptr);
    // Two copies awake; the template does not, and Find does not see it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "box:Awake"), 2);
    // One step gives one Update for each living probe, so a third line would mean that the
    // template takes part in the world.
    world->Step(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "box:Update"), 2);
    EXPECT_EQ(world->FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(PrefabTest, MissingPrefabIsReportedToTheCaller) {
    EXPECT_EQ(world->InstantiatePrefab("UI/Panel/Nothing"), nullptr);
    EXPECT_FALSE(world->resources().HasPrefab("UI/Panel/Nothing"));
    // An unknown prefab gives null without an error line. This has to be checked before the next
    // call, which does log one because its path is malformed.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(world->resources().LoadPrefab("../etc"), nullptr);
    EXPECT_TRUE(LoggedError("not a valid resource path"));
}

}  // namespace
}  // namespace zorbel::engine::test
