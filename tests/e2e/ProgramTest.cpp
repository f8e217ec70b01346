// Runs the real program, as a player or a script would start it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace zorbel {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramRun Start(const std::string& arguments) {
        const auto out = dir / "stdout.txt";
        const auto err = dir / "stderr.txt";
        const std::string command =
            std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + ZORBEL_EXECUTABLE +
            "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(out);
        run.err = Read(err);
        return run;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Lines(const std::string& text) {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
    std::string Quoted(const std::string& name) const {
        std::string quoted(1, '\'');
        quoted += (dir / name).string();
        quoted += '\'';
        return quoted;
    }

    testing::TempDir dir;
};

TEST_F(ProgramTest, HeadlessRunWritesAScreenshotOfTheWindow) {
    const ProgramRun run = Start("--headless --frames 10 --screenshot " + Quoted("out.png") +
                                 " --data-dir " + Quoted("data"));
    ASSERT_EQ(run.status, 0) << run.err;

    SDL_Surface* loaded = IMG_Load((dir / "out.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 450);
    EXPECT_EQ(shot->h, 800);
    // The title is drawn in the middle: its pixels differ from the corner's background.
    auto px = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    const int background = px(2, 2);
    int ink = 0;
    for (int y = 350; y < 450; ++y) {
        for (int x = 100; x < 350; ++x) ink += px(x, y) != background;
    }
    EXPECT_GT(ink, 500);
    SDL_FreeSurface(shot);

    // The log sits in the data folder.
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("sound is off"), std::string::npos) << log;
    EXPECT_NE(log.find("screenshot written"), std::string::npos) << log;
}

TEST_F(ProgramTest, BadCommandLinesStopWithStatusTwoAndOneLine) {
    for (const std::string& args : {std::string("--bogus"), std::string("--frames zero"),
                                    "--config " + Quoted("none.json")}) {
        const ProgramRun run = Start(args + " --data-dir " + Quoted("data"));
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(Lines(run.err), 1) << args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << args;
    }
    const ProgramRun bogus = Start("--bogus");
    EXPECT_NE(bogus.err.find("--bogus"), std::string::npos) << bogus.err;
}

TEST_F(ProgramTest, AMalformedConfigurationIsNamedAndStopsTheStart) {
    std::ofstream(dir / "bad.json") << "{ \"title\": }";
    const ProgramRun run = Start("--headless --frames 1 --config " + Quoted("bad.json") +
                                 " --data-dir " + Quoted("data"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("not valid JSON"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, GalleryAndScriptRunsFinishCleanly) {
    std::ofstream(dir / "play.txt") << "wait 1\n";
    const ProgramRun gallery =
        Start("--headless --gallery --frames 3 --data-dir " + Quoted("data"));
    EXPECT_EQ(gallery.status, 0) << gallery.err;
    const ProgramRun script = Start("--headless --frames 2 --script " + Quoted("play.txt") +
                                    " --data-dir " + Quoted("data"));
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_NE(script.err.find("scripts need the game scenes"), std::string::npos) << script.err;
}

TEST_F(ProgramTest, HelpPrintsTheUsage) {
    const ProgramRun run = Start("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--data-dir DIR"), std::string::npos) << run.out;
    EXPECT_TRUE(run.err.empty()) << run.err;
}

}  // namespace
}  // namespace zorbel
