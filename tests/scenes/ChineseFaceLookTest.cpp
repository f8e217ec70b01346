// Simplified and traditional Chinese each in their own face of the CJK collection, as the
// player sees them. The main screen's "研究" and "商店" are written alike in both languages
// but drawn differently; they change with the settings screen's switch at once and keep the
// choice over a restart. PNGs for a look by eye: build/<preset>/screenshots/face_*.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/WritingSystem.h"
#include "platform/engine/Engine.h"
#include "scenes/MainScene.h"
#include "support/LookRenderer.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (engine::GameObject* found = FindNamed(*root.child(i), name)) return found;
    }
    return nullptr;
}

class ChineseFaceLookTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);  // past the tutorial: every menu button is shown
        store.SetString("systemLanguage", "Chinese");
    }
    void TearDown() override {
        world.reset();
        look.reset();
        PlatformFixture::TearDown();
    }

    // A start of the game as a new process makes it: a font of its own, no script set yet.
    void Start() {
        world.reset();
        look.reset();
        Platform::SetWritingSystem(WritingSystem::Default);
        look = std::make_unique<testing::LookRenderer>();
        ASSERT_TRUE(look->Ok());
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kReferenceWidth, kReferenceHeight);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        Frames(5);
        root = world->Find("UIRootCanvas");
        ASSERT_NE(root, nullptr);
        canvas = root->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 30);
    }
    engine::GameObject* At(const std::string& path) const {
        engine::GameObject* o = root->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void Press(const std::string& path) {
        if (engine::GameObject* o = At(path)) {
            world->pointerDispatcher().Click(o->rectTransform()->WorldRect().Center());
        }
    }
    // The label under a menu button, its text and its pixels as drawn now.
    struct Label {
        std::string text;
        std::vector<uint32_t> pixels;
    };
    Label MenuLabel(const std::string& button) {
        engine::GameObject* menuButton = FindNamed(*At("MainPanel"), button);
        EXPECT_NE(menuButton, nullptr) << button;
        engine::GameObject* label = menuButton ? menuButton->FindChild("Label/Text") : nullptr;
        EXPECT_NE(label, nullptr) << button;
        if (!label) return {};
        const engine::Rect r = label->rectTransform()->WorldRect();
        const engine::Vector2 a = canvas->LayoutToScreen({r.x, r.y + r.height});
        const engine::Vector2 b = canvas->LayoutToScreen({r.x + r.width, r.y});
        const SDL_Rect box{static_cast<int>(a.x), static_cast<int>(a.y),
                           static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
        return {label->GetComponent<engine::Text>()->PlainText(), look->Pixels(box)};
    }
    std::string Family() { return TTF_FontFaceFamilyName(look->drawing().fonts.Font(40)); }
    void Shoot(const std::string& name) {
        look->Draw(*world);
        look->SavePng(testing::ScreenshotFolder() / ("face_" + name + ".png"));
    }

    std::unique_ptr<testing::LookRenderer> look;
    std::unique_ptr<engine::World> world;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(ChineseFaceLookTest, TheSettingsSwitchChangesTheFaceAtOnceAndARestartKeepsIt) {
    const char* kButtons[] = {"ScienceBtn", "ShopBtn"};
    ASSERT_NO_FATAL_FAILURE(Start());
    Shoot("zh_main");
    EXPECT_EQ(Family(), "Noto Sans CJK SC");
    std::vector<Label> simplified;
    for (const char* b : kButtons) simplified.push_back(MenuLabel(b));

    // The player switches to traditional Chinese on the settings screen.
    Press("MainPanel/Root/TopBar/SettingBtn");
    Frames(15);
    Shoot("zh_settings");
    Press("SettingPanel/Root/Bg/Languages/ChineseT");
    Frames(1);
    Shoot("zht_settings");
    EXPECT_EQ(store.GetString("systemLanguage", ""), "ChineseTraditional");
    EXPECT_EQ(Family(), "Noto Sans CJK TC");
    Press("SettingPanel/Root/Bg/CloseBtn");
    Frames(15);
    Shoot("zht_main");
    std::vector<Label> traditional;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        traditional.push_back(MenuLabel(kButtons[i]));
        ASSERT_FALSE(simplified[i].pixels.empty()) << kButtons[i];
        EXPECT_EQ(traditional[i].text, simplified[i].text) << "written alike in both languages";
        EXPECT_NE(traditional[i].pixels, simplified[i].pixels)
            << kButtons[i] << " \"" << traditional[i].text << "\" drawn in the same face";
    }

    // After a restart the saved choice brings the traditional face back.
    ASSERT_NO_FATAL_FAILURE(Start());
    Shoot("zht_restarted");
    EXPECT_EQ(Family(), "Noto Sans CJK TC");
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        EXPECT_EQ(MenuLabel(kButtons[i]).pixels, traditional[i].pixels) << kButtons[i];
    }

    // And back to simplified Chinese: the first picture again.
    Press("MainPanel/Root/TopBar/SettingBtn");
    Frames(15);
    Press("SettingPanel/Root/Bg/Languages/Chinese");
    Press("SettingPanel/Root/Bg/CloseBtn");
    Frames(15);
    Shoot("zh_again");
    EXPECT_EQ(Family(), "Noto Sans CJK SC");
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        EXPECT_EQ(MenuLabel(kButtons[i]).pixels, simplified[i].pixels) << kButtons[i];
    }
    for (const std::string& line : errors) EXPECT_EQ(line.find("font"), std::string::npos) << line;
}

// For a look by eye: the same characters in both faces, one row each (face_specimen.png).
// 骨 and 角 differ, and so do the full stop and comma (centred in the traditional face);
// 直 has one glyph for both in this collection.
TEST(ChineseFaceSpecimenLookTest, TheSameCharactersInBothFaces) {
    testing::LookRenderer look(760, 300);
    ASSERT_TRUE(look.Ok());
    engine::World empty;
    look.Draw(empty);
    auto& text = look.drawing().text;
    const std::string sample = "骨 角 直 。，";
    Platform::SetWritingSystem(WritingSystem::SimplifiedChinese);
    text.Draw(TextBlock::Plain("SC  " + sample, 96, {255, 255, 255, 255}),
              SDL_FRect{20, 10, 720, 130});
    Platform::SetWritingSystem(WritingSystem::TraditionalChinese);
    text.Draw(TextBlock::Plain("TC  " + sample, 96, {255, 230, 140, 255}),
              SDL_FRect{20, 150, 720, 130});
    look.SavePng(testing::ScreenshotFolder() / "face_specimen.png");
    Platform::SetWritingSystem(WritingSystem::Default);
    EXPECT_EQ(look.drawing().fonts.FaceChanges(), 1);
}

}  // namespace
}  // namespace zorbel
