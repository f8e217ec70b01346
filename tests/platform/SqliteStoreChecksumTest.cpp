// The checksum each saved value carries: a flipped byte anywhere in the store never loads
// as a valid value, a value that fails comes back from the newest backup that holds it valid,
// and a store written before the checksums loads as it did and gains them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/SqliteStore.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using Entries = SqliteStore::Entries;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file as another program would: its edits carry no checksum.
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first column of the first row of `sql` on the file.
std::string RawQuery(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string first = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        first = text ? text : "";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return first;
}

// A store as a game well into its first hour holds it, of every kind of value.
const Entries kPlayed = {
    {"money", std::string("62.10T")},
    {"diamondCount", 340},
    {"guideIndex", 21},
    {"f0u0", 12},
    {"f0u3", -1},
    {"systemLanguage", std::string("Chinese")},
    {"offlineStartTime", std::string("63842000123")},
    {"f0um", std::string("1.25K")},
    {"mid1t", 7},
    {"speedx2EndTime", std::string("")},
    {"showPrivacy", 1},
    {"bigLevel", 2147483647},
};

class SqliteStoreChecksumTest : public testing::PlatformFixture {
protected:
    void WritePlayed(const fs::path& to, const Entries& values = kPlayed) {
        SqliteStore store(to);
        for (const auto& [key, value] : values) {
            if (const int32_t* i = std::get_if<int32_t>(&value)) {
                store.SetInt(key, *i);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
    }
    fs::path Backup(int n) const { return file.string() + ".backup-" + std::to_string(n); }

    testing::TempFolder folder;
    fs::path file = folder / "zorbel.db";
};

// Each value read is one of the store as written; `where` names the flipped byte.
void ExpectNoneChanged(const Entries& loaded, const std::string& where) {
    for (const auto& [key, value] : loaded) {
        const auto original = kPlayed.find(key);
        ASSERT_NE(original, kPlayed.end()) << where << ": a key that never was: " << key;
        ASSERT_EQ(original->second, value) << where << ": '" << key << "' changed";
    }
}

TEST_F(SqliteStoreChecksumTest, NoFlippedByteAnywhereInTheFileLoadsAsASoundValue) {
    WritePlayed(file);
    const std::string intact = ReadBytes(file);
    ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "every value is in the file itself";
    ASSERT_GT(intact.size(), 1000u);
    const fs::path copy = folder / "flipped.db";

    WriteBytes(copy, intact);
    // One byte changed in place, the file never truncated (which would wait for the disk).
    std::fstream flipped(copy, std::ios::in | std::ios::out | std::ios::binary);
    auto put = [&flipped](size_t at, char byte) {
        flipped.seekp(static_cast<std::streamoff>(at));
        flipped.put(byte);
        flipped.flush();
    };

    std::mt19937 random(34);
    std::bernoulli_distribution opened(0.05);
    int caught = 0;
    for (size_t at = 0; at < intact.size(); ++at) {
        std::string damaged = intact;
        // Another byte in its place, never the same one.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 + random() % 255));
        const std::string where = "byte " + std::to_string(at);

        // Every byte through the reading of a file (backups and the read-only store).
        put(at, damaged[at]);
        Entries read;
        std::vector<std::string> failed;
        std::string reason;
        if (SqliteStore::ReadFile(copy, read, reason, &failed)) ExpectNoneChanged(read, where);
        caught += read.size() < kPlayed.size();
        put(at, intact[at]);

        // A sample through the store's whole opening (repair and all).
        if (!opened(random)) continue;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path() != copy) fs::remove(entry.path());
        }
        WriteBytes(file, damaged);
        errors.clear();
        SqliteStore store(file);
        ExpectNoneChanged(store.AllValues(), where + " (opened)");
        if (store.AllValues().size() < kPlayed.size()) {
            EXPECT_FALSE(errors.empty()) << where << ": a value went without a line";
        }
    }
    EXPECT_GT(caught, 0);
}

