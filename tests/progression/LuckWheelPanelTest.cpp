// The lucky wheel in the real main scene: prizes of the eight segments, the spin and its
// pay-out, the free tutorial spin and the video that every later spin costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "economy/BigAmount.h"
#include "progression/LuckWheelPanel.h"
#include "support/ActionCommits.h"
#include "support/HeldAdvert.h"

namespace zorbel::testing {
namespace {

// Ends with a slash, so a test appends the object's name directly, as in kBg + "SpinBtn".
const std::string kBg = "LuckWheelPanel/Root/Bg/";

// Stands in for the coin-burst panel and writes a journal entry instead of animating, so a test
// can count bursts by kind. Any money type other than Coin is noted as a diamond burst.
class FakeBursts : public engine::Component, public Noting, public IFlyCoinPanel {
public:
    void ShowFlyMoney(MoneyType type, engine::Vector3) override {
        Note(type == MoneyType::Coin ? "burst.Coin" : "burst.Diamond");
    }
};

// BootWithOneLine builds the scene and opens the wheel. A test then queues the turn with
// random.Push, presses Spin, lets the held video end and calls Turn. The queued number must be
// there before the video ends, because the spin that follows takes its turn from it.
class LuckWheelPanelTest : public MainSceneFixture {
protected:
    // The chicken farm's first line at level 1: 5.6 coins a second.
    void BootWithOneLine(int guideStep) {
        // Saved values go into the store before Boot, so the scene starts with them. The tests
        // compare English texts, so the language must be fixed as well.
        store.SetString("systemLanguage", "English");
        store.SetInt("f0u0", 1);
        Boot([&] {
            AddGuide(guideStep);
            adverts = Add<HeldAdvert>("SDKManager");
            game->flyCoinPanel = Add<FakeBursts>("FlyCoinPanel");
        });
        // Past the controller's first video preload, two seconds after the start.
        for (int i = 0; i < 21; ++i) world->Step(0.1f);
        // Start-up entries and the preload are wiped here, so later counts cover only what the
        // test itself causes.
        journal.clear();
        adverts->loads = 0;
        adverts->shows = 0;
        wheel = As<LuckWheelPanel>(game->luckWheelPanel);
        ASSERT_NE(wheel, nullptr);
        wheel->Show();
    }
    // Lets the three-second turn run out.
    void Turn() {
        // 31 steps make 3.1 seconds, one step more than the turn needs, so rounding in the summed
        // frame times cannot leave it unfinished.
        for (int i = 0; i < 31; ++i) world->Step(0.1f);
    }
    // The segment label nearest to the pointer at the top of the wheel.
    int SegmentUnderThePointer() const {
        // The labels are children of the wheel and move with it, so the one with the greatest
        // world height is at the top. On a tie the lower index stays.
        int best = -1;
        float bestY = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const float y = Object(kBg + "Wheel/Seg" + std::to_string(i))->position().y;
            if (y > bestY) {
                bestY = y;
                best = i;
            }
        }
        return best;
    }
    double Coins() const { return game->playerData->money.AsDouble(); }
    int Diamonds() const { return game->playerData->diamond; }

    HeldAdvert* adverts = nullptr;
    LuckWheelPanel* wheel = nullptr;
};

TEST_F(LuckWheelPanelTest, SegmentsShowCoinPrizesOnEvenAndDiamondsOnOdd) {
    BootWithOneLine(21);
    // 30, 60, 90 and 120 minutes of 5.6 coins a second.
    const char* const labels[] = {"10.08K", "5", "20.16K", "6", "30.24K", "7", "40.32K", "8"};
    // The coin labels are 5.6 x 60 x minutes: 30 minutes give 10080, shown as 10.08K, and 120 give
    // 40320. The odd segments rise by one diamond each, from 5 to 8.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextAt(kBg + "Wheel/Seg" + std::to_string(i) + "/Text"), labels[i]);
    }
    EXPECT_EQ(TextAt(kBg + "Title"), "Lucky Wheel");
    EXPECT_EQ(TextAt(kBg + "SpinBtn/Text"), "Spin");
}

