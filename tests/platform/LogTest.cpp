/*
 * Exercises logging through the fixture's infos and errors lists, which receive the text of each
 * message, and through real files in a temporary folder. The file tests run in steps on one path:
 * fill it, call OpenLogFile with a bound, log, then read the result back. Later steps rely on what
 * earlier ones left on disk. The keepAtMost bound trims an old file in place, while rotateAt moves
 * a full file to a second name and starts a new one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

using LogTest = testing::PlatformFixture;

TEST_F(LogTest, MessagesStayOnOneLineAndKeepTheirLevel) {
    LogInfo("first\nsecond");
    LogError("broken\r\nthing");
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(infos[0], "first second");
    // Two spaces here, since the carriage return and the newline are each replaced by one space
    // instead of being merged.
    EXPECT_EQ(errors[0], "broken  thing");
}

// The x's end at byte 10 + 4090 = 4100, where the three-byte character begins. A cut at 4100 would
// leave out 3 + 5,000,000 + 1 = 5,000,004 bytes, and that is the number the suffix must give.
TEST_F(LogTest, AHugeMessageIsCutAtACharacterAndSaysHowMuchIsLeftOut) {
    // A configured text of megabytes quoted in a message.
    const std::string huge =
        "bad text '" + std::string(4090, 'x') + "\xE9\xB8\xA1" + std::string(5'000'000, 'y') + "'";
    LogError(huge);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0];
    EXPECT_LT(line.size(), 4200u);
    EXPECT_EQ(line.substr(0, 12), "bad text 'xx");
    const size_t cut = line.find("... (");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(line.substr(cut - 2, 2), "xx") << "no part of the three-byte character is kept";
    EXPECT_EQ(line.substr(cut), "... (" + std::to_string(huge.size() - cut) + " more bytes)");
}

TEST_F(LogTest, ALogFileFoundTooLongKeepsItsNewestWholeLines) {
    testing::TempFolder folder;
    const auto file = folder / "zorbel.log";
    {
        std::ofstream out(file);
        for (int i = 0; i < 1000; ++i) out << "[info] line " << i << " of an old run\n";
    }
    const auto read = [&] {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string before = read();

    // A file within the bound is left as it is.
    ASSERT_TRUE(OpenLogFile(file, {.keepAtMost = before.size()}));
    CloseLogFile();
    EXPECT_EQ(read(), before);

    ASSERT_TRUE(OpenLogFile(file, {.keepAtMost = 4000}));
    LogInfo("this run");
    CloseLogFile();
    const std::string after = read();
    // Trimming goes down to about half of keepAtMost, so 2000 bytes of old lines, plus 40 to make
    // room for the 16 bytes of the new line.
    EXPECT_LE(after.size(), 2000u + 40u);
    EXPECT_GT(after.size(), 1500u);
    EXPECT_EQ(after.rfind("[info] line ", 0), 0u) << "starts with a whole line";
    EXPECT_NE(after.find("[info] line 999 of an old run\n[info] this run\n"), std::string::npos);
}

TEST_F(LogTest, ALogFileThatReachesItsSizeStartsAgainBesideOneOlderCopy) {
    testing::TempFolder folder;
    const auto file = folder / "zorbel.log";
    const auto older = folder / "zorbel.log.1";
    const auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    constexpr std::uintmax_t kCap = 1000;
    {
        std::ofstream out(file);
        // 999 letters and a newline make exactly kCap bytes, so reaching the size is enough to
        // rotate at the next open.
        out << std::string(kCap - 1, 'o') << "\n";
    }
    {
        SCOPED_TRACE("found full at the start");
        ASSERT_TRUE(OpenLogFile(file, {.rotateAt = kCap}));
        LogInfo("first run");
        // Read while the log is still open, so a line has to be in the file by the time LogInfo
        // returns.
        EXPECT_EQ(read(file), "[info] first run\n");
        EXPECT_EQ(read(older).size(), kCap);
    }
    {
        SCOPED_TRACE("filled while running, three times over");
        for (int i = 0; i < 150; ++i) LogInfo("line " + std::to_string(i) + " of a long run");
        CloseLogFile();
        const std::string now = read(file);
        const std::string before = read(older);
        EXPECT_LT(now.size(), kCap);
        EXPECT_GE(before.size(), kCap);
        // Lines here are 28 to 30 bytes long, and the one that reaches kCap still goes into the
        // old file, so it passes the cap by less than 40.
        EXPECT_LT(before.size(), kCap + 40);
        EXPECT_EQ(before.find("first run"), std::string::npos) << "the oldest copy went";
        EXPECT_EQ(before.rfind("[info] line ", 0), 0u) << "starts with a whole line";
        EXPECT_TRUE(now.ends_with("[info] line 149 of a long run\n")) << now;
        // Nothing lost between the two files: the older one ends where the newer begins.
        const auto last = [](const std::string& text) {
            const size_t at = text.rfind("[info] line ", text.size() - 2);
            // Skips the 12 characters of "[info] line "; stoi then stops at the space after the
            // number.
            return std::stoi(text.substr(at + 12));
        };
        const auto first = [](const std::string& text) { return std::stoi(text.substr(12)); };
        if (!now.empty()) {
            EXPECT_EQ(first(now), last(before) + 1);
        }
    }
    {
        SCOPED_TRACE("a run that writes little leaves the files alone");
        const std::string now = read(file);
        ASSERT_TRUE(OpenLogFile(file, {.rotateAt = kCap}));
        LogInfo("short run");
        CloseLogFile();
        EXPECT_EQ(read(file), now + "[info] short run\n");
    }
}

}  // namespace
}  // namespace zorbel
