// The short effects. Each recipe lays out a few notes and noise hits on a fixed-length
// buffer, then finishes it (gentle low-pass, faded edges, peak level).
#include <cmath>
#include <utility>
#include <vector>

#include "Sounds.h"

namespace zorbel::soundgen {

namespace {

// A bell-ish voice: the fundamental rings longest, the upper partials die away first.
std::vector<Partial> BellPartials(double ring) {
    return {{1.0, 1.0, ring}, {2.0, 0.3, ring * 0.5}, {3.0, 0.12, ring * 0.3}};
}

// A tone whose pitch climbs evenly on a musical scale from `fromHz` to `toHz`.
void AddRisingTone(Buffer& out, double start, double length, double fromHz, double toHz,
                   double gain) {
    const std::size_t offset = SamplesFor(start);
    const std::size_t count = SamplesFor(length);
    const double attack = 0.06;
    const double release = 0.14;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double freq = fromHz * std::pow(toHz / fromHz, t / length);
        const double env =
            SmoothRamp(t, attack) * (1.0 - SmoothRamp(t - (length - release), release));
        const double wave = std::sin(2.0 * kPi * phase) + 0.25 * std::sin(4.0 * kPi * phase) +
                            0.08 * std::sin(6.0 * kPi * phase);
        if (offset + i >= out.size()) out.resize(offset + i + 1, 0.0f);
        out[offset + i] += static_cast<float>(gain * env * wave);
        phase += freq / kSampleRate;
        phase -= std::floor(phase);
    }
}

// Noise through a band-pass whose centre sweeps upwards: air rushing past.
void AddWhoosh(Buffer& out, double length, double fromHz, double toHz, double gain) {
    const std::size_t count = SamplesFor(length);
    if (out.size() < count) out.resize(count, 0.0f);
    Noise noise(77);
    BandPass band(1.6);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double centre = fromHz * std::pow(toHz / fromHz, t / length);
        const double env = SmoothRamp(t, 0.32) * (1.0 - SmoothRamp(t - 0.32, length - 0.32));
        out[i] += static_cast<float>(gain * env * band.Process(noise.Next(), centre));
    }
}

}  // namespace

Buffer MakeButton() {
    // A soft pop: a sine that drops quickly in pitch, with a faint tick on top.
    Buffer b(SamplesFor(0.06), 0.0f);
    Note pop;
    pop.length = 0.045;
    pop.release = 0.013;
    pop.freq = 780.0;
    pop.glideTo = 430.0;
    pop.glideTime = 0.012;
    pop.attack = 0.0015;
    pop.partials = {{1.0, 1.0, 0.014}, {2.0, 0.12, 0.006}};
    AddNote(b, pop);
    AddNoiseHit(b, {.start = 0.0,
                    .length = 0.012,
                    .gain = 0.25,
                    .attack = 0.0005,
                    .decay = 0.002,
                    .lowCut = 1500.0,
                    .highCut = 5000.0,
                    .seed = 11});
    FinishClip(b, -6.0, 9000.0);
    return b;
}

Buffer MakeButton2() {
    // A woody tap: higher than the button, with the inharmonic partials of a small block.
    Buffer b(SamplesFor(0.07), 0.0f);
    Note tap;
    tap.length = 0.055;
    tap.release = 0.013;
    tap.freq = 1180.0;
    tap.glideTo = 1040.0;
    tap.glideTime = 0.004;
    tap.attack = 0.0015;
    tap.partials = {{1.0, 1.0, 0.018}, {2.63, 0.3, 0.007}, {4.2, 0.1, 0.003}};
    AddNote(b, tap);
    AddNoiseHit(b, {.start = 0.0,
                    .length = 0.01,
                    .gain = 0.3,
                    .attack = 0.0004,
                    .decay = 0.0015,
                    .lowCut = 2500.0,
                    .highCut = 7000.0,
                    .seed = 23});
    FinishClip(b, -6.0, 10000.0);
    return b;
}