// Boots by hand because BootWithOneLine would store a line level. Without a line the output rate
// is zero, and so is every coin prize.
TEST_F(LuckWheelPanelTest, WithNoLineOpenCoinSegmentsShowAndPayNothing) {
    store.SetString("systemLanguage", "English");
    Boot([&] {
        AddGuide(21);
        adverts = Add<HeldAdvert>("SDKManager");
    });
    wheel = As<LuckWheelPanel>(game->luckWheelPanel);
    wheel->Show();
    EXPECT_EQ(TextAt(kBg + "Wheel/Seg0/Text"), "0.00");
    EXPECT_EQ(TextAt(kBg + "Wheel/Seg6/Text"), "0.00");
    // Turn 0 stops on segment 0, a coin segment, so the pay-out really goes through the zero
    // amount.
    random.Push(0);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    adverts->WatchedToTheEnd();
    Turn();
    EXPECT_EQ(Coins(), 0.0);
    EXPECT_FALSE(wheel->isSpining);
}

// `turn` is both the number queued in random and the count of 45-degree steps. Each row has one
// prize that isn't zero, and that decides which burst the test expects.
struct TurnCase {
    int turn;
    int segment;
    double coins;
    int diamonds;
};
// A turn by k x 45 degrees pays segment (8 - k) mod 8.
const TurnCase kTurns[] = {
    {0, 0, 10080, 0}, {1, 7, 0, 8}, {2, 6, 40320, 0}, {3, 5, 0, 7},
    {4, 4, 30240, 0}, {5, 3, 0, 6}, {6, 2, 20160, 0}, {7, 1, 0, 5},
};

TEST_F(LuckWheelPanelTest, EachTurnStopsOnItsSegmentAndPaysItsPrizeWithABurst) {
    BootWithOneLine(21);
    // All eight spins share one scene and the wallet keeps growing, so prizes are measured as
    // differences from the balance before each spin.
    for (const TurnCase& c : kTurns) {
        SCOPED_TRACE("turn " + std::to_string(c.turn));
        const double coinsBefore = Coins();
        const int diamondsBefore = Diamonds();
        journal.clear();
        adverts->loads = 0;
        random.Push(c.turn);
        ASSERT_TRUE(Press(kBg + "SpinBtn"));
        adverts->WatchedToTheEnd();
        EXPECT_TRUE(wheel->isSpining);
        Turn();
        EXPECT_FALSE(wheel->isSpining);
        // The final angle is two full turns plus the drawn steps, whatever the previous spin left:
        // turn 3 ends at 135 + 720 = 855 degrees. The angle is compared without being wrapped to
        // 360.
        EXPECT_FLOAT_EQ(wheel->wheelTsf->localEulerAngles().z, c.turn * 45.0f + 720.0f);
        EXPECT_EQ(LuckWheelPanel::PaidSegment(c.turn), c.segment);
        EXPECT_EQ(SegmentUnderThePointer(), c.segment);
        EXPECT_NEAR(Coins() - coinsBefore, c.coins, 0.01);
        EXPECT_EQ(Diamonds() - diamondsBefore, c.diamonds);
        EXPECT_EQ(JournalCount(c.diamonds > 0 ? "burst.Diamond" : "burst.Coin"), 1);
        EXPECT_EQ(adverts->loads, 1);
    }
    // The odd segments together pay 8 + 7 + 6 + 5 = 26. The default of -1 tells a missing entry
    // from a stored zero.
    EXPECT_EQ(store.GetInt("diamondCount", -1), 26);
}

