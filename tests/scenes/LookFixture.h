#pragma once
// A screen drawn headless with the real fonts, once in each language of the cases: the
// test builds it in `world`, checks that its texts fit, and keeps frames for a look by eye
// as build/<preset>/screenshots/<prefix>_<language>_<name>.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "support/LookRenderer.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {

struct LookLanguage {
    const char* saved;  // as the store keeps it
    const char* tag;    // in test and file names
};

inline constexpr LookLanguage kLookLanguages[] = {{"Chinese", "zh"}, {"English", "en"}};

inline std::string LookLanguageTag(const ::testing::TestParamInfo<LookLanguage>& info) {
    return info.param.tag;
}

class LookFixture : public PlatformFixture, public ::testing::WithParamInterface<LookLanguage> {
protected:
    explicit LookFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    // The renderer, the saved language and an empty world of the reference size.
    void SetUp() override {
        PlatformFixture::SetUp();
        look = std::make_unique<LookRenderer>();
        ASSERT_TRUE(look->Ok());
        store.SetString("systemLanguage", GetParam().saved);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kReferenceWidth, kReferenceHeight);
    }
    void TearDown() override {
        world.reset();
        look.reset();
        PlatformFixture::TearDown();
    }

    // Draws the frame and writes it as <prefix>_<language>_<name>.png.
    void Shoot(const std::string& name) {
        look->Draw(*world);
        look->SavePng(ScreenshotFolder() / (prefix_ + "_" + GetParam().tag + "_" + name + ".png"));
    }
    // Every shown text under `root`, laid out as drawn, fits inside its rectangle.
    void ExpectTextsFit(const engine::GameObject& root) {
        EXPECT_THAT(look->TextsThatDoNotFit(root), ::testing::IsEmpty());
    }

    std::unique_ptr<LookRenderer> look;
    std::unique_ptr<engine::World> world;

private:
    std::string prefix_;
};

}  // namespace zorbel::testing