TEST_F(SqliteStoreChecksumTest, AFailingValueComesFromTheNewestBackupThatHoldsItSound) {
    const StoreBackups atOpening{3, {}, true};
    WritePlayed(file);
    { SqliteStore store(file, atOpening); }  // backup-1: money 62.10T
    {
        SqliteStore store(file, atOpening);
        store.SetString("money", "70.00T");
    }
    { SqliteStore store(file, atOpening); }  // backup-1: 70.00T, backup-2: 62.10T
    ASSERT_TRUE(fs::exists(Backup(2)));
    // The newest backup's copy is damaged too; the one before holds it valid.
    RawExec(Backup(1), "UPDATE entries SET value = '99.99T' WHERE key = 'money'");
    RawExec(file,
            "UPDATE entries SET value = '99.99T' WHERE key = 'money';"
            "UPDATE entries SET value = 1 WHERE key = 'mid1t'");
    errors.clear();

    std::vector<StoreNotice> notices;
    {
        SqliteStore store(file, atOpening);
        store.SetNoticeHandler([&](StoreNotice n) { notices.push_back(n); });
        EXPECT_EQ(store.GetString("money", ""), "62.10T");
        EXPECT_EQ(store.GetInt("mid1t", 0), 7) << "the newest backup holds it valid";
        EXPECT_EQ(store.GetInt("diamondCount", 0), 340) << "valid values stay as they are";
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("2 values fail their checksum ('mid1t', 'money')"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("1 taken from '" + Backup(1).string()), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("1 taken from '" + Backup(2).string()), std::string::npos)
        << errors[0];
    EXPECT_EQ(notices, std::vector<StoreNotice>{StoreNotice::Restored}) << "the player is told";

    // Mended in the file: the next start finds it valid.
    errors.clear();
    SqliteStore again(file, atOpening);
    EXPECT_EQ(again.GetString("money", ""), "62.10T");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqliteStoreChecksumTest, AFailingValueInNoBackupReadsAsAbsentWithALine) {
    WritePlayed(file);
    RawExec(file, "UPDATE entries SET value = 999 WHERE key = 'diamondCount'");
    std::vector<StoreNotice> notices;
    SqliteStore store(file);
    store.SetNoticeHandler([&](StoreNotice n) { notices.push_back(n); });
    EXPECT_FALSE(store.HasKey("diamondCount"));
    EXPECT_EQ(store.GetString("money", ""), "62.10T");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'diamondCount'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("read as absent"), std::string::npos) << errors[0];
    EXPECT_EQ(notices, std::vector<StoreNotice>{StoreNotice::Restored});
}

TEST_F(SqliteStoreChecksumTest, AStoreWrittenBeforeChecksumsLoadsAsBeforeAndGainsThem) {
    RawExec(file, "PRAGMA application_id=" + std::to_string(SqliteStore::kApplicationId) +
                      "; PRAGMA journal_mode=WAL;"
                      " CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
                      " WITHOUT ROWID;"
                      " INSERT INTO entries VALUES('money', '62.10T'), ('diamondCount', 340),"
                      " ('offlineStartTime', '63842000123')");
    // Its backups are of the same kind, and read as they are.
    fs::copy_file(file, Backup(1));
    Entries backup;
    std::string reason;
    ASSERT_TRUE(SqliteStore::ReadFile(Backup(1), backup, reason)) << reason;
    EXPECT_EQ(backup.size(), 3u);
    {
        SqliteStore store(file);
        EXPECT_EQ(store.GetString("money", ""), "62.10T");
        EXPECT_EQ(store.GetInt("diamondCount", 0), 340);
        EXPECT_EQ(store.GetString("offlineStartTime", ""), "63842000123");
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(RawQuery(file, "SELECT count(*) FROM entries WHERE sum IS NULL"), "0");

    // From now on an edit that skips the checksum is caught.
    RawExec(file, "UPDATE entries SET value = '9.99aa' WHERE key = 'money'");
    SqliteStore store(file);
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(store.GetInt("diamondCount", 0), 340);
}

}  // namespace
}  // namespace zorbel
