// The panel registry, panel placement and the base panel's show / hide rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "ui/AddPanelToDic.h"
#include "ui/BasePanelUI.h"
#include "ui/MessageAdsUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace zorbel::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A panel with a visible part and a close button, as a screen would build it.
void BuildPlainPanel(GameObject& object) {
    auto* panel = object.AddComponent<BasePanelUI>();
    GameObject* visible = object.CreateUIChild("Root");
    // The visible part starts inactive because IsShow reads this object's own flag: a freshly
    // built panel must report hidden until Show is called.
    visible->SetActive(false);
    panel->rootRect = visible;
    GameObject* close = visible->CreateUIChild("Close");
    close->AddComponent<engine::Image>();
    panel->closeBtn = close->AddComponent<engine::Button>();
}

// Registers prefabs under the path GetPanel builds from a name, so "Plain" is loaded from
// "UI/Panel/Plain". Two identical panels let tests tell entries apart, and "NotAPanel" carries no
// BasePanelUI, for the path where a resource loads but cannot be used.
class UIManagerTest : public PanelFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the registrations below go through world.
        PanelFixture::SetUp();
        world->resources().RegisterPrefab("UI/Panel/Plain", BuildPlainPanel);
        world->resources().RegisterPrefab("UI/Panel/Plain2", BuildPlainPanel);
        world->resources().RegisterPrefab("UI/Panel/NotAPanel", [](GameObject& o) {
            o.CreateUIChild("Picture")->AddComponent<engine::Image>();
        });
    }
    // Reads the dictionary directly, because GetPanel would build or replace a panel while the
    // test is only looking. An absent name gives null, so a test that must prove the key itself is
    // gone also counts it.
    BasePanelUI* Registered(const std::string& name) const {
        auto it = manager->panelDic.find(name);
        return it == manager->panelDic.end() ? nullptr : it->second.Get();
    }
};

TEST_F(UIManagerTest, SamePanelUntilClosedThenAFreshOneReplacesTheEntry) {
    auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(manager->GetPanel<MessageTipUI>("MessageTipUI"), tip);
    EXPECT_FALSE(tip->IsShow()) << "the caller shows the panel";
    EXPECT_TRUE(tip->gameObject()->activeSelf());

    // Held as a Ref rather than a plain pointer: the object is destroyed during the test, and the
    // Ref then turns false, where a plain pointer would dangle.
    engine::Ref<GameObject> oldObject = tip->gameObject();
    tip->OnClose();
    // Asked again in the same frame: the closing panel is not handed out.
    auto* fresh = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, tip);
    Run(0.1f);
    EXPECT_FALSE(oldObject) << "OnClose destroys the panel's object";
    EXPECT_EQ(manager->GetPanel<MessageTipUI>("MessageTipUI"), fresh);
    // The fresh panel took over the key of the closed one, so the registry still has a single
    // entry.
    ASSERT_EQ(manager->panelDic.size(), 1u);
    EXPECT_EQ(Registered("MessageTipUI"), fresh);

    // Closed and asked for a frame later: also replaced.
    fresh->OnClose();
    Run(0.1f);
    auto* third = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Registered("MessageTipUI"), third);
    // Three panels were built in turn, but the two closed ones have left the root layer, so one
    // child remains.
    EXPECT_EQ(root->childCount(), 1u);
}

