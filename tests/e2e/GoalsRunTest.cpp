// Goals in the real program, played by scripts (tests/e2e/scripts/goals_*.txt) on one
// saved state over three runs: a first start led by the tutorial up to the first collected
// mission; the tutorial on over the wheel, research bought with coins and diamonds, and an
// achievement finished by the next egg and claimed (coins and the egg count seeded, as a
// long while of play would leave them); the same farm in Chinese.
// Screenshots are kept in build/<preset>/screenshots/e2e_*.png for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

class GoalsRunTest : public testing::ProgramFixture {
protected:
    ProgramRun Play(const std::string& script) {
        const std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        return Start("--headless --data-dir " + Quoted("data") + " --script " +
                     Script(script, text));
    }
    void Seed(const std::string& key, int value) {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt(key, value);
    }
    void SeedText(const std::string& key, const std::string& value) {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetString(key, value);
    }
    static void ExpectShot(const std::string& name) {
        const Picture shot(ShotsFolder() / name);
        ASSERT_TRUE(shot.ok()) << name;
        EXPECT_EQ(shot.width(), 450) << name;
        EXPECT_EQ(shot.height(), 800) << name;
    }
    // Whether the screenshot shows a coin or diamond icon in flight: many pixels of the
    // icons' outline colour inside the area between the farm and the counters.
    static int IconPixels(const std::string& name, SDL_Color ink, int top, int bottom) {
        const Picture shot(ShotsFolder() / name);
        if (!shot.ok()) return 0;
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const SDL_Color c = shot.At(x, y);
                n += std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 30;
            }
        }
        return n;
    }
};

TEST_F(GoalsRunTest, AFirstStartCollectsAMissionBuysResearchAndClaimsAnAchievement) {
    SeedText("systemLanguage", "English");
    ProgramRun run = Play("goals_1_missions.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* shot : {"e2e_en_missions.png", "e2e_en_mission_burst.png"}) {
        ExpectShot(shot);
    }

    SeedText("money", "10M");
    Seed("f0ac0", 4999);
    Seed("f0ac1", 4999);
    run = Play("goals_2_research.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* shot :
         {"e2e_en_research.png", "e2e_en_research_diamond.png", "e2e_en_achievements.png"}) {
        ExpectShot(shot);
    }

    SeedText("systemLanguage", "Chinese");
    run = Play("goals_3_chinese.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* shot :
         {"e2e_zh_achievements.png", "e2e_zh_missions.png", "e2e_zh_research.png"}) {
        ExpectShot(shot);
    }
    // Mid-flight the coins are on their way up over the farm, between the collect button
    // and the counter; once the burst is over that band shows no more coin than before.
    const SDL_Color coinYellow{0xF6, 0xC9, 0x45, 255};
    const int after = IconPixels("e2e_zh_after_burst.png", coinYellow, 60, 300);
    EXPECT_GT(IconPixels("e2e_zh_coin_burst.png", coinYellow, 60, 300), after + 200);

    // Sound clips last real time while this run goes as fast as it can: presses a few
    // milliseconds apart may find every sound channel busy, which is logged and harmless.
    std::string log = Read(dir / "data" / "zorbel.log");
    for (size_t at; (at = log.find("[error] null == audio source\n")) != std::string::npos;) {
        log.erase(at, std::string("[error] null == audio source\n").size());
    }
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
}  // namespace zorbel
