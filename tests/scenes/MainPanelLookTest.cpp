// The main scene as the player sees it, drawn by the scene renderer in Chinese and
// English with everything of the main screen showing at once (three boosts, three side
// buttons, both badges, a floating tip, the news screen): every shown text fits its box,
// and PNGs are written for a look by eye (build/<preset>/screenshots/main_*.png).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "economy/GameLinks.h"
#include "economy/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelButton.h"
#include "progression/MainPanelLinks.h"
#include "progression/NewsPanel.h"
#include "progression/TipPanel.h"
#include "scenes/MainScene.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

struct LanguageCase {
    const char* saved;
    const char* tag;
};

class FullBadges : public engine::Component,
                   public MissionSlotsLink,
                   public AchievementRedPointLink {
public:
    bool IsMissionFinished(int) const override { return true; }
    int RedPointCount(FactoryType) override { return 12; }
};

class MainPanelLookTest : public testing::PlatformFixture,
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
        // A wallet as large as the counters will ever need to show.
        store.SetString("money", "999.99zz");
        store.SetInt("diamondCount", 9999999);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kWidth, kHeight);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->CreateObject("Badges")->AddComponent<FullBadges>();
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        main = world->FindObjectOfType<MainPanel>();
        ASSERT_TRUE(game && main);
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
    void Shoot(const std::string& name) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        scene->Draw(*world);
        const auto folder = std::filesystem::path(ZORBEL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        SDL_Surface* pixels = ReadPixels(sdl);
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(SaveSurfacePng(
            pixels, folder / ("main_" + std::string(GetParam().tag) + "_" + name + ".png")));
        SDL_FreeSurface(pixels);
    }
    // Every text shown under `root`, laid out as drawn, fits inside its rectangle.
    void ExpectTextsFit(const engine::GameObject& root) {
        for (engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
            const float ppu = SceneRenderer::PixelsPerUnit(*t->gameObject());
            const engine::Rect r = t->rectTransform()->rect();
            const TextLayout layout = text->Layout(SceneRenderer::BlockFor(*t, ppu, r.width * ppu));
            EXPECT_LE(layout.width, r.width * ppu + 0.5f)
                << t->gameObject()->Path() << ": " << t->text();
            EXPECT_LE(layout.height, r.height * ppu + 0.5f)
                << t->gameObject()->Path() << ": " << t->text();
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<FontProvider> fonts;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<engine::World> world;
    GameManager* game = nullptr;
    MainPanel* main = nullptr;
};

TEST_P(MainPanelLookTest, EverythingOfTheMainScreenAtOnceFitsItsBoxes) {
    Shoot("first_start");

    // Long countdowns: 100 hours is the widest text a chip shows in practice.
    game->AddAutoCollectTime(359999);
    game->AddSpeedx2Time(3725);
    game->AddSpeedx3Time(59);
    main->UpdateMissionRedPoint();
    main->UpdateAchievementRedPoint();
    const MainPanelButtonType kinds[] = {MainPanelButtonType::GameTip,
                                         MainPanelButtonType::FreeCoin,
                                         MainPanelButtonType::FreeDiamond};
    for (int i = 0; i < 3; ++i) main->buttonList[i]->Show(kinds[i]);
    Link<TipPanel>(game->tipPanel)->ShowTip("+999.99zz");
    world->Step(0.5f);
    ExpectTextsFit(*main->gameObject());
    Shoot("everything");

    auto* news = Link<NewsPanel>(game->newsPanel);
    news->Show();
    world->Step(1.0f / 30);
    ExpectTextsFit(*news->gameObject());
    Shoot("news");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainPanelLookTest,
                         ::testing::Values(LanguageCase{"Chinese", "zh"},
                                           LanguageCase{"English", "en"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
