// The saved state moved out of one data folder and into another by the program itself:
// one line and status 0 when it works, one line and status 1 (nothing changed) when not;
// and the copies the game keeps beside its store as it runs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel::testing {
namespace {

namespace fs = std::filesystem;

SqliteStore::Entries ValuesIn(const fs::path& file) {
    SqliteStore::Entries values;
    std::string reason;
    EXPECT_TRUE(SqliteStore::ReadFile(file, values, reason)) << file << ": " << reason;
    return values;
}

class SavedStateRunTest : public ProgramFixture {};

TEST_F(SavedStateRunTest, ExportThenImportMovesTheWholeStateWithOneLineEach) {
    const ProgramRun play = Start("--headless --no-intro --frames 90 --data-dir " + Quoted("a"));
    ASSERT_EQ(play.status, 0) << play.err;
    // A first start has nothing to copy; the next start copies what was played: a store of
    // its own, beside the store.
    EXPECT_FALSE(fs::exists(dir / "a" / "zorbel.db.backup-1"));
    const ProgramRun again = Start("--headless --no-intro --frames 1 --data-dir " + Quoted("a"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(fs::exists(dir / "a" / "zorbel.db.backup-1"));
    const SqliteStore::Entries played = ValuesIn(dir / "a" / "zorbel.db");
    ASSERT_FALSE(played.empty());

    const ProgramRun out = Start("--data-dir " + Quoted("a") + " --export " + Quoted("state.json"));
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(Lines(out.out), 1) << out.out;
    EXPECT_NE(out.out.find("written to '" + (dir / "state.json").string() + "'"), std::string::npos)
        << out.out;
    EXPECT_EQ(out.err, "");

    {
        SqliteStore other(dir / "b" / "zorbel.db");
        other.SetInt("leftOver", 1);
    }
    const ProgramRun in = Start("--data-dir " + Quoted("b") + " --import " + Quoted("state.json"));
    EXPECT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(Lines(in.out), 1) << in.out;
    EXPECT_NE(in.out.find("kept as '" + (dir / "b" / "zorbel.db.before-import-").string()),
              std::string::npos)
        << in.out;
    EXPECT_EQ(in.err, "");
    EXPECT_EQ(ValuesIn(dir / "b" / "zorbel.db"), played);

    std::ofstream(dir / "notes.json") << R"({"title": "my notes"})";
    const ProgramRun refused =
        Start("--data-dir " + Quoted("b") + " --import " + Quoted("notes.json"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(Lines(refused.err), 1) << refused.err;
    EXPECT_NE(refused.err.find("not a saved state of Zorbel"), std::string::npos) << refused.err;
    EXPECT_EQ(ValuesIn(dir / "b" / "zorbel.db"), played);
}

}  // namespace
}  // namespace zorbel::testing
