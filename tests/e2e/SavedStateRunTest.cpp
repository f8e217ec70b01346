// The saved state moved out of one data folder and into another by the program itself:
// one line and status 0 when it works, one line and status 1 (nothing changed) when not;
// and the copies the game keeps beside its store as it runs.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel::testing {
namespace {

namespace fs = std::filesystem;

SqliteStore::Entries ValuesIn(const fs::path& file) {
    SqliteStore::Entries values;
    std::string reason;
    EXPECT_TRUE(SqliteStore::ReadFile(file, values, reason)) << file << ": " << reason;
    return values;
}

class SavedStateRunTest : public ProgramFixture {};

TEST_F(SavedStateRunTest, ExportThenImportMovesTheWholeStateWithOneLineEach) {
    const ProgramRun play = Start("--headless --no-intro --frames 90 --data-dir " + Quoted("a"));
    ASSERT_EQ(play.status, 0) << play.err;
    // A first start has nothing to copy; the next start copies what was played: a store of
    // its own, beside the store.
    EXPECT_FALSE(fs::exists(dir / "a" / "zorbel.db.backup-1"));
    const ProgramRun again = Start("--headless --no-intro --frames 1 --data-dir " + Quoted("a"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(fs::exists(dir / "a" / "zorbel.db.backup-1"));
    const SqliteStore::Entries played = ValuesIn(dir / "a" / "zorbel.db");
    ASSERT_FALSE(played.empty());

    const ProgramRun out = Start("--data-dir " + Quoted("a") + " --export " + Quoted("state.json"));
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(Lines(out.out), 1) << out.out;
    EXPECT_NE(out.out.find("written to '" + (dir / "state.json").string() + "'"), std::string::npos)
        << out.out;
    EXPECT_EQ(out.err, "");

    {
        SqliteStore other(dir / "b" / "zorbel.db");
        other.SetInt("leftOver", 1);
    }
    const ProgramRun in = Start("--data-dir " + Quoted("b") + " --import " + Quoted("state.json"));
    EXPECT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(Lines(in.out), 1) << in.out;
    EXPECT_NE(in.out.find("kept as '" + (dir / "b" / "zorbel.db.before-import-").string()),
              std::string::npos)
        << in.out;
    EXPECT_EQ(in.err, "");
    EXPECT_EQ(ValuesIn(dir / "b" / "zorbel.db"), played);

    std::ofstream(dir / "notes.json") << R"({"title": "my notes"})";
    const ProgramRun refused =
        Start("--data-dir " + Quoted("b") + " --import " + Quoted("notes.json"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(Lines(refused.err), 1) << refused.err;
    EXPECT_NE(refused.err.find("not a saved state of Zorbel"), std::string::npos) << refused.err;
    EXPECT_EQ(ValuesIn(dir / "b" / "zorbel.db"), played);
}

TEST_F(SavedStateRunTest, ABoostBoughtRunsOnAfterAKillWithTheTimeItHadLeftAndNoMore) {
    {
        // Past the tutorial, one chicken line (5.60 coins a second) and 300 diamonds.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", "English");
        store.SetInt("f0u0", 1);
        store.SetInt("diamondCount", 300);
    }
    const std::string speed =
        "UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit0/Open/Speed";
    const std::string chip = "UIRootCanvas/MainPanel/Root/Boosts/Speed2";
    // Twenty minutes of double speed for 99 diamonds, tapped where the price is drawn; then
    // the game plays on until it is killed.
    Script("buy.txt",
           "wait 1\n"
           "expect-text " +
               speed +
               " 5.60/s\n"
               "press UIRootCanvas/MainPanel/Root/TopBar/Menu/ShopBtn\n"
               "wait 0.5\n"
               "tap-object UIRootCanvas/ShopPanel/Root/Bg/SpeedDiamond1/DiamondBtn\n"
               "expect-key diamondCount 201\n"
               "expect-active " +
               chip +
               " true\n"
               "press UIRootCanvas/ShopPanel/Root/Bg/CloseBtn\n"
               "wait 3600\n");
    RunningProgram bought(
        {"--headless", "--no-intro", "--config", DebugConfig().string(), "--data-dir",
         (dir / "data").string(), "--script", (dir / "buy.txt").string()},
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(bought.WaitForLine("script: pressed 'UIRootCanvas/ShopPanel/Root/Bg/CloseBtn'"))
        << bought.output();
    const int killed = bought.End(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << bought.output();
    {
        SqliteStore store(dir / "data" / "zorbel.db");
        EXPECT_EQ(store.GetInt("diamondCount", 0), 201);
        EXPECT_NE(store.GetString("speedx2EndTime", ""), "");
    }

    // Five minutes later on the device clock: the boost runs on (the chip, twice the output).
    // Fourteen minutes on it still runs, with the moment between the runs to spare; a minute
    // more, twenty since the purchase, it is over: the restart gave it no time back.
    const ProgramRun again = Start("--headless --no-intro --clock-offset 300 --data-dir " +
                                   Quoted("data") + " --script " +
                                   Script("again.txt",
                                          "wait 1.5\n"
                                          "expect-active " +
                                              chip +
                                              " true\n"
                                              "expect-text " +
                                              speed +
                                              " 11.20/s\n"
                                              "expect-key diamondCount 201\n"
                                              "clock +840\n"
                                              "wait 1.5\n"
                                              "expect-active " +
                                              chip +
                                              " true\n"
                                              "clock +60\n"
                                              "wait 1.5\n"
                                              "expect-active " +
                                              chip +
                                              " false\n"
                                              "expect-text " +
                                              speed +
                                              " 5.60/s\n"
                                              "quit\n"));
    ASSERT_EQ(again.status, 0) << again.err;
    SqliteStore store(dir / "data" / "zorbel.db");
    EXPECT_EQ(store.GetString("speedx2EndTime", "<absent>"), "") << "over, and saved so";
}

}  // namespace
}  // namespace zorbel::testing
