// The balance simulator plays the game's own economy (tools/balance): an hour of play with
// the same presses, at the same output ticks, in the simulator and in the real program
// headless (--script), ends with the same coins, line levels and output.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "Simulation.h"
#include "economy/FactoryData.h"
#include "economy/UnitData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/SqliteStore.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

using balance::Simulation;

struct Press {
    enum class What { Collect, Buy, Upgrade, Feed };
    int64_t tick = 0;
    What what = What::Collect;
    int line = 0;
};

constexpr const char* kList = "UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit";

std::string ScriptLine(const Press& p) {
    switch (p.what) {
        case Press::What::Collect:
            return "press UIRootCanvas/FactoryPanel/Root/GetBtn";
        case Press::What::Buy:
            return std::string("press ") + kList + std::to_string(p.line) + "/Lock/OpenBtn";
        case Press::What::Upgrade:
            return std::string("press ") + kList + std::to_string(p.line) + "/Open/UpgradeBtn";
        case Press::What::Feed:
            return "press UIRootCanvas/MainPanel/Root/TopBar/Menu/ScienceBtn\n"
                   "press UIRootCanvas/SciencePanel/Root/Bg/List/Viewport/Content/Item2/StudyBtn\n"
                   "press UIRootCanvas/SciencePanel/Root/Bg/CloseBtn";
    }
    return "";
}

class BalanceRunTest : public testing::ProgramFixture {};

// The chicken farm from its first line, the tutorial over: once a minute of ticks the player
// collects, then buys the next line when the coins pay for it, every fourth minute a level
// of feed research, then raises the cheapest line the coins pay for.
// The simulator decides and presses; the script replays its presses at the same ticks.
TEST_F(BalanceRunTest, AnHourInTheSimulatorIsTheHourOfTheRealProgram) {
    SetLogToStderr(false);
    Simulation sim(1.0f / 30.0f, 1, {{std::string(UConst::Key_CurGuideIndex), 21}});
    const int frames = sim.TickFrames();
    const int64_t hour = static_cast<int64_t>(3600.0 / sim.TickSeconds());
    std::vector<Press> presses;
    FactoryData& farm = sim.Farm(FactoryType::Chicken);
    for (int64_t tick = 0; tick < hour; ++tick) {
        sim.Tick();
        if (tick == 0) {
            ASSERT_TRUE(sim.BuyLine(FactoryType::Chicken, 0));
            presses.push_back({tick, Press::What::Buy, 0});
            continue;
        }
        if (tick % 56 != 0) continue;
        sim.Collect();
        presses.push_back({tick, Press::What::Collect, 0});
        for (int guard = 0; guard < 30; ++guard) {
            const int next = farm.maxOpenUnitIndex + 1;
            if (next < farm.unitMaxCount && sim.BuyLine(FactoryType::Chicken, next)) {
                presses.push_back({tick, Press::What::Buy, next});
                continue;
            }
            if (tick / 56 % 4 == 0 && sim.Research(FactoryType::Chicken, NormalScienceType::Feed)) {
                presses.push_back({tick, Press::What::Feed, 0});
                continue;
            }
            int cheapest = -1;
            for (int n = 0; n <= farm.maxOpenUnitIndex; ++n) {
                const UnitData& unit = *farm.unitList[static_cast<size_t>(n)];
                if (unit.level >= UConst::Value_LevelMax) continue;
                if (cheapest < 0 ||
                    unit.updrageUse < farm.unitList[static_cast<size_t>(cheapest)]->updrageUse) {
                    cheapest = n;
                }
            }
            if (cheapest < 0 || !sim.UpgradeLine(FactoryType::Chicken, cheapest)) break;
            presses.push_back({tick, Press::What::Upgrade, cheapest});
        }
    }
    SetLogToStderr(true);
    ASSERT_GT(presses.size(), 20u);
    const auto researched = std::count_if(
        presses.begin(), presses.end(), [](const Press& p) { return p.what == Press::What::Feed; });
    ASSERT_GT(researched, 3);

    // Each press half a tick after the simulator's: a few frames of start-up either way
    // leave it between the same two ticks.
    std::ostringstream script;
    int64_t at = 0;
    for (const Press& p : presses) {
        const int64_t frame = (p.tick + 1) * frames + frames / 2;
        if (frame > at) script << "frames " << frame - at << '\n';
        at = frame;
        script << ScriptLine(p) << '\n';
    }
    script << "frames " << hour * frames + frames / 2 - at << "\nquit\n";
    {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt(UConst::Key_CurGuideIndex, 21);
        store.SetString("systemLanguage", "English");
    }
    const testing::ProgramRun run = Start("--headless --no-intro --data-dir " + Quoted("data") +
                                          " --script " + Script("hour.txt", script.str()));
    ASSERT_EQ(run.status, 0) << run.err;

    SqliteStore played(dir / "data" / "zorbel.db");
    KeyValueStore& simulated = Platform::Store();
    std::vector<std::string> keys = {std::string(UConst::Key_Money),
                                     UConst::Key(UConst::Key_UnGetMoney, 0), "statBestOutput"};
    for (int n = 0; n < UConst::Value_UnitCount; ++n) {
        keys.push_back(UConst::Key(UConst::Key_UnitLevel, 0, n));
    }
    keys.push_back(
        UConst::Key(UConst::Key_NormalScienceLevel, 0, static_cast<int>(NormalScienceType::Feed)));
    for (const std::string& key : keys) {
        EXPECT_EQ(played.GetString(key, "-"), simulated.GetString(key, "-")) << key;
        EXPECT_EQ(played.GetInt(key, -7), simulated.GetInt(key, -7)) << key;
    }
    EXPECT_EQ(played.GetString("statBestOutput", ""), sim.Output().ToString());
}

}  // namespace
}  // namespace zorbel