Buffer MakeUpdrage() {
    // C major arpeggio going up; every note keeps ringing so it blooms into a chord.
    const double clip = 0.42;
    Buffer b(SamplesFor(clip), 0.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Note n;
        n.start = 0.07 * i;
        n.release = 0.1;
        n.length = clip - 0.01 - n.release - n.start;
        n.freq = MidiToHz(notes[i]);
        n.gain = 0.7 + 0.1 * i;
        n.attack = 0.004;
        n.partials = {{1.0, 1.0, 0.18}, {2.0, 0.4, 0.09}, {3.0, 0.18, 0.05}, {4.0, 0.08, 0.03}};
        AddNote(b, n);
    }
    FinishClip(b, -4.0, 10000.0);
    return b;
}

Buffer MakeUseMoney() {
    // A till: the drawer's clack, its latch, then a short two-tone "ching".
    Buffer b(SamplesFor(0.3), 0.0f);
    AddNoiseHit(b, {.start = 0.0,
                    .length = 0.03,
                    .gain = 0.6,
                    .attack = 0.0008,
                    .decay = 0.008,
                    .lowCut = 800.0,
                    .highCut = 4000.0,
                    .seed = 31});
    Note thunk;
    thunk.length = 0.03;
    thunk.release = 0.012;
    thunk.freq = 230.0;
    thunk.glideTo = 150.0;
    thunk.glideTime = 0.01;
    thunk.attack = 0.001;
    thunk.gain = 0.4;
    thunk.partials = {{1.0, 1.0, 0.02}};
    AddNote(b, thunk);
    AddNoiseHit(b, {.start = 0.028,
                    .length = 0.02,
                    .gain = 0.35,
                    .attack = 0.0005,
                    .decay = 0.005,
                    .lowCut = 2000.0,
                    .highCut = 6000.0,
                    .seed = 37});
    for (auto [freq, gain] : {std::pair{1568.0, 0.6}, std::pair{2093.0, 0.45}}) {
        Note ching;
        ching.start = 0.05;
        ching.length = 0.18;
        ching.release = 0.06;
        ching.freq = freq;
        ching.gain = gain;
        ching.attack = 0.002;
        ching.partials = {{1.0, 1.0, 0.09}, {2.4, 0.2, 0.04}, {3.9, 0.06, 0.02}};
        AddNote(b, ching);
    }
    FinishClip(b, -4.0, 8000.0);
    return b;
}

Buffer MakeGetMoney() {
    // A coin: a short B5 jumping up to a ringing E6.
    Buffer b(SamplesFor(0.35), 0.0f);
    Note first;
    first.length = 0.06;
    first.release = 0.02;
    first.freq = MidiToHz(83);
    first.gain = 0.8;
    first.attack = 0.003;
    first.partials = BellPartials(0.1);
    AddNote(b, first);
    Note second;
    second.start = 0.075;
    second.length = 0.2;
    second.release = 0.07;
    second.freq = MidiToHz(88);
    second.attack = 0.002;
    second.partials = BellPartials(0.12);
    AddNote(b, second);
    FinishClip(b, -4.0, 10000.0);
    return b;
}

Buffer MakeSpeedUp() {
    // Rushing air under a tone climbing two octaves.
    Buffer b(SamplesFor(0.6), 0.0f);
    AddWhoosh(b, 0.6, 300.0, 5000.0, 0.5);
    AddRisingTone(b, 0.0, 0.58, 300.0, 1200.0, 0.4);
    FinishClip(b, -4.0, 9000.0);
    return b;
}

Buffer MakeError() {
    // Two low, rounded buzzes, the second a little lower: "uh-uh".
    Buffer b(SamplesFor(0.25), 0.0f);
    const std::vector<Partial> buzz = {
        {1.0, 1.0, 0.0}, {2.0, 0.2, 0.0}, {3.0, 0.3, 0.0}, {5.0, 0.15, 0.0}, {7.0, 0.07, 0.0}};
    Note first;
    first.length = 0.075;
    first.release = 0.03;
    first.freq = MidiToHz(55);
    first.attack = 0.008;
    first.partials = buzz;
    AddNote(b, first);
    Note second = first;
    second.start = 0.13;
    second.length = 0.08;
    second.release = 0.035;
    second.freq = MidiToHz(52);
    AddNote(b, second);
    FinishClip(b, -9.0, 1800.0);
    return b;
}

}  // namespace zorbel::soundgen
