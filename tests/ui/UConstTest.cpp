/*
 * Checks how UConst::Key fills the numbered places of a key template with integers, and how it
 * treats text that is not such a place. The error list separates the outcomes: a complete fill
 * leaves it empty, while a place with no argument adds an entry.
 */
#include <gtest/gtest.h>

#include "support/PlatformFixture.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

using UConstTest = testing::PlatformFixture;

TEST_F(UConstTest, KeysAreFilledWithPlainDecimals) {
    EXPECT_EQ(UConst::Key(UConst::Key_UnitLevel, 2, 7), "f2u7");
    EXPECT_EQ(UConst::Key(UConst::Key_UnitEggCount, 2, 7), "f2u7e");
    EXPECT_EQ(UConst::Key(UConst::Key_NormalScienceLevel, 2, 3), "f2s3");
    EXPECT_EQ(UConst::Key(UConst::Key_FactoryIndex, 1), "factory1index");
    EXPECT_EQ(UConst::Key(UConst::Key_CurMissionType, 3), "mid3t");
    EXPECT_EQ(UConst::Key(UConst::Key_AchievementGetReward, 0, 3), "f0acget3");
    EXPECT_EQ(UConst::Key(UConst::Key_UnitLevel, 12, 345), "f12u345");
    EXPECT_EQ(UConst::Key(UConst::Key_UnitLevel, -1, 0), "f-1u0");
    // The places may come in any order, and a template without places stays as it is.
    EXPECT_EQ(UConst::Key("x{1}y{0}", 4, 5), "x5y4");
    EXPECT_EQ(UConst::Key(UConst::Key_Money, 9), "money");
    // Braces need a number inside to be a place: {b}, {x} and the unclosed final brace pass
    // through, so just {0} becomes 1.
    EXPECT_EQ(UConst::Key("a{b}{x}{0}{", 1), "a{b}{x}1{");
    EXPECT_TRUE(errors.empty());
}

TEST_F(UConstTest, APlaceWithoutArgumentIsKeptAndLogged) {
    EXPECT_EQ(UConst::Key(UConst::Key_UnitLevel, 2), "f2u{1}");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("f{0}u{1}"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace zorbel
