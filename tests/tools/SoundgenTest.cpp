// Checks the sound clips the build synthesises into the generated asset folder.
// The clips are made by the zorbel_sounds target, which is part of the full build that
// runs before the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinus3Db = 0.70794578;  // -3 dBFS as a fraction of full scale

struct WavClip {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::vector<double> samples;  // in [-1, 1]

    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

bool TagAt(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + at);
}

// Reads a RIFF/WAVE file chunk by chunk. On failure `error` says what is wrong.
std::optional<WavClip> ReadWav(const fs::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
    if (!TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    if (Le(b, 4, 4) != b.size() - 8) {
        error = "RIFF size does not match the file size";
        return std::nullopt;
    }
    WavClip clip;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (TagAt(b, at, "fmt ")) {
            if (size < 16) {
                error = "fmt chunk too short";
                return std::nullopt;
            }
            clip.format = static_cast<std::uint16_t>(Le(b, body, 2));
            clip.channels = static_cast<std::uint16_t>(Le(b, body + 2, 2));
            clip.rate = Le(b, body + 4, 4);
            clip.byteRate = Le(b, body + 8, 4);
            clip.blockAlign = static_cast<std::uint16_t>(Le(b, body + 12, 2));
            clip.bits = static_cast<std::uint16_t>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (TagAt(b, at, "data")) {
            if (!haveFormat || clip.bits != 16 || size % 2 != 0) {
                error = "data chunk without a 16-bit format before it";
                return std::nullopt;
            }
            for (std::size_t i = body; i < body + size; i += 2) {
                const auto s = static_cast<std::int16_t>(Le(b, i, 2));
                clip.samples.push_back(s / 32768.0);
            }
            return clip;
        }
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

fs::path SoundPath(const std::string& name) {
    return fs::path(ZORBEL_BINARY_DIR) / "assets" / "Sound" / (name + ".wav");
}

WavClip Load(const std::string& name) {
    std::string error;
    std::optional<WavClip> clip = ReadWav(SoundPath(name), error);
    EXPECT_TRUE(clip.has_value()) << name << ": " << error;
    return clip.value_or(WavClip{});
}

double Peak(const std::vector<double>& s) {
    double peak = 0.0;
    for (double x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

double Rms(const std::vector<double>& s) {
    double sum = 0.0;
    for (double x : s) sum += x * x;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

// Share of the clip's energy above 10 kHz, in dB, through a fourth-order Butterworth
// high-pass (two biquads).
double HighBandDb(const WavClip& clip) {
    const double w0 = 2.0 * kPi * 10000.0 / clip.rate;
    const double alpha = std::sin(w0) / (2.0 * 0.70710678);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + c) / 2.0 / a0;
    const double b1 = -(1.0 + c) / a0;
    const double a1 = -2.0 * c / a0;
    const double a2 = (1.0 - alpha) / a0;
    std::vector<double> x = clip.samples;
    for (int stage = 0; stage < 2; ++stage) {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double all = 0.0;
    double high = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        all += clip.samples[i] * clip.samples[i];
        high += x[i] * x[i];
    }
    return 10.0 * std::log10((high + 1e-30) / (all + 1e-30));
}

// The strongest frequency in a short Hann-windowed stretch starting at `seconds`,
// searched on a fine logarithmic grid between 50 Hz and 8 kHz.
double DominantHz(const WavClip& clip, double seconds) {
    constexpr std::size_t kWindow = 1024;
    const auto start = static_cast<std::size_t>(seconds * clip.rate);
    if (start + kWindow > clip.samples.size()) return 0.0;
    double best = 0.0;
    double bestHz = 0.0;
    for (double hz = 50.0; hz < 8000.0; hz *= std::pow(2.0, 1.0 / 96.0)) {
        double re = 0.0;
        double im = 0.0;
        for (std::size_t i = 0; i < kWindow; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * i / (kWindow - 1));
            const double x = w * clip.samples[start + i];
            const double angle = 2.0 * kPi * hz * i / clip.rate;
            re += x * std::cos(angle);
            im += x * std::sin(angle);
        }
        if (re * re + im * im > best) {
            best = re * re + im * im;
            bestHz = hz;
        }
    }
    return bestHz;
}

struct ClipCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Keeps test listings readable: a case prints as its clip name.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

const ClipCase kClipCases[] = {
    {"Button", 0.04, 0.1},    {"Button2", 0.04, 0.1},   {"Updrage", 0.3, 0.55},
    {"UseMoney", 0.15, 0.45}, {"GetMoney", 0.25, 0.45}, {"Bgm", 8.0, 16.5},
    {"SpeedUp", 0.45, 0.75},  {"Error", 0.18, 0.35},
};

class SoundClipTest : public ::testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override { clip = Load(GetParam().name); }
    WavClip clip;
};

TEST_P(SoundClipTest, IsMono16BitPcmAt44100) {
    EXPECT_EQ(clip.format, 1) << "PCM";
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.rate, 44100u);
    EXPECT_EQ(clip.bits, 16);
    EXPECT_EQ(clip.blockAlign, 2);
    EXPECT_EQ(clip.byteRate, 88200u);
}

TEST_P(SoundClipTest, LastsAsLongAsItsPurposeNeeds) {
    EXPECT_GE(clip.Seconds(), GetParam().minSeconds);
    EXPECT_LE(clip.Seconds(), GetParam().maxSeconds);
}

TEST_P(SoundClipTest, IsAudibleAndKeepsHeadroom) {
    EXPECT_GT(Rms(clip.samples), 0.03) << "too quiet";
    EXPECT_LE(Peak(clip.samples), kMinus3Db) << "peak above -3 dBFS";
}

TEST_P(SoundClipTest, KeepsTheTopEndSoft) {
    // Unfiltered noise or hard edges put a large share of the energy up here
    // (white noise: about -3 dB).
    EXPECT_LT(HighBandDb(clip), -25.0);
}

TEST_P(SoundClipTest, StartsAndEndsAtSilence) {
    // Playback starts from and returns to silence; a large first or last sample clicks.
    ASSERT_GE(clip.samples.size(), 8u);
    const auto& s = clip.samples;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LT(std::fabs(s[i]), 0.02) << "sample " << i;
        EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.02) << "sample " << i << " from the end";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClip, SoundClipTest, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// How much the short-time energy rises every 100 samples: peaks where notes and drums hit.
std::vector<double> OnsetStrength(const std::vector<double>& s) {
    constexpr std::size_t kHop = 100;
    constexpr std::size_t kSpan = 400;
    std::vector<double> onset;
    double previous = 0.0;
    for (std::size_t at = 0; at + kSpan <= s.size(); at += kHop) {
        double energy = 0.0;
        for (std::size_t i = at; i < at + kSpan; ++i) energy += s[i] * s[i];
        onset.push_back(std::max(0.0, energy - previous));
        previous = energy;
    }
    return onset;
}

// Circular autocorrelation of the onsets at `lag` hops: high when the rhythm repeats.
double Repeats(const std::vector<double>& onset, std::size_t lag) {
    double sum = 0.0;
    for (std::size_t k = 0; k < onset.size(); ++k)
        sum += onset[k] * onset[(k + lag) % onset.size()];
    return sum;
}

std::size_t BestLag(const std::vector<double>& onset, std::size_t from, std::size_t to) {
    std::size_t best = from;
    for (std::size_t lag = from; lag <= to; ++lag) {
        if (Repeats(onset, lag) > Repeats(onset, best)) best = lag;
    }
    return best;
}

// Tempo in beats per minute from the loop's own rhythm: first the beat length between
// 90 and 140 bpm at which the onsets repeat best, then, for precision, the length of
// four such beats measured the same way.
double EstimateBpm(const WavClip& clip) {
    const std::vector<double> onset = OnsetStrength(clip.samples);
    const double hopsPerMinute = 60.0 * clip.rate / 100.0;
    const std::size_t beat = BestLag(onset, static_cast<std::size_t>(hopsPerMinute / 140.0),
                                     static_cast<std::size_t>(hopsPerMinute / 90.0));
    const std::size_t fourBeats = BestLag(onset, 4 * beat - 8, 4 * beat + 8);
    return 4.0 * hopsPerMinute / fourBeats;
}

TEST(BgmLoopTest, EndJoinsTheStartWithoutAJump) {
    const WavClip bgm = Load("Bgm");
    ASSERT_GE(bgm.samples.size(), 2u);
    const auto& s = bgm.samples;
    EXPECT_LT(std::fabs(s.front() - s.back()), 0.01);
    // The slope carries across the seam as well.
    EXPECT_LT(std::fabs((s[1] - s[0]) - (s[s.size() - 1] - s[s.size() - 2])), 0.01);
}

TEST(BgmLoopTest, IsAWholeNumberOfBarsAtAnEvenTempo) {
    const WavClip bgm = Load("Bgm");
    ASSERT_EQ(bgm.rate, 44100u);
    const long bpm = std::lround(EstimateBpm(bgm));
    EXPECT_GE(bpm, 100);
    EXPECT_LE(bpm, 120);
    ASSERT_GT(bpm, 0);
    // Sample-exact: the loop holds a whole number of beats of this tempo, four to a bar.
    const long long samplesTimesBpm = static_cast<long long>(bgm.samples.size()) * bpm;
    const long long samplesPerMinute = 60LL * bgm.rate;
    EXPECT_EQ(samplesTimesBpm % samplesPerMinute, 0) << "loop is not a whole number of beats";
    EXPECT_EQ((samplesTimesBpm / samplesPerMinute) % 4, 0) << "loop is not a whole number of bars";
}

// Where each effect's pitch should go between two moments.
struct PitchCase {
    const char* name;
    double early;
    double late;
    bool rises;
    double ceilingHz;  // neither moment may be above this
};

TEST(SoundPitchTest, EffectsMoveTheirPitchTheWayTheyMean) {
    const PitchCase cases[] = {
        {"Updrage", 0.02, 0.23, true, 8000.0},   // the arpeggio climbs
        {"SpeedUp", 0.1, 0.45, true, 8000.0},    // the tone winds up
        {"GetMoney", 0.02, 0.15, true, 8000.0},  // the coin jumps up
        {"Error", 0.03, 0.16, false, 300.0},     // low, and the second buzz lower
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WavClip clip = Load(c.name);
        const double early = DominantHz(clip, c.early);
        const double late = DominantHz(clip, c.late);
        ASSERT_GT(early, 0.0);
        ASSERT_GT(late, 0.0);
        if (c.rises) {
            EXPECT_GT(late, early * 1.1) << early << " Hz -> " << late << " Hz";
        } else {
            EXPECT_LT(late, early / 1.05) << early << " Hz -> " << late << " Hz";
        }
        EXPECT_LT(std::max(early, late), c.ceilingHz);
    }
}

TEST(SoundPitchTest, FarmTapSitsAboveTheButtonClick) {
    const double button = DominantHz(Load("Button"), 0.005);
    const double tap = DominantHz(Load("Button2"), 0.005);
    ASSERT_GT(button, 0.0);
    EXPECT_GT(tap, button * 1.2) << button << " Hz vs " << tap << " Hz";
}

}  // namespace
}  // namespace zorbel
