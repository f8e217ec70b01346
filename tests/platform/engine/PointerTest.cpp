/*
 * Feeds simulated pointer input into a UI canvas and checks which object is hit and which
 * listeners run as a result. Hit testing comes first, covering draw order, canvas order and masks;
 * clicks, scrolling and marked text ranges then build on it. Objects are placed with Box, whose x,
 * y, width and height count from the parent's lower left corner, so the points in the tests can be
 * checked by hand. Listeners write to counters or lists, and these are compared after the gesture.
 * Rich text parsing is tested without any pointer.
 */
#include "WidgetFixture.h"
#include "platform/engine/Engine.h"

namespace zorbel::engine::test {
namespace {

using ::testing::ElementsAre;

class HitTest : public WidgetFixture {};

// A tip panel as a game would write it: references set by its prefab builder, handlers
// bound at start, a delayed hide.
struct TipPanel : Component {
    // The builder points these at objects inside the prefab, and an instance must end up with
    // references to its own copies. The test checks this by showing one of two instances and
    // finding the other still hidden.
    Ref<GameObject> rootRect;
    Ref<Button> closeBtn;
    Ref<Text> content;
    void Start() override {
        // Bound in Start, so the button does nothing until the panel has lived through a frame.
        // The check lets a panel work without a close button.
        if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
    }
    void ShowTip(const std::string& tip, float seconds) {
        rootRect->SetActive(true);
        content->SetText(tip);
        // Without this, the timer of an earlier tip would go on running and hide the new one too
        // soon. Closing by click leaves its timer pending as well, so the next ShowTip clears that
        // too.
        CancelInvoke("Hide");
        Invoke("Hide", seconds, [this] { Hide(); });
    }
    void Hide() { rootRect->SetActive(false); }
};

TEST_F(HitTest, PrefabPanelWiresItsCopiedReferencesAndHidesByClickOrTimer) {
    world->resources().RegisterPrefab("UI/Panel/TipPanel", [](GameObject& root) {
        auto* panel = root.AddComponent<TipPanel>();
        // Anchors at opposite corners with a zero sizeDelta make the panel fill its parent, so
        // offsets from the centre of its children are offsets from the canvas centre.
        root.rectTransform()->SetAnchors({0, 0}, {1, 1});
        root.rectTransform()->sizeDelta = {0, 0};
        GameObject* body = root.CreateUIChild("Root");
        body->AddComponent<Image>();
        GameObject* close = body->CreateUIChild("Close");
        close->AddComponent<Image>();
        close->rectTransform()->anchoredPosition = {300, 600};
        panel->rootRect = body;
        panel->closeBtn = close->AddComponent<Button>();
        panel->content = body->CreateUIChild("Text")->AddComponent<Text>();
        // The text is a later sibling than the close button and so is drawn above it; as a raycast
        // target it would take the click wherever the two overlap.
        panel->content->raycastTarget = false;
        // Only the body is hidden. The panel component sits on the root, which stays active, so
        // its Start can run and its timer can count while no tip is shown.
        body->SetActive(false);
    });
    GameObject* first = world->InstantiatePrefab("UI/Panel/TipPanel", canvasObject);
    GameObject* second = world->InstantiatePrefab("UI/Panel/TipPanel", canvasObject);
    ASSERT_TRUE(first && second);
    auto* tip = first->GetComponent<TipPanel>();
    // One frame lets Start bind the close buttons before the click below.
    world->Step(0.1f);

    tip->ShowTip("hello", 2.0f);
    EXPECT_EQ(first->FindChild("Root/Text")->GetComponent<Text>()->text(), "hello");
    EXPECT_FALSE(second->FindChild("Root")->activeSelf());
    // The close button sits at the canvas centre + (300, 600).
    EXPECT_TRUE(input().ClickObject(first->FindChild("Root/Close")));
    EXPECT_FALSE(first->FindChild("Root")->activeSelf());

    tip->ShowTip("again", 2.0f);
    Steps(10, 0.1f);
    tip->ShowTip("restart", 2.0f);  // a new tip restarts the timer
    // 2.5 seconds have now passed since "again" but 1.5 since "restart". A timer left over from
    // "again" would have fired at 2.0, so the panel being visible proves it was cancelled. Six
    // more steps reach 2.1 and hide it.
    Steps(15, 0.1f);
    EXPECT_TRUE(first->FindChild("Root")->activeSelf());
    Steps(6, 0.1f);
    EXPECT_FALSE(first->FindChild("Root")->activeSelf());
}

TEST_F(HitTest, TopmostActiveGraphicWinsAndHiddenOnesAreNeverHit) {
    GameObject* back = Box(canvasObject, "Back", {0, 0, 300, 300});
    GameObject* front = Box(canvasObject, "Front", {100, 100, 300, 300});
    GameObject* child = Box(back, "Child", {10, 10, 50, 50});
    GameObject* ghost = Box(canvasObject, "Ghost", {0, 0, 50, 50});
    // The ghost lies over both Back and Child at (20, 20) and is the later sibling, so it would
    // win there if it were a raycast target.
    ghost->GetComponent<Image>()->raycastTarget = false;
    GameObject* hiddenParent = Box(canvasObject, "HiddenParent", {500, 500, 100, 100});
    Box(hiddenParent, "Inside", {0, 0, 100, 100});
    hiddenParent->SetActive(false);

    struct Case {
        Vector2 point;
        GameObject* expected;
    };
    const std::vector<Case> cases = {
        {{150, 150}, front},    // overlap: the later sibling is drawn on top
        {{50, 250}, back},      // only the back one there
        {{20, 20}, child},      // child above its parent; the ghost lets it through
        {{550, 550}, nullptr},  // under an inactive parent
        {{700, 50}, nullptr},   // nothing at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        // Back spans 0..300 and Front 100..400 on both axes, so (150, 150) lies in both, while
        // (50, 250) is left of Front.
        EXPECT_EQ(input().Raycast(c.point), c.expected);
    }

    back->SetAsLastSibling();
    EXPECT_EQ(input().Raycast({150, 150}), back);
    // Disabling the graphic is enough to drop it from hit testing, although the object itself
    // stays active.
    back->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(input().Raycast({150, 150}), front);
}

TEST_F(HitTest, HigherCanvasCoversLowerAndMasksClipTheirChildren) {
    GameObject* below = Box(canvasObject, "Below", {0, 0, 750, 1334});
    GameObject* overlayObject = world->CreateUIObject("Overlay");
    auto* overlay = overlayObject->AddComponent<Canvas>();
    GameObject* boot = Box(overlayObject, "Boot", {0, 0, 750, 100});
    // The two values put the overlay first under and then over the other canvas, so the same point
    // changes its owner. Outside Boot the overlay has no graphic, and the hit falls through to
    // Below even when the overlay is on top.
    overlay->sortingOrder = -1;
    EXPECT_EQ(input().Raycast({10, 10}), below);
    overlay->sortingOrder = 5;
    EXPECT_EQ(input().Raycast({10, 10}), boot);
    EXPECT_EQ(input().Raycast({10, 500}), below);

    GameObject* view = Box(canvasObject, "View", {0, 600, 100, 100}, false);
    view->AddComponent<RectMask2D>();
    // Placed relative to View, the row covers y 550..750 on the canvas, but the mask lets through
    // only View's own 600..700. So 650 hits it and 560 does not.
    GameObject* row = Box(view, "Row", {0, -50, 100, 200});
    EXPECT_EQ(input().Raycast({50, 650}), row);
    EXPECT_EQ(input().Raycast({50, 560}), below);  // row reaches here, but is clipped
}

class ClickTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        a = Box(canvasObject, "A", {0, 0, 100, 100});
        // A spans x 0..100 and B 200..300; the gap keeps the points used below from being
        // ambiguous.
        b = Box(canvasObject, "B", {200, 0, 100, 100});
        buttonA = a->AddComponent<Button>();
        buttonA->onClick.AddListener([this] { clicks.push_back("A"); });
        b->AddComponent<Button>()->onClick.AddListener([this] { clicks.push_back("B"); });
    }
    GameObject *a = nullptr, *b = nullptr;
    Button* buttonA = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ClickTest, PressAndReleaseOnTheSameButtonClicks) {
    input().Click({50, 50});
    input().PointerDown({50, 50});
    // A click needs press and release on the same button, so this gesture adds no entry for either
    // A or B.
    input().PointerUp({250, 50});  // released on another button
    input().PointerDown({250, 50});
    EXPECT_TRUE(b->GetComponent<Button>()->isPressed());
    input().PointerMove({255, 55});  // a small wobble is still a click
    input().PointerUp({255, 55});
    EXPECT_THAT(clicks, ElementsAre("A", "B"));

    buttonA->interactable = false;
    input().Click({50, 50});
    a->SetActive(false);
    // Interactable is restored while the object is inactive, so the missing click must come from
    // the inactive object and not from the flag.
    buttonA->interactable = true;
    input().Click({50, 50});
    EXPECT_THAT(clicks, ElementsAre("A", "B"));
}