TEST_F(UIManagerTest, PanelsAreAttachedUnderTheRootLayerFillingIt) {
    auto* plain = manager->GetPanel<BasePanelUI>("Plain");
    ASSERT_NE(plain, nullptr);
    GameObject* object = plain->gameObject();
    EXPECT_EQ(object->parent(), root);

    // Knocked out of place; the next request puts it back.
    GameObject* elsewhere = world->CreateUIObject("Elsewhere");
    // Parent, position, scale and size are all moved away from what a placed panel has, so a
    // property that GetPanel failed to reset would show in the checks below.
    object->SetParent(elsewhere, false);
    object->SetLocalPosition({40, 50, 0});
    object->SetLocalScale({2, 2, 2});
    object->rectTransform()->SetAnchors({0, 0}, {1, 1});
    object->rectTransform()->sizeDelta = {-30, 12};
    ASSERT_EQ(manager->GetPanel<BasePanelUI>("Plain"), plain);
    EXPECT_EQ(object->parent(), root);
    EXPECT_EQ(object->localPosition(), Vector3::Zero());
    EXPECT_EQ(object->localScale(), Vector3::One());
    EXPECT_EQ(object->rectTransform()->sizeDelta, Vector2(0, 0));
    EXPECT_EQ(object->rectTransform()->WorldRect(), root->rectTransform()->WorldRect());

    // A new panel goes in front of the others.
    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    // Sibling indexes start at 0, so the last of childCount() children sits at childCount() - 1.
    EXPECT_EQ(box->gameObject()->GetSiblingIndex(), static_cast<int>(root->childCount()) - 1);
    EXPECT_EQ(box->gameObject()->rectTransform()->WorldRect(), root->rectTransform()->WorldRect());
}

TEST_F(UIManagerTest, APanelOfAnotherTypeIsNotReturnedAndStaysRegistered) {
    auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ASSERT_NE(tip, nullptr);
    // The name is registered, but its panel is not a MessageBoxUI. The mismatch is logged and
    // gives null; it must not destroy the entry or build a second panel over it.
    EXPECT_EQ(manager->GetPanel<MessageBoxUI>("MessageTipUI"), nullptr);
    EXPECT_TRUE(LoggedError("MessageTipUI"));
    EXPECT_EQ(Registered("MessageTipUI"), tip);
    EXPECT_EQ(manager->panelDic.size(), 1u);
    EXPECT_EQ(tip->gameObject()->parent(), root);
    // Asking by the base type succeeds, which shows that the failed request left the panel usable.
    EXPECT_EQ(manager->GetPanel<BasePanelUI>("MessageTipUI"), tip);
}

TEST_F(UIManagerTest, AMissingResourceGivesNothingAndOneLogLine) {
    EXPECT_EQ(manager->GetPanel<BasePanelUI>("NoSuchPanel"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ErrorsContaining("UI/Panel/NoSuchPanel"), 1);
    EXPECT_TRUE(manager->panelDic.empty());
    EXPECT_EQ(root->childCount(), 0u);

    // A resource without a panel on it is not registered and leaves nothing behind.
    errors.clear();
    EXPECT_EQ(manager->GetPanel<BasePanelUI>("NotAPanel"), nullptr);
    EXPECT_EQ(ErrorsContaining("UI/Panel/NotAPanel"), 1);
    EXPECT_TRUE(manager->panelDic.empty());
    // The rejected copy is checked after some frames have run, since destruction is completed by
    // the world's update and not necessarily within the call.
    Run(0.1f);
    EXPECT_EQ(root->childCount(), 0u);

    // The tip of a game whose tip panel is missing: nothing shown, nothing thrown.
    world->resources().RegisterPrefab("UI/Panel/MessageTipUI", [](GameObject&) {});
    errors.clear();
    // ShowMessageTip gets no panel from the registry here, so it has to cope with null and return
    // after the one logged line.
    manager->ShowMessageTip("hello", 1.0f);
    EXPECT_EQ(ErrorsContaining("UI/Panel/MessageTipUI"), 1);
    EXPECT_TRUE(manager->panelDic.empty());
}

TEST_F(UIManagerTest, AddAndRemoveDestroyThePanelThatLeavesTheRegistry) {
    auto* first = manager->GetPanel<BasePanelUI>("Plain");
    auto* second = manager->GetPanel<BasePanelUI>("Plain2");
    ASSERT_TRUE(first && second);
    engine::Ref<GameObject> firstObject = first->gameObject();

    // From here on second is filed under both "Plain" and "Plain2". The steps below depend on that
    // double entry.
    manager->AddPanel("Plain", second);  // a taken name: the panel there goes
    Run(0.1f);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(Registered("Plain"), second);

    // The same panel again under its own name stays alive.
    manager->AddPanel("Plain", second);
    Run(0.1f);
    // Adding the panel that already holds the name must not count as a replacement, or the
    // registry would destroy the very panel it is registering.
    ASSERT_EQ(Registered("Plain"), second);
    EXPECT_FALSE(second->gameObject()->IsDestroying());

    // A copy of the whole map, so that removing an unknown name can be shown to change no entry at
    // all.
    const auto before = manager->panelDic;
    manager->RemovePanel("Unknown");
    EXPECT_EQ(manager->panelDic, before);

    engine::Ref<GameObject> secondObject = second->gameObject();
    // Removing by one name destroys the object itself, although the other name still refers to it.
    manager->RemovePanel("Plain");
    Run(0.1f);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Registered("Plain"), nullptr);
    EXPECT_EQ(manager->panelDic.count("Plain"), 0u);
    // "Plain2" still names the destroyed panel; asking for it builds a new one.
    auto* again = manager->GetPanel<BasePanelUI>("Plain2");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Registered("Plain2"), again);

    // A null panel is refused with a log line and takes up no key, so a later lookup does not meet
    // an entry that never had a panel.
    manager->AddPanel("Nothing", nullptr);
    EXPECT_TRUE(LoggedError("Nothing"));
    EXPECT_EQ(manager->panelDic.count("Nothing"), 0u);
}

