// Backups of the saved state: copies beside the store that rotate, survive a kill in the
// middle of their making, and take the place of a damaged or emptied store.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "platform/SqliteStore.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

// A copy after every commit.
constexpr StoreBackups kEveryWrite{3, nanoseconds(1)};

// The stream is a temporary, so it is flushed and closed at the end of the statement and a store
// opened next sees the full bytes.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The value of "round" in a store file; -1 when the file does not read as a store.
int32_t RoundIn(const fs::path& file) {
    SqliteStore::Entries values;
    std::string reason;
    if (!SqliteStore::ReadFile(file, values, reason)) return -1;
    const auto it = values.find("round");
    // A readable store without the key gives 0, which keeps "no round saved" apart from the -1 of
    // an unreadable file.
    return it == values.end() ? 0 : std::get<int32_t>(it->second);
}

class SqliteStoreBackupTest : public testing::PlatformFixture {
protected:
    // Number 1 is the newest backup; a higher number is an older one.
    fs::path Backup(int n) const { return file.string() + ".backup-" + std::to_string(n); }

    // The store and three backups: rounds 3 (the store and the newest), 3, 2, 1.
    void ThreeRounds() {
        SqliteStore store(file, {3, {}, false});
        // The padding spreads the store over several pages, so that copying it takes several
        // steps. The kill test below needs at least three and reads pad599 back.
        for (int i = 0; i < 600; ++i)
            store.SetString("pad" + std::to_string(i), std::string(40, 'x'));
        for (int round = 1; round <= 3; ++round) {
            store.SetInt("round", round);
            std::string error;
            // Round 1 goes to backup-3, round 2 to backup-2 and round 3 to backup-1, the order
            // that three rotations would have left. A failing ASSERT leaves this helper but not
            // the test that called it.
            ASSERT_TRUE(store.CopyTo(Backup(4 - round), error)) << error;
        }
    }

    testing::TempFolder folder;
    // Built from folder, so it has to be declared after it.
    fs::path file = folder / "zorbel.db";
};

// With an interval of one nanosecond each of the four writes is followed by a copy. Three places
// hold rounds 4, 3 and 2, and round 1 drops out.
TEST_F(SqliteStoreBackupTest, BackupsRotateTheNewestFirstAndTheOldestGoes) {
    {
        SqliteStore store(file, kEveryWrite);
        for (int round = 1; round <= 4; ++round) store.SetInt("round", round);
    }
    EXPECT_EQ(RoundIn(Backup(1)), 4);
    EXPECT_EQ(RoundIn(Backup(2)), 3);
    EXPECT_EQ(RoundIn(Backup(3)), 2);
    EXPECT_FALSE(fs::exists(Backup(4)));
    // Each backup is a store of its own, complete without a log beside it.
    EXPECT_FALSE(fs::exists(Backup(1).string() + "-wal"));
    // A copy in the making carries the suffix ".part"; a finished one must have left that name
    // behind.
    EXPECT_FALSE(fs::exists(Backup(1).string() + ".part"));
    EXPECT_EQ(SqliteStore(Backup(2)).GetInt("round", 0), 3);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreBackupTest, OpeningMakesACopyButNotOfAnUnchangedStore) {
    { SqliteStore(file).SetInt("round", 1); }
    { SqliteStore store(file, {3, std::chrono::hours(4)}); }
    // The store was written without backups, so this copy can come only from the second opening,
    // which wrote nothing itself.
    EXPECT_EQ(RoundIn(Backup(1)), 1);
    // Restarts without play push no older backup out.
    { SqliteStore store(file, {3, std::chrono::hours(4)}); }
    { SqliteStore store(file, {3, std::chrono::hours(4)}); }
    EXPECT_FALSE(fs::exists(Backup(2)));
    {
        SqliteStore store(file, {3, std::chrono::hours(4)});
        store.SetInt("round", 2);  // not yet four hours
    }
    // This opening found round 1 already copied, and the write came too soon after it for the
    // four-hour interval, so round 2 is in the store alone.
    EXPECT_EQ(RoundIn(Backup(1)), 1);
    { SqliteStore store(file, {3, std::chrono::hours(4)}); }
    EXPECT_EQ(RoundIn(Backup(1)), 2);
    // The last opening found a round no backup held: it copied round 2 and moved round 1 one place
    // down.
    EXPECT_EQ(RoundIn(Backup(2)), 1);
    // A new player's empty store is not copied.
    const fs::path fresh = folder / "fresh.db";
    { SqliteStore store(fresh, {3, std::chrono::hours(4)}); }
    EXPECT_FALSE(fs::exists(fresh.string() + ".backup-1"));
    // Without backups asked for, none are made.
    fs::path other = folder / "other.db";
    { SqliteStore(other).SetInt("round", 1); }
    EXPECT_FALSE(fs::exists(other.string() + ".backup-1"));
}

