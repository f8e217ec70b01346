// The first minutes of the game, played by the real program with scripts
// (tests/e2e/scripts/first_minutes_*.txt), on one saved state over three runs: a first
// start in English, several lines and a build timer, then the same farm in Chinese. The
// screenshots are kept in build/<preset>/screenshots/e2e_*.png for a look by eye.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SqliteStore.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FirstMinutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        shots = fs::path(ZORBEL_BINARY_DIR) / "screenshots";
        fs::create_directories(shots);
        data = dir / "data";
    }

    // Changes the saved state between runs, as time spent playing would.
    void Save(const std::string& key, const std::string& value) {
        SqliteStore store(data / "zorbel.db");
        store.SetString(key, value);
    }

    void SaveInt(const std::string& key, int value) {
        SqliteStore store(data / "zorbel.db");
        store.SetInt(key, value);
    }

    // Runs one script of tests/e2e/scripts headless on the shared data folder; the exit
    // status, with the program's error output for the report.
    int Play(const std::string& script, std::string& err) {
        std::string text = Read(fs::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        for (size_t at; (at = text.find("@SHOTS@")) != std::string::npos;) {
            text.replace(at, 7, shots.string());
        }
        const fs::path file = dir / script;
        std::ofstream(file) << text;
        const fs::path errFile = dir / "stderr.txt";
        const std::string command =
            std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + ZORBEL_EXECUTABLE +
            "' --headless --script '" + file.string() + "' --data-dir '" + data.string() +
            "' >/dev/null 2>'" + errFile.string() + "'";
        const int raw = std::system(command.c_str());
        err = Read(errFile);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The screenshot is a PNG of the window (450 x 800) that is not one flat colour.
    void ExpectScreenshot(const std::string& name) {
        const fs::path file = shots / name;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << name << ": " << IMG_GetError();
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(shot->w, 450) << name;
        EXPECT_EQ(shot->h, 800) << name;
        const auto* first = static_cast<const Uint32*>(shot->pixels);
        bool varied = false;
        for (int y = 0; y < shot->h && !varied; y += 7) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w && !varied; x += 7) varied = row[x] != *first;
        }
        EXPECT_TRUE(varied) << name << " is blank";
        SDL_FreeSurface(shot);
    }

    testing::TempFolder dir;
    fs::path data;
    fs::path shots;
};

TEST_F(FirstMinutesTest, AFreshFarmGrowsItsLinesAndStartsAnExpansion) {
    std::string err;
    // The language would come from the device; the saved choice fixes it for the test.
    Save("systemLanguage", "English");
    ASSERT_EQ(Play("first_minutes_1_start.txt", err), 0) << err;
    EXPECT_NE(err.find("script finished"), std::string::npos) << err;
    ExpectScreenshot("e2e_en_first_start.png");
    ExpectScreenshot("e2e_en_first_line.png");

    // Later that day: the tutorial is done and the wallet has filled.
    SaveInt("guideIndex", 21);
    Save("money", "400M");
    ASSERT_EQ(Play("first_minutes_2_lines.txt", err), 0) << err;
    ExpectScreenshot("e2e_en_lines.png");
    ExpectScreenshot("e2e_en_build_timer.png");

    Save("systemLanguage", "Chinese");
    ASSERT_EQ(Play("first_minutes_3_chinese.txt", err), 0) << err;
    ExpectScreenshot("e2e_zh_build_timer.png");
    ExpectScreenshot("e2e_zh_expanded.png");

    // No run logged an error.
    const std::string log = Read(data / "zorbel.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
}  // namespace zorbel
