/*
 * Exercises a key-value store kept in an SQLite file, mostly by writing through one store object,
 * destroying it and reading through a new one, since closing and reopening shows what really
 * reached the file. The fixture supplies a path in a temporary folder, and log lines are collected
 * in errors and infos, whose counts are checked as strictly as the values. Helpers bring about the
 * hard conditions: a counting file layer, a disk that refuses writes, damaged files, and child
 * processes that are killed or lack write rights. Most checks ask that no value is lost silently
 * and no file is overwritten.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/SqliteStore.h"
#include "platform/StoreTransaction.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    // A file that cannot be opened gives an empty string, not an error; callers that depend on
    // contents check for that.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Written by length, so NUL bytes in the contents are kept.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file through a connection of its own, as another program would.
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text belongs to SQLite and is copied before it is freed. On success the pointer is still
    // null, which sqlite3_free accepts.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked after the closing, because a failing ASSERT returns at once and would leave the
    // connection open and the file held.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The names of the files moved aside in `folder`, without their companions.
std::vector<fs::path> DamagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A database moved aside may bring its log files along; they are left out so that one
        // damaged store counts as one.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("zorbel.db.damaged-") && !companion) found.push_back(entry.path());
    }
    // A directory walk has no fixed order; sorting makes the result the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

class SqliteStoreTest : public testing::PlatformFixture {
protected:
    // Used as a temporary, as in OpenStore()->SetInt("a", 1), the store opens, writes and closes
    // within one statement. The path is read at the call, so a test may point file elsewhere
    // first.
    std::unique_ptr<SqliteStore> OpenStore() { return std::make_unique<SqliteStore>(file); }

    // A valid store file of several pages, closed again.
    void WritePopulatedFile() {
        SqliteStore store(file);
        // 400 values of 200 bytes are 80,000 bytes, about twenty pages of 4096, enough for the
        // damage cases to cut or overwrite pages in the middle.
        for (int i = 0; i < 400; ++i) {
            store.SetString(std::string("k").append(std::to_string(i)),
                            std::string(200, 'a' + i % 26));
        }
    }

    testing::TempFolder folder;
    fs::path file = folder / "zorbel.db";
};

TEST_F(SqliteStoreTest, ValuesRoundTripWithTheirKindBothLiveAndAfterReopen) {
    struct IntCase {
        const char* key;
        int32_t value;
    };
    // Includes both ends of the 32-bit range, and -1 and 0, which careless code could take for
    // "absent".
    const IntCase ints[] = {
        {"diamondCount", 42},
        {"f1u3", -1},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"zero", 0},
    };
    struct TextCase {
        const char* key;
        std::string value;
    };
    // The length given for "withNul" matters: built from the literal alone, the string would end
    // at the NUL and hold just "a".
    const TextCase texts[] = {
        {"money", "1.50K"},
        {"numberLike", "123"},  // a text that looks like a number stays a text
        {"offlineStartTime", "63891234567"},
        {"empty", ""},
        {"withNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };

    // Runs on the store that wrote the values and again on one that read them from the file. The
    // defaults 7 and "dflt" match no stored value, so getting one back proves the store refused
    // the wrong kind.
    auto check = [&](const SqliteStore& store) {
        for (const auto& c : ints) {
            EXPECT_EQ(store.GetInt(c.key, 7), c.value) << c.key;
            EXPECT_EQ(store.GetString(c.key, "dflt"), "dflt")
                << c.key << " holds an integer, not a text";
            EXPECT_TRUE(store.HasKey(c.key)) << c.key;
        }
        for (const auto& c : texts) {
            EXPECT_EQ(store.GetString(c.key, "dflt"), c.value) << c.key;
            EXPECT_EQ(store.GetInt(c.key, 7), 7) << c.key << " holds a text, not an integer";
            EXPECT_TRUE(store.HasKey(c.key)) << c.key;
        }
        EXPECT_FALSE(store.HasKey("neverWritten"));
        EXPECT_EQ(store.GetInt("neverWritten", -1), -1);
        EXPECT_EQ(store.GetString("neverWritten", "d"), "d");
    };

    {
        SqliteStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& c : ints) store.SetInt(c.key, c.value);
        for (const auto& c : texts) store.SetString(c.key, c.value);
        check(store);
    }
    check(*OpenStore());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreTest, ACheckpointLeavesTheLogEmptyAndEveryValueInTheFile) {
    {
        auto store = OpenStore();
        for (int i = 0; i < 50; ++i) store->SetInt(std::string("k") + std::to_string(i), i);
        // The fifty commits are still in the write-ahead log at this point; otherwise the empty
        // log below would prove nothing.
        EXPECT_GT(fs::file_size(file.string() + "-wal"), 0u);
        ASSERT_TRUE(store->Checkpoint());
        EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0u);
        // Not within a batch: its writes are not committed yet.
        store->BeginBatch();
        store->SetInt("k0", 100);
        // A refused checkpoint must leave the batch usable: it is ended next, and the checkpoint
        // after it succeeds.
        EXPECT_FALSE(store->Checkpoint());
        store->EndBatch();
        ASSERT_TRUE(store->Checkpoint());
    }
    // The file alone holds the state (the browser keeps whichever files it was given).
    SqliteStore::Entries values;
    std::string reason;
    ASSERT_TRUE(SqliteStore::ReadFile(file, values, reason)) << reason;
    // Still 50, since the batch wrote k0 again and added no key.
    EXPECT_EQ(values.size(), 50u);
    EXPECT_EQ(std::get<int32_t>(values["k0"]), 100);
    EXPECT_EQ(std::get<int32_t>(values["k49"]), 49);
}

// The system's file layer under a count of the disk waits (syncs) asked of it: made the
// default while it lives, so that every connection the store opens goes through it.
class CountedSyncs {
public:
    // Copies the default layer's table and replaces only the opening of files, so path handling,
    // time and the rest still come from the system. The object must outlive the connections opened
    // while it is registered, because SQLite keeps pointers into it.
    CountedSyncs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "counted-syncs";
        // SQLite allocates this many bytes for each open file. They must hold our File and,
        // straight after it, the system layer's own file object.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        // The 1 makes this layer the default, so stores use it without being told its name.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~CountedSyncs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the system's layer again with 1 makes it the default once more.
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite's list of layers and pAppData both point at this very object, so a copy would be tied
    // to the wrong one.
    CountedSyncs(const CountedSyncs&) = delete;
    CountedSyncs& operator=(const CountedSyncs&) = delete;
    int count() const { return count_; }

private:
    struct File {
        // Must stay the first member: SQLite passes sqlite3_file pointers, and Of casts them back
        // to File.
        sqlite3_file base;
        CountedSyncs* owner;
        // The system's file object begins right behind this struct, in the extra room that
        // szOsFile asked for.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<CountedSyncs*>(vfs->pAppData);
        File* f = Of(file);
        f->owner = self;
        // SQLite closes a file whose pMethods is set even when its opening failed, so it stays
        // null until the real file is known to need closing.
        f->base.pMethods = nullptr;
        // The system's function is given real_, not the copy it was called through, whose pAppData
        // now points at this counter.
        const int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
        if (f->real()->pMethods) {
            // The copied entries expect the system's file object but would be handed our File, so
            // each method of version 1 is replaced below by one that steps to the inner file and
            // calls that file's own table.
            self->methods_ = *f->real()->pMethods;
            self->methods_.xClose = [](sqlite3_file* p) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xClose(r);
            };
            self->methods_.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 at) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xRead(r, b, n, at);
            };
            self->methods_.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 at) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xWrite(r, b, n, at);
            };
            self->methods_.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xTruncate(r, size);
            };
            self->methods_.xSync = [](sqlite3_file* p, int flags) {
                // Counted before it is passed on, so a sync that fails counts too.
                ++Of(p)->owner->count_;
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xSync(r, flags);
            };
            self->methods_.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xFileSize(r, size);
            };
            self->methods_.xLock = [](sqlite3_file* p, int level) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xLock(r, level);
            };
            self->methods_.xUnlock = [](sqlite3_file* p, int level) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xUnlock(r, level);
            };
            self->methods_.xCheckReservedLock = [](sqlite3_file* p, int* out) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xCheckReservedLock(r, out);
            };
            self->methods_.xFileControl = [](sqlite3_file* p, int op, void* arg) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xFileControl(r, op, arg);
            };
            self->methods_.xSectorSize = [](sqlite3_file* p) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xSectorSize(r);
            };
            self->methods_.xDeviceCharacteristics = [](sqlite3_file* p) {
                sqlite3_file* r = Of(p)->real();
                return r->pMethods->xDeviceCharacteristics(r);
            };
            // Shared memory and memory maps: the store holds its file alone and maps nothing.
            self->methods_.iVersion = 1;
            // Set last, when the table is complete. All files share this table, while the owner
            // pointer and the inner file are kept per file.
            f->base.pMethods = &self->methods_;
        }
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int count_ = 0;
};

TEST_F(SqliteStoreTest, ANewFileIsSetUpWithoutWaitingForTheDiskAndItsWritesAreKeptAsEver) {
    // Stands before the first store, so that it is registered when the store opens and still there
    // when it closes.
    CountedSyncs syncs;
    {
        auto store = OpenStore();
        EXPECT_EQ(syncs.count(), 0) << "nothing to keep yet";
        store->SetInt("guideIndex", 3);
        EXPECT_EQ(syncs.count(), 0) << "a write is complete in the log, as in any store";
        ASSERT_TRUE(store->Checkpoint());
        // One wait for the log and one for the database file is the least a checkpoint needs to be
        // durable.
        EXPECT_GE(syncs.count(), 2) << "folding the log into the file waits for the disk";
    }
    // A store opened again is set up as before: its writes and its closing wait as ever.
    const int before = syncs.count();
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("guideIndex", 0), 3);
        store->SetInt("guideIndex", 4);
    }
    // Compared with the count taken before the reopening, so the waits of the first store do not
    // help this check to pass.
    EXPECT_GE(syncs.count(), before + 2) << "closing folds the log in and waits for the disk";
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("guideIndex", 0), 4);
}

// A null pointer bound as text would become an SQL NULL, and the value would then be missing or
// refused.
TEST_F(SqliteStoreTest, EmptyViewIsStoredAsEmptyTextNotLost) {
    // A default string_view has no data pointer; it must still be saved as "".
    OpenStore()->SetString("systemLanguage", std::string_view{});
    const auto store = OpenStore();
    EXPECT_TRUE(store->HasKey("systemLanguage"));
    // The default differs from "", so an absent key could not pass for the stored empty text.
    EXPECT_EQ(store->GetString("systemLanguage", "unset"), "");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A key holds one value whatever its kind: "f0um" goes from integer to text and "guideIndex" from
// text to integer, and the older kind must be gone both at once and after a reopening.
TEST_F(SqliteStoreTest, LastWriteWinsAndAnotherKindReplacesTheValue) {
    {
        SqliteStore store(file);
        store.SetInt("f0um", 5);
        store.SetString("f0um", "2.00M");
        store.SetString("guideIndex", "3");
        store.SetInt("guideIndex", 4);
        store.SetInt("guideIndex", 5);
        EXPECT_EQ(store.GetInt("f0um", -1), -1);
        EXPECT_EQ(store.GetString("f0um", ""), "2.00M");
    }
    const auto store = OpenStore();
    EXPECT_EQ(store->GetInt("f0um", -1), -1);
    EXPECT_EQ(store->GetString("f0um", ""), "2.00M");
    EXPECT_EQ(store->GetInt("guideIndex", -1), 5);
    EXPECT_EQ(store->GetString("guideIndex", "none"), "none");
}

TEST_F(SqliteStoreTest, KeysAndValuesAreDataNeverSql) {
    // Quotes, SQL fragments, placeholders, an empty key and one with a NUL inside; the length 10
    // keeps the whole of "nul\0inside".
    const std::string keys[] = {
        "f2u7",           "金币",       "🐔 chicken",
        "it's",           "\"quoted\"", "'); DROP TABLE entries; --",
        "x' OR '1'='1",   "",           std::string("nul\0inside", 10),
        "%s %d ?1 :name",
    };
    {
        SqliteStore store(file);
        int n = 0;
        // Each key stores its own position, so two keys that ran together would show up as a wrong
        // number.
        for (const auto& key : keys) {
            store.SetInt(key, n);
            store.SetString(key + "/text", "值 '" + key + "' \"; DELETE FROM entries;");
            ++n;
        }
    }
    {
        SqliteStore store(file);
        int n = 0;
        for (const auto& key : keys) {
            EXPECT_EQ(store.GetInt(key, -1), n) << key;
            EXPECT_EQ(store.GetString(key + "/text", ""),
                      "值 '" + key + "' \"; DELETE FROM entries;")
                << key;
            ++n;
        }
        // Keys differing only in case or by a NUL byte stay apart.
        EXPECT_FALSE(store.HasKey("F2U7"));
        EXPECT_FALSE(store.HasKey("nul"));
        // Another write after the hostile texts shows that the table is still there and accepts
        // rows.
        store.SetInt("after", 1);
    }
    EXPECT_EQ(OpenStore()->GetInt("after", 0), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
    // Neither "data" nor "nested" exists yet; the opening has to make both before SQLite can
    // create the file.
    file = folder / "data" / "nested" / "zorbel.db";
    OpenStore()->SetInt("MusicKey", 2);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(OpenStore()->GetInt("MusicKey", 1), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreTest, WhenNoFileCanBeMadeValuesLiveInMemoryForTheRun) {
    // The parent "folder" is a plain file, so neither folder nor database can exist.
    WriteBytes(folder / "blocker", "not a folder");
    file = folder / "blocker" / "zorbel.db";

    SqliteStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("in memory"), std::string::npos) << errors[0];

    store.SetInt("diamondCount", 9);
    store.SetString("money", "3.00K");
    // The rule that a new kind replaces the old one has to hold without a file as well.
    store.SetInt("money2", 1);
    store.SetString("money2", "x");
    EXPECT_EQ(store.GetInt("diamondCount", 0), 9);
    EXPECT_EQ(store.GetString("money", ""), "3.00K");
    EXPECT_EQ(store.GetInt("money2", -1), -1);
    EXPECT_EQ(store.GetString("money2", ""), "x");
    EXPECT_EQ(errors.size(), 1u) << "writes in memory are not failures";
    // The file that stood in the way is neither moved aside nor replaced.
    EXPECT_EQ(ReadBytes(folder / "blocker"), "not a folder");
}

TEST_F(SqliteStoreTest, ValueOfAnUnknownKindInAFileWithoutChecksumsIsSkippedAndTheFileKept) {
    // A file as the store wrote it before its values carried checksums.
    RawExec(file, "PRAGMA application_id=" + std::to_string(SqliteStore::kApplicationId) +
                      "; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                      "WITHOUT ROWID; INSERT INTO entries VALUES('good', 1), ('blob', x'0102'), "
                      "('real', 1.5), ('huge', 9999999999), ('tiny', -2147483649)");

    // The first start skips the odd values, logs them and brings the file to the form with
    // checksums; the second must read the same values without a further line.
    for (int start = 0; start < 2; ++start) {
        const auto store = OpenStore();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetInt("good", 0), 1);
        // A blob, a real, and two integers outside 32 bits: 9999999999 is above 2147483647, and
        // -2147483649 is one below the minimum. None may be cut down to fit.
        for (const char* key : {"blob", "real", "huge", "tiny"}) {
            EXPECT_EQ(store->GetInt(key, -7), -7) << key;
            EXPECT_EQ(store->GetString(key, "d"), "d") << key;
        }
    }
    ASSERT_EQ(errors.size(), 1u) << "said once, at the start that gave the values checksums";
    EXPECT_NE(errors[0].find("ignored 4 entries"), std::string::npos) << errors[0];
    // Single odd values do not make the file damaged, so it stays in place with its good entry.
    EXPECT_TRUE(DamagedFiles(folder.Path()).empty());
}

// Makes every write to a regular file fail, as on a full disk, while it lives.
class FullDisk {
public:
    // A file size limit of zero makes writes to regular files fail. The signal that comes with it
    // would end the process by default, so it is ignored before the limit is set. Both settings
    // apply to the whole process.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so no refused write can meet the default action
        // of the signal.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SqliteStoreTest, RefusedWriteIsHeldInMemoryAndSavedWithTheNextGoodWrite) {
    {
        SqliteStore store(file);
        store.SetInt("diamondCount", 1);
        {
            FullDisk full;
            store.SetInt("diamondCount", 2);
            store.SetString("money", "5.00K");
            store.SetString("money", "6.00K");
        }
        // Reads give the newest values although the file has refused them.
        EXPECT_EQ(store.GetInt("diamondCount", 0), 2);
        EXPECT_EQ(store.GetString("money", ""), "6.00K");
        ASSERT_EQ(errors.size(), 1u) << "one line for the spell of failures";
        EXPECT_NE(errors[0].find("diamondCount"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

        // This write succeeds and takes the held ones with it: after it the file has diamondCount
        // 2 and money "6.00K", with no retry asked for.
        store.SetInt("guideIndex", 3);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(infos.size(), 1u) << "the recovery is reported";
    }
    const auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("diamondCount", 0), 2);
    EXPECT_EQ(reopened->GetString("money", ""), "6.00K");
    EXPECT_EQ(reopened->GetInt("guideIndex", 0), 3);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SqliteStoreTest, FileHeldBySecondCopyOfTheGameIsLeftAlone) {
    {
        SqliteStore first(file);
        first.SetInt("diamondCount", 5);
        {
            SqliteStore second(file);
            EXPECT_FALSE(second.IsPersistent());
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("in use"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("in memory"), std::string::npos) << errors[0];
            EXPECT_EQ(second.GetInt("diamondCount", 0), 0) << "starts empty, in memory";
            // Goes to the second store's memory; the 5 read at the end shows that it never reached
            // the shared file.
            second.SetInt("diamondCount", 99);
        }
        EXPECT_TRUE(DamagedFiles(folder.Path()).empty()) << "a file in use is not damaged";
        // The first store still owns its file and goes on saving after the second has come and
        // gone.
        first.SetInt("guideIndex", 2);
        EXPECT_EQ(errors.size(), 1u);
    }
    const auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("diamondCount", 0), 5);
    EXPECT_EQ(reopened->GetInt("guideIndex", 0), 2);
}

// Each case leaves an unusable file at `file`.
struct DamageCase {
    const char* name;
    // Receives the fixture as well as the path, because some cases first need a valid file to
    // damage.
    std::function<void(SqliteStoreTest&, const fs::path&)> make;
    bool withJournal;  // also leaves a "-wal" companion beside it
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// The using declaration makes a protected helper public, so that the lambdas of the case table,
// which are not members, can call it.
class SqliteStoreDamageTest : public SqliteStoreTest,
                              public ::testing::WithParamInterface<DamageCase> {
public:
    using SqliteStoreTest::WritePopulatedFile;
};

TEST_P(SqliteStoreDamageTest, FileIsKeptAsideUntouchedAndAnEmptyStoreStarts) {
    // Damages first and opens after. The bytes are read in between, so that the file moved aside
    // can be compared with what the store actually found.
    GetParam().make(*this, file);
    if (GetParam().withJournal)
        WriteBytes(file.string() + "-wal", "journal bytes of the damaged file");
    const std::string original = ReadBytes(file);
    // Reading a missing file gives an empty string, so this also stops a case that failed to make
    // its file.
    ASSERT_FALSE(original.empty());

    {
        SqliteStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("k0")) << "the store starts empty";
        store.SetInt("diamondCount", 12);
    }

    const auto aside = DamagedFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "the damaged file is kept byte for byte";
    if (GetParam().withJournal) {
        // The log has to move under the same new name as its database: left behind, it would lie
        // beside the new store, and the pair kept aside would be incomplete.
        EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "journal bytes of the damaged file");
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].filename().string()), std::string::npos) << errors[0];

    const auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("diamondCount", 0), 12);
    EXPECT_EQ(errors.size(), 1u) << "the new file is valid";
    // Reopening moves nothing more aside, so the replacement was sound when it closed.
    EXPECT_EQ(DamagedFiles(folder.Path()).size(), 1u);
}

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](SqliteStoreTest&, const fs::path& f) {
         std::string bytes;
         for (int i = 0; i < 300; ++i)
             bytes += "this is no database at all " + std::to_string(i) + "\n";
         WriteBytes(f, bytes);
     },
     true},
    {"TruncatedToHalf",
     [](SqliteStoreTest& t, const fs::path& f) {
         // The cast holds because these cases are run solely as parameters of
         // SqliteStoreDamageTest.
         static_cast<SqliteStoreDamageTest&>(t).WritePopulatedFile();
         // The first page survives and describes more pages than are left in the file.
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     false},
    {"TruncatedInsideHeader",
     [](SqliteStoreTest& t, const fs::path& f) {
         static_cast<SqliteStoreDamageTest&>(t).WritePopulatedFile();
         // An SQLite header is 100 bytes long, so 60 bytes end inside it.
         fs::resize_file(f, 60);
     },
     false},
    {"PageOverwritten",
     [](SqliteStoreTest& t, const fs::path& f) {
         static_cast<SqliteStoreDamageTest&>(t).WritePopulatedFile();
         std::string bytes = ReadBytes(f);
         ASSERT_GT(bytes.size(), 3u * 4096u);
         // Fills bytes 4096 to 12287, the second and third page of 4096 bytes. The header stays
         // intact, so the damage is found only by looking past it.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
         WriteBytes(f, bytes);
     },
     false},
    {"OtherProgramsDatabase",
     [](SqliteStoreTest&, const fs::path& f) {
         // A perfectly valid database, but without the store's application id or its table: it
         // must be moved aside rather than written into.
         RawExec(f, "CREATE TABLE notes(text); INSERT INTO notes VALUES('hello');");
     },
     false},
    {"SameIdButOtherLayout",
     [](SqliteStoreTest&, const fs::path& f) {
         // Carries the right id but a different set of columns, so the id alone must not be enough
         // to accept a file.
         RawExec(
             f, "PRAGMA application_id=" + std::to_string(SqliteStore::kApplicationId) +
                    "; CREATE TABLE entries(key TEXT PRIMARY KEY, value INTEGER, extra NOT NULL);");
     },
     false},
};

// The case name becomes part of the test name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Damage, SqliteStoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, RepeatedDamageNeverOverwritesAFileKeptAside) {
    WriteBytes(file, std::string(2048, 'A'));
    OpenStore();
    // The first opening has replaced the damaged file with a new store and closed it; these bytes
    // damage that one in turn.
    WriteBytes(file, std::string(2048, 'B'));
    OpenStore();

    const auto aside = DamagedFiles(folder.Path());
    ASSERT_EQ(aside.size(), 2u);
    // Sorted by contents, so the check does not depend on how the names of the two files are
    // ordered.
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(2048, 'A'));
    EXPECT_EQ(contents[1], std::string(2048, 'B'));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SqliteStoreTest, PathThatCannotBeOpenedAsAFileIsMovedAsideWithItsContents) {
    // A folder now stands where the database should be. It cannot be opened as a file, yet it must
    // be moved whole, not emptied or deleted.
    fs::create_directories(file);
    WriteBytes(file / "note.txt", "keep me");

    OpenStore()->SetInt("a", 1);

    const auto aside = DamagedFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0] / "note.txt"), "keep me");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_EQ(OpenStore()->GetInt("a", 0), 1);
}

TEST_F(SqliteStoreTest, EmptyFileStartsAFreshStoreWithALineNotAsDamage) {
    // What a process killed right after creating the file leaves behind, or a store
    // cut to nothing by the disk: either way there is nothing to keep aside.
    WriteBytes(file, "");
    OpenStore()->SetInt("a", 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("empty (0 bytes)"), std::string::npos) << errors[0];
    EXPECT_EQ(OpenStore()->GetInt("a", 0), 1);
    EXPECT_TRUE(DamagedFiles(folder.Path()).empty());
    // Two openings, one line: after the first the file is a real store and no longer empty.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SqliteStoreTest, BatchIsOneCommitAndNestedBatchesCommitWithTheOutermost) {
    int rows = 0;
    int commitsSeen = 0;
    {
        SqliteStore store(file);
        // Counts rows as they are written to the file, which tells a held write from one that has
        // been carried out.
        store.SetRowWrittenHook([&] { ++rows; });
        // Declared after the store, so it is destroyed first and its commit still finds the store
        // open.
        StoreTransaction outer(store);
        store.SetString("money", "1.00K");
        {
            StoreTransaction inner(store);
            store.SetInt("f0u0", 3);
        }
        EXPECT_EQ(rows, 0) << "nothing reaches the file before the outermost end";
        EXPECT_EQ(store.GetInt("f0u0", 0), 3) << "reads see batched writes at once";
        store.SetString("money", "2.00K");
        // Taken just before the outer transaction ends; the rows it writes are checked once the
        // scope is closed.
        commitsSeen = rows;
    }
    EXPECT_EQ(commitsSeen, 0);
    // Three writes were made, but "money" was set twice and only its last value is written, which
    // leaves two rows.
    EXPECT_EQ(rows, 2) << "each key once, with its last value";
    const auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetString("money", ""), "2.00K");
    EXPECT_EQ(reopened->GetInt("f0u0", 0), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreTest, RefusedBatchIsHeldWholeAndPlayerIsToldOnceEachWay) {
    std::vector<StoreNotice> notices;
    {
        SqliteStore store(file);
        store.SetNoticeHandler([&](StoreNotice n) { notices.push_back(n); });
        store.SetString("money", "1.00K");
        {
            FullDisk full;
            // Destroyed before full, in reverse order of declaration, so the commit at the end of
            // the scope meets the disk that refuses it.
            StoreTransaction action(store);
            store.SetString("money", "0.50K");
            store.SetInt("f0u0", 2);
        }
        {
            FullDisk full;
            // A second refusal while values are still held belongs to the same spell: it adds
            // neither a log line nor a notice.
            store.SetInt("f0u0e", 9);
        }
        EXPECT_TRUE(store.HasUnsavedValues());
        ASSERT_EQ(errors.size(), 1u);
        // Both keys of the batch are named, in sorted order and not in the order they were
        // written.
        EXPECT_NE(errors[0].find("'f0u0', 'money'"), std::string::npos) << errors[0];
        EXPECT_EQ(notices, std::vector<StoreNotice>{StoreNotice::WritesFailing});

        // Saves the held batch and the single value written after it, and causes the second and
        // last notice.
        EXPECT_TRUE(store.RetryUnsaved());
        EXPECT_FALSE(store.HasUnsavedValues());
        EXPECT_EQ(notices,
                  (std::vector<StoreNotice>{StoreNotice::WritesFailing, StoreNotice::WritesSaved}));
    }
    const auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetString("money", ""), "0.50K");
    EXPECT_EQ(reopened->GetInt("f0u0", 0), 2);
    EXPECT_EQ(reopened->GetInt("f0u0e", 0), 9);
}

TEST_F(SqliteStoreTest, ValuesRefusedUntilTheEndAreTriedOnceMoreWhenTheStoreCloses) {
    {
        SqliteStore store(file);
        {
            FullDisk full;
            store.SetInt("diamondCount", 4);
        }
        // The disk accepts writes again here, but nothing has asked for a retry; the closing of
        // the store is what saves the value.
        EXPECT_TRUE(store.HasUnsavedValues());
    }
    EXPECT_EQ(OpenStore()->GetInt("diamondCount", 0), 4);
}

// Runs `body` in a child process that cannot write what root could: as the user
// "nobody" when the tests run as root, as itself otherwise. Returns what the child wrote.
std::string RunWithoutWriteRights(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(fds[0]);
        // The group is given up before the user, since a process that is no longer root may not
        // change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // Runs in the child's own copy of memory, so whatever it finds out can reach the parent
        // only as this text through the pipe.
        const std::string report = body();
        const ssize_t n = write(fds[1], report.data(), report.size());
        _exit(n == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    // The parent must drop its writing end, or the loop below would never see the end of the pipe.
    close(fds[1]);
    std::string report;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
    close(fds[0]);
    int status = 0;
    // Waits after the pipe is drained, so a child with a long report cannot block on a full pipe
    // while the parent waits for it.
    waitpid(pid, &status, 0);
    // The returned text lacks what the caller looks for, so a failed child fails the test and its
    // report is shown.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: " + report;
    return report;
}

struct UnwritableCase {
    const char* name;
    fs::perms folderPerms;
    fs::perms filePerms;
    bool leaveJournal;  // the last run was killed: its latest values are in the "-wal" file
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

class SqliteStoreUnwritableTest : public SqliteStoreTest,
                                  public ::testing::WithParamInterface<UnwritableCase> {};

// Opens a valid store that the process may read but not write. The saved values must load, new
// ones live in memory, and the file stay byte for byte as it was, neither treated as damaged nor
// moved aside.
TEST_P(SqliteStoreUnwritableTest, SoundFileIsReadAndLeftUntouched) {
    const UnwritableCase& c = GetParam();
    if (c.leaveJournal) {
        // A child writes and is killed, leaving its last values in the journal only.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SetLogSink(nullptr);
            SqliteStore store(file);
            store.SetInt("diamondCount", 7);
            store.SetString("money", "3.00K");
            // Killed instead of closed, since closing would fold the journal into the database and
            // leave nothing for this case to read.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    } else {
        SqliteStore store(file);
        store.SetInt("diamondCount", 7);
        store.SetString("money", "3.00K");
    }
    const std::string before = ReadBytes(file);
    fs::permissions(file, c.filePerms);
    // The journal gets the same rights as the file; otherwise it could still be written in the
    // case that has one.
    if (fs::exists(file.string() + "-wal")) fs::permissions(file.string() + "-wal", c.filePerms);
    fs::permissions(folder.Path(), c.folderPerms);

    const std::string report = RunWithoutWriteRights([&] {
        std::vector<std::string> lines;
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        std::vector<StoreNotice> notices;
        SqliteStore store(file);
        // Set after the opening, which is when the store learns that it cannot write; the one
        // notice expected in the report must still arrive.
        store.SetNoticeHandler([&](StoreNotice n) { notices.push_back(n); });
        store.SetInt("diamondCount", 8);
        // Flattened into one line so that the parent can compare the state of the store, the
        // notices and the log with a single search.
        const std::string report =
            "readOnly=" + std::to_string(store.IsReadOnly()) +
            " diamond=" + std::to_string(store.GetInt("diamondCount", 0)) +
            " money=" + store.GetString("money", "") +
            " notices=" + std::to_string(notices.size()) +
            (notices.size() == 1 && notices[0] == StoreNotice::ReadOnly ? "ReadOnly" : "") +
            " lines=" + std::to_string(lines.size()) + " " + (lines.empty() ? "" : lines[0]);
        // The sink refers to lines, a local of this lambda, and must be gone before that is
        // destroyed.
        SetLogSink(nullptr);
        return report;
    });
    // Gives the folder back its rights, so that the store can be reopened below and the files in
    // it changed again.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    // The space after "lines=1" is part of the check: ten lines would otherwise match as well.
    EXPECT_NE(report.find("readOnly=1 diamond=8 money=3.00K notices=1ReadOnly lines=1 "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("cannot be written"), std::string::npos) << report;
    EXPECT_NE(report.find(file.string()), std::string::npos) << report;
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(DamagedFiles(folder.Path()).empty());

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const auto reopened = OpenStore();
    // The 8 set by the child lived in its memory alone, so the file still gives 7.
    EXPECT_EQ(reopened->GetInt("diamondCount", 0), 7) << "the file kept its own values";
    EXPECT_EQ(reopened->GetString("money", ""), "3.00K");
}

constexpr auto kAll = fs::perms::all;
constexpr auto kReadAll = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// Reading and entering without writing: files in such a folder can be opened, but no journal can
// be created beside them.
constexpr auto kReadEnter =
    kReadAll | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
// The first case withholds writing on the file, the second on its folder, and either must be
// enough for read-only use. In the third the values have to be read out of a journal that cannot
// be folded in.
const UnwritableCase kUnwritableCases[] = {
    {"FileOfAnotherUser", kAll, kReadAll, false},
    {"ReadOnlyFolder", kReadEnter, kAll, false},
    {"ReadOnlyFileAfterAKill", kAll, kReadAll, true},
};

INSTANTIATE_TEST_SUITE_P(Unwritable, SqliteStoreUnwritableTest,
                         ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorbel
