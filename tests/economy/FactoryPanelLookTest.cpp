// The farm screen as drawn: rendered by the scene renderer at the reference size in
// each language and in its busiest states, every text shown must fit its box with the
// real fonts. With ZORBEL_SHOT_DIR set, the frames are also written there as PNG files
// for a person to look at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FactoryPanelFixture.h"
#include "support/LookRenderer.h"

namespace zorbel::testing {
namespace {

using ::testing::IsEmpty;

class FactoryPanelLookTest : public FactoryPanelTest {
protected:
    void SetUp() override {
        // Before the sound opens: its thread reads the environment while it runs.
        look = std::make_unique<LookRenderer>();
        ASSERT_TRUE(look->Ok());
        FactoryPanelTest::SetUp();
    }
    void TearDown() override {
        FactoryPanelTest::TearDown();
        look.reset();
    }

    // Draws the frame, writes it when asked, and checks that the shown texts fit.
    void Look(const std::string& name) {
        world->Step(0.0f);
        world->Step(0.0f);
        look->Draw(*world);
        if (const char* dir = std::getenv("ZORBEL_SHOT_DIR")) {
            look->SavePng(std::filesystem::path(dir) / (name + ".png"));
        }
        EXPECT_THAT(look->TextsThatDoNotFit(*panelObject, 0.5f), IsEmpty()) << name;
    }

    // A farm deep into the game: level 5, ten slots, every line bought, one at the top
    // level, long amounts everywhere.
    void SetUpBusyFarm() {
        store.SetInt("factory0index", 15);
        store.SetInt("maxFactoryIndex", 16);
        store.SetInt("factory1index", 16);
        store.SetInt("f1isOpen", 1);
        store.SetInt("f0umax", 10);
        for (int i = 0; i < 10; ++i) {
            store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), i == 9 ? 25 : 18 + i % 7);
            store.SetInt(UConst::Key(UConst::Key_UnitEggCount, 0, i), 99999);
        }
        store.SetString("f0um", "999.99zz");
        store.SetString("money", "999.99zz");
    }

    static constexpr const char* kLanguages[] = {"English", "Chinese", "ChineseTraditional"};

    std::unique_ptr<LookRenderer> look;
};

TEST_F(FactoryPanelLookTest, FirstStartAndTheFirstLinesInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        Restart();
        Look(std::string("first_") + language);
        Click(Row(0) + "/Lock/OpenBtn");
        Run(1.5f);  // the egg countdown under way
        Look(std::string("bought_") + language);
    }
}

TEST_F(FactoryPanelLookTest, BusyFarmTopAndEndOfTheListInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        SetUpBusyFarm();
        Restart();
        panel->OnTab(FactoryType::Chicken);
        Run(0.5f);
        Look(std::string("busy_") + language);
        ScrollToEnd();
        Look(std::string("busy_end_") + language);
    }
}

TEST_F(FactoryPanelLookTest, BuildOfferAndRunningTimersInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        // The chicken farm expanding, the duck farm still to be built.
        for (int i = 0; i < 5; ++i) store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), 1);
        store.SetInt("f0cdIng", 1);
        store.SetString("f0cdTime", std::to_string(clock.Seconds() + 360000));
        Restart();
        Look(std::string("offer_") + language);
        game->AddMoney(BigAmount(1.0, 5));
        Click(std::string(kOpenItem) + "/Start/OpenBtn");
        Look(std::string("building_") + language);
        Click("Root/Tabs/ChickenTab");
        Look(std::string("growing_") + language);
    }
}

}  // namespace
}  // namespace zorbel::testing
