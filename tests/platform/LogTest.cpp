/*
 * Each test logs through LogInfo or LogError and reads the resulting lines back from infos and
 * errors, to check how a message is flattened to one line and how an oversized one is shortened.
 */
#include <gtest/gtest.h>

#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

using LogTest = testing::PlatformFixture;

TEST_F(LogTest, MessagesStayOnOneLineAndKeepTheirLevel) {
    LogInfo("first\nsecond");
    LogError("broken\r\nthing");
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(infos[0], "first second");
    // The \r and the \n each become a space of their own, so two are left.
    EXPECT_EQ(errors[0], "broken  thing");
}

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
    // The marker follows the kept bytes directly, so cut is also their count.
    EXPECT_EQ(line.substr(cut), "... (" + std::to_string(huge.size() - cut) + " more bytes)");
}

}  // namespace
}  // namespace zorbel