TEST_F(ClickTest, ClickOnAChildGraphicReachesTheButtonAbove) {
    GameObject* label = Box(a, "Label", {10, 10, 30, 30}, false);
    auto* text = label->AddComponent<Text>();
    // The label becomes the topmost graphic at (20, 20) but has no button, so the click has to
    // travel up to A.
    text->SetText("OK");
    input().Click({20, 20});
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(ClickTest, ClickObjectPressesByPathAndRefusesCoveredObjects) {
    EXPECT_TRUE(input().ClickObject(world->Find("Canvas/B")));
    // Cover spans x 150..350 and so lies over the whole of B. ClickObject goes through hit testing
    // like a real press: it refuses, names the covering object in the log and leaves the button
    // untouched.
    Box(canvasObject, "Cover", {150, 0, 200, 100});
    EXPECT_FALSE(input().ClickObject(b));
    EXPECT_FALSE(input().ClickObject(nullptr));
    EXPECT_THAT(clicks, ElementsAre("B"));
    EXPECT_TRUE(LoggedError("Canvas/Cover is on top of it"));
}

TEST_F(ClickTest, CopiedButtonKeepsPersistentListenersOnly) {
    int persistent = 0;
    // Captures the counter by reference, so the original and the copy add to the same number.
    buttonA->onClick.AddPersistentListener([&] { ++persistent; });
    GameObject* copy = world->Instantiate(*a, canvasObject);
    copy->rectTransform()->anchoredPosition = {400, 0};
    // This point lies on the copy, at x 400..500. The persistent listener came along, while the
    // "A" listener added at run time did not, so clicks stays empty.
    input().Click({450, 50});
    EXPECT_EQ(persistent, 1);
    EXPECT_TRUE(clicks.empty());
    // Removes just the run-time listeners. The persistent one survives and raises the count to 2.
    buttonA->onClick.RemoveAllListeners();
    input().Click({50, 50});
    EXPECT_EQ(persistent, 2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ClickTest, PointerEventsComponentReportsDownUpAndLeave) {
    GameObject* pad = Box(canvasObject, "Pad", {0, 500, 100, 100});
    auto* events = pad->AddComponent<PointerEvents>();
    std::vector<std::string> seen;
    events->onPointerDown.AddListener([&] { seen.push_back("down"); });
    events->onPointerUp.AddListener([&] { seen.push_back("up"); });
    events->onPointerEnter.AddListener([&] { seen.push_back("enter"); });
    events->onPointerExit.AddListener([&] { seen.push_back("exit"); });
    input().PointerDown({50, 550});
    input().PointerMove({50, 800});
    // The release happens outside the pad, yet the pad still gets "up" after "exit": the object
    // that took the press also receives its end.
    input().PointerUp({50, 800});
    EXPECT_THAT(seen, ElementsAre("enter", "down", "exit", "up"));
}

class ScrollTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        view = Box(canvasObject, "View", {0, 0, 200, 300});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = view->CreateUIChild("Content");
        content = contentObject->rectTransform();
        // Anchored to the view's top edge with the pivot at its own top, the content grows
        // downwards when its height changes. At 1000 high in a 300 high view, 700 is left to
        // scroll.
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll->content = content;
        Box(contentObject, "Row", {0, -100, 200, 100})
            ->AddComponent<Button>()
            ->onClick.AddListener([this] { ++rowClicks; });
        // Re-anchored to the content's upper left corner, so the row's -100 offset counts down
        // from the top and the row moves with it.
        content->gameObject()->child(0)->rectTransform()->SetAnchors({0, 1}, {0, 1});
    }
    // The content's top edge in world coordinates: 300 when scrolled to the start and 1000 at the
    // end, which is the view height plus the 700 of travel.
    float Top() const { return content->WorldRect().y + content->WorldRect().height; }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int rowClicks = 0;
};

