// Research: bonuses, prices, durations, texts and icons, raising and resetting levels.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/FactoryNormalScience.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

using FT = FactoryType;
using NT = NormalScienceType;
using DT = DiamondScienceType;

// The helpers look their object up anew at each call, so they can be used again after Restart.
class ScienceTest : public EconomyFixture {
protected:
    FactoryNormalScience& Of(FT ft) { return *Science().GetFactoryScience(ft); }
    ScienceData& Normal(FT ft, NT nt) { return *Of(ft).GetScienceData(nt); }
    ScienceData& Diamond(DT dt) { return *Science().GetDiamondScienceData(dt); }
};

// Each level gives 0.02. Feed 3 and Stockman 2 make 0.1, Incubtor 4 makes 0.08 and EggTransport 6
// makes 0.12; the levels differ so that a wrong item in a sum shows up.
TEST_F(ScienceTest, BonusesSumTheRightItemsInSinglePrecision) {
    store.SetInt("f0s2", 3);  // Feed
    store.SetInt("f0s1", 2);  // Stockman
    store.SetInt("f0s4", 0);  // QualityCentre
    store.SetInt("f0s3", 4);  // Incubtor
    store.SetInt("f0s0", 6);  // EggTransport
    Boot();
    EXPECT_FLOAT_EQ(Of(FT::Chicken).OutPutAddition(), 0.1f);
    EXPECT_FLOAT_EQ(Of(FT::Chicken).OutPutAddition123(), 0.08f);
    EXPECT_FLOAT_EQ(Of(FT::Chicken).TransportSpeedAddition(), 0.12f);
    EXPECT_EQ(Of(FT::Chicken).outPutAdd, Of(FT::Chicken).OutPutAddition());
    // Other farms have their own items.
    EXPECT_EQ(Of(FT::Duck).OutPutAddition(), 0.0f);
    // The transport bonus feeds no production rule.
    store.SetInt("f0u0", 1);
    Restart();
    // The two output bonuses are added, 1 + 0.1 + 0.08 = 1.18; counting the transport bonus as
    // well would give 1.30.
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unitList[0]->outputSpeed, 5.6 * 1.18, 0));
}

// Stockman starts at 2.4 with a thousands power of 1, that is 2.40K. The price is multiplied by
// the level to be reached, so at level 19 it is 2.4 x 20 = 48.
TEST_F(ScienceTest, NormalPricesFollowTheUpgradePriceOfTheMatchingLine) {
    store.SetInt("f0s1", 19);
    Boot();
    ScienceData& stockman = Normal(FT::Chicken, NT::Stockman);
    EXPECT_TRUE(AmountNear(stockman.GetLevelUpUseBig(), 48, 1));
    EXPECT_TRUE(AmountNear(stockman.levelUpUseBig, 48, 1));
    EXPECT_TRUE(AmountNear(Normal(FT::Chicken, NT::EggTransport).GetLevelUpUseBig(), 120, 0));
    EXPECT_TRUE(AmountNear(Normal(FT::Chicken, NT::Stockman).GetLevelUpUseBig(), 48, 1));

    store.SetInt("f0s1", 0);
    Restart();
    EXPECT_TRUE(AmountNear(Normal(FT::Chicken, NT::Stockman).GetLevelUpUseBig(), 2.4, 1));
    // Prices rise with the farm index read at the time of asking.
    Farm(FT::Chicken).index = 3;
    // Only the power changes with the index, and no restart is needed because the price is worked
    // out at the call.
    EXPECT_TRUE(AmountNear(Normal(FT::Chicken, NT::Stockman).GetLevelUpUseBig(), 2.4, 11));
}

// Both times start at 300 seconds and gain 30 per level, so level 10 gives 600 and the unset ds1
// gives 300. The two rates gain 0.03 per level: 4 levels give 0.12 and 25 give 0.75.
TEST_F(ScienceTest, DiamondItemsGiveDurationsRatesAndPrices) {
    store.SetInt("ds0", 10);
    store.SetInt("ds2", 4);
    store.SetInt("ds3", 25);
    Boot();
    EXPECT_EQ(Science().AutoCollectTime(), 600);
    EXPECT_EQ(Science().autoCollectTime, 600);
    EXPECT_EQ(Science().AutoCollectTimeMin(), 10.0f);
    EXPECT_EQ(Science().SpeedUpTime(), 300);
    EXPECT_EQ(Science().SpeedUpTimeMin(), 5.0f);
    EXPECT_FLOAT_EQ(Science().FreeCoinAddition(), 0.12f);
    EXPECT_FLOAT_EQ(Science().NormalScienceUseReduce(), 0.75f);
    // A time item gives 0 here even at level 10: its effect is a duration, not a rate.
    EXPECT_EQ(Diamond(DT::AutoCollectTime).Addition(), 0.0f);
    EXPECT_FLOAT_EQ(Diamond(DT::FreeCoin).Addition(), 0.12f);
    EXPECT_EQ(Diamond(DT::SpeedUpTime).GetLevelUpUseDiamond(), 5);
    EXPECT_EQ(Diamond(DT::NormalScienceUse).GetLevelUpUseDiamond(), 30);
}

TEST_F(ScienceTest, RaisingLevelsStoresThemAtOnce) {
    Boot();
    Normal(FT::Goose, NT::Incubtor).LevelUpNormal();
    Normal(FT::Goose, NT::Incubtor).LevelUpNormal();
    Diamond(DT::SpeedUpTime).LevelUpDiamond();
    EXPECT_EQ(store.GetInt("f2s3", 0), 2);
    EXPECT_EQ(store.GetInt("ds1", 0), 1);
    EXPECT_EQ(Science().SpeedUpTime(), 330);
    Science().ResetFacotryNormalScience(FT::Goose);
    // The default of -1 shows that a 0 was stored and the key not just removed. The diamond item
    // is outside the reset.
    EXPECT_EQ(store.GetInt("f2s3", -1), 0);
    EXPECT_EQ(store.GetInt("ds1", 0), 1);
}

// The enum names are part of the text keys and icon paths, Incubtor included, so renaming a value
// changes what is looked up. The number in a description is the gain per level; a farm name comes
// before it where the text has one.
TEST_F(ScienceTest, TextsAndIconsFollowTheTypeNames) {
    Boot();
    EXPECT_EQ(Normal(FT::Chicken, NT::Feed).name, "n_Feed");
    EXPECT_EQ(Normal(FT::Duck, NT::Feed).desc, "d_Feed:duck,2");
    EXPECT_EQ(Normal(FT::Goose, NT::QualityCentre).desc, "d_QualityCentre:goose,2");
    EXPECT_EQ(Normal(FT::Chicken, NT::Incubtor).desc, "d_Incubtor:2");
    EXPECT_EQ(Diamond(DT::FreeCoin).name, "n_FreeCoin");
    EXPECT_EQ(Diamond(DT::AutoCollectTime).desc, "d_AutoCollectTime:0.5");
    EXPECT_EQ(Diamond(DT::SpeedUpTime).desc, "d_SpeedUpTime:0.5");
    EXPECT_EQ(Diamond(DT::FreeCoin).desc, "d_FreeCoin:3");
    EXPECT_EQ(Diamond(DT::NormalScienceUse).desc, "d_NormalScienceUse:3");
    EXPECT_EQ(Science().GetScienceImage(NT::Incubtor), "UI/Art/Research/Incubtor");
    EXPECT_EQ(Science().GetScienceImage(DT::NormalScienceUse), "UI/Art/Research/NormalScienceUse");
}

}  // namespace
}  // namespace zorbel::testing
