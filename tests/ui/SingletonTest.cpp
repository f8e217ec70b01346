/*
 * Checks how a singleton component is found, created, recorded and forgotten. Instance() returns
 * the recorded object, or else looks for an active one in the world, or else creates one. The
 * record is kept per type and outlives its object, so a destroyed instance reads as null until
 * SetInstance replaces it or the world ends.
 */
#include "UiEngineFixture.h"
#include "ui/Singleton.h"

namespace zorbel::test {
namespace {

struct SoundBox : Singleton<SoundBox> {
    int awakes = 0;
    void Awake() override { ++awakes; }
};
struct Registry : Singleton<Registry> {};

using SingletonTest = UiEngineFixture;

TEST_F(SingletonTest, FindsTheScenesInstanceAndRecordsIt) {
    world->CreateObject("Other");
    auto* placed = world->CreateObject("Audio")->AddComponent<SoundBox>();
    // Placing the component in the scene does not record it; the first call of Instance() does.
    EXPECT_FALSE(SoundBox::HasInstance());
    EXPECT_EQ(SoundBox::Instance(), placed);
    EXPECT_TRUE(SoundBox::HasInstance());
    // A second one found later does not replace the record.
    world->CreateObject("Audio2")->AddComponent<SoundBox>();
    EXPECT_EQ(SoundBox::Instance(), placed);
    EXPECT_EQ(placed->awakes, 1);
}

TEST_F(SingletonTest, CreatesANamedObjectWhenNoneExistsAndInactiveOnesDoNotCount) {
    engine::GameObject* hidden = world->CreateObject("Hidden");
    hidden->AddComponent<Registry>();
    // Being inactive, this one is passed over in the search, so a new object is made even though a
    // Registry exists.
    hidden->SetActive(false);
    Registry* made = Registry::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Singleton of Registry");
    EXPECT_EQ(world->Find("Singleton of Registry"), made->gameObject());
    EXPECT_EQ(Registry::Instance(), made);
}

TEST_F(SingletonTest, DestroyedInstanceStaysRecordedAndReadsAsNull) {
    SoundBox* first = SoundBox::Instance();
    ASSERT_NE(first, nullptr);
    first->gameObject()->Destroy();
    world->Step(0.1f);
    // A live candidate is present, yet the dead record is neither replaced nor searched past. Two
    // reads give null twice but log the error once.
    world->CreateObject("New")->AddComponent<SoundBox>();
    EXPECT_TRUE(SoundBox::HasInstance());
    EXPECT_EQ(SoundBox::Instance(), nullptr);
    EXPECT_EQ(SoundBox::Instance(), nullptr);
    EXPECT_TRUE(LoggedError("Singleton of SoundBox: the recorded instance is gone"));
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
                      [](const std::string& e) { return e.find("gone") != std::string::npos; }),
        1);

    auto* replacement = world->CreateObject("R")->AddComponent<SoundBox>();
    SoundBox::SetInstance(replacement);
    EXPECT_EQ(SoundBox::Instance(), replacement);
}

TEST_F(SingletonTest, RecordIsForgottenWhenTheWorldEnds) {
    SoundBox* old = SoundBox::Instance();
    ASSERT_NE(old, nullptr);
    // Ending the world clears the record, unlike destroying the object. Without a world Instance()
    // can only log and return null; with a new one it creates again.
    world.reset();
    EXPECT_FALSE(SoundBox::HasInstance());
    EXPECT_EQ(SoundBox::Instance(), nullptr);
    EXPECT_TRUE(LoggedError("no engine world"));
    world = std::make_unique<engine::World>();
    EXPECT_NE(SoundBox::Instance(), nullptr);
}

}  // namespace
}  // namespace zorbel::test