TEST_F(ScrollTest, DragAndWheelMoveTheContentWithinItsLimits) {
    EXPECT_FLOAT_EQ(Top(), 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // A drag that starts on a row scrolls and does not click it.
    input().PointerDown({100, 250});
    input().PointerMove({100, 300});
    // The drag covers 250 to 400 in two moves, so the content rises by 150 and its top goes from
    // 300 to 450.
    input().PointerMove({100, 400});
    input().PointerUp({100, 400});
    EXPECT_FLOAT_EQ(Top(), 450);
    EXPECT_EQ(rowClicks, 0);
    // Past the end: clamped to the bottom (content bottom = view bottom).
    input().PointerDown({100, 100});
    input().PointerMove({100, 1100});
    input().PointerUp({100, 1100});
    EXPECT_FLOAT_EQ(Top(), 1000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // Wheel up goes back towards the top, clamped there.
    input().Scroll({100, 150}, {0, 2});
    // Two wheel units move the content by 60, from 1000 to 940. The next call would overshoot by
    // far and stops at 300.
    EXPECT_FLOAT_EQ(Top(), 940);
    input().Scroll({100, 150}, {0, 100});
    EXPECT_FLOAT_EQ(Top(), 300);
    // 1 is the top and 0 the bottom, so 0.5 leaves half of the 700 travel: 300 + 350 = 650.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Top(), 650);
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop) {
    // At 100 high the content is shorter than the view, so there is no travel and the scroll
    // request changes nothing.
    content->sizeDelta = {0, 100};
    scroll->ScrollBy({0, 500});
    EXPECT_FLOAT_EQ(Top(), 300);
    input().Click({100, 250});
    EXPECT_EQ(rowClicks, 1);
}

class RichTextTest : public EngineFixture {};

TEST_F(RichTextTest, SizeTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        // A size of 0 marks text outside any size tag. Closing a nested tag returns to the
        // enclosing size, as "d" goes back to 10. Unpaired or unreadable size tags leave the whole
        // text as one literal run, and tags other than size count as ordinary text.
        std::vector<TextRun> runs;
        bool wellFormed;
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", 0}}, true},
        {"1.鸡 <size=25>L3</size>", {{"1.鸡 ", 0}, {"L3", 25}}, true},
        {"a<size=10>b<size=20>c</size>d</size>e",
         {{"a", 0}, {"b", 10}, {"c", 20}, {"d", 10}, {"e", 0}},
         true},
        {"x<size=10>y", {{"x<size=10>y", 0}}, false},
        {"x</size>y", {{"x</size>y", 0}}, false},
        {"<size=big>z</size>", {{"<size=big>z</size>", 0}}, false},
        {"<b>bold</b>", {{"<b>bold</b>", 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so the check fails if the parser leaves
        // the flag unwritten.
        bool ok = !c.wellFormed;
        EXPECT_EQ(Text::ParseRichText(c.text, &ok), c.runs);
        EXPECT_EQ(ok, c.wellFormed);
    }
    auto* text = world->CreateObject("T")->AddComponent<Text>();
    text->SetText("<size=30>Big</size> small");
    EXPECT_EQ(text->PlainText(), "Big small");
    text->SetText("<size=30>open");
    EXPECT_TRUE(LoggedError("unpaired <size> tag"));
    text->richText = false;
    text->SetText("<size=30>raw</size>");
    EXPECT_EQ(text->PlainText(), "<size=30>raw</size>");
}

class HyperTextTest : public WidgetFixture {};

// Marks the first occurrence of each phrase, as a consent dialog does.
struct Terms : HyperText {
    std::vector<std::string> phrases;
    std::vector<std::string>* clicked = nullptr;
    void AddListeners() override {
        for (const auto& p : phrases) {
            // Find and size both count bytes, so ranges are given in bytes even for Chinese text,
            // where a character takes several. An empty search result is skipped, which is why
            // "absent" adds no range.
            const size_t at = text().find(p);
            if (at == std::string::npos) continue;
            AddClickableRange(at, p.size(), Color{1, 0, 0, 1},
                              [this](const std::string& s) { clicked->push_back(s); });
        }
    }
};

TEST_F(HyperTextTest, ClickOnAMarkedRangeReportsItsText) {
    GameObject* o = Box(canvasObject, "Terms", {0, 1000, 400, 100}, false);
    std::vector<std::string> clicked;
    auto* terms = o->AddComponent<Terms>();
    terms->clicked = &clicked;
    terms->fontSize = 20;
    // Phrases and the click list are set before SetText, because the ranges are expected right
    // after it, without a frame in between.
    terms->phrases = {"《隐私政策》", "policy", "absent"};
    // Monospace stand-in: ASCII 10 wide, other characters 20, lines 20 high from the top.
    terms->SetText("See policy and 《隐私政策》 or 《隐私政策》");
    ASSERT_EQ(terms->clickableRanges().size(), 2u);

    // Line top is y = 1100. "See " is 40 wide, "policy" spans x 40..100.
    input().Click({45, 1090});
    input().Click({10, 1090});  // "S": not marked
    // "See policy and " is 150 wide; the first 《 covers x 150..170.
    input().Click({155, 1090});
    // The second occurrence (after " or ") is not marked.
    input().Click({310, 1090});
    // The line covers y 1080..1100, so this point is inside the box and under "policy" but misses
    // the text.
    input().Click({45, 1050});  // below the text line
    EXPECT_THAT(clicked, ElementsAre("policy", "《隐私政策》"));

    // A renderer's hook takes over hit testing.
    Text::SetLayoutHook([](const Text&, Vector2) { return 4; });
    input().Click({390, 1010});
    // The hook is static and shared by all Text objects, so leaving it set would change hit
    // testing in later tests.
    Text::SetLayoutHook(nullptr);
    EXPECT_THAT(clicked, ElementsAre("policy", "《隐私政策》", "policy"));

    // The start is inside the 55 byte text, but start plus length is far beyond it; the range is
    // refused as a whole.
    EXPECT_FALSE(terms->AddClickableRange(40, 500, {}, nullptr));
    EXPECT_TRUE(LoggedError("outside the text"));
}

}  // namespace
}  // namespace zorbel::engine::test