// A child process saves round 4 and is killed at step 1 of the backup that follows, the next child
// at step 2, and so on, until one gets through the whole copy and exits by itself. After each kill
// the parent looks at the backups, then opens the store as the next start would.
TEST_F(SqliteStoreBackupTest, AKillDuringABackupLeavesTheStoreAndTheEarlierBackupsIntact) {
    ThreeRounds();
    const fs::path pristine = folder / "pristine";
    fs::create_directory(pristine);
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // The folder "pristine" lies inside the folder being walked; the check for regular files
        // keeps it from being copied into itself.
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), pristine / entry.path().filename());
    }
    bool finished = false;
    int steps = 0;
    for (int killAt = 1; !finished && killAt < 50; ++killAt) {
        // Whatever the last child and the last opening left goes first, so that each kill starts
        // from the same files and step numbers mean the same from one child to the next.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) fs::remove(entry.path());
        }
        for (const auto& entry : fs::directory_iterator(pristine))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SetLogSink(nullptr);
            SqliteStore store(file, {3, nanoseconds(1), false});
            int step = 0;
            store.SetBackupStepHook([&] {
                // SIGKILL cannot be caught, so no destructor or handler tidies up after the
                // half-made copy.
                if (++step == killAt) raise(SIGKILL);
            });
            store.SetInt("round", 4);  // saved, then copied
            // Ends the child without unwinding: neither the store nor the fixture it inherited is
            // destroyed here, and it never returns into the test runner.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A clean exit means the copy had fewer than killAt steps, so there is nothing left to
        // interrupt.
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        if (finished) break;
        // Reached only after a kill, so in the end it holds the number of steps at which a child
        // could be stopped.
        steps = killAt;

        // The earlier backups must still be in their old places, so the rotation may not begin
        // while the new copy is incomplete.
        EXPECT_EQ(RoundIn(Backup(1)), 3) << "killed at step " << killAt;
        EXPECT_EQ(RoundIn(Backup(2)), 2) << "killed at step " << killAt;
        EXPECT_EQ(RoundIn(Backup(3)), 1) << "killed at step " << killAt;
        {
            SqliteStore store(file, kEveryWrite);
            // The write was committed before its backup began, so a kill during the copy must not
            // cost round 4.
            EXPECT_EQ(store.GetInt("round", 0), 4) << "killed at step " << killAt;
            EXPECT_EQ(store.GetString("pad599", ""), std::string(40, 'x'));
        }
        // The next start makes the copy that was cut short, over what it left.
        EXPECT_EQ(RoundIn(Backup(1)), 4) << "killed at step " << killAt;
        EXPECT_EQ(RoundIn(Backup(2)), 3) << "killed at step " << killAt;
        EXPECT_FALSE(fs::exists(Backup(1).string() + ".part"));
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(steps, 3) << "the copy is made in several steps, each one a chance to kill it";
    // These are the files of the child that ran to its end: one full rotation from 3, 2, 1 to 4,
    // 3, 2.
    EXPECT_EQ(RoundIn(Backup(1)), 4);
    EXPECT_EQ(RoundIn(Backup(2)), 3);
    EXPECT_EQ(RoundIn(Backup(3)), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct RestoreCase {
    const char* name;
    std::string storeBytes;  // what is found in place of the store
    bool newestDamaged;      // the newest backup is damaged too
    // 3 when backup-1 is used, 2 when it is damaged and backup-2 has to serve.
    int32_t restoredRound;
    const char* says;
};

// GoogleTest calls this to show a parameter; without it the struct would be printed as raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class SqliteStoreRestoreTest : public SqliteStoreBackupTest,
                               public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SqliteStoreRestoreTest, TheNewestValidBackupTakesThePlaceOfTheStore) {
    const RestoreCase& c = GetParam();
    ThreeRounds();
    // The 15 characters of SQLite's header text, but with \x7f where the closing NUL belongs: 2015
    // bytes that resemble a database only at the start.
    const std::string broken = "SQLite format 3" + std::string(2000, '\x7f');
    if (c.newestDamaged) WriteBytes(Backup(1), broken);
    WriteBytes(file, c.storeBytes);
    WriteBytes(file.string() + "-wal", "a log of the lost file");
    {
        SqliteStore store(file, {3, std::chrono::hours(4)});
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("round", 0), c.restoredRound);
        // A write after the restoring shows that the restored file is a working store; it is read
        // back after the reopening below.
        store.SetInt("after", 1);
    }
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no line") : errors.back());
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    // The path after the quote shows which backup was chosen, not merely that one was.
    EXPECT_NE(errors[0].find("restored the backup '" + Backup(c.newestDamaged ? 2 : 1).string()),
              std::string::npos)
        << errors[0];
    // What was found is kept aside, never replayed into the restored store.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Adds 1 for a file moved aside and 0 for its log, so one damaged store counts once even
        // when its "-wal" went with it.
        aside += name.starts_with("zorbel.db.damaged-") && !name.ends_with("-wal");
    }
    EXPECT_EQ(aside, 1);
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetInt("round", 0), c.restoredRound);
    EXPECT_EQ(reopened.GetInt("after", 0), 1);
    // Still the one line from the first opening: the restored file reads without complaint.
    EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no line") : errors.back());
}

const RestoreCase kRestoreCases[] = {
    {"DamagedStore", "SQLite format 3" + std::string(3000, '\x11'), false, 3, "cannot be used"},
    {"EmptiedStore", "", false, 3, "empty (0 bytes)"},
    {"DamagedStoreAndNewestBackup", "not a store at all", true, 2, "cannot be used"},
};

INSTANTIATE_TEST_SUITE_P(Found, SqliteStoreRestoreTest, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither the store nor its one backup can be read. The store must still be usable and persistent,
// and say so in a single line rather than one for each bad file.
TEST_F(SqliteStoreBackupTest, WithoutASoundBackupADamagedStoreStartsEmpty) {
    WriteBytes(file, "not a store at all");
    WriteBytes(Backup(1), "not a store either");
    SqliteStore store(file, {3, std::chrono::hours(4)});
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("round"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("started with an empty store"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace zorbel
