// Runs the real program, as a player or a script would start it.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"
#include "platform/Version.h"

namespace zorbel {
namespace {

using testing::ProgramRun;

// Starts the built executable in each test and judges it from outside: by exit status, by what it
// printed, and by the screenshots, log and database it leaves in the test's folder. The fixture's
// Start blocks until the program has ended, so the hang-up test forks the program itself to have a
// live process to signal. Runs of one test that name the same data folder share saved state, which
// is how the gallery count is seen to survive a restart. Status 0 stands for success, 1 for a run
// or script that failed, and 2 for a command line or configuration refused at the start.
class ProgramTest : public testing::ProgramFixture {};

TEST_F(ProgramTest, HeadlessRunWritesAScreenshotOfTheWindow) {
    const ProgramRun run = Start("--headless --frames 10 --screenshot " + Quoted("out.png") +
                                 " --data-dir " + Quoted("data"));
    ASSERT_EQ(run.status, 0) << run.err;

    SDL_Surface* loaded = IMG_Load((dir / "out.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Whatever pixel format the PNG loads as, RGBA32 puts the bytes in memory as red, green, blue,
    // alpha, which is the order px reads.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 450);
    EXPECT_EQ(shot->h, 800);
    // The title is drawn in the middle: its pixels differ from the corner's background.
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, the row length in bytes, because a surface may pad its rows
        // beyond w * 4.
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    const int background = px(2, 2);
    int ink = 0;
    for (int y = 350; y < 450; ++y) {
        for (int x = 100; x < 350; ++x) ink += px(x, y) != background;
    }
    // The box holds 250 x 100 = 25,000 pixels, so 500 asks for just over 2% of them to differ from
    // the corner: enough to rule out a blank window without tying the test to exact glyph shapes.
    EXPECT_GT(ink, 500);
    SDL_FreeSurface(shot);

    // The log sits in the data folder.
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("sound is off"), std::string::npos) << log;
    EXPECT_NE(log.find("screenshot written"), std::string::npos) << log;
}

TEST_F(ProgramTest, AScreenshotTheDiskRefusesIsAFailure) {
    // On Linux /dev/full opens normally and then fails every write with "no space left", so the
    // error arises while the picture is written and not when its path is opened.
    const ProgramRun run =
        Start("--headless --frames 3 --screenshot /dev/full --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("screenshot '/dev/full' not written"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("screenshot written"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, AHangUpEndsTheGameTheWayAQuitDoes) {
    // The game runs at its real pace until the terminal hangs up on it.
    Script("long.txt", "wait 60\n");
    // Script returns a path quoted for the shell, but execl passes its arguments on untouched and
    // the quotes would become part of the file name, so the plain path is built here.
    const std::string script = (dir / "long.txt").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Set after the fork, these variables change the child alone; the test process keeps its
        // own environment for later tests.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string data = (dir / "data").string();
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(ZORBEL_EXECUTABLE, ZORBEL_EXECUTABLE, "--headless", "--realtime", "--no-intro",
              "--data-dir", data.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers and stream
        // flushes the child copied from the test process.
        _exit(127);
    }
    // Well into play: the store is open, then three seconds of frames.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir / "data" / "zorbel.db"); ++i) {
        // Polls every 50 ms for at most 200 rounds, about 10 seconds, so a program that never
        // creates its store cannot hang the test here.
        usleep(50'000);
    }
    usleep(3'000'000);
    kill(pid, SIGHUP);
    int status = 0;
    // Waiting first also means the program has ended before the test opens the same database
    // below.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The default action of SIGHUP kills the process, and WIFEXITED would then be false. True
    // means the program caught the signal and ended by its own exit.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself, status " << status;

    SqliteStore store(dir / "data" / "zorbel.db");
    EXPECT_NE(store.GetString("offlineStartTime", ""), "") << "the absence starts at the hang-up";
}

TEST_F(ProgramTest, BadCommandLinesStopWithStatusTwoAndOneLine) {
    // One case each for an unknown option, a frame count that is not a number, and a configuration
    // file that does not exist.
    for (const std::string& args : {std::string("--bogus"), std::string("--frames zero"),
                                    "--config " + Quoted("none.json")}) {
        const ProgramRun run = Start(args + " --data-dir " + Quoted("data"));
        EXPECT_EQ(run.status, 2) << args;
        // Lines counts line feeds, so the message must also end with one to count as 1.
        EXPECT_EQ(Lines(run.err), 1) << args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << args;
    }
    const ProgramRun bogus = Start("--bogus");
    EXPECT_NE(bogus.err.find("--bogus"), std::string::npos) << bogus.err;
}

TEST_F(ProgramTest, AMalformedConfigurationIsNamedAndStopsTheStart) {
    // The key has no value before the closing brace, so the file exists and can be read but fails
    // to parse. The temporary stream closes at the end of the statement, so the text is on disk
    // before the program starts.
    std::ofstream(dir / "bad.json") << "{ \"title\": }";
    const ProgramRun run = Start("--headless --frames 1 --config " + Quoted("bad.json") +
                                 " --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("not valid JSON"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, AScriptPressesTheGalleryButtonChecksItAndTakesAScreenshot) {
    const std::string data = " --data-dir " + Quoted("data");
    std::ofstream(dir / "play.txt") << "# press the button once\n"
                                       "\n"
                                       "expect-text Gallery/Board/Status Not pressed yet\n"
                                       "press Gallery/Board/PressButton\n"
                                       "expect-text Gallery/Board/Status Pressed 1\n"
                                       "expect-key galleryPresses 1\n"
                                       "wait 0.5\n"
                                       "screenshot "
                                    << (dir / "shot.png").string() << "\n";
    const ProgramRun run = Start("--headless --gallery --script " + Quoted("play.txt") + data);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("script finished"), std::string::npos) << run.err;

    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 450);
    EXPECT_EQ(shot->h, 800);
    auto px = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    // The button's layout rectangle (20, 820)-(320, 910) of 750 x 1334, at 0.6 px a unit:
    // orange near its left end, where its label leaves the picture alone.
    const SDL_Color button = px(17, 520);
    // At 0.6 the rectangle covers (12, 492) to (192, 546) in pixels, so (17, 520) is 5 px inside
    // its left edge, near mid-height. High red with low blue tells the orange from white or grey,
    // whose channels are about equal.
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 60);
    SDL_FreeSurface(shot);

    // The count was saved: the next run goes on from it.
    std::ofstream(dir / "again.txt") << "expect-text Gallery/Board/Status Pressed 1\n"
                                        "press PressButton\n"
                                        "expect-key galleryPresses 2\n";
    // This script names the button by its last part alone, where the first used the full path, so
    // both forms are exercised. Starting from the saved 1, a single press must give 2.
    const ProgramRun again = Start("--headless --gallery --script " + Quoted("again.txt") + data);
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(ProgramTest, AFailingExpectationEndsTheRunWithStatusOneAndItsLine) {
    std::ofstream(dir / "fail.txt") << "press Gallery/Board/PressButton\n"
                                       "# the count is 1, not 5\n"
                                       "expect-text Gallery/Board/Status Pressed 5\n"
                                       "screenshot "
                                    << (dir / "never.png").string() << "\n";
    const ProgramRun run = Start("--headless --gallery --script " + Quoted("fail.txt") +
                                 " --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 1);
    // The comment in the script counts as a line: the press is 1, the comment 2 and the failing
    // expectation 3.
    EXPECT_NE(run.err.find("script:3: text of 'Gallery/Board/Status' is 'Pressed 1', expected "
                           "'Pressed 5'"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png")) << "nothing runs after a failure";
}

TEST_F(ProgramTest, BadScriptLinesAreReportedBeforeAnythingRuns) {
    std::ofstream(dir / "bad.txt") << "screenshot " << (dir / "early.png").string()
                                   << "\npress\nwait 1\nexpect-active X maybe\n";
    const ProgramRun run = Start("--headless --gallery --script " + Quoted("bad.txt") +
                                 " --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("script:2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("script:4: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("video:"), std::string::npos) << "no window was opened";
    EXPECT_FALSE(std::filesystem::exists(dir / "early.png"));
}

TEST_F(ProgramTest, AFrameLimitBeforeTheScriptEndsIsAFailure) {
    std::ofstream(dir / "long.txt") << "wait 10\n";
    // Five frames run out long before the ten-second wait does. The run must then fail and name
    // the line it was still on, or a script cut short would pass for a finished one.
    const ProgramRun run = Start("--headless --gallery --frames 5 --script " + Quoted("long.txt") +
                                 " --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("script:1: "), std::string::npos) << run.err;
}

TEST_F(ProgramTest, HelpPrintsTheUsage) {
    const ProgramRun run = Start("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--data-dir DIR"), std::string::npos) << run.out;
    // Help that was asked for goes to stdout and leaves stderr empty, the reverse of a refused
    // command line.
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(ProgramTest, VersionPrintsTheBuildsVersionOnOneLine) {
    const ProgramRun run = Start("--version");
    EXPECT_EQ(run.status, 0);
    // Compared whole, line feed included, so any extra output on stdout fails the test.
    EXPECT_EQ(run.out, "zorbel " + std::string(GameVersion()) + "\n");
    EXPECT_TRUE(run.err.empty()) << run.err;
}

}  // namespace
}  // namespace zorbel
