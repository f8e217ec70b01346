// The real program scrolled like a player scrolls: the last row of a chicken farm with ten
// lines reached by dragging and by the wheel (tests/e2e/scripts/scroll_ten_lines.txt).
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

class ScrollRunTest : public testing::ProgramFixture {};

TEST_F(ScrollRunTest, DragAndWheelReachTheLastOfTenLines) {
    {
        // Consent given, the tutorial over; ten chicken lines bought on ten slots, coins for
        // a few upgrades.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", "English");
        store.SetInt("f0umax", 10);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetString("money", "100.00T");
        for (int line = 0; line < 10; ++line) store.SetInt("f0u" + std::to_string(line), 1);
    }
    const std::string script =
        Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts/scroll_ten_lines.txt");
    ASSERT_FALSE(script.empty());
    const ProgramRun run = Start("--headless --data-dir " + Quoted("data") + " --script " +
                                 Script("scroll.txt", script));
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* shot :
         {"e2e_scroll_top.png", "e2e_scroll_end.png", "e2e_scroll_wheel_end.png"}) {
        const Picture picture(ShotsFolder() / shot);
        EXPECT_TRUE(picture.ok()) << shot;
        EXPECT_EQ(picture.height(), 800) << shot;
    }
}

}  // namespace
}  // namespace zorbel
