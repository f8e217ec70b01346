// The celebration card in the real main scene: a farm just built, the card's life (about a
// second, gone at the first touch, never in the way of a press) and less motion.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "economy/FactoryPanel.h"
#include "ui/Celebration.h"
#include "ui/ReducedMotion.h"

namespace zorbel::testing {
namespace {

const std::string kCard = "Celebration/Card";

class CelebrationTest : public MainSceneFixture {
protected:
    void BootGame(const char* language = "English") {
        store.SetString("systemLanguage", language);
        Boot();
        farm = As<FactoryPanel>(game->factoryPanel);
        ASSERT_NE(farm, nullptr);
        celebration = Celebration::Find(world.get());
        ASSERT_NE(celebration, nullptr);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world->Step(0.1f);
    }
    FactoryPanel* farm = nullptr;
    Celebration* celebration = nullptr;
};

TEST_F(CelebrationTest, AFarmJustBuiltIsNamedInThePlayersLanguage) {
    struct Case {
        const char* language;
        FactoryType farm;
        std::string line;
    };
    const Case cases[] = {
        {"English", FactoryType::Duck, "The Duck Farm is ready: buy its first line"},
        {"Chinese", FactoryType::Goose, "养鹅场建好了，快去购买第一条生产线吧"},
        {"ChineseTraditional", FactoryType::Duck, "養鴨場建好了，快去購買第一條生產線吧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TearDown();
        SetUp();
        BootGame(c.language);
        farm->curFactoryType = c.farm;
        farm->Celebrate(FarmMoment::Built);
        ASSERT_TRUE(Active(kCard));
        EXPECT_EQ(TextAt(kCard + "/Line"), c.line);
        EXPECT_TRUE(Active(kCard + "/Icon"));
    }
}

TEST_F(CelebrationTest, TheCardLastsAboutASecondAndNeverTakesAPress) {
    BootGame();
    celebration->Show("Title", "Line");
    world->Step(0.1f);
    // The farm's collect button is pressed through the card while it shows.
    const engine::Vector2 collect =
        Object("FactoryPanel/Root/GetBtn")->rectTransform()->WorldRect().Center();
    EXPECT_TRUE(
        world->pointerDispatcher().Raycast(collect)->IsChildOf(Object("FactoryPanel/Root/GetBtn")));
    const engine::Vector2 middle = Object(kCard)->rectTransform()->WorldRect().Center();
    const engine::GameObject* under = world->pointerDispatcher().Raycast(middle);
    EXPECT_TRUE(!under || !under->IsChildOf(Object("Celebration")));
    Run(Celebration::kSeconds - 0.3f);
    EXPECT_TRUE(Active(kCard));
    Run(0.4f);
    EXPECT_FALSE(Active(kCard));

    // A wheel turn counts as a touch, as a press does.
    celebration->Show("Title", "Line");
    world->pointerDispatcher().Scroll(middle, {0, 1});
    world->Step(0.1f);
    EXPECT_FALSE(Active(kCard));
}

TEST_F(CelebrationTest, WithLessMotionTheCardIsThereAtOnceAtItsSize) {
    BootGame();
    celebration->Show("Title", "Line");
    world->Step(0.05f);
    EXPECT_LT(Object(kCard)->localScale().x, 1.0f) << "it pops in";

    ReducedMotion::Set(true);
    celebration->Show("Title", "Line");
    EXPECT_FLOAT_EQ(Object(kCard)->localScale().x, 1.0f);
    world->Step(0.05f);
    EXPECT_FLOAT_EQ(Object(kCard)->localScale().x, 1.0f);
}

}  // namespace
}  // namespace zorbel::testing