TEST_F(UIManagerTest, HideCallbackFiresOnEveryHideButNotOnClose) {
    auto* plain = manager->GetPanel<BasePanelUI>("Plain");
    ASSERT_NE(plain, nullptr);
    int hides = 0;
    plain->Show([&] { ++hides; });
    EXPECT_TRUE(plain->IsShow());
    Run(0.1f);  // starts the panel: its close button is bound

    plain->Hide();
    EXPECT_FALSE(plain->IsShow());
    EXPECT_EQ(hides, 1);
    plain->Show();  // keeps the stored callback
    // Clicking the bound button goes through the same hide path as a direct call: the stored
    // callback runs and the count moves from 1 to 2.
    ASSERT_TRUE(Click(plain->closeBtn.Get()));
    EXPECT_FALSE(plain->IsShow());
    EXPECT_EQ(hides, 2);
    // The panel is already hidden, yet the callback runs again. Hide does not test the shown
    // state, so callers that want one call per showing must check IsShow first.
    plain->Hide();
    EXPECT_EQ(hides, 3);

    int other = 0;
    // Passing a callback replaces the stored one: hides stays at 3 and the next Hide raises other
    // to 1.
    plain->Show([&] { ++other; });
    plain->Hide();
    EXPECT_EQ(hides, 3);
    EXPECT_EQ(other, 1);

    plain->Show();
    // Closing turns the visible part off without running the callback, so code that reacts to
    // hiding is not told about a close.
    plain->OnClose();
    EXPECT_FALSE(plain->IsShow());
    EXPECT_EQ(other, 1);
}

TEST_F(UIManagerTest, ShownStateIsTheRootRectsOwnFlagAndOrderMovesThePanel) {
    auto* a = manager->GetPanel<BasePanelUI>("Plain");
    auto* b = manager->GetPanel<BasePanelUI>("Plain2");
    ASSERT_TRUE(a && b);
    a->Show();
    // Deactivates the panel's object but not its rootRect, whose own flag stays on and keeps
    // IsShow true.
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(a->IsShow()) << "parents are not asked";
    // CurRect is the rectangle of the panel's own object, not of the rootRect that Show and Hide
    // switch.
    EXPECT_EQ(a->CurRect(), a->gameObject()->rectTransform());

    EXPECT_EQ(a->gameObject()->GetSiblingIndex(), 0);
    a->SetAsLast();
    EXPECT_EQ(a->gameObject()->GetSiblingIndex(), 1);
    a->SetAsFirst();
    EXPECT_EQ(a->gameObject()->GetSiblingIndex(), 0);

    // A panel without a rectangle or a root: ordering does nothing, showing is logged.
    auto* bare = world->CreateObject("Bare")->AddComponent<BasePanelUI>();
    // CreateObject gives an object without a rectangle and rootRect was never set, so this call
    // has nothing to order and must simply return.
    bare->SetAsFirst();
    EXPECT_EQ(bare->CurRect(), nullptr);
    bare->Show();
    // The second Show repeats the failure, but the missing root is logged just once for this
    // panel.
    bare->Show();
    EXPECT_FALSE(bare->IsShow());
    EXPECT_EQ(ErrorsContaining("Bare"), 1);
}

