/*
 * Checks a queue of short notices by passing in the time as a number, so no test has to wait. Show
 * only queues a text; its clock starts when Current first sees it, and it then stays at full
 * strength, fades and makes room for the next. The last test draws a notice for real and looks for
 * ink by region.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Toasts.h"

namespace zorbel {
namespace {

TEST(ToastsTest, EachNoticeShowsThenFadesThenGivesWayToTheNext) {
    Toasts toasts;
    EXPECT_FALSE(toasts.Current(0.0));
    toasts.Show("广告还没准备好");
    toasts.Show("second");
    // The first starts when it is first seen, at 10 s.
    auto v = toasts.Current(10.0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, "广告还没准备好");
    EXPECT_FLOAT_EQ(v->opacity, 1.0f);
    v = toasts.Current(10.0 + Toasts::kShowSeconds + Toasts::kFadeSeconds / 2);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->opacity, 0.5f, 1e-4);
    // Once done, the next one starts at full strength.
    v = toasts.Current(10.0 + Toasts::kShowSeconds + Toasts::kFadeSeconds + 0.01);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, "second");
    EXPECT_FLOAT_EQ(v->opacity, 1.0f);
    EXPECT_FALSE(toasts.Current(20.0));
    EXPECT_TRUE(toasts.Empty());
}

TEST(ToastsTest, AFloodKeepsTheShownNoticeAndTheNewest) {
    Toasts toasts;
    toasts.Show("first");
    ASSERT_EQ(toasts.Current(0.0)->text, "first");
    auto name = [](size_t i) { return std::to_string(i) + "th"; };
    for (size_t i = 0; i < 20; ++i) toasts.Show(name(i));
    EXPECT_EQ(toasts.Current(1.0)->text, "first");
    const double step = Toasts::kShowSeconds + Toasts::kFadeSeconds + 0.01;
    // The texts 0th to 19th were queued and the newest kMaxWaiting of them stay, so the next one
    // up is number 20 - kMaxWaiting.
    EXPECT_EQ(toasts.Current(1.0 * step + 0.5)->text, name(20 - Toasts::kMaxWaiting));
}

class ToastsDrawTest : public testing::RenderFixture {};

TEST_F(ToastsDrawTest, DrawsAtTheBottomCentreAndNothingWhenIdle) {
    FontProvider fonts;
    TextRenderer text(renderer, fonts);
    Toasts toasts(&text);
    // An empty queue must leave the screen blank, so ink found later can only come from the
    // notice.
    toasts.Draw(renderer, 0.0);
    Snap();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), 0);

    toasts.Show("已复制");
    toasts.Draw(renderer, 0.0);
    Snap();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight / 2), 0) << "nothing in the upper half";
    EXPECT_GT(InkIn(kWidth / 2 - 10, kHeight / 2, kWidth / 2 + 10, kHeight), 0);
    EXPECT_TRUE(IsBackground(2, kHeight - 2));
}

}  // namespace
}  // namespace zorbel
