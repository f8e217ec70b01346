// A writer process is killed with SIGKILL in the middle of its writes; every write
// it had reported as returned must be found in the file afterwards, and the writes
// of one batch are found all together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/SqliteStore.h"
#include "platform/StoreTransaction.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

std::string IntKey(int32_t i) {
    return std::string("f").append(std::to_string(i)).append("u");
}
std::string TextKey(int32_t i) {
    return std::string("t").append(std::to_string(i));
}
std::string TextValue(int32_t i) {
    return std::string(std::to_string(i)).append(".25K");
}

// Child side: writes from `first` on, an integer and a text in turn, and reports
// each index through `fd` once its write has returned. Never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int32_t first, int fd) {
    SetLogSink(nullptr);
    SqliteStore store(file);
    if (!store.IsPersistent()) _exit(3);
    for (int32_t i = first; i < first + 10'000'000; ++i) {
        if (i % 2 == 0) {
            store.SetInt(IntKey(i), i);
        } else {
            store.SetString(TextKey(i), TextValue(i));
        }
        if (write(fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(5);
}

// Reads one reported index; false at the end of the pipe.
bool ReadReport(int fd, int32_t& index) {
    char* out = reinterpret_cast<char*>(&index);
    size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = read(fd, out + got, sizeof index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(SqliteStoreKillTest, EveryReturnedWriteSurvivesSigkill) {
    testing::TempFolder folder;
    const auto file = folder / "zorbel.db";
    constexpr int kRounds = 3;
    constexpr int32_t kReportsBeforeKill = 3000;

    int32_t reported = 0;  // writes 0 .. reported-1 have returned in some child
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(file, reported, fds[1]);
        }
        close(fds[1]);

        int32_t index = 0;
        int32_t seen = 0;
        while (seen < kReportsBeforeKill && ReadReport(fds[0], index)) {
            ASSERT_EQ(index, reported) << "reports arrive in order";
            ++reported;
            ++seen;
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_EQ(seen, kReportsBeforeKill)
            << "writer ended early, exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Reports still in the pipe are writes that returned before the kill, too.
        while (ReadReport(fds[0], index)) {
            ASSERT_EQ(index, reported);
            ++reported;
        }
        close(fds[0]);

        SqliteStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        int32_t missing = 0;
        for (int32_t i = 0; i < reported; ++i) {
            const bool found = i % 2 == 0 ? store.GetInt(IntKey(i), -1) == i
                                          : store.GetString(TextKey(i), "") == TextValue(i);
            if (!found && missing++ < 5)
                ADD_FAILURE() << "round " << round << ": write " << i << " lost";
        }
        EXPECT_EQ(missing, 0) << "of " << reported << " reported writes";
    }
}

TEST(SqliteStoreKillTest, KillAfterAnyWriteOfABatchLeavesAllOfItOrNone) {
    // An action that pays, raises a level, stores a timer and its end: four keys.
    const char* const kKeys[] = {"money", "f0u3", "f1cd", "f1cdt"};
    testing::TempFolder folder;
    const auto file = folder / "zorbel.db";
    {
        SqliteStore store(file);
        for (const char* key : kKeys) store.SetString(key, "before");
    }
    bool finished = false;
    for (int killAt = 1; !finished && killAt < 20; ++killAt) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SetLogSink(nullptr);
            SqliteStore store(file);
            int rows = 0;
            store.SetRowWrittenHook([&] {
                if (++rows == killAt) raise(SIGKILL);
            });
            {
                StoreTransaction action(store);
                for (const char* key : kKeys) store.SetString(key, "after");
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

        SqliteStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        const std::string first = store.GetString(kKeys[0], "");
        EXPECT_EQ(first, finished ? "after" : "before") << "killed after write " << killAt;
        for (const char* key : kKeys) {
            EXPECT_EQ(store.GetString(key, ""), first) << key << ", killed after write " << killAt;
        }
        if (!finished) {
            // Back to the state before the action for the next kill.
            for (const char* key : kKeys) store.SetString(key, "before");
        }
    }
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace zorbel