TEST_F(UIManagerTest, HideAllPanelWithoutSparesTheNamedOneAndSkipsHiddenOnes) {
    auto* a = manager->GetPanel<BasePanelUI>("Plain");
    auto* b = manager->GetPanel<BasePanelUI>("Plain2");
    auto* c = manager->GetPanel<MessageAdsUI>("MessageAdsUI");
    ASSERT_TRUE(a && b && c);
    int hidA = 0, hidB = 0, hidC = 0;
    a->Show([&] { ++hidA; });
    b->Show([&] { ++hidB; });
    c->Show([&] { ++hidC; });
    c->Hide();
    ASSERT_EQ(hidC, 1);

    // Three cases in one walk: a is shown and gets hidden, b is spared by name, and c is already
    // hidden. Since Hide would run c's callback again, the walk has to skip it, leaving hidC at 1.
    manager->HideAllPanelWithout("Plain2");
    EXPECT_FALSE(a->IsShow());
    EXPECT_TRUE(b->IsShow());
    EXPECT_EQ(hidA, 1);
    EXPECT_EQ(hidB, 0);
    EXPECT_EQ(hidC, 1) << "an already hidden panel is not hidden again";

    // A hide callback that opens another panel does not upset the walk.
    a->Show([&] { manager->GetPanel<MessageTipUI>("MessageTipUI")->ShowTip("x", 1); });
    // No panel is spared this time. While a is being hidden, its callback adds MessageTipUI to
    // panelDic, so the walk must survive an insertion, and the tip opened midway must stay shown.
    manager->HideAllPanelWithout("");
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(manager->GetPanel<MessageTipUI>("MessageTipUI")->IsShow());
}

TEST_F(UIManagerTest, ReferenceResolutionFollowsTheScreensOrientation) {
    struct Case {
        int width, height;
        Vector2 reference;
    };
    // A screen higher than wide gets 750 by 1334 and a wider one gets the swapped pair. The square
    // 1024 by 1024 case fixes the boundary: equal sides count as landscape.
    const Case cases[] = {
        {1080, 2340, {750, 1334}},
        {750, 1334, {750, 1334}},
        {2340, 1080, {1334, 750}},
        {1024, 1024, {1334, 750}},
    };
    for (const Case& c : cases) {
        world->SetScreenSize(c.width, c.height);
        UIManager* m = BuildUiRoot(*world);
        // A value that no case expects, so a match afterwards proves that running the world set
        // the resolution, rather than the construction of the root.
        m->rootScaler->SetReferenceResolution({1, 1});
        Run(0.05f);
        EXPECT_EQ(m->rootScaler->referenceResolution(), c.reference) << c.width << "x" << c.height;
    }
}

TEST_F(UIManagerTest, RootRectAndIcons) {
    EXPECT_EQ(manager->GetRootRect(), root->rectTransform());
    // This manager sits on an object made without a rectangle, so GetRootRect has to report null
    // and log instead of returning something unusable.
    auto* loose = world->CreateObject("Loose")->AddComponent<UIManager>();
    EXPECT_EQ(loose->GetRootRect(), nullptr);
    EXPECT_TRUE(LoggedError("rectangle"));

    const auto icon = manager->GetGameIcon("Zorbel");
    ASSERT_TRUE(icon.has_value());
    // The icon is found by appending its name to a fixed folder. A missing icon gives an empty
    // optional, so callers must test the result before using its path.
    EXPECT_EQ(icon->path, "UI/Art/ICON/Zorbel");
    errors.clear();
    EXPECT_FALSE(manager->GetGameIcon("NoSuchGame").has_value());
    EXPECT_THAT(errors, ::testing::ElementsAre("获取ICON 失败，icon名字 ： NoSuchGame"));
}

