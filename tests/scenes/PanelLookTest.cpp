// The framework panels as the player sees them: drawn by the scene renderer in Chinese
// and English, every text fitting its box, and PNGs written for a look by eye
// (build/<preset>/screenshots/panels_*.png).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "support/PlatformFixture.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/Singleton.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

struct LanguageCase {
    const char* saved;
    const char* tag;
};

class PanelLookTest : public testing::PlatformFixture,
                      public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        fonts = std::make_unique<FontProvider>();
        ASSERT_TRUE(fonts->Ok()) << "a CJK font must be installed (fonts-noto-cjk)";
        text = std::make_unique<TextRenderer>(sdl, *fonts);
        textures = std::make_unique<TextureCache>(sdl);
        scene = std::make_unique<SceneRenderer>(sdl, *text, *textures);

        store.SetString("systemLanguage", GetParam().saved);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kWidth, kHeight);
        world->CreateObject("Localization")->AddComponent<Localization>();
        RegisterUiPrefabs(world->resources());
        manager = BuildUiRoot(*world);
        // A meadow behind the panels, as the farm screen would be.
        engine::GameObject* meadow = UiBuilder::StretchedChild(*manager->gameObject(), "Meadow");
        UiBuilder::AddImage(*meadow, {}, engine::Color::FromHex(0xBDE6A8));
        world->Step(0.0f);
    }
    void TearDown() override {
        world.reset();
        scene.reset();
        textures.reset();
        text.reset();
        fonts.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        PlatformFixture::TearDown();
    }
    std::string Say(const char* key) { return Singleton<Localization>::Instance()->GetString(key); }
    // Draws the frame and writes it as panels_<language>_<name>.png.
    void Shoot(const std::string& name) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        scene->Draw(*world);
        const auto folder = std::filesystem::path(ZORBEL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        SDL_Surface* pixels = ReadPixels(sdl);
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(SaveSurfacePng(
            pixels, folder / ("panels_" + std::string(GetParam().tag) + "_" + name + ".png")));
        SDL_FreeSurface(pixels);
    }
    // Every shown text of the panel, laid out as drawn, fits inside its rectangle.
    void ExpectTextsFit(const BasePanelUI& panel) {
        for (engine::Text* t : panel.gameObject()->GetComponentsInChildren<engine::Text>()) {
            const float ppu = SceneRenderer::PixelsPerUnit(*t->gameObject());
            const engine::Rect r = t->rectTransform()->rect();
            const TextLayout layout = text->Layout(SceneRenderer::BlockFor(*t, ppu, r.width * ppu));
            EXPECT_LE(layout.width, r.width * ppu + 0.5f)
                << t->gameObject()->Path() << ": " << t->text();
            EXPECT_LE(layout.height, r.height * ppu + 0.5f)
                << t->gameObject()->Path() << ": " << t->text();
        }
    }
    SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<FontProvider> fonts;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<engine::World> world;
    UIManager* manager = nullptr;
};

TEST_P(PanelLookTest, MessageBoxesAndTipFitTheirTexts) {
    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    box->ShowMessageTwoBtn(Say("tip_ProductLineUpgrade"), "", "", nullptr, nullptr);
    world->Step(1.0f / 30);
    ExpectTextsFit(*box);
    Shoot("box_two_buttons");

    box->ShowMessageOneBtn(Say("offlineTip"), nullptr);
    world->Step(1.0f / 30);
    ExpectTextsFit(*box);
    Shoot("box_one_button");
    box->Hide();

    manager->ShowMessageTip(Say("tip_diamondNotEnough"), 2.0f);
    world->Step(1.0f);
    auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ExpectTextsFit(*tip);
    Shoot("tip");
    // The longest tip the game shows still fits its pill.
    tip->ShowTip(Say("tip_ProductLineUpgrade"), 2.0f);
    world->Step(1.0f / 30);
    ExpectTextsFit(*tip);
    Shoot("tip_long");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelLookTest,
                         ::testing::Values(LanguageCase{"Chinese", "zh"},
                                           LanguageCase{"English", "en"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
