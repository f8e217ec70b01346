// Every text the game can show has a glyph for each of its characters in some installed
// face: every value of every language file and every unit of the coin amounts. A missing
// glyph would be drawn as an empty box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "economy/BigAmount.h"
#include "platform/sdl/TextRenderer.h"
#include "support/LookRenderer.h"
#include "support/PlatformFixture.h"
#include "ui/LanguageFile.h"

namespace zorbel {
namespace {

std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < len && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string Hex(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

class GlyphLookTest : public testing::PlatformFixture {
protected:
    // One line per character of `text` that no face can draw.
    void Check(const std::string& where, const std::string& text) {
        for (const char32_t cp : CodePoints(text)) {
            if (cp == '\n' || cp == '\r' || cp == '\t') continue;
            if (!look.drawing().fonts.HasGlyph(cp)) missing.push_back(where + ": " + Hex(cp));
        }
        // Drawn once, as the game would.
        look.drawing().text.Get(TextBlock::Plain(text, 30, {255, 255, 255, 255}));
    }

    testing::LookRenderer look{600, 120};
    std::vector<std::string> missing;
};

TEST_F(GlyphLookTest, EveryLanguageFileValueHasItsGlyphs) {
    ASSERT_TRUE(look.Ok());
    const auto folder = std::filesystem::path(ZORBEL_SOURCE_DIR) / "assets" / "Language";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::map<std::string, std::string> table;
        ASSERT_TRUE(ParseLanguageFile(bytes.str(), table)) << entry.path();
        for (const auto& [key, value] : table) {
            Check(entry.path().stem().string() + " " + key, value);
        }
    }
    EXPECT_GE(files, 3);
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST_F(GlyphLookTest, EveryUnitOfTheAmountsHasItsGlyphs) {
    ASSERT_TRUE(look.Ok());
    // Both ends of the named units and well past the single letters.
    for (int m = -60; m <= 60; ++m) {
        Check("magnitude " + std::to_string(m), BigAmount(1.5, m).ToString());
    }
    Check("largest", BigAmount(999.99, INT32_MAX).ToString());
    Check("smallest", BigAmount(0.5, -INT32_MAX).ToString());
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

// For a look by eye: build/<preset>/screenshots/glyphs_superscript.png.
TEST_F(GlyphLookTest, AnAmountOfNegativeMagnitudeIsDrawnWhole) {
    ASSERT_TRUE(look.Ok());
    const std::string amount = BigAmount(0.5, -1).ToString();
    ASSERT_EQ(amount, "0.50K\u1D57\u02B0");
    engine::World world;
    look.Draw(world);
    auto& text = look.drawing().text;
    text.Draw(TextBlock::Plain(amount, 64, {255, 230, 140, 255}), SDL_FRect{20, 20, 560, 80});
    look.SavePng(testing::ScreenshotFolder() / "glyphs_superscript.png");
    for (const char32_t cp : CodePoints(amount)) EXPECT_TRUE(look.drawing().fonts.HasGlyph(cp));
}

}  // namespace
}  // namespace zorbel
