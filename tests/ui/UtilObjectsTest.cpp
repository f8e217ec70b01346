/*
 * Exercises the Util helpers that work on engine objects: copying templates into items, greying
 * graphics, changing render layers, and testing layer masks and list membership. Each test builds
 * a small object tree in the fixture's fresh world, calls a helper and reads the resulting state
 * back from the tree. Failure paths are checked through the returned value and the captured log
 * lines. Hidden objects matter throughout, because greying reaches them while a layer change does
 * not.
 */
#include "UiEngineFixture.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "ui/UtilObjects.h"

namespace zorbel::test {
namespace {

using engine::GameObject;
using engine::Image;
using engine::MaterialKind;
using engine::Text;

// Stands in for a list row. The label shows whether references inside a template are redirected in
// the copy, and awoke records whether the engine has started the component.
struct Row : engine::Component {
    engine::Ref<Text> label;
    bool awoke = false;
    void Awake() override { awoke = true; }
};

using UtilObjectsTest = UiEngineFixture;

TEST_F(UtilObjectsTest, CreateItemCopiesAHiddenTemplateShownAtTheOrigin) {
    GameObject* grid = world->CreateUIObject("Grid");
    GameObject* tmpl = world->CreateUIObject("RowTemplate", grid);
    tmpl->SetActive(false);
    tmpl->rectTransform()->anchoredPosition = {40, -70};
    tmpl->SetLocalScale({0.5f, 0.5f, 1});
    auto* row = tmpl->AddComponent<Row>();
    row->label = tmpl->CreateUIChild("Label")->AddComponent<Text>();
    // The template has been inactive since before the component was added, so Awake has not run. A
    // true flag on the copy therefore comes from activating the copy, not from a copied value.
    EXPECT_FALSE(row->awoke);

    Row* item = Util::CreateItem<Row>(tmpl, grid);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item, row);
    EXPECT_TRUE(item->awoke);
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
    EXPECT_EQ(item->gameObject()->parent(), grid);
    EXPECT_EQ(item->gameObject()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(item->gameObject()->localScale(), engine::Vector3(1, 1, 1));
    // The copy's label must be its own child. Still pointing at the template's label would make
    // every row write to the same text.
    EXPECT_EQ(item->label->gameObject()->parent(), item->gameObject());
    EXPECT_FALSE(tmpl->activeSelf());

    // From a component template too, and without a parent.
    Row* loose = Util::CreateItem<Row>(row, nullptr);
    ASSERT_NE(loose, nullptr);
    // A null parent is allowed and leaves the copy at the top level.
    EXPECT_EQ(loose->gameObject()->parent(), nullptr);
}

TEST_F(UtilObjectsTest, CreateItemReportsMissingTemplateAndComponent) {
    // The cast gives the null a type, so the call takes a GameObject template rather than a
    // component one.
    EXPECT_EQ(Util::CreateItem<Row>(static_cast<GameObject*>(nullptr), nullptr), nullptr);
    EXPECT_TRUE(LoggedError("template is missing"));
    GameObject* bare = world->CreateObject("Bare");
    EXPECT_EQ(Util::CreateItem<Row>(bare, nullptr), nullptr);
    EXPECT_TRUE(LoggedError("copy of 'Bare' has no Row"));
}

TEST_F(UtilObjectsTest, GreyReachesOwnGraphicsOrTheWholeSubtree) {
    GameObject* root = world->CreateUIObject("Btn");
    auto* image = root->AddComponent<Image>();
    auto* label = root->CreateUIChild("Label")->AddComponent<Text>();
    GameObject* hidden = root->CreateUIChild("Hidden");
    auto* hiddenImage = hidden->AddComponent<Image>();
    hidden->SetActive(false);

    // Without children, just the graphics on the object itself change, so the label keeps its
    // default material.
    Util::SetGrey(root, true);
    EXPECT_EQ(image->material, MaterialKind::Grey);
    EXPECT_EQ(label->material, MaterialKind::Default);

    Util::SetGreyWithChildren(root, true);
    EXPECT_EQ(label->material, MaterialKind::Grey);
    // The subtree walk includes inactive objects; otherwise a part shown later would appear in the
    // wrong material.
    EXPECT_EQ(hiddenImage->material, MaterialKind::Grey);
    Util::SetGreyWithChildren(root, false);
    EXPECT_EQ(image->material, MaterialKind::Default);
    EXPECT_EQ(hiddenImage->material, MaterialKind::Default);

    Util::SetGrey(nullptr, true);
    EXPECT_TRUE(LoggedError("SetGrey: the object is missing"));
}

TEST_F(UtilObjectsTest, LayerChangeSkipsInactiveDescendantsAndUnknownNames) {
    GameObject* root = world->CreateObject("Root");
    GameObject* shown = root->CreateChild("Shown");
    GameObject* deep = shown->CreateChild("Deep");
    GameObject* hidden = root->CreateChild("Hidden");
    GameObject* underHidden = hidden->CreateChild("Under");
    hidden->SetActive(false);

    // With false, only the root itself moves to the named layer, which is number 5 here; its
    // children stay on 0.
    Util::ChangeObjectLayer(root, "UI", false);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(shown->layer(), 0);
    Util::ChangeObjectLayer(root, "Water", true);
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(deep->layer(), 4);
    // An inactive child ends the walk on its branch, so the object below it keeps layer 0 as well.
    EXPECT_EQ(hidden->layer(), 0);
    EXPECT_EQ(underHidden->layer(), 0);

    // An unknown name is logged and changes nothing: the root keeps layer 4 from the previous
    // call.
    Util::ChangeObjectLayer(root, "NoSuchLayer", true);
    EXPECT_EQ(root->layer(), 4);
    EXPECT_TRUE(LoggedError("no render layer named 'NoSuchLayer'"));
}

TEST_F(UtilObjectsTest, LayerMaskBitIsTheLayerModulo32) {
    struct Case {
        int layer;
        int mask;
        bool expected;
    };
    // The layer is reduced to its low five bits before the shift: 37 becomes 5 and tests bit 5,
    // while -1 becomes 31 and tests the top bit. The mask 0x80000000 is negative as an int, so the
    // test must be for nonzero, not for greater than zero.
    for (const Case c : {Case{0, 1, true}, Case{5, 1 << 5, true}, Case{5, 1 << 4, false},
                         Case{37, 1 << 5, true}, Case{31, static_cast<int>(0x80000000u), true},
                         Case{-1, static_cast<int>(0x80000000u), true}, Case{3, 0, false}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(Util::IsInLayerMask(c.layer, c.mask), c.expected);
    }
}

TEST_F(UtilObjectsTest, MembershipNeedsAValueAndANonEmptyList) {
    GameObject* a = world->CreateObject("A");
    GameObject* b = world->CreateObject("B");
    std::vector<GameObject*> list{a};
    EXPECT_TRUE(Util::IsTExistTList<GameObject>(a, list));
    EXPECT_FALSE(Util::IsTExistTList<GameObject>(b, list));
    EXPECT_FALSE(Util::IsTExistTList<GameObject>(nullptr, list));
    EXPECT_FALSE(Util::IsTExistTList<GameObject>(a, std::vector<GameObject*>{}));
    // A list of Ref is accepted as well as one of plain pointers, and is matched by the object
    // referred to.
    std::vector<engine::Ref<GameObject>> refs{engine::Ref<GameObject>(b)};
    EXPECT_TRUE(Util::IsTExistTList<GameObject>(b, refs));
    EXPECT_FALSE(Util::IsTExistTList<GameObject>(a, refs));
}

}  // namespace
}  // namespace zorbel::test
