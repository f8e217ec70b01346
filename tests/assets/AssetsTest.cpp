// Checks the shipped pictures: every SVG must load through SDL_image (its rasteriser
// is what players see), stay within the SVG subset that rasteriser draws, and the
// pictures the game asks for by name must all be there.

// GCC 12 at -O2 with the sanitizers warns falsely that std::regex's inner std::function may
// be used uninitialized (its bug 105562); a pragma must precede the first standard header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>  // see the pragma above
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

// The root comes from a build-time macro, so the tests find the pictures whatever the working
// directory. kArt is built from kAssets and has to stay below it, because constants in one file
// are initialised in order.
const fs::path kAssets = fs::path(ZORBEL_SOURCE_DIR) / "assets";
const fs::path kArt = kAssets / "UI" / "Art";

// A file that cannot be opened gives an empty string rather than an error. The callers notice it
// later: MarkupFault answers "no element" and the title list comes out with no lines.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory iteration has no defined order, so the sort keeps failure messages in the same order
// on each run. The extension is compared exactly, which leaves out a file ending in ".SVG". A
// missing assets folder throws from the iterator.
std::vector<fs::path> SvgFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, kAssets).generic_string();
}

// Returns a description of the first structural fault of the markup, or nothing when
// every element is closed in order and every attribute quote is closed.
std::optional<std::string> MarkupFault(const std::string& text) {
    // Names of the elements still open, innermost last. After <svg><g> it holds svg and g, and the
    // next closing tag must name g.
    std::vector<std::string> open;
    std::size_t i = 0;
    bool sawRoot = false;
    while ((i = text.find('<', i)) != std::string::npos) {
        // Comments have to be tested before the "<!" case below, which would also match them and
        // stop at the first '>', even one inside the comment's text.
        if (text.compare(i, 4, "<!--") == 0) {
            const auto end = text.find("-->", i);
            if (end == std::string::npos) return "comment not closed";
            i = end + 3;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            const auto end = text.find('>', i);
            if (end == std::string::npos) return "declaration not closed";
            i = end + 1;
            continue;
        }
        // Find the end of the tag, stepping over quoted attribute values.
        std::size_t j = i + 1;
        // Holds the quote character that opened the current value, or 0 outside one. Only the same
        // character closes it, so an apostrophe within double quotes is plain text, and the '>' in
        // d="M0 0>1" does not end the tag.
        char quote = 0;
        for (; j < text.size(); ++j) {
            const char c = text[j];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<') {
                return "'<' inside a tag at offset " + std::to_string(j);
            } else if (c == '>') {
                break;
            }
        }
        // An unclosed quote ends up here too, since it swallows each later '>'. In <svg><path
        // d="M0 0/></svg> the scan runs to the end of the text and the fault is reported at offset
        // 5, where the path tag starts.
        if (j >= text.size()) return "tag not closed at offset " + std::to_string(i);
        const std::string tag = text.substr(i + 1, j - i - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        const std::size_t nameStart = closing ? 1 : 0;
        std::size_t nameEnd = nameStart;
        // The name also stops at a slash, so a tag such as <g/> yields "g". For a closing tag the
        // leading slash has already been skipped through nameStart.
        while (nameEnd < tag.size() && !std::isspace(static_cast<unsigned char>(tag[nameEnd])) &&
               tag[nameEnd] != '/') {
            ++nameEnd;
        }
        const std::string name = tag.substr(nameStart, nameEnd - nameStart);
        if (name.empty()) return "tag without a name at offset " + std::to_string(i);
        if (closing) {
            // Only the innermost open element may be closed. For <svg><g><circle r="2"/></svg> the
            // top of the stack is g, so the answer is "</svg> does not close <g>".
            if (open.empty() || open.back() != name) {
                return "</" + name + "> does not close " +
                       (open.empty() ? "anything" : "<" + open.back() + ">");
            }
            open.pop_back();
        } else {
            // An empty stack after a root has been seen means that the root is already closed. The
            // flag is needed besides the stack because a self-closing root is never pushed.
            if (open.empty() && sawRoot) return "second root element <" + name + ">";
            sawRoot = true;
            if (!selfClosing) open.push_back(name);
        }
        i = j + 1;
    }
    if (!sawRoot) return "no element";
    if (!open.empty()) return "<" + open.back() + "> never closed";
    return std::nullopt;
}

