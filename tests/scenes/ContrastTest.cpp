// Text on the game's buttons, cards and strips against WCAG 2's AA contrast: 4.5:1 for body
// text, 3:1 for large text (a title of 44 units, 26 px in the 450 px window). The colours
// are the game's own: label inks from the builders, button faces read from their art, tints
// multiplied over them as the renderer does, and the grey a disabled button is drawn in.

// GCC 12 at -O2 with the sanitizers warns falsely that std::regex's inner std::function may
// be used uninitialized (its bug 105562); a pragma must precede the first standard header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "scenes/FactoryPanelBuilder.h"
#include "scenes/GuidePanelBuilder.h"
#include "scenes/UiBuilder.h"

namespace zorbel::testing {
namespace {

using engine::Color;
namespace B = UiBuilder;

constexpr double kBody = 4.5;
constexpr double kLarge = 3.0;

double Linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Color& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Ratio(const Color& a, const Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

// The grey material: the renderer's luma of the picture.
Color Greyed(const Color& c) {
    const int r = static_cast<int>(std::lround(c.r * 255));
    const int g = static_cast<int>(std::lround(c.g * 255));
    const int b = static_cast<int>(std::lround(c.b * 255));
    const float grey = static_cast<float>((r * 299 + g * 587 + b * 114 + 500) / 1000) / 255.0f;
    return {grey, grey, grey, 1};
}

// The face of a button's art: the fill of its second rectangle (the first is its shadow).
Color FaceOf(B::ButtonColor button) {
    const std::string file = std::string(ZORBEL_SOURCE_DIR) + "/assets/" +
                             std::string(B::ButtonPicture(button)) + ".svg";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const std::regex rect(R"re(<rect[^>]*fill="#([0-9A-Fa-f]{6})")re");
    std::vector<std::string> fills;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
         ++it) {
        fills.push_back((*it)[1]);
    }
    EXPECT_GE(fills.size(), 2u) << file;
    if (fills.size() < 2) return Color::White();
    return Color::FromHex(static_cast<uint32_t>(std::stoul(fills[1], nullptr, 16)));
}

struct Pair {
    std::string what;
    Color ink;
    Color background;
    double needed;
};

TEST(ContrastTest, TextOnButtonsCardsAndStripsMeetsAA) {
    using BC = B::ButtonColor;
    const Color white = Color::White();
    std::vector<Pair> pairs = {
        {"label on a green button", B::ButtonLabelStyle(BC::Green).color, FaceOf(BC::Green), kBody},
        {"label on a blue button", B::ButtonLabelStyle(BC::Blue).color, FaceOf(BC::Blue), kBody},
        {"label on a yellow button", B::ButtonLabelStyle(BC::Yellow).color, FaceOf(BC::Yellow),
         kBody},
        {"label on a grey button", B::ButtonLabelStyle(BC::Gray).color, FaceOf(BC::Gray), kBody},
        {"price the player can pay", white,
         Multiply(FaceOf(BC::White), FactoryPanelLayout::PriceAffordable), kBody},
        {"price out of reach", white,
         Multiply(FaceOf(BC::White), FactoryPanelLayout::PriceUnaffordable), kBody},
        {"claim that cannot act yet (greyed green)", B::ButtonLabelStyle(BC::Green).color,
         Greyed(FaceOf(BC::Green)), kBody},
        {"body text on cream", B::BodyStyle().color, B::Palette::Cream, kBody},
        {"title on cream", B::TitleStyle().color, B::Palette::Cream, kLarge},
        {"hint's progress on its strip", GuidePanelLayout::HintProgressInk, B::Palette::Cream,
         kBody},
        {"dialog's tap hint on cream", GuidePanelLayout::TapHintInk, B::Palette::Cream, kBody},
    };
    for (const Pair& p : pairs) {
        const double ratio = Ratio(p.ink, p.background);
        EXPECT_GE(ratio, p.needed) << p.what << ": " << ratio << ":1";
        std::printf("%-44s %5.2f:1 (needs %.1f)\n", p.what.c_str(), ratio, p.needed);
    }
}

TEST(ContrastTest, TheRatioIsWcagsOwn) {
    // Black on white is 21:1, a colour on itself 1:1, and #777 on white just under 4.5.
    EXPECT_NEAR(Ratio(Color::FromHex(0x000000), Color::White()), 21.0, 1e-9);
    EXPECT_NEAR(Ratio(Color::FromHex(0x74B94A), Color::FromHex(0x74B94A)), 1.0, 1e-9);
    EXPECT_NEAR(Ratio(Color::FromHex(0x777777), Color::White()), 4.48, 0.01);
}

}  // namespace
}  // namespace zorbel::testing
