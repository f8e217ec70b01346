// The real program played with a real pointer's taps and drags (tap-object, drag-object: the
// window system's events at the place where each object is drawn) at the window shapes that
// phones, tablets and desktops give: a first start through the tutorial's first hand, then the
// menu's screens and the farm's list, and a restart at the tutorial's first upgrade, whose
// button copy must lie over its row (tests/e2e/scripts/taps_*.txt). The screenshots are kept
// in build/<preset>/screenshots/taps_<shape>_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

struct Shape {
    int width;
    int height;
};

class TapRunTest : public testing::ProgramFixture, public ::testing::WithParamInterface<Shape> {
protected:
    std::string Tag() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    ProgramRun Play(const std::string& script, const std::string& folder) {
        std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        for (size_t at; (at = text.find("@SHAPE@")) != std::string::npos;) {
            text.replace(at, 7, Tag());
        }
        return Start("--headless --window " + Tag() + " --data-dir " + Quoted(folder) +
                     " --script " + Script(script, text));
    }
    void ExpectShot(const std::string& name) {
        const Picture shot(ShotsFolder() / ("taps_" + Tag() + "_" + name + ".png"));
        ASSERT_TRUE(shot.ok()) << name;
        EXPECT_EQ(shot.width(), GetParam().width) << name;
        EXPECT_EQ(shot.height(), GetParam().height) << name;
    }
};

TEST_P(TapRunTest, TapsAndDragsLandWhereThingsAreDrawn) {
    {
        SqliteStore fresh(dir / "first" / "zorbel.db");
        fresh.SetString("systemLanguage", "English");
        // Consent given, the tutorial over, ten chicken lines on ten slots.
        SqliteStore store(dir / "played" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", "English");
        store.SetInt("f0umax", 10);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetString("money", "100.00T");
        for (int line = 0; line < 10; ++line) store.SetInt("f0u" + std::to_string(line), 1);
        // Stopped at the first upgrade's step with the coins for it.
        SqliteStore upgrade(dir / "upgrade" / "zorbel.db");
        upgrade.SetInt("showPrivacy", 1);
        upgrade.SetInt("guideIndex", 6);
        upgrade.SetString("systemLanguage", "English");
        upgrade.SetInt("f0u0", 1);
        upgrade.SetString("money", "134.40");
    }
    const ProgramRun first = Play("taps_1_first_start.txt", "first");
    EXPECT_EQ(first.status, 0) << first.err;
    ExpectShot("hand");
    const ProgramRun played = Play("taps_2_menu_and_list.txt", "played");
    EXPECT_EQ(played.status, 0) << played.err;
    ExpectShot("shop");
    ExpectShot("list");
    const ProgramRun restart = Play("taps_3_restart_at_upgrade.txt", "upgrade");
    EXPECT_EQ(restart.status, 0) << restart.err;
    ExpectShot("restart_upgrade");
}

// Phones (9:16, 9:19.5), a tablet, a window turned wide, a wide browser and a maximised
// desktop window.
INSTANTIATE_TEST_SUITE_P(Shapes, TapRunTest,
                         ::testing::Values(Shape{450, 800}, Shape{450, 975}, Shape{600, 800},
                                           Shape{800, 450}, Shape{1280, 720}, Shape{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zorbel