// The opening <svg ...> tag of a file.
std::string RootTag(const std::string& text) {
    // Text without an <svg tag gives an empty string, in which no attribute is found, so
    // DeclaredSize then reports the missing attributes. When no '>' follows, the rest of the text
    // is returned.
    const auto start = text.find("<svg");
    if (start == std::string::npos) return {};
    const auto end = text.find('>', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
}

std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    // The whitespace in front keeps a search for width from matching stroke-width. The name goes
    // into the pattern unescaped, so it must hold no regex special characters, and only
    // double-quoted values are recognised.
    const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return match[1].str();
}

struct Declared {
    int width = 0;
    int height = 0;
};

// Width and height of a picture, when its width/height attributes and its viewBox agree.
std::optional<Declared> DeclaredSize(const std::string& text, std::string& why) {
    const std::string root = RootTag(text);
    const auto width = Attribute(root, "width");
    const auto height = Attribute(root, "height");
    const auto viewBox = Attribute(root, "viewBox");
    if (!width || !height || !viewBox) {
        why = "root needs width, height and viewBox";
        return std::nullopt;
    }
    std::istringstream box(*viewBox);
    double x = 0, y = 0, w = 0, h = 0;
    if (!(box >> x >> y >> w >> h) || x != 0 || y != 0) {
        why = "viewBox \"" + *viewBox + "\" is not \"0 0 W H\"";
        return std::nullopt;
    }
    const int wi = std::atoi(width->c_str());
    const int hi = std::atoi(height->c_str());
    // atoi accepts trailing text, so the number is turned back into a string and compared: "64px"
    // parses as 64 but does not equal "64", and is refused. The same check turns away fractions
    // and leading zeros. Only then do the values count as agreeing with the viewBox.
    if (std::to_string(wi) != *width || std::to_string(hi) != *height || wi != w || hi != h) {
        why = "width/height " + *width + "x" + *height + " do not match viewBox " + *viewBox;
        return std::nullopt;
    }
    return Declared{wi, hi};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads a picture through SDL_image and converts it to RGBA bytes in memory order.
Surface LoadRgba(const fs::path& path) {
    // The result is null when either loading or conversion fails, and callers must check it before
    // reading pixels. The surface as loaded is freed on return; the caller owns the converted one.
    Surface loaded(IMG_Load(path.string().c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::array<std::uint8_t, 4> PixelAt(const SDL_Surface& s, int x, int y) {
    // Rows are pitch bytes apart, which can be more than four times the width. The surface must be
    // in the 4-byte format LoadRgba produces, and x and y must lie inside it, as nothing is
    // checked here.
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SdlImage : public ::testing::Test {
protected:
    // No SDL subsystem is requested, so these tests need no display or sound device.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

TEST(SvgMarkup, CheckerFindsBrokenStructure) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(<svg a="1"><g><circle r="2"/></g></svg>)", true},
        {R"(<?xml version="1.0"?><!-- note --><svg><path d="M0 0>1"/></svg>)", true},
        {R"(<svg><g><circle r="2"/></svg>)", false},     // <g> left open
        {R"(<svg><circle r="2"></svg>)", false},         // element not self-closed
        {R"(<svg><path d="M0 0/></svg>)", false},        // quote never closed
        {R"(<svg></svg><svg></svg>)", false},            // two roots
        {R"(<svg><rect x="1" <circle/></svg>)", false},  // tag cut short
        {"", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(!MarkupFault(text).has_value(), valid) << text;
    }
}

TEST(SvgMarkup, EveryPictureIsWellFormedAndSized) {
    const auto files = SvgFiles();
    // With no files the loop would check nothing and pass, so an empty list has to fail here.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string text = ReadFile(file);
        if (const auto fault = MarkupFault(text)) ADD_FAILURE() << Relative(file) << ": " << *fault;
        std::string why;
        if (!DeclaredSize(text, why)) ADD_FAILURE() << Relative(file) << ": " << why;
    }
}

// The rasteriser silently skips these, so a picture using them looks different in game.
TEST(SvgMarkup, UsesOnlyWhatTheRasteriserDraws) {
    // These are plain substrings searched for in the whole file, comments included. An entry
    // without a closing bracket also catches longer names: "<text" finds <textPath> as well.
    const std::vector<std::string> forbidden = {
        "<text",   "<tspan", "<filter",     "<mask",          "<clipPath",
        "<image",  "<style", "<use",        "<foreignObject", "<pattern",
        "<symbol", "class=", "href=\"http", "href='http",     "url(http",
    };
    for (const auto& file : SvgFiles()) {
        const std::string text = ReadFile(file);
        for (const auto& token : forbidden) {
            EXPECT_EQ(text.find(token), std::string::npos) << Relative(file) << " uses " << token;
        }
    }
}

TEST_F(SdlImage, EveryPictureRastersAtItsDeclaredSizeAndShowsSomething) {
    for (const auto& file : SvgFiles()) {
        std::string why;
        const auto size = DeclaredSize(ReadFile(file), why);
        if (!size) continue;  // reported by the markup test
        const Surface surface = LoadRgba(file);
        if (!surface) {
            ADD_FAILURE() << Relative(file) << ": " << IMG_GetError();
            continue;
        }
        EXPECT_EQ(surface->w, size->width) << Relative(file);
        EXPECT_EQ(surface->h, size->height) << Relative(file);
        // Every second pixel in both directions is sampled, about a quarter of them, and more than
        // roughly one sample in fifty must have some opacity. A 64x64 picture gives 1024 samples
        // and a limit of 20, so 21 visible ones are enough.
        int visible = 0;
        for (int y = 0; y < surface->h; y += 2) {
            for (int x = 0; x < surface->w; x += 2) visible += PixelAt(*surface, x, y)[3] > 0;
        }
        // A picture that draws (almost) nothing means the rasteriser could not read it.
        EXPECT_GT(visible, surface->w * surface->h / 4 / 50)
            << Relative(file) << " is (nearly) empty";
    }
}

TEST(ArtNames, EveryPictureTheGameAsksForExists) {
    const std::map<std::string, std::vector<std::string>> folders = {
        {"Background", {"chicken", "duck", "goose"}},
        {"Animal", {"chicken", "duck", "goose"}},
        {"Common",
         {"coin", "diamond", "redpoint", "hand", "lock", "clock", "video", "close", "star",
          "arrow_up", "arrow_left", "arrow_right"}},
        {"Menu", {"settings", "shop", "research", "achievement", "mission", "wheel"}},
        {"Side", {"tip", "freecoin", "freediamond", "news", "eggs", "plate"}},
        {"Boost", {"speed2", "speed3", "autocollect"}},
        {"Reward", {"bubble", "gift"}},
        {"Wheel", {"wheel", "pointer", "center"}},
        {"Research",
         {"EggTransport", "Stockman", "Feed", "Incubtor", "QualityCentre", "AutoCollectTime",
          "SpeedUpTime", "FreeCoin", "NormalScienceUse"}},
        {"ICON", {"Zorbel"}},
        {"AdsImage", {"ad_0", "ad_1", "QQ"}},
        {"Panel",
         {"panel", "button_green", "button_yellow", "button_blue", "button_gray", "button_white",
          "tab", "row", "badge", "bar_bg", "bar_fill", "toast", "tag"}},
        {"Boot", {"splash", "logo"}},
    };
    for (const auto& [folder, names] : folders) {
        for (const auto& name : names) {
            EXPECT_TRUE(fs::is_regular_file(kArt / folder / (name + ".svg")))
                << folder << "/" << name;
        }
    }
    // Egg pictures are numbered from zero for each kind, from chicken_0.svg to goose_9.svg, thirty
    // in all.
    for (const char* kind : {"chicken", "duck", "goose"}) {
        for (int line = 0; line < 10; ++line) {
            const std::string name = std::string(kind) + "_" + std::to_string(line) + ".svg";
            EXPECT_TRUE(fs::is_regular_file(kArt / "Egg" / name)) << "Egg/" << name;
        }
    }
}

TEST(TitleIcons, ListHasTheStudiosOtherTitlesEachWithAnIcon) {
    std::istringstream lines(ReadFile(kArt / "ICON" / "titles.txt"));
    std::string line;
    std::set<std::string> files, english;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string field;
        while (std::getline(parts, field, '|')) fields.push_back(field);
        // This has to stop the test, since the checks below index into fields. Splitting drops an
        // empty last field, so "a|b|c|d|" counts as four and fails here, while an empty field
        // further left is kept and caught by the next check.
        ASSERT_EQ(fields.size(), 5u) << "line " << number << ": " << line;
        for (const auto& f : fields) EXPECT_FALSE(f.empty()) << "line " << number << ": " << line;
        EXPECT_TRUE(std::regex_match(fields[0], std::regex("[A-Z][A-Za-z0-9]*"))) << fields[0];
        EXPECT_NE(fields[0], "Zorbel") << "this game has no cross-promotion record";
        EXPECT_TRUE(files.insert(fields[0]).second) << "listed twice: " << fields[0];
        EXPECT_TRUE(english.insert(fields[1]).second) << "title used twice: " << fields[1];
        EXPECT_TRUE(fs::is_regular_file(kArt / "ICON" / (fields[0] + ".svg"))) << fields[0];
    }
    // The title table holds 23 other studio titles.
    EXPECT_EQ(number, 23);
    EXPECT_TRUE(fs::is_regular_file(kArt / "ICON" / "Zorbel.svg"));
}

// Mean colour of the opaque pixels: what a player sees of an egg at a glance.
std::array<double, 3> MeanColour(const SDL_Surface& s) {
    // Pixels with alpha below 250 are skipped, so soft edges and the transparent surroundings do
    // not shift the mean. A picture with no opaque pixel divides by 1 and comes out as black.
    std::array<double, 3> sum{};
    double count = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const auto p = PixelAt(s, x, y);
            if (p[3] < 250) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    }
    for (auto& v : sum) v /= count > 0 ? count : 1;
    return sum;
}

TEST_F(SdlImage, EachFarmHasTenDistinguishableEggColours) {
    for (const char* kind : {"chicken", "duck", "goose"}) {
        std::vector<std::array<double, 3>> colours;
        for (int line = 0; line < 10; ++line) {
            const auto surface =
                LoadRgba(kArt / "Egg" / (std::string(kind) + "_" + std::to_string(line) + ".svg"));
            ASSERT_TRUE(surface) << kind << " " << line << ": " << IMG_GetError();
            colours.push_back(MeanColour(*surface));
        }
        // Each pair is compared once, 45 pairs for ten eggs, by straight-line distance between
        // mean colours on the 0 to 255 scale. A difference of 7 in all three channels gives about
        // 12.1 and passes; a difference of 6 gives about 10.4 and fails.
        for (std::size_t a = 0; a < colours.size(); ++a) {
            for (std::size_t b = a + 1; b < colours.size(); ++b) {
                double d = 0;
                for (int c = 0; c < 3; ++c) d += std::pow(colours[a][c] - colours[b][c], 2);
                EXPECT_GT(std::sqrt(d), 12.0)
                    << kind << " eggs " << a << " and " << b << " look alike";
            }
        }
    }
}

// The pointer sits above the wheel: segment 0 must be centred on the top, so a point just
// left and just right of the top lies in the same segment, and the neighbours differ.
TEST_F(SdlImage, WheelSegmentZeroIsCentredOnTheTop) {
    const auto wheel = LoadRgba(kArt / "Wheel" / "wheel.svg");
    ASSERT_TRUE(wheel) << IMG_GetError();
    const double cx = wheel->w / 2.0, cy = wheel->h / 2.0, r = wheel->w * 0.27;
    // Angles run clockwise from the top. Image rows grow downwards, so subtracting the cosine
    // moves up: 0 degrees is straight above the centre and 90 is to its right.
    auto at = [&](double degrees) {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        return PixelAt(*wheel, static_cast<int>(cx + r * std::sin(a)),
                       static_cast<int>(cy - r * std::cos(a)));
    };
    // Colours are compared exactly, so the sampled points must lie on flat fill. If a segment
    // border stood at the top, -15 and 15 would fall on neighbours of different colours. The
    // remaining checks expect the colour to change 45 degrees to either side and to return at 90.
    EXPECT_EQ(at(-15), at(15));
    EXPECT_NE(at(0), at(45));
    EXPECT_NE(at(0), at(-45));
    EXPECT_EQ(at(45), at(-45));
    EXPECT_EQ(at(0), at(90));
}

}  // namespace
}  // namespace zorbel
