// The message box, the tip and the advert teasers, on their real prefabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "PanelFixture.h"
#include "ui/MessageAdsTweenUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace zorbel::test {
namespace {

using engine::Rect;

// Both comparisons are strict, so rectangles that merely share an edge do not overlap. With a at x
// 0 and width 10 and b at x 10, the test b.x < a.x + a.width is 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
Rect WorldRect(engine::Component* c) {
    return c->gameObject()->rectTransform()->WorldRect();
}

class MessageBoxTest : public PanelFixture {
protected:
    // The base SetUp has to come first because it creates the manager that is asked for the panel
    // here. A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use box
    // without checking it.
    void SetUp() override {
        PanelFixture::SetUp();
        box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
        ASSERT_NE(box, nullptr);
    }
    bool CancelShown() const { return box->cancelButton->gameObject()->activeSelf(); }
    MessageBoxUI* box = nullptr;
};

TEST_F(MessageBoxTest, OneButtonThenTwoButtonsShowsBothAgain) {
    box->ShowMessageOneBtn("Saved.", nullptr);
    // Two frames: one of 1/30 s and one of the remaining 1/60 s, which lets the layout settle
    // before positions are read.
    Run(0.05f);
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(box->contentText->text(), "Saved.");
    EXPECT_FALSE(CancelShown());
    EXPECT_EQ(box->okText->text(), "OK") << "the default label of the language";
    // Alone, OK sits in the middle of the box.
    const Rect bg = box->contentText->gameObject()->parent()->rectTransform()->WorldRect();
    EXPECT_NEAR(WorldRect(box->okButton.Get()).Center().x, bg.Center().x, 0.5f);

    // The same box is used again on purpose: the one-button message has hidden Cancel, and this
    // call must bring it back. The bounds checked below come from bg, which was measured during
    // the first message, so they hold only while the background keeps its rectangle from one
    // message to the next.
    box->ShowMessageTwoBtn("Sure?", "Yes", "No", nullptr, nullptr);
    Run(0.05f);
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(box->contentText->text(), "Sure?");
    EXPECT_EQ(box->okText->text(), "Yes");
    EXPECT_EQ(box->cancelText->text(), "No");
    // Side by side, inside the box, clear of the message.
    const Rect ok = WorldRect(box->okButton.Get());
    const Rect cancel = WorldRect(box->cancelButton.Get());
    const Rect content = WorldRect(box->contentText.Get());
    EXPECT_FALSE(Overlap(ok, cancel));
    EXPECT_FALSE(Overlap(ok, content));
    EXPECT_FALSE(Overlap(cancel, content));
    for (const Rect& r : {ok, cancel, content}) {
        EXPECT_GE(r.x, bg.x);
        EXPECT_LE(r.x + r.width, bg.x + bg.width);
        EXPECT_GE(r.y, bg.y);
        EXPECT_LE(r.y + r.height, bg.y + bg.height);
    }
}

TEST_F(MessageBoxTest, EmptyLabelsKeepTheCurrentText) {
    box->ShowMessageOneBtn("a", nullptr, "Sure");
    EXPECT_EQ(box->okText->text(), "Sure");
    box->ShowMessageOneBtn("b", nullptr, "");
    EXPECT_EQ(box->okText->text(), "Sure");
    // Each label is decided by itself. The empty OK label keeps "Sure" from two calls earlier
    // while Cancel takes "Later"; the next call does the reverse.
    box->ShowMessageTwoBtn("c", "", "Later", nullptr, nullptr);
    Run(0.05f);
    EXPECT_EQ(box->okText->text(), "Sure");
    EXPECT_EQ(box->cancelText->text(), "Later");
    box->ShowMessageTwoBtn("d", "Go", "", nullptr, nullptr);
    EXPECT_EQ(box->okText->text(), "Go");
    EXPECT_EQ(box->cancelText->text(), "Later");
}

// One registration serves all three clicks. Each callback records whether the box was still shown
// when it ran, which fixes the order as callback first, hide second.
TEST_F(MessageBoxTest, ButtonsRunTheirCallbackWhileShownThenHide) {
    std::vector<std::string> calls;
    int hides = 0;
    box->ShowMessageTwoBtn(
        "Spend 5 diamonds?", "", "",
        [&] { calls.push_back(box->IsShow() ? "ok while shown" : "ok after hide"); },
        [&] { calls.push_back(box->IsShow() ? "cancel while shown" : "cancel after hide"); });
    box->panelHideEvent = [&] { ++hides; };
    Run(0.05f);
    ASSERT_TRUE(Click(box->okButton.Get()));
    EXPECT_FALSE(box->IsShow());
    // Showing through the base class brings the box back without a new message, so the callbacks
    // given above are still the ones in place for the next click.
    box->BasePanelUI::Show();
    ASSERT_TRUE(Click(box->cancelButton.Get()));
    EXPECT_FALSE(box->IsShow());
    box->BasePanelUI::Show();
    // The close button hides the box but runs neither callback. That is why three hides are
    // counted below against two recorded calls.
    ASSERT_TRUE(Click(box->closeBtn.Get()));
    EXPECT_FALSE(box->IsShow());
    EXPECT_THAT(calls, ::testing::ElementsAre("ok while shown", "cancel while shown"));
    EXPECT_EQ(hides, 3);

    // A callback that asks for another message on the same box keeps working.
    box->ShowMessageOneBtn("first", [&] { box->ShowMessageOneBtn("second", nullptr); });
    Run(0.05f);
    ASSERT_TRUE(Click(box->okButton.Get()));
    EXPECT_EQ(box->contentText->text(), "second");
}

TEST_F(MessageBoxTest, ClosingReleasesTheCallbacks) {
    auto held = std::make_shared<int>(1);
    box->ShowMessageTwoBtn(
        "x", "", "", [held] {}, [held] {});
    // One reference is held here and one by each of the two stored lambdas. The temporaries of the
    // call are gone by now, so a higher count would mean that the box keeps an extra copy.
    ASSERT_EQ(held.use_count(), 3);
    box->OnClose();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(box->IsShow());
}

// GetMessageBoxUI makes a new box at each call and leaves it out of panelDic, whose single entry
// is the box from SetUp. The name lookup therefore still returns that one.
TEST_F(MessageBoxTest, FreshBoxesAreNotRegistered) {
    MessageBoxUI* a = manager->GetMessageBoxUI();
    MessageBoxUI* b = manager->GetMessageBoxUI();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, box);
    EXPECT_EQ(a->gameObject()->parent(), root);
    // The newest box is the last child of the root, after the registered box and the first fresh
    // one.
    EXPECT_EQ(b->gameObject()->GetSiblingIndex(), static_cast<int>(root->childCount()) - 1);
    EXPECT_EQ(manager->panelDic.size(), 1u);
    EXPECT_EQ(manager->GetPanel<MessageBoxUI>("MessageBoxUI"), box);
}

class MessageTipTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
        ASSERT_NE(tip, nullptr);
    }
    // The movement is applied to the background image inside the tip, so its local height is read
    // rather than that of the panel.
    float PillY() const { return tip->bgImage->gameObject()->localPosition().y; }
    MessageTipUI* tip = nullptr;
};

TEST_F(MessageTipTest, ShowsItsTextWhileDriftingUpThenHides) {
    manager->ShowMessageTip("Not enough diamonds", 2.0f);
    EXPECT_TRUE(tip->IsShow());
    EXPECT_EQ(tip->content->text(), "Not enough diamonds");
    // No frame has run yet, so showing the tip must itself place it at the start.
    EXPECT_FLOAT_EQ(PillY(), UiPrefabLayout::TipFrom.y);
    Run(1.0f);
    EXPECT_GT(PillY(), UiPrefabLayout::TipFrom.y);
    EXPECT_LT(PillY(), UiPrefabLayout::TipTo.y);
    // The total is now 1.95 s of the 2 s. The next 0.1 s crosses the end, so the hide is pinned
    // between 1.95 and 2.05 s.
    Run(0.95f);
    EXPECT_TRUE(tip->IsShow());
    Run(0.1f);
    EXPECT_FALSE(tip->IsShow());
    EXPECT_FLOAT_EQ(PillY(), UiPrefabLayout::TipTo.y);
}

TEST_F(MessageTipTest, ANewTipRestartsTheMovementAndTheTimer) {
    tip->ShowTip("first", 2.0f);
    Run(1.5f);
    tip->ShowTip("second", 2.0f);
    EXPECT_EQ(tip->content->text(), "second");
    EXPECT_FLOAT_EQ(PillY(), UiPrefabLayout::TipFrom.y);
    // This is 3.4 s after the first tip, which would have hidden at 2.0 s. The second began at 1.5
    // s and ends at 3.5 s, so it is still up here and gone 0.2 s later.
    Run(1.9f);
    EXPECT_TRUE(tip->IsShow()) << "the first tip's hide was cancelled";
    Run(0.2f);
    EXPECT_FALSE(tip->IsShow());
}

TEST_F(MessageTipTest, AHiddenTipCanBeShownAgainAndBadTimesAreLogged) {
    tip->ShowTip("one", 0.5f);
    Run(0.6f);
    ASSERT_FALSE(tip->IsShow());
    tip->ShowTip("two", 1.0f);
    Run(0.5f);
    EXPECT_TRUE(tip->IsShow());
    EXPECT_GT(PillY(), UiPrefabLayout::TipFrom.y);

    // A negative time is logged as an error but does not leave the tip on screen: it is hidden
    // within the next 0.1 s.
    tip->ShowTip("three", -1.0f);
    EXPECT_TRUE(LoggedError("not valid"));
    Run(0.1f);
    EXPECT_FALSE(tip->IsShow());
}

TEST_F(PanelFixture, AdvertTeaserWaitsAtItsStartUntilItsTweenerRuns) {
    auto* ads = manager->GetPanel<MessageAdsTweenUI>("MessageAdsTweenUI");
    ASSERT_NE(ads, nullptr);
    ads->Show();
    Run(0.5f);
    EXPECT_EQ(ads->gameObject()->position(), ads->fromPos);
    EXPECT_FALSE(ads->tweenPosition->enabled());
    EXPECT_EQ(ads->tweenPosition->from, ads->fromPos);
    EXPECT_EQ(ads->tweenPosition->to, ads->toPos);
    EXPECT_TRUE(Click(ads->adsBtn.Get()));  // does nothing, and that is fine

    // Until this call the tweener is disabled and the teaser rests at fromPos, although it is
    // shown. The exact comparison after one second needs the tween to land on its end value, not
    // just near it.
    ads->tweenPosition->PlayForward();
    Run(1.0f);
    EXPECT_EQ(ads->gameObject()->position(), ads->toPos);
}

}  // namespace
}  // namespace zorbel::test
