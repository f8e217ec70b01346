/*
 * Checks how text is laid out, rendered, cached and hit-tested, using real installed fonts. A
 * FontProvider picks the face, and a TextRenderer built on it turns a TextBlock into a layout of
 * lines and pieces, then into a cached picture that Draw puts on the target. Tests of geometry
 * read the layout directly, while tests of drawing call Snap first and then count ink or read
 * pixels. RenderCount and CacheSize show whether a picture was reused, and EndFrame is what lets
 * unused ones age.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/WritingSystem.h"
#include "platform/sdl/TextRenderer.h"

namespace zorbel {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Each test gets its own provider and renderer, so the render count and the cache start fresh.
class TextRendererTest : public testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        fonts = std::make_unique<FontProvider>();
        // A fatal failure here leaves text null, but the test body is then skipped and TearDown
        // only resets empty pointers.
        ASSERT_TRUE(fonts->Ok()) << "a CJK font must be installed (fonts-noto-cjk)";
        text = std::make_unique<TextRenderer>(renderer, *fonts);
    }
    void TearDown() override {
        // Reverse order of creation: text was built from both fonts and the renderer, so it goes
        // before either of them.
        text.reset();
        fonts.reset();
        RenderFixture::TearDown();
    }
    // Columns [first, last] that hold ink inside the rows y0..y1, or {-1, -1}.
    std::pair<int, int> InkColumns(int y0, int y1) const {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kWidth; ++x) {
            // Probes a strip one pixel wide; the first strip with ink fixes the left end and each
            // later one moves the right end.
            if (InkIn(x, y0, x + 1, y1) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return {first, last};
    }

    std::unique_ptr<FontProvider> fonts;
    std::unique_ptr<TextRenderer> text;
};

TEST_F(TextRendererTest, FindsAFontThatDrawsChinese) {
    EXPECT_FALSE(fonts->File().path.empty());
    // Both scripts give ink inside the box and nothing outside it.
    text->Draw(TextBlock::Plain("金币", 30, kWhite), SDL_FRect{10, 10, 100, 40});
    text->Draw(TextBlock::Plain("Coins", 30, kWhite), SDL_FRect{10, 100, 100, 40});
    Snap();
    EXPECT_GT(InkIn(10, 10, 80, 50), 100);
    EXPECT_GT(InkIn(10, 100, 110, 140), 100);
    // The band between the two texts and the area to their right must stay blank, which catches
    // glyphs drawn outside their boxes.
    EXPECT_EQ(InkIn(0, 55, kWidth, 95), 0);
    EXPECT_EQ(InkIn(120, 0, kWidth, kHeight), 0);
}

// The CJK face has no superscript letters; the amounts of negative magnitude use them.
TEST_F(TextRendererTest, GlyphsTheMainFaceLacksComeFromAnotherFace) {
    const std::string amount = "0.50K\u1D57\u02B0";  // 0.50Kᵗʰ
    // Piece offsets are bytes of UTF-8. "0.50K" takes 5, so the superscripts start at 5; they take
    // 3 and 2 bytes, which makes the whole string 10 long.
    const size_t superscripts = amount.find("\u1D57");
    for (const char32_t cp : {U'\u1D57', U'\u02B0'}) {
        // Guards the premise: if the main face gained these glyphs, no fallback would happen and
        // the rest would prove nothing.
        ASSERT_FALSE(TTF_GlyphIsProvided32(fonts->Font(30), cp)) << "the main face has it now";
        const int face = fonts->FaceFor(cp);
        // Face 0 is the main one; another index names a fallback and is passed to Font along with
        // the size.
        EXPECT_NE(face, 0);
        EXPECT_TRUE(fonts->HasGlyph(cp));
        EXPECT_TRUE(TTF_GlyphIsProvided32(fonts->Font(30, face), cp));
    }
    EXPECT_EQ(fonts->FaceFor('K'), 0);
    EXPECT_EQ(fonts->FaceFor(U'\u91D1'), 0);  // 金

    // Cut where the face changes, and only there.
    const TextLayout layout = text->Layout(TextBlock::Plain(amount, 30, kWhite));
    ASSERT_FALSE(layout.pieces.empty());
    for (const TextLayout::Piece& p : layout.pieces) {
        // Both directions count: a piece starting at bytes 0 to 4 must use the main face, and one
        // starting at 5 or later must not.
        EXPECT_EQ(p.face != 0, p.begin >= superscripts) << p.begin;
    }
    EXPECT_EQ(layout.pieces.back().end, amount.size());
    // The superscripts take room and ink beyond the K.
    const TextLayout plain = text->Layout(TextBlock::Plain("0.50K", 30, kWhite));
    EXPECT_GT(layout.width, plain.width + 10);
    text->Draw(TextBlock::Plain(amount, 30, kWhite), SDL_FRect{10, 10, 300, 50});
    Snap();
    // The text is drawn from x = 10, so layout positions are shifted by 10 to find the
    // superscripts on the target.
    EXPECT_GT(InkIn(10 + plain.width, 10, 10 + layout.width, 60), 20);

    // A fallback glyph does not push the lines apart, and the text still wraps and hits.
    EXPECT_EQ(layout.height, plain.height);
    const TextBlock two = TextBlock::Plain("1.00K\u1D57\u02B0\n2.00M", 30, kWhite);
    EXPECT_EQ(text->Layout(two).height, 2 * plain.height);
    const TextLayout::Piece& sup = layout.pieces.back();
    // One pixel inside the left edge of the last piece must hit that piece's first character, and
    // the answer is its byte offset.
    EXPECT_EQ(text->CharIndexAt(TextBlock::Plain(amount, 30, kWhite),
                                {sup.x + 1, static_cast<float>(plain.height) / 2}),
              static_cast<int>(sup.begin));
}

TEST_F(TextRendererTest, TheCacheRendersEachTextOnceUntilItChanges) {
    const TextBlock base =
        TextBlock::Plain("产量 12.5K/s", 24, {250, 200, 0, 255}, 0, TextAlign::Left);
    const TextImage first = text->Get(base);
    ASSERT_NE(first.texture, nullptr);
    for (int i = 0; i < 5; ++i) text->Draw(base, SDL_FRect{0, 0, 200, 40});
    EXPECT_EQ(text->RenderCount(), 1);
    // The same texture pointer proves that the cached picture was handed out again.
    EXPECT_EQ(text->Get(base).texture, first.texture);

    // A fade changes only the alpha: still no new rendering.
    TextBlock faded = base;
    // Alpha must stay out of what identifies a cached picture, or a fading label would be rendered
    // again in each frame.
    faded.color.a = 40;
    text->Draw(faded, SDL_FRect{0, 0, 200, 40});
    EXPECT_EQ(text->RenderCount(), 1);

    // Each of text, size, colour, width and alignment renders anew.
    TextBlock changed[5] = {base, base, base, base, base};
    changed[0].runs[0].text = "产量 12.6K/s";
    changed[1].runs[0].size = 25;
    changed[2].color.g = 201;
    changed[3].wrapWidth = 150;
    changed[4].align = TextAlign::Right;
    for (int i = 0; i < 5; ++i) {
        text->Get(changed[i]);
        EXPECT_EQ(text->RenderCount(), 2 + i) << "change " << i;
    }
}

TEST_F(TextRendererTest, ATextOnlyMeasuredIsNotRenderedUntilDrawn) {
    // A long text is measured unwrapped to see whether it fits, then drawn wrapped.
    const TextBlock unwrapped = TextBlock::Plain("欢迎来到农场，请阅读用户协议与隐私政策", 20);
    // This reference is read again after Get below, so it has to stay valid while the picture is
    // made.
    const TextLayout& layout = text->LayoutOf(unwrapped);
    EXPECT_GT(layout.width, 100);
    EXPECT_EQ(text->RenderCount(), 0) << "measuring makes no picture";
    EXPECT_EQ(text->Get(unwrapped).width, layout.width) << "the picture has the measured size";
    EXPECT_EQ(text->RenderCount(), 1);
    text->LayoutOf(unwrapped);
    text->Get(unwrapped);
    EXPECT_EQ(text->RenderCount(), 1) << "rendered once";
}

TEST_F(TextRendererTest, EntriesNotDrawnForAWhileAreFreed) {
    const TextBlock kept = TextBlock::Plain("kept", 20);
    const TextBlock dropped = TextBlock::Plain("dropped", 20);
    text->Get(dropped);
    // Runs kKeepFrames + kSweepFrames + 1 frames, enough for the unused text to outlast the keep
    // time and for a sweep to follow. Get on the other text in each frame is what keeps it alive.
    for (int f = 0; f <= TextRenderer::kKeepFrames + TextRenderer::kSweepFrames; ++f) {
        text->Get(kept);
        text->EndFrame();
    }
    EXPECT_EQ(text->CacheSize(), 1u);
    text->Get(kept);
    // One rendering for each of the two texts; a third would mean that the text in use had been
    // thrown out.
    EXPECT_EQ(text->RenderCount(), 2) << "the one in use was never rendered again";
}

TEST_F(TextRendererTest, WrapsToTheWidthBetweenWordsAndBetweenChineseCharacters) {
    const TextBlock oneLine = TextBlock::Plain("ab", 20);
    const int lineHeight = text->Get(oneLine).height;
    for (const char* s : {"tap here to collect the coins", "每天登录可以领取钻石和金币奖励"}) {
        const TextBlock block = TextBlock::Plain(s, 20, kWhite, 120);
        const TextLayout layout = text->Layout(block);
        EXPECT_GE(layout.lines.size(), 2u) << s;
        // A wrapped layout reports the full wrap width, even where its lines are shorter, so
        // alignment has the whole box to work in.
        EXPECT_EQ(layout.width, 120) << s;
        for (const auto& line : layout.lines) EXPECT_LE(line.width, 120.0f) << s;
        EXPECT_GE(text->Get(block).height, 2 * lineHeight) << s;
    }
    // Latin words are not cut: every line starts at a word.
    const TextBlock words = TextBlock::Plain("tap here to collect the coins", 20, kWhite, 120);
    const TextLayout layout = text->Layout(words);
    for (const auto& piece : layout.pieces) {
        // With left alignment x = 0 marks the start of a line. The space at which a line was
        // broken must not be carried over to the next one.
        if (piece.x == 0) {
            EXPECT_NE(words.runs[0].text[piece.begin], ' ');
        }
    }
    // Explicit line breaks hold without wrapping.
    EXPECT_EQ(text->Layout(TextBlock::Plain("one\ntwo\n\nfour", 20)).lines.size(), 4u);
}

// Kinsoku: a closing mark never starts a line and an opening one never ends a line; the
// character before (or after) goes along with it.
TEST_F(TextRendererTest, PunctuationStaysWithItsCharacter) {
    const int size = 20;
    // The width of one full-width character, used as the unit for the box widths below.
    const int cell = static_cast<int>(text->Layout(TextBlock::Plain("领", size)).width);
    struct Case {
        const char* text;
        int columns;        // of the box, in characters
        const char* first;  // the second line starts with it
    };
    for (const Case& c :
         {Case{"每天登录可以领取！", 8, "取！"}, Case{"每天登录可以领取。", 8, "取。"},
          Case{"每天登录可以《领取》", 7, "《领"}, Case{"今天（0/5）", 4, "（0/5）"}}) {
        SCOPED_TRACE(c.text);
        // The extra half cell absorbs rounding, so the given number of characters fits and one
        // more does not.
        const TextBlock block = TextBlock::Plain(c.text, size, kWhite, c.columns * cell + cell / 2);
        const TextLayout layout = text->Layout(block);
        ASSERT_EQ(layout.lines.size(), 2u);
        std::string second;
        for (const auto& piece : layout.pieces) {
            // Lines count from 0, so this gathers the text of the second one.
            if (piece.line == 1)
                second += block.runs[0].text.substr(piece.begin, piece.end - piece.begin);
        }
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(second.rfind(c.first, 0), 0u) << second;
        // Keeping a mark with its character must not be done by letting it hang over the edge of
        // the box.
        for (const auto& line : layout.lines) EXPECT_LE(line.width, block.wrapWidth);
    }
}

// A line drawn as one string is measured as one: the picture holds every glyph of it.
TEST_F(TextRendererTest, ALinesWidthIsThatOfItsStringDrawnWhole) {
    for (const char* s :
         {"Tap anywhere to continue", "Chicken Farm(10/10)", "a b c d e f g h i j"}) {
        const TextBlock block = TextBlock::Plain(s, 22);
        const TextLayout layout = text->Layout(block);
        ASSERT_EQ(layout.lines.size(), 1u);
        int w = 0;
        int h = 0;
        // SDL_ttf's size for the complete string is the yardstick. Adding up widths measured word
        // by word could differ through kerning and rounding, and a picture made too narrow would
        // cut off the last glyph.
        ASSERT_EQ(TTF_SizeUTF8(fonts->Font(22, 0), s, &w, &h), 0);
        EXPECT_NEAR(layout.lines[0].width, w, 0.5f) << s;
        EXPECT_GE(layout.width, w) << s;
    }
}

TEST_F(TextRendererTest, AlignmentPlacesTheInk) {
    const SDL_FRect row{0, 0, 200, 40};
    text->Draw(TextBlock::Plain("Lv", 30, kWhite, 0, TextAlign::Left), row);
    text->Draw(TextBlock::Plain("Lv", 30, kWhite, 0, TextAlign::Center), SDL_FRect{0, 50, 200, 40});
    // Here the wrap width equals the box, so the layout itself does the aligning; the two rows
    // above have no wrap width and are placed within the rectangle by Draw.
    text->Draw(TextBlock::Plain("Lv", 30, kWhite, 200, TextAlign::Right),
               SDL_FRect{0, 100, 200, 40});
    Snap();
    const auto left = InkColumns(0, 40);
    const auto centre = InkColumns(50, 90);
    const auto right = InkColumns(100, 140);
    EXPECT_LT(left.first, 6);
    // The box is 200 wide, so the middle of the ink belongs near 100; the tolerance covers the
    // blank space at the sides of the glyphs.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 100.0, 4.0);
    EXPECT_GT(right.second, 192);
    // Equal ink widths show that alignment moved the text without cutting or scaling it.
    EXPECT_NEAR(right.second - right.first, left.second - left.first, 2);
}

TEST_F(TextRendererTest, RunsOfDifferentSizesShareOneLine) {
    TextBlock rich;
    // A run without a colour of its own takes the block's; the red one can therefore be told apart
    // by its pixels.
    rich.runs = {{"3.鸡舍 ", 30, std::nullopt}, {"L12", 18, SDL_Color{255, 0, 0, 255}}};
    const TextLayout layout = text->Layout(rich);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLayout big = text->Layout(TextBlock::Plain("3.鸡舍 ", 30));
    const TextLayout small = text->Layout(TextBlock::Plain("L12", 18));
    EXPECT_EQ(layout.height, big.height) << "the line is as tall as its largest run";
    EXPECT_GT(layout.width, big.width);
    EXPECT_NEAR(layout.width, big.width + small.width, 12);

    // The small run is red and sits on the big run's baseline, so its ink ends low.
    text->Draw(rich, SDL_FRect{0, 0, 200, 60});
    Snap();
    int redBottom = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = Pixel(x, y);
            // Rows are scanned downwards, so the last hit is the lowest red row. "L12" has nothing
            // below the baseline, so that row should lie on it.
            if (c.r > 200 && c.g < 60) redBottom = y;
        }
    }
    EXPECT_GT(redBottom, layout.lines[0].baseline - 4);
    EXPECT_LT(redBottom, layout.lines[0].baseline + 4);
}

TEST_F(TextRendererTest, PointsMapToTheCharacterUnderThem) {
    TextBlock block;
    block.runs = {{"我已阅读", 20, std::nullopt}, {"《隐私政策》", 20, std::nullopt}};
    const TextLayout layout = text->Layout(block);
    ASSERT_FALSE(layout.pieces.empty());
    const float y = layout.lines[0].height / 2;
    // Chinese characters are 3 bytes and about one em (20 px) wide each.
    EXPECT_EQ(text->CharIndexAt(block, {2, y}), 0);
    // 50 / 20 is 2.5, so the point is in the third character, which starts at byte 2 * 3 = 6.
    EXPECT_EQ(text->CharIndexAt(block, {50, y}), 6) << "the third character";
    // 90 / 20 is 4.5, the fifth character. Offsets run on across runs: the first run has 4
    // characters of 3 bytes, so the second starts at 12.
    EXPECT_EQ(text->CharIndexAt(block, {90, y}), 12) << "the first of the second run";
    EXPECT_EQ(text->CharIndexAt(block, {layout.width + 5.0f, y}), -1) << "right of the text";
    EXPECT_EQ(text->CharIndexAt(block, {5, layout.height + 5.0f}), -1) << "below the text";

    // Latin letters inside one word are found one by one.
    const TextBlock word = TextBlock::Plain("Wi", 40);
    const float wWidth = text->Layout(TextBlock::Plain("W", 40)).width;
    // Two pixels either side of the edge between the letters must give different letters, although
    // both belong to one word.
    EXPECT_EQ(text->CharIndexAt(word, {wWidth - 2, 20}), 0);
    EXPECT_EQ(text->CharIndexAt(word, {wWidth + 2, 20}), 1);
}

// 骨 and 角 have a glyph of their own in the traditional face of the CJK collection.
TEST_F(TextRendererTest, TheTextsScriptChoosesTheFaceAndANewFaceRendersAnew) {
    const TextBlock sample = TextBlock::Plain("骨角", 80, kWhite);
    auto drawn = [&] {
        // Wipes the target first, or strokes of the previous face would remain and spoil the
        // comparison of whole pictures.
        Clear();
        text->Draw(sample, SDL_FRect{10, 10, 180, 100});
        Snap();
        std::vector<Uint32> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                pixels.push_back((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            }
        }
        return pixels;
    };
    auto family = [&] { return std::string(TTF_FontFaceFamilyName(fonts->Font(80))); };

    Platform::SetWritingSystem(WritingSystem::SimplifiedChinese);
    const std::vector<Uint32> simplified = drawn();
    EXPECT_EQ(family(), "Noto Sans CJK SC");
    EXPECT_EQ(text->RenderCount(), 1);

    Platform::SetWritingSystem(WritingSystem::TraditionalChinese);
    const std::vector<Uint32> traditional = drawn();
    EXPECT_EQ(family(), "Noto Sans CJK TC");
    EXPECT_EQ(text->RenderCount(), 2) << "the cached picture of the old face was drawn";
    // The picture of the old face is dropped and not kept beside the new one.
    EXPECT_EQ(text->CacheSize(), 1u);
    EXPECT_NE(traditional, simplified);

    // English keeps the simplified face: switching between the two renders nothing anew.
    Platform::SetWritingSystem(WritingSystem::Default);
    EXPECT_EQ(drawn(), simplified);
    EXPECT_EQ(family(), "Noto Sans CJK SC");
    // Counted after the switch back from the traditional face, which is a real change; only the
    // step from Default to SimplifiedChinese has to be free.
    const int faces = fonts->FaceChanges();
    const int renders = text->RenderCount();
    Platform::SetWritingSystem(WritingSystem::SimplifiedChinese);
    EXPECT_EQ(drawn(), simplified);
    EXPECT_EQ(fonts->FaceChanges(), faces);
    EXPECT_EQ(text->RenderCount(), renders);

    // A face given by file stays whatever the script.
    FontProvider fixed(fonts->File());
    TextRenderer fixedText(renderer, fixed);
    Platform::SetWritingSystem(WritingSystem::TraditionalChinese);
    // Rendering under the new script gives the provider its chance to switch before the family is
    // checked.
    fixedText.Get(sample);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(fixed.Font(80))), "Noto Sans CJK SC");
    EXPECT_EQ(fixed.FaceChanges(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextRendererTest, EmptyAndBrokenTextDrawSafely) {
    EXPECT_EQ(text->Get(TextBlock::Plain("", 20)).texture, nullptr);
    text->Draw(TextBlock::Plain("", 20), SDL_FRect{0, 0, 100, 100});
    // Bytes that are not UTF-8 still draw something, and sizes are clamped.
    EXPECT_NE(text->Get(TextBlock::Plain("ok \xff\xfe end", 20)).texture, nullptr);
    // A size below zero must still produce a picture.
    EXPECT_NE(text->Get(TextBlock::Plain("tiny", -4)).texture, nullptr);
    EXPECT_EQ(text->CharIndexAt(TextBlock::Plain("", 20), {0, 0}), -1);
}

TEST_F(TextRendererTest, WithoutAFontTextsStayEmptyAfterOneLogLine) {
    FontProvider none(FontFile{"", 0});
    TextRenderer blind(renderer, none);
    EXPECT_EQ(blind.Get(TextBlock::Plain("金币", 20)).texture, nullptr);
    blind.Draw(TextBlock::Plain("金币", 20), SDL_FRect{0, 0, 100, 100});
    // Get and Draw both ran without a font, yet only one line was logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no font"), std::string::npos);

    FontProvider broken(FontFile{"/nonexistent/font.ttf", 0});
    TextRenderer blind2(renderer, broken);
    EXPECT_EQ(blind2.Get(TextBlock::Plain("a", 20)).texture, nullptr);
    EXPECT_EQ(blind2.Get(TextBlock::Plain("b", 30)).texture, nullptr);
    // The list still holds the line from the first provider, so two different texts at two sizes
    // added just one more.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace zorbel
