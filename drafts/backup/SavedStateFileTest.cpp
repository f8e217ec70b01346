// The whole saved state in and out as one JSON file: a round trip gives the same
// state, a file that is not a sound export changes nothing, values out of their
// meaning come in as the nearest sound ones, and what an import replaces is kept.
#include "app/SavedStateFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/SqliteStore.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Gives each test its own folder and file paths; the stores are opened by the tests themselves, so
// they can close and reopen them. `errors` is inherited from PlatformFixture.
class SavedStateFileTest : public testing::PlatformFixture {
protected:
    // A store well into play.
    void Play(SqliteStore& store) {
        // The economy's values here must be sound ones: the round trip expects them back unchanged
        // and with no error logged.
        store.SetString("money", "62.10T");
        store.SetInt("diamondCount", 25);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetInt("f1isOpen", 1);
        store.SetInt("f0u3", 12);
        store.SetInt("f0u3e", 4000);
        // Kept as text because the number is beyond the 32-bit maximum of 2147483647.
        store.SetString("f1cdTime", "63891234567");
        store.SetString("systemLanguage", "ChineseTraditional");
        // Quotes, a backslash and a multi-byte character have to survive JSON escaping.
        store.SetString("withQuote", "say \"hi\"\\ and 鸡");
        store.SetInt("guideIndex", 21);
    }

    // Declared before the paths, whose initialisers use it.
    testing::TempFolder folder;
    fs::path played = folder / "played.db";
    fs::path fresh = folder / "fresh.db";
    fs::path exported = folder / "zorbel-export.json";
};

TEST_F(SavedStateFileTest, ExportThenImportGivesTheSameState) {
    SqliteStore::Entries before;
    {
        SqliteStore store(played);
        Play(store);
        before = store.AllValues();
        std::string error;
        ASSERT_TRUE(SavedStateFile::Export(store, exported, error)) << error;
    }
    {
        SqliteStore store(fresh);
        store.SetInt("leftOver", 3);  // whatever was there goes
        std::string error;
        fs::path backup;
        ASSERT_TRUE(SavedStateFile::Import(store, exported, error, &backup)) << error;
        EXPECT_EQ(store.AllValues(), before);
        // What the import replaced is kept beside the store.
        ASSERT_TRUE(fs::exists(backup)) << backup;
        EXPECT_EQ(backup.parent_path(), folder.Path());
        // A backup is itself a complete store, so it can be opened like one.
        EXPECT_EQ(SqliteStore(backup).GetInt("leftOver", 0), 3);
    }
    EXPECT_EQ(SqliteStore(fresh).AllValues(), before) << "saved, not only in memory";
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One refused file: `name` ends the test's name, so it must be unique and hold only letters,
// digits or underscores, and `says` is a part of the message that Import must give.
struct BadFile {
    const char* name;
    std::string text;
    const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class SavedStateBadFileTest : public SavedStateFileTest,
                              public ::testing::WithParamInterface<BadFile> {};

// Runs once for each entry of kBadFiles, against a store in play, and compares all its values
// before and after.
TEST_P(SavedStateBadFileTest, ChangesNothing) {
    WriteText(exported, GetParam().text);
    SqliteStore store(played);
    Play(store);
    const SqliteStore::Entries before = store.AllValues();
    std::string error;
    EXPECT_FALSE(SavedStateFile::Import(store, exported, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(store.AllValues(), before);
    // "before-import" is the label Import hands to Backup; finding it in a file name would mean
    // the backup was made before the file was refused.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().string().find("before-import"), std::string::npos)
            << "no backup is made for nothing";
    }
}

// The cases follow the order of the checks in Read. 4294967296 is 2^32, an integer that JSON can
// hold but int32_t cannot. In FractionalValue the sound "money" next to 1.5 must not be imported
// either, as one bad value refuses the whole file.
const BadFile kBadFiles[] = {
    {"NotJson", "money = 5", "not a JSON file"},
    {"CutShort", R"({"format": "zorbel-saved-state", "version": 1, "values": {"money": "5)",
     "not a JSON file"},
    {"AnotherProgramsFile", R"({"name": "notes", "values": {}})", "not a saved state of Zorbel"},
    {"AnotherVersion", R"({"format": "zorbel-saved-state", "version": 2, "values": {}})",
     "another version"},
    {"NoValues", R"({"format": "zorbel-saved-state", "version": 1})", "no \"values\""},
    {"FractionalValue",
     R"({"format": "zorbel-saved-state", "version": 1, "values": {"money": "1K", "f0u3": 1.5}})",
     "\"f0u3\""},
    {"IntegerBeyond32Bits",
     R"({"format": "zorbel-saved-state", "version": 1, "values": {"diamondCount": 4294967296}})",
     "\"diamondCount\""},
    {"NullValue", R"({"format": "zorbel-saved-state", "version": 1, "values": {"money": null}})",
     "\"money\""},
    {"EmptyKey", R"({"format": "zorbel-saved-state", "version": 1, "values": {"": 1}})",
     "without a key"},
};

INSTANTIATE_TEST_SUITE_P(Files, SavedStateBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedStateFileTest, AMissingFileChangesNothing) {
    SqliteStore store(played);
    Play(store);
    std::string error;
    EXPECT_FALSE(SavedStateFile::Import(store, folder / "nothing.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_EQ(store.GetString("money", ""), "62.10T");
}

// Unlike a file of the wrong form, values of the right type but out of range do not fail the
// import: CheckAsLoaded corrects them before they are saved.
TEST_F(SavedStateFileTest, ValuesOutOfTheirMeaningComeInAsTheNearestSoundOnes) {
    WriteText(exported, R"({"format": "zorbel-saved-state", "version": 1, "values": {
        "money": "-5K", "diamondCount": -3, "f0u3": 9999, "f1s2": 77, "guideIndex": 4}})");
    SqliteStore store(fresh);
    std::string error;
    ASSERT_TRUE(SavedStateFile::Import(store, exported, error)) << error;
    EXPECT_EQ(store.GetString("money", ""), "0.00");
    // The default of -1 tells a corrected 0 from a key that is missing.
    EXPECT_EQ(store.GetInt("diamondCount", -1), 0);
    EXPECT_EQ(store.GetInt("f0u3", 0), 25);
    EXPECT_EQ(store.GetInt("f1s2", 0), 20);
    EXPECT_EQ(store.GetInt("guideIndex", 0), 4);
    // Four of the five values were corrected, one message each; guideIndex 4 was left as it is.
    EXPECT_EQ(errors.size(), 4u);
}

// With two copies kept and an interval of zero, the copies hold round 1, then 2 and 1, then 3 and
// 2. The newest is always backup-1, and the copy of round 1 drops out instead of becoming
// backup-3.
TEST_F(SavedStateFileTest, BackupsRotateAndTheOldestGoes) {
    SqliteStore store(played);
    store.SetInt("round", 1);
    store.KeepBackups(2, std::chrono::seconds(0));  // one now, one with every write
    store.SetInt("round", 2);
    store.SetInt("round", 3);
    const fs::path first = played.string() + ".backup-1";
    const fs::path second = played.string() + ".backup-2";
    EXPECT_EQ(SqliteStore(first).GetInt("round", 0), 3);
    EXPECT_EQ(SqliteStore(second).GetInt("round", 0), 2);
    EXPECT_FALSE(fs::exists(played.string() + ".backup-3"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace zorbel
