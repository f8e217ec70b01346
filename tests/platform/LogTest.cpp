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
    EXPECT_EQ(errors[0], "broken  thing");
}

}  // namespace
}  // namespace zorbel