TEST_F(LuckWheelPanelTest, APrizeIsSavedWithTheMissionProgressItMoves) {
    BootWithOneLine(21);
    random.Push(0);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    adverts->WatchedToTheEnd();
    // The last frames of the turn, without output ticks, so the prize is all they save.
    for (int i = 0; i < 28; ++i) world->Step(0.1f);
    // 2.8 of the three seconds have passed, so the stop and its pay-out fall inside the callback
    // given to SavedWhole.
    ASSERT_TRUE(wheel->isSpining);
    EXPECT_TRUE(SavedWhole(store, [&] {
        // Ten steps are the limit, so a wheel that never stops fails the test instead of hanging
        // it. Clearing outPutTime before each step holds back the output tick.
        for (int i = 0; i < 10 && wheel->isSpining; ++i) {
            game->outPutTime = 0.0f;
            world->Step(0.1f);
        }
    }));
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_EQ(store.GetString("money", ""), "10.08K");
}

TEST_F(LuckWheelPanelTest, ASpinAfterTheTutorialNeedsAVideoWatchedToItsEnd) {
    BootWithOneLine(12);
    EXPECT_FALSE(wheel->isFree);
    EXPECT_TRUE(Active(kBg + "SpinBtn/Video"));
    EXPECT_FALSE(Active(kBg + "SpinBtn/Free"));

    // Queued once for both presses. The video closed early must lead to no spin, and the 8
    // diamonds of segment 7 are expected from the second press.
    random.Push(1);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    EXPECT_EQ(adverts->shows, 1);
    adverts->ClosedEarly();
    // Gives a wrongly started spin the time to finish and pay, so the zero balance below means
    // something.
    Turn();
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(adverts->loads, 0);

    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    adverts->WatchedToTheEnd();
    Turn();
    EXPECT_EQ(Diamonds(), 8);
    EXPECT_EQ(adverts->loads, 1);
}

TEST_F(LuckWheelPanelTest, TheTutorialSpinIsFreeAndAlwaysPaysSegmentFour) {
    BootWithOneLine(11);
    EXPECT_TRUE(wheel->isFree);
    EXPECT_TRUE(Active(kBg + "SpinBtn/Free"));
    EXPECT_EQ(TextAt(kBg + "SpinBtn/Free"), "Free Spin");
    EXPECT_FALSE(Active(kBg + "SpinBtn/Video"));
    EXPECT_FALSE(Active(kBg + "SpinBtn/Text"));

    random.Push(1);  // ignored: the free spin is fixed
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    EXPECT_EQ(adverts->shows, 0);
    Turn();
    // 90 minutes at 5.6 a second are 30240 coins. The queued 1 would have paid 8 diamonds instead,
    // so both balances show that it was not used.
    EXPECT_NEAR(Coins(), 30240, 0.01);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(JournalCount("burst.Coin"), 1);
    // Still before step 12: the next spin is free again.
    EXPECT_TRUE(wheel->isFree);
}

TEST_F(LuckWheelPanelTest, SpinAndCloseAreIgnoredWhileTheWheelTurns) {
    BootWithOneLine(21);
    random.Push(3);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    adverts->WatchedToTheEnd();
    // One second into the three-second turn, both buttons are pressed while the wheel is still
    // moving.
    for (int i = 0; i < 10; ++i) world->Step(0.1f);
    ASSERT_TRUE(wheel->isSpining);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    ASSERT_TRUE(Press(kBg + "CloseBtn"));
    // Press only reports that the click was delivered; the panel ignores it. The single show
    // belongs to the first press.
    EXPECT_EQ(adverts->shows, 1);
    EXPECT_TRUE(wheel->IsShow());
    Turn();
    // Turn 3 stops on segment 5 and pays 7. A second spin or a double pay-out would change this
    // sum.
    EXPECT_EQ(Diamonds(), 7);
    ASSERT_TRUE(Press(kBg + "CloseBtn"));
    EXPECT_FALSE(wheel->IsShow());
}

