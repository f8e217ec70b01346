// The background tune: eight bars of C major at 120 bpm, melody over bass, off-beat
// chords and light drums. Every note is placed on the loop with wrap-around and ends by
// the loop's last sample, so the end joins the start without a seam.
#include <cstddef>
#include <cstdint>

#include "Sounds.h"

namespace zorbel::soundgen {

namespace {

constexpr int kBpm = 120;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
static_assert((kSampleRate * 60) % kBpm == 0, "a beat must be a whole number of samples");
constexpr std::size_t kSamplesPerBeat = kSampleRate * 60 / kBpm;
constexpr double kBeat = 60.0 / kBpm;  // seconds

struct Step {
    double beat;   // from the start of the loop
    double beats;  // how long, until the next note
    int midi;
};

// The chord of each bar: bass root, then the three tones of the off-beat chord.
struct Chord {
    int root;
    int tones[3];
};

constexpr Chord kChords[kBars] = {
    {36, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {45, {60, 64, 69}},  // Am
    {41, {60, 65, 69}},  // F
    {36, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {41, {60, 65, 69}},  // F
    {43, {59, 62, 67}},  // G, turning back to C at the top
};

constexpr Step kMelody[] = {
    // C
    {0.0, 0.5, 67},
    {0.5, 0.5, 72},
    {1.0, 1.0, 76},
    {2.0, 1.0, 79},
    {3.0, 1.0, 76},
    // G
    {4.0, 1.5, 74},
    {5.5, 0.5, 71},
    {6.0, 1.0, 74},
    {7.0, 1.0, 79},
    // Am
    {8.0, 1.0, 72},
    {9.0, 0.5, 76},
    {9.5, 1.5, 81},
    {11.0, 1.0, 79},
    // F
    {12.0, 1.0, 77},
    {13.0, 0.5, 76},
    {13.5, 0.5, 74},
    {14.0, 1.0, 72},
    {15.0, 1.0, 69},
    // C
    {16.0, 0.5, 67},
    {16.5, 0.5, 72},
    {17.0, 1.0, 76},
    {18.0, 1.0, 79},
    {19.0, 1.0, 84},
    // G
    {20.0, 1.0, 83},
    {21.0, 0.5, 81},
    {21.5, 0.5, 79},
    {22.0, 1.0, 74},
    {23.0, 1.0, 79},
    // F
    {24.0, 1.0, 81},
    {25.0, 0.5, 79},
    {25.5, 0.5, 77},
    {26.0, 1.0, 76},
    {27.0, 1.0, 72},
    // G, with a breath before the pick-up at the top
    {28.0, 1.0, 74},
    {29.0, 0.5, 76},
    {29.5, 0.5, 74},
    {30.0, 1.5, 71},
};

// A note of `beats` beats whose release ends exactly where the next one begins.
Note Timed(double beat, double beats, int midi, double release) {
    Note n;
    n.start = beat * kBeat;
    n.release = release;
    n.length = beats * kBeat - release;
    n.freq = MidiToHz(midi);
    return n;
}

void AddMelody(Buffer& loop) {
    for (const Step& s : kMelody) {
        Note n = Timed(s.beat, s.beats, s.midi, 0.06);
        n.gain = 0.42;
        n.attack = 0.006;
        // Soft mallet: the fourth partial gives the strike, the fundamental sings on.
        n.partials = {{1.0, 1.0, 0.5}, {2.0, 0.2, 0.25}, {3.0, 0.08, 0.12}, {4.0, 0.12, 0.05}};
        AddNote(loop, n, true);
    }
}

void AddBass(Buffer& loop) {
    // Per bar: root, root, fifth, octave.
    const Step pattern[] = {{0.0, 1.5, 0}, {1.5, 0.5, 0}, {2.0, 1.0, 7}, {3.0, 1.0, 12}};
    for (int bar = 0; bar < kBars; ++bar) {
        for (const Step& p : pattern) {
            Note n = Timed(bar * kBeatsPerBar + p.beat, p.beats, kChords[bar].root + p.midi, 0.05);
            n.gain = 0.5;
            n.attack = 0.01;
            n.partials = {{1.0, 1.0, 0.5}, {2.0, 0.45, 0.25}, {3.0, 0.2, 0.12}};
            AddNote(loop, n, true);
        }
    }
}

void AddChords(Buffer& loop) {
    // Short plucked chords on every off-beat keep the tune bouncing.
    for (int bar = 0; bar < kBars; ++bar) {
        for (double off : {0.5, 1.5, 2.5, 3.5}) {
            for (int tone : kChords[bar].tones) {
                Note n = Timed(bar * kBeatsPerBar + off, 0.4, tone, 0.04);
                n.gain = 0.1;
                n.attack = 0.004;
                n.partials = {{1.0, 1.0, 0.12}, {2.0, 0.35, 0.06}, {3.0, 0.12, 0.04}};
                AddNote(loop, n, true);
            }
        }
    }
}

void AddKick(Buffer& loop, double beat) {
    Note n = Timed(beat, 0.44, 0, 0.04);
    n.freq = 150.0;
    n.glideTo = 50.0;
    n.glideTime = 0.025;
    n.gain = 0.55;
    n.attack = 0.002;
    n.partials = {{1.0, 1.0, 0.1}};
    AddNote(loop, n, true);
}

void AddSnare(Buffer& loop, double beat, double gain, std::uint32_t seed) {
    AddNoiseHit(loop,
                {.start = beat * kBeat,
                 .length = 0.15,
                 .gain = gain,
                 .attack = 0.001,
                 .decay = 0.05,
                 .lowCut = 1200.0,
                 .highCut = 6000.0,
                 .seed = seed},
                true);
    Note body = Timed(beat, 0.2, 0, 0.03);
    body.freq = 190.0;
    body.gain = gain * 0.6;
    body.attack = 0.001;
    body.partials = {{1.0, 1.0, 0.04}};
    AddNote(loop, body, true);
}

void AddHat(Buffer& loop, double beat, double gain, std::uint32_t seed) {
    AddNoiseHit(loop,
                {.start = beat * kBeat,
                 .length = 0.06,
                 .gain = gain,
                 .attack = 0.0005,
                 .decay = 0.018,
                 .lowCut = 6000.0,
                 .highCut = 12000.0,
                 .seed = seed},
                true);
}

void AddDrums(Buffer& loop) {
    std::uint32_t seed = 1000;
    for (int bar = 0; bar < kBars; ++bar) {
        const double top = bar * kBeatsPerBar;
        AddKick(loop, top);
        AddKick(loop, top + 2.0);
        AddSnare(loop, top + 1.0, 0.25, ++seed);
        AddSnare(loop, top + 3.0, 0.25, ++seed);
        for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
            AddHat(loop, top + 0.5 * eighth, eighth % 2 ? 0.16 : 0.1, ++seed);
        }
    }
    // A light extra snare leads back into the top.
    AddSnare(loop, kBars * kBeatsPerBar - 0.5, 0.15, ++seed);
}

}  // namespace

Buffer MakeBgm() {
    Buffer loop(kBars * kBeatsPerBar * kSamplesPerBeat, 0.0f);
    AddDrums(loop);
    AddBass(loop);
    AddChords(loop);
    AddMelody(loop);
    FinishLoop(loop, -6.0, 10000.0);
    return loop;
}

}  // namespace zorbel::soundgen
