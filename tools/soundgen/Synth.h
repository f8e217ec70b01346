#pragma once
// Small synthesis toolkit for the build-time sound generator: oscillators, envelopes,
// notes, noise, filters and the finishing steps every clip goes through.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbel::soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

std::size_t SamplesFor(double seconds);
double MidiToHz(int note);
double DbToGain(double db);

// One partial of a tone: a sine at `ratio` times the note's pitch, fading by 1/e every
// `decay` seconds (0 = no fading of its own, the note envelope alone shapes it).
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;
};

// A tone placed in a buffer. The pitch may glide from `freq` towards `glideTo`, closing
// the gap by 1/e every `glideTime` seconds (used for pops, kicks and taps).
struct Note {
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds until the release begins
    double freq = 440.0;
    double gain = 1.0;
    double attack = 0.005;
    double release = 0.03;
    double glideTo = 0.0;  // 0 = steady pitch
    double glideTime = 0.0;
    std::vector<Partial> partials;  // none = a plain sine
};

// A burst of band-limited noise with a soft attack and an exponential fall.
struct NoiseHit {
    double start = 0.0;
    double length = 0.05;
    double gain = 1.0;
    double attack = 0.001;
    double decay = 0.01;
    double lowCut = 1000.0;   // high-pass corner, Hz
    double highCut = 8000.0;  // low-pass corner, Hz
    std::uint32_t seed = 1;
};

// Deterministic white noise in [-1, 1], so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next();

private:
    std::uint32_t state_;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    double Process(double x);
    double State() const { return y_; }
    void SetState(double y) { y_ = y; }

private:
    double a_;
    double y_ = 0.0;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double cutoffHz);
    double Process(double x);

private:
    OnePoleLowPass low_;
};

// State-variable filter whose centre may move from sample to sample (the whoosh).
class BandPass {
public:
    explicit BandPass(double q) : damping_(1.0 / q) {}
    double Process(double x, double centreHz);

private:
    double damping_;
    double low_ = 0.0;
    double band_ = 0.0;
};

// Raised-cosine ramp from 0 to 1 over `length`; 1 afterwards. No corner, so no click.
double SmoothRamp(double t, double length);

// Adds the note or noise hit into `out`. With `wrap`, whatever runs past the end
// continues at the start (for loops); otherwise the buffer grows to hold it.
void AddNote(Buffer& out, const Note& note, bool wrap = false);
void AddNoiseHit(Buffer& out, const NoiseHit& hit, bool wrap = false);

// Finishing of a one-shot clip: gentle two-pole low-pass, faded edges, peak set to `peakDb`.
void FinishClip(Buffer& clip, double peakDb, double lowPassHz);
// Finishing of a loop: the low-pass runs around the loop so the seam stays continuous.
void FinishLoop(Buffer& loop, double peakDb, double lowPassHz);

double Peak(const Buffer& b);

}  // namespace zorbel::soundgen