TEST_F(LuckWheelPanelTest, PrizesAreComputedWhenTheWheelOpensAndPaidAtTheRateOfTheStop) {
    BootWithOneLine(21);
    EXPECT_EQ(TextAt(kBg + "Wheel/Seg0/Text"), "10.08K");
    // Double speed starts while the screen stays open: the labels stay, the pay-out follows.
    game->AddSpeedx2Time(600);
    EXPECT_EQ(TextAt(kBg + "Wheel/Seg0/Text"), "10.08K");
    // Twice 5.6 is 11.2 a second, so segment 0 now pays 11.2 x 1800 = 20160, although its label
    // still says 10.08K. The 600 seconds of boost outlast the spin.
    const double rate = game->GetTotalFactorySpeed().AsDouble();
    ASSERT_NEAR(rate, 11.2, 0.001);
    random.Push(0);
    ASSERT_TRUE(Press(kBg + "SpinBtn"));
    adverts->WatchedToTheEnd();
    Turn();
    EXPECT_NEAR(Coins(), rate * 1800, 0.01);
    // Calling Show again recomputes the prizes, and the label catches up with the doubled rate.
    wheel->Show();
    EXPECT_EQ(TextAt(kBg + "Wheel/Seg0/Text"), "20.16K");
}

TEST_F(LuckWheelPanelTest, LabelsStayUprightAtEverySegmentAngleAndThroughTheTurn) {
    BootWithOneLine(21);
    const auto upright = [&](const std::string& when) {
        for (int i = 0; i < 8; ++i) {
            const float z = Object(kBg + "Wheel/Seg" + std::to_string(i))->eulerAngles().z;
            // Brings the angle into 0 to 360, negative ones included, and then takes the shorter
            // way to upright. An angle of -0.005 becomes 359.995, which is 0.005 off.
            const float off = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
            EXPECT_LT(std::min(off, 360.0f - off), 0.01f) << when << ": label " << i << " at " << z;
        }
    };
    upright("at rest");
    for (int k = 0; k < 8; ++k) {
        random.Push(k);
        ASSERT_TRUE(Press(kBg + "SpinBtn"));
        adverts->WatchedToTheEnd();
        for (int f = 0; f < 31; ++f) {
            world->Step(0.1f);
            // Samples every fourth frame, from 0 to 28, so the labels are checked in motion as
            // well as at the stop.
            if (f % 4 == 0) upright("turning to " + std::to_string(k));
        }
        upright("stopped at " + std::to_string(k));
        // The label under the pointer is the segment paid.
        EXPECT_EQ(SegmentUnderThePointer(), LuckWheelPanel::PaidSegment(k));
    }
}

TEST_F(LuckWheelPanelTest, APrizeCardNamesEachOfTheEightPrizes) {
    BootWithOneLine(21);
    const std::string card = "Celebration/Card";
    // Indexed by segment, not by turn, hence prizes[c.segment] below.
    const char* const prizes[] = {"10.08K coins (30 minutes of output)",  "5 diamonds",
                                  "20.16K coins (60 minutes of output)",  "6 diamonds",
                                  "30.24K coins (90 minutes of output)",  "7 diamonds",
                                  "40.32K coins (120 minutes of output)", "8 diamonds"};
    for (const TurnCase& c : kTurns) {
        SCOPED_TRACE("turn " + std::to_string(c.turn));
        random.Push(c.turn);
        ASSERT_TRUE(Press(kBg + "SpinBtn"));
        adverts->WatchedToTheEnd();
        world->Step(0.1f);
        EXPECT_FALSE(Active(card)) << "nothing is won before the wheel stops";
        Turn();
        ASSERT_TRUE(Active(card));
        EXPECT_EQ(TextAt(card + "/Title"), "You won!");
        EXPECT_EQ(TextAt(card + "/Line"), prizes[c.segment]);
        // The close button takes its press through the card.
        EXPECT_TRUE(world->pointerDispatcher()
                        .Raycast(Object(kBg + "CloseBtn")->rectTransform()->WorldRect().Center())
                        ->IsChildOf(Object(kBg + "CloseBtn")));
        // Another 1.2 seconds outlast the card, which also leaves it hidden for the next spin's
        // check before the stop.
        for (int i = 0; i < 12; ++i) world->Step(0.1f);
        EXPECT_FALSE(Active(card)) << "gone after about a second";
    }
}

}  // namespace
}  // namespace zorbel::testing
