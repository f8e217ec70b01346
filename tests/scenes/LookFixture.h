#pragma once
// A screen drawn headless with the real fonts, in each language of the game and on each
// window shape players have (a 9:16 and a 9:19.5 phone, a 3:4 tablet, a window turned wide):
// the test builds it in `world`, checks that its texts fit, and keeps frames for a look by
// eye as build/<preset>/screenshots/<prefix>_<language>[_<shape>]_<name>.png (450 x 800 and
// 800 x 450 only; the other shapes are checked without pictures).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/LookRenderer.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {

struct LookLanguage {
    const char* saved;  // as the store keeps it
    const char* tag;    // in test and file names
};

inline constexpr LookLanguage kLanguagesOfTheGame[] = {
    {"Chinese", "zh"}, {"ChineseTraditional", "zht"}, {"English", "en"}};

struct LookShape {
    int width;
    int height;
    const char* tag;  // empty for the portrait phone the pictures are named without
    bool pictures;
};

inline constexpr LookShape kLookShapes[] = {{450, 800, "", true},
                                            {450, 975, "450x975", false},
                                            {600, 800, "600x800", false},
                                            {800, 450, "800x450", true}};

struct LookCase {
    LookLanguage language;
    LookShape shape;
    // Kept for the tests that name them.
    const char* saved() const { return language.saved; }
};

inline std::vector<LookCase> AllLookCases() {
    std::vector<LookCase> cases;
    for (const LookLanguage& l : kLanguagesOfTheGame) {
        for (const LookShape& s : kLookShapes) cases.push_back({l, s});
    }
    return cases;
}
inline const std::vector<LookCase> kLookLanguages = AllLookCases();

inline std::string LookCaseTag(const LookCase& c) {
    return std::string(c.language.tag) + (*c.shape.tag ? std::string("_") + c.shape.tag : "");
}
inline void PrintTo(const LookCase& c, std::ostream* out) {
    *out << LookCaseTag(c);
}
inline std::string LookLanguageTag(const ::testing::TestParamInfo<LookCase>& info) {
    return LookCaseTag(info.param);
}

class LookFixture : public PlatformFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    explicit LookFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    // The renderer, the saved language and an empty world of the case's shape.
    void SetUp() override {
        PlatformFixture::SetUp();
        const LookShape& shape = GetParam().shape;
        look = std::make_unique<LookRenderer>(shape.width, shape.height);
        ASSERT_TRUE(look->Ok());
        store.SetString("systemLanguage", GetParam().language.saved);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(shape.width, shape.height);
    }
    void TearDown() override {
        world.reset();
        look.reset();
        PlatformFixture::TearDown();
    }

    // Draws the frame and writes it as <prefix>_<case>_<name>.png, on the shapes kept.
    void Shoot(const std::string& name) {
        if (!GetParam().shape.pictures) return;
        look->Draw(*world);
        look->SavePng(ScreenshotFolder() /
                      (prefix_ + "_" + LookCaseTag(GetParam()) + "_" + name + ".png"));
    }
    // Every shown text under `root`, laid out as drawn, fits inside its rectangle and is
    // not cut by a mask above it.
    void ExpectTextsFit(const engine::GameObject& root) {
        EXPECT_THAT(look->TextsThatDoNotFit(root), ::testing::IsEmpty());
    }

    std::unique_ptr<LookRenderer> look;
    std::unique_ptr<engine::World> world;

private:
    std::string prefix_;
};

}  // namespace zorbel::testing
