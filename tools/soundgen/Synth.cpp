#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace zorbel::soundgen {

std::size_t SamplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double Noise::Next() {
    // xorshift32: tiny, fast and identical on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
}

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : a_(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}

double OnePoleLowPass::Process(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

OnePoleHighPass::OnePoleHighPass(double cutoffHz) : low_(cutoffHz) {}

double OnePoleHighPass::Process(double x) {
    return x - low_.Process(x);
}

double BandPass::Process(double x, double centreHz) {
    // Chamberlin form; stable while f stays well below 1, which holds up to ~7 kHz.
    const double f = 2.0 * std::sin(kPi * std::min(centreHz, 7000.0) / kSampleRate);
    low_ += f * band_;
    const double high = x - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
}

double SmoothRamp(double t, double length) {
    if (t <= 0.0) return 0.0;
    if (length <= 0.0 || t >= length) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

namespace {

// Adds `value` at position `index`, wrapping around or growing the buffer.
void Put(Buffer& out, std::size_t index, double value, bool wrap) {
    if (wrap && !out.empty()) {
        out[index % out.size()] += static_cast<float>(value);
        return;
    }
    if (index >= out.size()) out.resize(index + 1, 0.0f);
    out[index] += static_cast<float>(value);
}

// 1 while the note holds, then a smooth fall to 0 over the release.
double ReleaseGain(double t, double length, double release) {
    return t <= length ? 1.0 : 1.0 - SmoothRamp(t - length, release);
}

}  // namespace

void AddNote(Buffer& out, const Note& note, bool wrap) {
    const std::size_t offset = SamplesFor(note.start);
    const std::size_t count = SamplesFor(note.length + note.release);
    const bool glides = note.glideTo > 0.0 && note.glideTime > 0.0;
    static const std::vector<Partial> kPlainSine{{1.0, 1.0, 0.0}};
    const std::vector<Partial>& partials = note.partials.empty() ? kPlainSine : note.partials;
    // One phase per partial, each wrapped on its own: a shared wrapped phase would jump
    // for partials that are not whole multiples of the fundamental.
    std::vector<double> phases(partials.size(), 0.0);  // in cycles
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double freq =
            glides ? note.glideTo + (note.freq - note.glideTo) * std::exp(-t / note.glideTime)
                   : note.freq;
        double sum = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& p = partials[k];
            const double hz = p.ratio * freq;
            if (hz < 0.45 * kSampleRate) {  // keep clear of aliasing
                const double fade = p.decay > 0.0 ? std::exp(-t / p.decay) : 1.0;
                sum += p.gain * fade * std::sin(2.0 * kPi * phases[k]);
            }
            phases[k] += hz / kSampleRate;
            phases[k] -= std::floor(phases[k]);
        }
        const double env = SmoothRamp(t, note.attack) * ReleaseGain(t, note.length, note.release);
        Put(out, offset + i, note.gain * env * sum, wrap);
    }
}

void AddNoiseHit(Buffer& out, const NoiseHit& hit, bool wrap) {
    const std::size_t offset = SamplesFor(hit.start);
    const std::size_t count = SamplesFor(hit.length);
    const double tail = std::min(0.005, hit.length / 4.0);
    Noise noise(hit.seed);
    OnePoleHighPass high(hit.lowCut);
    OnePoleLowPass low1(hit.highCut);
    OnePoleLowPass low2(hit.highCut);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = low2.Process(low1.Process(high.Process(noise.Next())));
        const double env = SmoothRamp(t, hit.attack) * std::exp(-t / hit.decay) *
                           ReleaseGain(t, hit.length - tail, tail);
        Put(out, offset + i, hit.gain * env * x, wrap);
    }
}

double Peak(const Buffer& b) {
    double peak = 0.0;
    for (float s : b) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

namespace {

void Normalise(Buffer& b, double peakDb) {
    const double peak = Peak(b);
    if (peak <= 0.0) return;
    const double gain = DbToGain(peakDb) / peak;
    for (float& s : b) s = static_cast<float>(s * gain);
}

}  // namespace

void FinishClip(Buffer& clip, double peakDb, double lowPassHz) {
    OnePoleLowPass low1(lowPassHz);
    OnePoleLowPass low2(lowPassHz);
    for (float& s : clip) s = static_cast<float>(low2.Process(low1.Process(s)));
    // Short faded edges: whatever the recipe left there, the clip opens and closes at zero.
    const std::size_t fadeIn = std::min(clip.size() / 2, SamplesFor(0.001));
    const std::size_t fadeOut = std::min(clip.size() / 2, SamplesFor(0.006));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        clip[i] = static_cast<float>(clip[i] * SmoothRamp(static_cast<double>(i), fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        float& s = clip[clip.size() - 1 - i];
        s = static_cast<float>(s * SmoothRamp(static_cast<double>(i), fadeOut));
    }
    Normalise(clip, peakDb);
}

void FinishLoop(Buffer& loop, double peakDb, double lowPassHz) {
    // A first pass settles the filter on the loop's end, so the second pass starts the
    // loop exactly where its end leaves off.
    OnePoleLowPass low1(lowPassHz);
    OnePoleLowPass low2(lowPassHz);
    for (float s : loop) low2.Process(low1.Process(s));
    for (float& s : loop) s = static_cast<float>(low2.Process(low1.Process(s)));
    Normalise(loop, peakDb);
}

}  // namespace zorbel::soundgen
