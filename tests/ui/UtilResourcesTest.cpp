// The Util helpers that reach resources, files and links.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ViewCapture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "support/FakeDevice.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"
#include "ui/UtilResources.h"

namespace zorbel {
namespace {

// Points resource loading at a temporary folder and device calls at a fake, so files and opened
// links can be inspected without touching the real system.
class UtilResourcesTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The platform receives a pointer to a member of this fixture, so TearDown has to reset it
        // before the fixture is destroyed.
        Platform::SetDevice(&device);
        world = std::make_unique<engine::World>();
        world->resources().SetSearchRoots({dir.Path()});
    }
    void TearDown() override {
        world.reset();
        // The links outlive a single test, so they are cleared to keep one test's store from
        // deciding another's result.
        Util::SetMoreGameLinks({});
        Platform::SetDevice(nullptr);
        PlatformFixture::TearDown();
    }

    testing::TempFolder dir;
    testing::FakeDevice device;
    std::unique_ptr<engine::World> world;
};

TEST_F(UtilResourcesTest, ATextResourceIsReadAsKeysAndValuesWhateverItsLineEnds) {
    std::filesystem::create_directories(dir / "Config");
    // Written in binary so that the mixed line ends reach the reader unchanged. CR LF, a lone CR
    // and a lone LF each end a line; "c=3=dropped" keeps 3, the line without a separator is
    // skipped, and the later b replaces 2 with 4.
    std::ofstream(dir / "Config" / "pairs.txt", std::ios::binary)
        << " a = 1 \r\nb=2\rc=3=dropped\nno pair here\n\nb = 4";
    const Util::TextMap map = Util::GetDicFromText("Config/pairs");
    EXPECT_EQ(map, (Util::TextMap{{"a", "1"}, {"b", "4"}, {"c", "3"}}));

    EXPECT_TRUE(Util::GetDicFromText("Config/none").empty());
    EXPECT_FALSE(errors.empty());
}

TEST_F(UtilResourcesTest, APictureIsWrittenAsPngAndNothingIsWrittenWithoutOne) {
    // Two pixels in one row at three bytes each: red, then blue.
    const RgbPicture picture{2, 1, {255, 0, 0, 0, 0, 255}};
    const auto file = dir / "shot.png";
    Util::SaveTexToPng(&picture, file);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to a fixed four-byte format makes the indexes below independent of how the PNG
    // was loaded: p[4] begins the second pixel and p[6] is its blue byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 2);
    const auto* p = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[6], 255);
    SDL_FreeSurface(rgba);

    // No picture or no path counts as nothing to do, and logs nothing.
    Util::SaveTexToPng(nullptr, dir / "none.png");
    Util::SaveTexToPng(&picture, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
    EXPECT_TRUE(errors.empty());
    // Two by two pixels need 12 bytes but 3 are given, so the size check must refuse before any
    // file is made.
    const RgbPicture broken{2, 2, {1, 2, 3}};
    Util::SaveTexToPng(&broken, dir / "broken.png");
    EXPECT_FALSE(std::filesystem::exists(dir / "broken.png"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UtilResourcesTest, MoreGameOpensTheStudiosPageInTheStoreOfTheChannel) {
    using Store = Util::MoreGameLinks::Store;
    for (const auto& [store, link] : {std::pair{Store::Sorvik, "https://sorvik.example/dev"},
                                      {Store::GooglePlay, "https://play.example/dev"},
                                      {Store::Other, "https://tap.example/dev"}}) {
        // All three links are filled in each round, so the store alone decides which one opens.
        Util::SetMoreGameLinks({store, "https://sorvik.example/dev", "https://play.example/dev",
                                "https://tap.example/dev"});
        device.links.clear();
        Util::MoreGame();
        ASSERT_EQ(device.links.size(), 1u);
        EXPECT_EQ(device.links[0], link);
    }
    // The chosen store has no link. The available Sorvik link must not be used instead: nothing
    // opens and an error is logged.
    Util::SetMoreGameLinks({Store::GooglePlay, "https://sorvik.example/dev", "", ""});
    device.links.clear();
    Util::MoreGame();
    EXPECT_TRUE(device.links.empty());
    EXPECT_FALSE(errors.empty());
}

TEST_F(UtilResourcesTest, TheCameraViewIsTheScreenAtHalfItsSizeAndNothingWithoutACamera) {
    // Odd sizes expose the rounding: 751 / 2 gives 375 and 1335 / 2 gives 667.
    world->SetScreenSize(751, 1335);
    int askedW = 0;
    int askedH = 0;
    // The renderer captures locals by reference, so it must be removed before the test ends, which
    // the later null call does.
    SetViewRenderer([&](int w, int h) {
        askedW = w;
        askedH = h;
        return RgbPicture{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, 7)};
    });
    auto* cam = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    const auto picture = Util::GetCamViewTex(cam);
    ASSERT_TRUE(picture);
    EXPECT_EQ(askedW, 375) << "half, truncated";
    EXPECT_EQ(askedH, 667);
    EXPECT_EQ(picture->rgb.size(), 375u * 667 * 3);
    EXPECT_FALSE(Util::GetCamViewTex(nullptr));

    SetViewRenderer(nullptr);
    EXPECT_FALSE(Util::GetCamViewTex(cam)) << "no window layer draws here";
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace zorbel