// A minimal component that gives GetGameItem a type to look for on the copied template.
struct GameItem : engine::Component {
    int shown = 0;
};

TEST_F(UIManagerTest, GameItemsAreMadeUnderTheirParent) {
    GameObject* list = world->CreateUIObject("List", root);
    // No item prefab is registered yet, so the call must fail and name the resource path in the
    // log.
    EXPECT_EQ(manager->GetGameItem<GameItem>(list), nullptr);
    EXPECT_TRUE(LoggedError("UI/Item/TarnixGameItem"));

    // The template is moved and scaled on purpose: a copy that kept these values instead of being
    // reset would fail the position and scale checks.
    world->resources().RegisterPrefab("UI/Item/TarnixGameItem", [](GameObject& o) {
        o.AddComponent<GameItem>();
        o.SetLocalPosition({30, 40, 0});
        o.SetLocalScale({3, 3, 3});
    });
    auto* item = manager->GetGameItem<GameItem>(list);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject()->parent(), list);
    EXPECT_EQ(item->gameObject()->localPosition(), Vector3::Zero());
    EXPECT_EQ(item->gameObject()->localScale(), Vector3::One());

    // An item template without the item component: nothing, and no stray copy.
    errors.clear();
    // The template loads but has no MessageTipUI, so a copy has already been made when the lookup
    // fails and has to be destroyed again.
    EXPECT_EQ(manager->GetGameItem<MessageTipUI>(list), nullptr);
    EXPECT_EQ(ErrorsContaining("MessageTipUI"), 1);
    Run(0.1f);
    // The one remaining child is the item made successfully above.
    EXPECT_EQ(list->childCount(), 1u);
}

TEST_F(UIManagerTest, ScenePanelsAreRegisteredOneSecondAfterStart) {
    // These panels stand in the scene already instead of coming from GetPanel. Their object names
    // become the registry keys.
    GameObject* shop = world->CreateUIObject("ShopPanel", root);
    BuildPlainPanel(*shop);
    GameObject* wheel = world->CreateUIObject("WheelPanel", root);
    BuildPlainPanel(*wheel);
    GameObject* gone = world->CreateUIObject("Gone", root);
    BuildPlainPanel(*gone);

    auto* adder = world->CreateObject("Adder")->AddComponent<AddPanelToDic>();
    // The panel that is about to be destroyed stands between the two others, so finding WheelPanel
    // registered proves that a dead entry is skipped and does not end the loop.
    adder->panelList = {shop->GetComponent<BasePanelUI>(), gone->GetComponent<BasePanelUI>(),
                        wheel->GetComponent<BasePanelUI>()};
    gone->Destroy();
    // The two runs add up to 1.1 seconds and straddle the one second delay: nothing is registered
    // at 0.9.
    Run(0.9f);
    EXPECT_TRUE(manager->panelDic.empty());
    Run(0.2f);
    EXPECT_EQ(Registered("ShopPanel"), shop->GetComponent<BasePanelUI>());
    EXPECT_EQ(Registered("WheelPanel"), wheel->GetComponent<BasePanelUI>());
    EXPECT_EQ(manager->panelDic.size(), 2u);
    EXPECT_THAT(infos,
                ::testing::IsSupersetOf({"add panel + ShopPanel", "add panel + WheelPanel"}));
    // The destroyed panel accounts for the single error line.
    EXPECT_EQ(ErrorsContaining("AddPanelToDic"), 1);
    // Once only.
    infos.clear();
    Run(2.0f);
    EXPECT_TRUE(infos.empty());
}

}  // namespace
}  // namespace zorbel::test
