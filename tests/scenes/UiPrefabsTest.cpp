// The framework's panel prefabs: wired fields, their art, and the plain look when art
// is missing.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"
#include "ui/MessageAdsTweenUI.h"
#include "ui/MessageAdsUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

class UiPrefabsTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        store.SetString("systemLanguage", "Chinese");
        world = std::make_unique<engine::World>();
        RegisterUiPrefabs(world->resources());
        manager = BuildUiRoot(*world);
        world->Step(0.0f);
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    std::unique_ptr<engine::World> world;
    UIManager* manager = nullptr;
};

TEST_F(UiPrefabsTest, EveryPanelHasItsPartsWiredAndStartsHidden) {
    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
    auto* ads = manager->GetPanel<MessageAdsUI>("MessageAdsUI");
    auto* teaser = manager->GetPanel<MessageAdsTweenUI>("MessageAdsTweenUI");
    ASSERT_TRUE(box && tip && ads && teaser);
    // The list type is spelled out because four different pointer types in plain braces would not
    // deduce to a common one.
    for (BasePanelUI* panel : std::initializer_list<BasePanelUI*>{box, tip, ads, teaser}) {
        ASSERT_TRUE(panel->rootRect) << panel->TypeName();
        EXPECT_TRUE(panel->rootRect->IsChildOf(panel->gameObject())) << panel->TypeName();
        EXPECT_FALSE(panel->IsShow()) << panel->TypeName();
    }
    EXPECT_TRUE(box->contentText && box->okButton && box->okText && box->cancelButton &&
                box->cancelText && box->closeBtn);
    EXPECT_TRUE(tip->bgImage && tip->content && tip->tweenPos);
    // The tween is wired but switched off, so a tip that nobody has shown does not move.
    EXPECT_FALSE(tip->tweenPos->enabled());
    EXPECT_TRUE(ads->closeBtn);
    EXPECT_TRUE(teaser->adsBtn && teaser->tweenPosition && teaser->closeBtn);

    // References point into the copy, not at the template.
    EXPECT_TRUE(box->okText->gameObject()->IsChildOf(box->gameObject()));
    EXPECT_TRUE(tip->tweenPos->gameObject()->IsChildOf(tip->gameObject()));

    // Art from the assets, labels in the saved language.
    EXPECT_EQ(tip->bgImage->sprite->path, UiBuilder::Art::Toast);
    ASSERT_TRUE(box->okButton->GetComponent<engine::Image>()->sprite.has_value());
    box->ShowMessageTwoBtn("内容", "", "", nullptr, nullptr);
    EXPECT_EQ(box->okText->text(), "确定");
    EXPECT_EQ(box->cancelText->text(), "取消");
}

TEST_F(UiPrefabsTest, MissingArtIsDrawnAsTintedRectangles) {
    testing::TempFolder empty;
    // The roots are swapped before the first GetPanel of this test, so the box is made when its
    // art can no longer be found.
    world->resources().SetSearchRoots({empty.Path()});
    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    auto* ok = box->okButton->GetComponent<engine::Image>();
    EXPECT_FALSE(ok->sprite.has_value());
    EXPECT_EQ(ok->color, UiBuilder::Palette::Green);
    auto* cancel = box->cancelButton->GetComponent<engine::Image>();
    EXPECT_EQ(cancel->color, UiBuilder::Palette::Yellow);
    bool named = false;
    // The missing picture must be named by its path in some info line. It is reported there and
    // not as an error, which is why the error list has to stay empty.
    for (const auto& line : infos)
        named = named || line.find("UI/Art/Panel/panel") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zorbel
