// The real program on a saved state it cannot have to itself: a read-only store file, a
// read-only folder, a full disk, a second game on the same folder and a lock of another
// program. Every run shows the player's language (a label checked on the main screen, the
// notice in the log of what the player was told) and leaves the store as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;

// The main screen in Chinese, past the tutorial, with the seeded diamonds; the farm's coins
// collected, which writes.
constexpr const char* kMainScreen =
    "wait 2\n"
    "press UIRootCanvas/FactoryPanel/Root/GetBtn\n"
    "wait 0.5\n"
    "expect-text UIRootCanvas/MainPanel/Root/TopBar/Menu/ShopBtn/Label/Text 商店\n"
    "expect-text UIRootCanvas/MainPanel/Root/TopBar/DiamondBtn/Text 300\n"
    "expect-key diamondCount 300\n";

constexpr const char* kReadOnlyNotice = "the player is told: 无法在此设备上保存进度";
constexpr const char* kFailingNotice = "the player is told: 暂时无法保存进度，游戏会继续尝试";
constexpr const char* kInUseWords = "Zorbel 已在运行，或有其他程序正在使用它的存档";

struct Limits {
    bool withoutWriteRights = false;  // as "nobody" when the tests run as root
    bool fullDisk = false;            // every write to a regular file fails
};

class StoreConditionsRunTest : public testing::ProgramFixture {
protected:
    void SetUp() override {
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        {
            SqliteStore store(Store());
            store.SetInt("showPrivacy", 1);
            store.SetInt("guideIndex", 21);
            store.SetString("systemLanguage", "Chinese");
            store.SetInt("f0u0", 1);
            store.SetInt("diamondCount", 300);
            seeded = store.AllValues();
        }
        before = Read(Store());
        Script("store.txt", kMainScreen);
    }
    fs::path Data() const { return dir / "data"; }
    fs::path Store() const { return Data() / "zorbel.db"; }

    // The program with the main-screen script, its stdout and stderr together.
    ProgramRun Play(Limits limits) {
        const std::string exe = ZORBEL_EXECUTABLE;
        const std::string data = Data().string();
        const std::string script = (dir / "store.txt").string();
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (limits.withoutWriteRights && geteuid() == 0 &&
                (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(120);
            if (limits.fullDisk) {
                // Writes then fail as on a full disk, rather than end the process.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            execl(exe.c_str(), exe.c_str(), "--headless", "--no-intro", "--data-dir", data.c_str(),
                  "--script", script.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        ProgramRun run;
        char buffer[4096];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, n);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // The store holds what was seeded, byte for byte, and nothing was set aside.
    void ExpectUntouched(const std::string& after) {
        EXPECT_EQ(Read(Store()), before) << after;
        SqliteStore::Entries values;
        std::string reason;
        EXPECT_TRUE(SqliteStore::ReadFile(Store(), values, reason)) << reason;
        EXPECT_EQ(values, seeded) << after;
        for (const auto& entry : fs::directory_iterator(Data())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        }
    }
    static void ExpectEveryLabel(const ProgramRun& run) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("no text for key"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("instance is gone"), std::string::npos) << run.err;
    }

    SqliteStore::Entries seeded;
    std::string before;
};

TEST_F(StoreConditionsRunTest, EveryConditionShowsThePlayersLanguageAndLeavesTheStoreAlone) {
    const auto all = fs::perms::all;
    const auto readEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    {
        SCOPED_TRACE("a read-only store file");
        fs::permissions(Data(), all);
        fs::permissions(Store(), readOnly);
        const ProgramRun run = Play({true, false});
        ExpectEveryLabel(run);
        EXPECT_NE(run.err.find(kReadOnlyNotice), std::string::npos) << run.err;
        ExpectUntouched(run.err);
        fs::permissions(Store(), readOnly | fs::perms::owner_write);
    }
    {
        SCOPED_TRACE("a read-only folder");
        for (const auto& entry : fs::directory_iterator(Data())) {
            if (entry.path() != Store()) fs::remove(entry.path());
        }
        fs::permissions(Data(), readEnter);
        const ProgramRun run = Play({true, false});
        ExpectEveryLabel(run);
        EXPECT_NE(run.err.find(kReadOnlyNotice), std::string::npos) << run.err;
        ExpectUntouched(run.err);
        EXPECT_EQ(std::distance(fs::directory_iterator(Data()), fs::directory_iterator()), 1)
            << "nothing was made in the folder";
        fs::permissions(Data(), fs::perms::owner_all);
    }
    {
        SCOPED_TRACE("a full disk");
        const ProgramRun run = Play({false, true});
        ExpectEveryLabel(run);
        EXPECT_NE(run.err.find(kFailingNotice), std::string::npos) << run.err;
        ExpectUntouched(run.err);
    }
    {
        SCOPED_TRACE("a second game on the same folder");
        const int lock = open((Data() / "zorbel.lock").c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
        const auto log = fs::exists(Data() / "zorbel.log") ? Read(Data() / "zorbel.log") : "";
        const ProgramRun run = Play({});
        close(lock);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(kInUseWords), std::string::npos) << run.err;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        ExpectUntouched(run.err);
        EXPECT_EQ(fs::exists(Data() / "zorbel.log") ? Read(Data() / "zorbel.log") : "", log)
            << "not even the log is written";
    }
    {
        SCOPED_TRACE("another program's lock on the store");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(Store().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        const ProgramRun run = Play({});
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(kInUseWords), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("consent"), std::string::npos) << "no fresh game: " << run.err;
        ExpectUntouched(run.err);
    }
}

TEST_F(StoreConditionsRunTest, ASecondStartRaisesTheRunningWindowAndSaysTheGameIsRunning) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    // A window goes at real pace: the game is ended long before its script would end.
    Script("long.txt", "wait 600\n");
    // The display's GL driver leaks from a library it unloads (see WindowSizeRunTest).
    std::string asan = "ASAN_OPTIONS=";
    if (const char* set = std::getenv("ASAN_OPTIONS")) asan += set;
    asan += ":detect_leaks=0";
    const fs::path log = dir / "xvfb.log";
    const testing::VirtualDisplay display(log);
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start: " << Read(log);
    testing::RunningProgram running(
        {"--no-intro", "--config", DebugConfig().string(), "--data-dir", Data().string(),
         "--script", (dir / "long.txt").string()},
        {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", asan});
    ASSERT_TRUE(running.WaitForLine("first frame drawn")) << running.output();
    ASSERT_EQ(running.output().find("running headless"), std::string::npos)
        << "no real window: " << running.output() << Read(log);

    const ProgramRun second = Play({});
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_NE(second.err.find(kInUseWords), std::string::npos) << second.err;
    EXPECT_EQ(Lines(second.err), 1) << second.err;
    ASSERT_TRUE(running.WaitForLine("second start: asked to come forward; the window is raised"))
        << running.output();

    // The running game ends as a quit does, and its socket goes with it.
    const int ended = running.End(SIGTERM);
    EXPECT_TRUE(WIFEXITED(ended)) << "status " << ended << ": " << running.output();
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data() / "zorbel.sock")));
}

}  // namespace
}  // namespace zorbel
