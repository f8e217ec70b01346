// The farm screen as drawn: rendered by the scene renderer at the reference size in
// each language and in its busiest states, every text shown must fit its box with the
// real fonts. With ZORBEL_SHOT_DIR set, the frames are also written there as PNG files
// for a person to look at.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FactoryPanelFixture.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel::testing {
namespace {

class FactoryPanelLookTest : public FactoryPanelTest {
protected:
    void SetUp() override {
        // Before the sound opens: its thread reads the environment while it runs.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        FactoryPanelTest::SetUp();
        target = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                                SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        fonts = std::make_unique<FontProvider>();
        ASSERT_TRUE(fonts->Ok()) << "a CJK font must be installed (fonts-noto-cjk)";
        texts = std::make_unique<TextRenderer>(renderer, *fonts);
        textures = std::make_unique<TextureCache>(renderer);
        scene = std::make_unique<SceneRenderer>(renderer, *texts, *textures);
    }
    void TearDown() override {
        scene.reset();
        textures.reset();
        texts.reset();
        fonts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        FactoryPanelTest::TearDown();
    }

    // Draws the frame, writes it when asked, and checks that the shown texts fit.
    void Look(const std::string& name) {
        world->Step(0.0f);
        world->Step(0.0f);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        scene->Draw(*world);
        if (const char* dir = std::getenv("ZORBEL_SHOT_DIR")) {
            SDL_Surface* pixels = ReadPixels(renderer);
            ASSERT_NE(pixels, nullptr);
            EXPECT_TRUE(SaveSurfacePng(pixels, std::filesystem::path(dir) / (name + ".png")));
            SDL_FreeSurface(pixels);
        }
        for (engine::Text* text : panelObject->GetComponentsInChildren<engine::Text>()) {
            if (text->PlainText().empty() || !text->rectTransform()) continue;
            const float ppu = SceneRenderer::PixelsPerUnit(*text->gameObject());
            const engine::Vector2 box = text->rectTransform()->size() * ppu;
            const TextImage& drawn = texts->Get(scene->FitBlock(*text, ppu, box.x));
            EXPECT_TRUE(drawn.width <= box.x + 1 && drawn.height <= box.y + 1)
                << name << ": " << text->gameObject()->Path() << " \"" << text->PlainText()
                << "\" needs " << drawn.width << " x " << drawn.height << ", has " << box.x << " x "
                << box.y;
        }
    }

    // A farm deep into the game: level 5, ten slots, every line bought, one at the top
    // level, long amounts everywhere.
    void SetUpBusyFarm() {
        store.SetInt("factory0index", 15);
        store.SetInt("maxFactoryIndex", 16);
        store.SetInt("factory1index", 16);
        store.SetInt("f1isOpen", 1);
        store.SetInt("f0umax", 10);
        for (int i = 0; i < 10; ++i) {
            store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), i == 9 ? 25 : 18 + i % 7);
            store.SetInt(UConst::Key(UConst::Key_UnitEggCount, 0, i), 99999);
        }
        store.SetString("f0um", "999.99zz");
        store.SetString("money", "999.99zz");
    }

    static constexpr const char* kLanguages[] = {"English", "Chinese", "ChineseTraditional"};

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FontProvider> fonts;
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
};

TEST_F(FactoryPanelLookTest, FirstStartAndTheFirstLinesInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        Restart();
        Look(std::string("first_") + language);
        Click(Row(0) + "/Lock/OpenBtn");
        Run(1.5f);  // the egg countdown under way
        Look(std::string("bought_") + language);
    }
}

TEST_F(FactoryPanelLookTest, BusyFarmTopAndEndOfTheListInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        SetUpBusyFarm();
        Restart();
        panel->OnTab(FactoryType::Chicken);
        Run(0.5f);
        Look(std::string("busy_") + language);
        ScrollToEnd();
        Look(std::string("busy_end_") + language);
    }
}

TEST_F(FactoryPanelLookTest, BuildOfferAndRunningTimersInEachLanguage) {
    for (const char* language : kLanguages) {
        store.Clear();
        store.SetString("systemLanguage", language);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        // The chicken farm expanding, the duck farm still to be built.
        for (int i = 0; i < 5; ++i) store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), 1);
        store.SetInt("f0cdIng", 1);
        store.SetString("f0cdTime", std::to_string(clock.Seconds() + 360000));
        Restart();
        Look(std::string("offer_") + language);
        game->AddMoney(BigAmount(1.0, 5));
        Click(std::string(kOpenItem) + "/Start/OpenBtn");
        Look(std::string("building_") + language);
        Click("Root/Tabs/ChickenTab");
        Look(std::string("growing_") + language);
    }
}

}  // namespace
}  // namespace zorbel::testing
