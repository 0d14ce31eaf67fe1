/*
 * Synthesises the sound clips of five styles and writes them to disk as audio files. All() builds
 * a list of names, loop flags and deferred generator functions, and no sample exists until a
 * worker in Write() calls one. A generator draws notes and noise into its own Synth, with scale
 * steps turned into pitches by Degree() and Hz(), and returns the result of Finish(). Because
 * generators capture their Style and numbers by value and share no mutable state, Write() can run
 * them on several threads at once. Randomness comes from fixed seeds, so a clip has the same notes
 * on each run.
 */
#include "SoundCatalog.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "Synth.h"
#include "VorbisFile.h"

namespace {
using T = Synth::Timbre;

// The musical character of one machine.
struct Style {
    // Start of the clip names; All() adds the underscore. It points at a string literal, so copies
    // of a Style held by the generators stay valid.
    const char* prefix;
    int root;  // MIDI note of the key
    // Selects both the scale in Degree() and the chord progression in Music().
    bool minor;
    // The lead carries melodies, fanfares and the losing tune; the pad plays the arpeggio under
    // the music and the soft notes in the spin loop.
    T lead, pad;
    // Quarter notes per minute before Music() applies its tempoScale.
    double bpm;
    int drums;  // 0 casino beat, 1 jungle toms and shaker, 2 sparse night, 3 galop
};

// The position matters: All() treats index 3 and index 4 as special cases and derives the music
// seeds from the index. Inserting or reordering entries means changing those tests too.
const std::array<Style, 5> kStyles = {{
    {"g1", 60, false, T::Square, T::Bell, 128, 0},
    {"g2", 57, false, T::Marimba, T::Pluck, 112, 1},
    {"g3", 50, true, T::Organ, T::Bell, 96, 2},
    {"g4", 58, false, T::Brass, T::Bell, 140, 3},
    {"menu", 62, false, T::Bell, T::Pluck, 120, 0},
}};

// Turns a scale step into a MIDI note, where 7 steps make an octave and negative steps go below
// the root. With root 60 in major, step 9 is octave 1, index 2, so 60 + 12 + 4 = 76.
int Degree(const Style& s, int d) {
    static const std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> minor = {0, 2, 3, 5, 7, 8, 10};
    const auto& sc = s.minor ? minor : major;
    // Division rounded down, since plain integer division rounds towards zero and would give a
    // negative index. For d = -1 it yields octave -1 and index 6, so the major scale lands one
    // semitone below the root.
    const int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    const int idx = d - oct * 7;
    return s.root + 12 * oct + sc[static_cast<size_t>(idx)];
}

// Frequency of a scale step; octave shifts by 12 semitones after the scale lookup, so it equals
// adding 7 to the degree per octave.
double Hz(const Style& s, int degree, int octave = 0) {
    return Synth::Midi(Degree(s, degree) + 12 * octave);
}

// Xorshift step that updates the caller's state and returns it. A state of 0 would stay 0 for
// good, so the caller must start from another value.
uint32_t Rng(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// A four-bar loop: bass, arpeggio, a seeded melody and the style's drums.
std::vector<float> Music(const Style& s, uint32_t seed, double tempoScale, bool calm) {
    // Length of a quarter note in seconds. At 128 bpm and scale 1.0 it is 0.46875 s, so the four
    // bars last 7.5 s.
    const double beat = 60.0 / (s.bpm * tempoScale);
    const int bars = 4;
    // The buffer is exactly 16 beats long and wraps, so notes that ring past the last bar sound
    // over the first one when the clip repeats.
    Synth syn(beat * 4 * bars, true);
    // Chord roots as scale steps, one per bar; Hz() applies the scale, so the same step gives a
    // major or minor chord depending on the style.
    static const std::array<int, 4> majorProg = {0, 5, 3, 4};
    static const std::array<int, 4> minorProg = {0, 5, 2, 6};
    const auto& prog = s.minor ? minorProg : majorProg;
    // Spreads small neighbouring seeds over the 32-bit range; the added constant gives seed 0 a
    // nonzero start as well.
    uint32_t x = seed * 747796405u + 2891336453u;
    // The motif: scale steps above the chord's fifth-octave, chord tones on the beats, rests for air.
    constexpr int kRest = 100;
    // Eight offsets from the chord, one per eighth note. Real offsets run from -1 to 5, so kRest
    // at 100 cannot be mistaken for one.
    std::array<int, 8> motif{};
    for (size_t q = 0; q < motif.size(); ++q) {
        if (q % 2 == 0) {
            motif[q] = static_cast<int>(Rng(x) % 3) * 2;  // 0, 2, 4: chord tones
        } else {
            // One odd slot in three is a rest on average; the others move at most one step from
            // the previous slot. That slot has an even index and so is never a rest, which keeps
            // kRest out of the sum.
            motif[q] = (Rng(x) % 3 == 0) ? kRest : motif[q - 1] + static_cast<int>(Rng(x) % 3) - 1;
        }
    }
    for (int bar = 0; bar < bars; ++bar) {
        // The seed also rotates the progression: with seed 1 a major style plays 5, 3, 4, 0
        // instead of 0, 5, 3, 4.
        const int chord = prog[static_cast<size_t>((bar + static_cast<int>(seed)) % 4)];
        const double t0 = bar * 4 * beat;
        // Bass.
        for (int b = 0; b < 4; b += (s.drums == 3 ? 1 : 2)) {
            // Two octaves below the chord, on each beat for drum style 3 and on beats 0 and 2
            // otherwise. The 1.6-beat length lets it ring on after the next beat has begun.
            syn.Note(t0 + b * beat, beat * 1.6, Hz(s, chord, -2), 0.5, T::Pluck, 0.005, beat * 0.8, 0.08);
        }
        // Arpeggio in eighths.
        for (int e = 0; e < 8; ++e) {
            // Up and down the triad: root, third, fifth, third, twice per bar.
            static const std::array<int, 4> arp = {0, 2, 4, 2};
            syn.Note(t0 + e * beat / 2, beat * 0.9, Hz(s, chord + arp[static_cast<size_t>(e % 4)], 0),
                     calm ? 0.12 : 0.16, s.pad, 0.004, beat * 0.35, 0.05);
        }
        // Melody: one seeded motif of eighths, replayed on every chord so the tune is recognisable;
        // the last bar ends on the key note, which leads back into the first.
        for (int q = 0; q < 8; ++q) {
            const int offset = motif[static_cast<size_t>(q)];
            // A rest needs no note of its own; the note before it has already been lengthened to
            // cover the slot.
            if (offset == kRest) continue;
            // Slot 6 is even and so never a rest, which means the closing note is always played
            // there and the break below drops slot 7.
            const bool last = bar == bars - 1 && q >= 6;
            // Step 7 is the key note an octave up, whatever the chord; the other notes sit an
            // octave above the chord root plus the motif's offset.
            const int note = last ? 7 : chord + 7 + offset;
            // A note before a rest lasts a full beat instead of half a beat. The index test comes
            // first so that slot 7 doesn't read beyond the motif.
            const double len = (q + 1 < 8 && motif[static_cast<size_t>(q + 1)] == kRest) ? beat : beat / 2;
            syn.Note(t0 + q * beat / 2, len * 0.95, Hz(s, note, 0), calm ? 0.22 : 0.28, s.lead, 0.01,
                     len * 0.9, std::min(0.06, len * 0.3));
            if (last) break;
        }
        // Drums.
        for (int b = 0; b < 4; ++b) {
            const double tb = t0 + b * beat;
            switch (s.drums) {
                case 0:
                    // Kick on beats 0 and 2, snare on 1 and 3, and a hat halfway through each
                    // beat.
                    if (b % 2 == 0) syn.Kick(tb, 0.6);
                    if (b % 2 == 1) syn.Snare(tb, 0.35);
                    syn.Hat(tb + beat / 2, 0.25);
                    break;
                case 1:
                    // Toms made from gliding sines, alternating 150 to 90 Hz and 200 to 130 Hz.
                    syn.Note(tb, 0.2, b % 2 == 0 ? 150 : 200, 0.45, T::Sine, 0.002, 0.07, 0.05,
                             b % 2 == 0 ? 90 : 130);
                    // The shaker: four hats per beat, every second one at half the level.
                    for (int k = 0; k < 4; ++k)
                        syn.Hat(tb + k * beat / 4, k % 2 == 0 ? 0.12 : 0.06);
                    break;
                case 2:
                    if (b == 0) syn.Kick(tb, 0.45);
                    // A soft organ swell for the second half of the bar; the 0.3 s attack and 0.4
                    // s release keep its edges from being heard as beats.
                    if (b == 2) syn.Note(tb, beat * 2, Hz(s, chord, -1), 0.18, T::Organ, 0.3, 0, 0.4);
                    syn.Hat(tb + beat / 2, 0.1);
                    break;
                default:
                    syn.Kick(tb, 0.5);
                    syn.Snare(tb + beat / 2, 0.25);
                    break;
            }
        }
    }
    // Must follow the note loops, because the echo is computed from what the buffer holds at this
    // moment. At 96 bpm and scale 1.0 the delay is 0.46875 s.
    if (s.drums == 2) syn.Echo(beat * 0.75, 0.35, 0.5);
    return syn.Finish(0.89);
}

// Rising notes ending on a held chord; size 0 small .. 3 jackpot.
std::vector<float> Fanfare(const Style& s, int size, int shift = 0) {
    // Larger sizes play more notes, faster, and hold the chord longer: size 0 has 3 notes 0.09 s
    // apart and a 0.35 s hold, size 3 has 9 notes 0.06 s apart and a 1.4 s hold.
    const double step = 0.09 - 0.01 * size;
    const int notes = 3 + size * 2;
    const double hold = 0.35 + 0.35 * size;
    Synth syn(notes * step + hold + 0.6, false);
    for (int k = 0; k < notes; ++k) {
        // Climbs the triad and moves up an octave after each third note: k = 4 gives 7 + 2 = step
        // 9. The shift moves the whole fanfare along the scale.
        const int deg = shift + (k / 3) * 7 + std::array<int, 3>{0, 2, 4}[static_cast<size_t>(k % 3)];
        syn.Note(k * step, step * 2.5, Hz(s, deg, 0), 0.35, s.lead, 0.004, 0.15, 0.05);
        if (size >= 2) syn.Note(k * step, step * 2, Hz(s, deg, 1), 0.15, T::Bell, 0.002, 0.2, 0.05);
    }
    const double tc = notes * step;
    // Octave root after the complete groups of three in the run. Size 2 has 7 notes, so top is
    // shift + 14 and the chord below uses steps 7, 9, 11 and 14 above shift.
    const int top = shift + (notes / 3) * 7;
    for (int d : {0, 2, 4, 7})
        syn.Note(tc, hold + 0.4, Hz(s, top + d - 7, 0), 0.22, s.lead, 0.01, hold, 0.3);
    if (size >= 1) syn.Note(tc, hold + 0.4, Hz(s, top - 7, -1), 0.3, T::Pluck, 0.005, hold, 0.3);
    if (size >= 2) {
        syn.Noise(tc, hold + 0.4, 0.12, 9000, 0.002, 0.35, 0.3, 5);  // cymbal
        syn.Kick(tc, 0.5);
    }
    if (size >= 3) {
        // Ten quick bell notes over the held chord: five rising thirds, played twice. The last
        // ends 0.93 s after tc, well inside the 1.4 s hold.
        for (int k = 0; k < 10; ++k)
            syn.Note(tc + k * 0.07, 0.3, Hz(s, top + (k % 5) * 2, 1), 0.12, T::Bell, 0.002, 0.12);
    }
    return syn.Finish(0.7);
}

// One short note gliding from f0 to f1. Decay and release scale with dur, so a blip keeps its
// shape at any length; passing 0 as f1 would turn the glide off.
std::vector<float> Blip(double f0, double f1, double dur, T timbre, double amp = 0.5) {
    Synth syn(dur + 0.05, false);
    syn.Note(0, dur, f0, amp, timbre, 0.002, dur * 0.5, dur * 0.4, f1);
    return syn.Finish(0.6);
}

std::vector<float> Arpeggio(const Style& s, std::initializer_list<int> degrees, double step, T timbre,
                            double peak) {
    // The extra 0.5 s leaves room for the last note, which starts one step before the end of the
    // run and lasts 0.45 s.
    Synth syn(step * static_cast<double>(degrees.size()) + 0.5, false);
    int k = 0;
    for (int d : degrees) {
        syn.Note(k * step, 0.45, Hz(s, d, 1), 0.4, timbre, 0.003, 0.12, 0.1);
        ++k;
    }
    return syn.Finish(peak);
}

// Reel whir: a band of noise, a low hum and the tick of the strip passing, 24 ticks a second; one
// second loops exactly.
std::vector<float> SpinLoop(const Style& s) {
    Synth syn(1.0, true);
    // Zero attack, decay and release hold the noise level constant, so no swell or dip marks the
    // point where the loop repeats.
    syn.Noise(0, 1.0, 0.15, 900, 0, 0, 0, 21);
    syn.Note(0, 1.0, Hz(s, 0, -3), 0.12, T::Organ, 0, 0, 0);
    for (int k = 0; k < 24; ++k)
        syn.Click(k / 24.0, 0.25, 1800 + (k % 2) * 300);
    // Quiet notes a quarter of a second apart, alternating between steps 4 and 2, give the whir a
    // hint of the style's key.
    for (int k = 0; k < 4; ++k)
        syn.Note(k * 0.25, 0.2, Hz(s, k % 2 == 0 ? 4 : 2, 0), 0.1, s.pad, 0.01, 0.08, 0.05);
    return syn.Finish(0.6);
}

// A thud falling an octave, a click and a short burst of noise. The pitch factor scales the thud
// and the click but not the noise: 0.85 makes the thud fall from 119 to 59.5 Hz.
std::vector<float> ReelStop(double pitch) {
    Synth syn(0.3, false);
    syn.Note(0, 0.25, 140 * pitch, 0.7, T::Sine, 0.001, 0.06, 0.05, 70 * pitch);
    syn.Click(0, 0.6, 1200 * pitch);
    syn.Noise(0, 0.05, 0.25, 3000, 0.0005, 0.015, 0.02, 9);
    return syn.Finish(0.7);
}

// The coin tick that the payment loops: exactly 0.125 s, decayed to silence before it repeats.
std::vector<float> PayTick(const Style& s) {
    // Not a wrapping buffer although All() marks the clip as looping: both notes end at 0.12 s, so
    // there is no tail to wrap, and Finish() fades the edges. Repeated, it gives 8 ticks a second.
    Synth syn(0.125, false);
    syn.Note(0, 0.12, Hz(s, 4, 2), 0.4, T::Bell, 0.001, 0.03, 0.06);
    syn.Note(0.02, 0.1, Hz(s, 7, 2), 0.25, T::Bell, 0.001, 0.025, 0.05);
    return syn.Finish(0.55);
}

std::vector<float> NoCredit() {
    Synth syn(0.6, false);
    // Decay 0 holds both tones at full level until their release, and the second is lower, for a
    // flat two-tone buzz.
    syn.Note(0, 0.22, 220, 0.4, T::Square, 0.005, 0, 0.05);
    syn.Note(0.25, 0.3, 165, 0.4, T::Square, 0.005, 0, 0.1);
    return syn.Finish(0.55);
}

std::vector<float> CashIn(const Style& s) {
    Synth syn(1.4, false);
    for (int k = 0; k < 14; ++k) {
        // Multiplying by 3 modulo 7 visits all seven steps before repeating, so the coins jump
        // about instead of running up a scale: 4, 7, 10, 6, 9, 5, 8.
        syn.Note(k * 0.06, 0.35, Hz(s, 4 + (k * 3) % 7, 2), 0.3, T::Bell, 0.001, 0.08, 0.1);
    }
    return syn.Finish(0.65);
}

std::vector<float> Lose(const Style& s) {
    Synth syn(1.0, false);
    for (int k = 0; k < 3; ++k)
        syn.Note(k * 0.22, 0.3, Hz(s, 4 - k, 0), 0.35, s.lead, 0.01, 0.2, 0.08);
    // After steps 4, 3 and 2 the tune drops to the key note, which sags to the step below it: one
    // semitone in major, two in minor.
    syn.Note(0.66, 0.3, Hz(s, 0, 0), 0.35, s.lead, 0.01, 0, 0.2, Hz(s, -1, 0));
    return syn.Finish(0.6);
}

// Two bells, the second four scale steps higher and 80 ms later. The echo comes last so that it
// repeats both.
std::vector<float> Chime(const Style& s, int degree) {
    Synth syn(0.9, false);
    syn.Note(0, 0.8, Hz(s, degree, 1), 0.4, T::Bell, 0.002, 0.3, 0.3);
    syn.Note(0.08, 0.7, Hz(s, degree + 4, 1), 0.3, T::Bell, 0.002, 0.3, 0.3);
    syn.Echo(0.12, 0.3, 0.3);
    return syn.Finish(0.6);
}

std::vector<float> Gallop() {
    // Hoofbeats of a field of horses (three-beat gallop, several horses out of step) over a crowd
    // that swells towards the finish; 16 s, the length of a race.
    Synth syn(16.0, false);
    // The crowd in two layers: one rises over the first 3 s, the other joins at 9 s and reaches
    // its full level at 13 s. Both fade over the final 1.5 s.
    syn.Noise(0, 16.0, 0.1, 1200, 3.0, 0, 1.5, 31);
    syn.Noise(9.0, 7.0, 0.12, 2500, 4.0, 0, 1.5, 37);
    for (int horse = 0; horse < 4; ++horse) {
        // Each horse has a slightly longer stride than the one before, so the hoofbeats drift
        // apart: the first two horses shift by 13 ms per stride.
        const double period = 0.42 + 0.013 * horse;
        for (double t = 0.05 * horse; t < 15.5; t += period) {
            for (int h = 0; h < 3; ++h) {
                // Three falling thuds 70 ms apart, tuned by hoof and horse. The matching noise
                // burst gets a seed from 0 to 11, different for each hoof of each horse.
                syn.Note(t + h * 0.07, 0.08, 90 + 15 * h + 7 * horse, 0.25, T::Sine, 0.001, 0.02, 0.03, 60);
                syn.Noise(t + h * 0.07, 0.03, 0.1, 2500, 0.0005, 0.008, 0.01,
                          static_cast<uint32_t>(h + 3 * horse));
            }
        }
    }
    return syn.Finish(0.8);
}

std::vector<float> Bugle(const Style& s, double speed) {
    // The call to the post.
    static const std::array<std::pair<int, double>, 12> call = {
        {{0, 1}, {2, 1}, {4, 1}, {7, 2}, {4, 1}, {7, 2}, {4, 1}, {7, 1}, {4, 1}, {2, 1}, {4, 1}, {0, 3}}};
    // A first pass adds up the lengths to size the buffer. The call is 16 units of 0.11 s, so 1.76
    // s at speed 1.0. The factor multiplies time: 0.8 plays the call faster, in about 1.41 s.
    double t = 0;
    for (auto [d, l] : call)
        t += l * 0.11 * speed;
    Synth syn(t + 0.5, false);
    t = 0;
    for (auto [d, l] : call) {
        syn.Note(t, l * 0.11 * speed * 0.95, Hz(s, d, 0), 0.45, T::Brass, 0.015, 0, 0.03);
        t += l * 0.11 * speed;
    }
    return syn.Finish(0.7);
}

std::vector<float> Shot() {
    Synth syn(1.2, false);
    // The crack and a falling boom start together; six short bell pings follow from 0.35 s on.
    syn.Noise(0, 0.5, 0.9, 5000, 0.0005, 0.08, 0.2, 41);
    syn.Note(0, 0.3, 80, 0.6, T::Sine, 0.0005, 0.07, 0.1, 40);
    for (int k = 0; k < 6; ++k)
        syn.Note(0.35 + k * 0.09, 0.08, 1400, 0.2, T::Bell, 0.001, 0.03, 0.02);
    return syn.Finish(0.75);
}

std::vector<float> Shutter() {
    Synth syn(0.35, false);
    // Two clicks 80 ms apart, the second lower and softer, with a hiss running under them.
    syn.Click(0, 0.6, 3000);
    syn.Click(0.08, 0.5, 2200);
    syn.Noise(0.02, 0.25, 0.2, 9000, 0.001, 0.06, 0.1, 43);
    return syn.Finish(0.6);
}

std::vector<float> GateOpen() {
    Synth syn(0.8, false);
    // A low burst and a falling thud together, then a brighter hiss that swells over 0.1 s.
    syn.Noise(0, 0.6, 0.6, 1500, 0.001, 0.12, 0.2, 47);
    syn.Note(0, 0.4, 100, 0.5, T::Sine, 0.001, 0.08, 0.1, 50);
    syn.Noise(0.05, 0.7, 0.25, 6000, 0.1, 0.2, 0.3, 53);
    return syn.Finish(0.7);
}

std::vector<float> Cheer(const Style& s) {
    Synth syn(2.2, false);
    syn.Noise(0, 2.2, 0.35, 2200, 0.15, 0.9, 0.6, 59);
    // Mixed in as finished samples, so the crowd noise and the fanfare are each scaled to a known
    // peak before they are added.
    auto f = Fanfare(s, 2);
    std::vector<float> out = syn.Finish(0.45);
    for (size_t i = 0; i < f.size() && i < out.size(); ++i)
        out[i] += f[i] * 0.8f;
    // The sum can reach 0.45 + 0.7 * 0.8 = 1.01, beyond full scale, so it is measured and scaled
    // to a peak of 0.75. The small start value avoids dividing by zero for silence.
    float m = 1e-6f;
    for (float v : out)
        m = std::max(m, std::fabs(v));
    for (float& v : out)
        v *= 0.75f / m;
    return out;
}

std::vector<float> PoolHit(bool big) {
    Synth syn(big ? 0.6 : 0.25, false);
    syn.Note(0, 0.15, 1900, 0.6, T::Sine, 0.0005, 0.02, 0.05, 1500);
    syn.Note(0, 0.12, 3200, 0.3, T::Sine, 0.0005, 0.015, 0.04);
    // The big hit adds a lower bell 80 ms after the knock, which is why its buffer is longer.
    if (big) syn.Note(0.08, 0.45, 660, 0.3, T::Bell, 0.002, 0.15, 0.2);
    return syn.Finish(0.65);
}
}  // namespace

// Fills the list style by style; the order has no effect on the files. Names must be unique, since
// two clips of one name would be written to the same file by different workers.
std::vector<SoundCatalog::Clip> SoundCatalog::All() {
    std::vector<Clip> clips;
    // The flag is only stored with the clip. Whether tails wrap is decided by the generator
    // through its own Synth, so the two have to be chosen together.
    auto add = [&](const std::string& name, bool loop, std::function<std::vector<float>()> make) {
        clips.push_back({name, loop, std::move(make)});
    };
    for (size_t si = 0; si < kStyles.size(); ++si) {
        const Style s = kStyles[si];
        const std::string p = std::string(s.prefix) + "_";
        // Steps of 10 keep the styles' music seeds apart: the second style uses 11 to 16, the
        // third 21 to 26.
        const uint32_t seed = static_cast<uint32_t>(si) * 10u;
        add(p + "sndMenuButton", false, [] { return Blip(1320, 990, 0.06, T::Sine); });
        add(p + "sndPay", true, [s] { return PayTick(s); });
        add(p + "sndNoCredit", false, [] { return NoCredit(); });
        add(p + "sndCashIn", false, [s] { return CashIn(s); });
        if (si == 4) continue;  // the menu plays only buttons, payments and rewards
        add(p + "sndSpin", true, [s] { return SpinLoop(s); });
        add(p + "sndLine", false, [s] { return Blip(Hz(s, 2, 1), Hz(s, 4, 1), 0.09, T::Square, 0.4); });
        add(p + "sndBet", false, [s] { return Blip(Hz(s, 0, 1), Hz(s, 2, 1), 0.08, T::Square, 0.4); });
        add(p + "sndBetMax", false, [s] { return Arpeggio(s, {0, 2, 4, 7}, 0.06, s.lead, 0.6); });
        add(p + "sndHelp", false, [s] { return Arpeggio(s, {4, 0}, 0.1, T::Bell, 0.5); });
        // The only use of size 3, the longest fanfare with the bell run on top.
        add(p + "sndBnJackpotWin", false, [s] { return Fanfare(s, 3); });
        if (si == 3) {  // the Turf player
            add(p + "sndRolStop0", false, [] { return ReelStop(1.0); });
            add(p + "sndRolStop1", false, [] { return ReelStop(0.85); });
            add(p + "sndBn1Race", false, [] { return Gallop(); });
            add(p + "sndBn1Shot", false, [] { return Shot(); });
            add(p + "sndBn1Win", false, [s] { return Cheer(s); });
            add(p + "sndBn1Lose", false, [s] { return Lose(s); });
            add(p + "sndBn1Picture", false, [] { return Shutter(); });
            add(p + "sndBn1Restart", false, [s] { return Arpeggio(s, {0, 4, 7}, 0.08, T::Brass, 0.6); });
            add(p + "sndBn2Music", true, [s, seed] { return Music(s, seed + 2, 1.0, false); });
            add(p + "sndBn2Open", false, [] { return GateOpen(); });
            add(p + "sndBn2WinBig", false, [s] { return Fanfare(s, 2); });
            add(p + "sndBn2WinSmall", false, [s] { return Fanfare(s, 0); });
            add(p + "sndGoBonus", false, [s] { return Bugle(s, 1.0); });
            add(p + "sndGoBonus2", false, [s] { return Bugle(s, 0.8); });
            // Prize k = (5 - run) * 7 + icon: five of a kind 0..6, four 7..13, three 14..20; the
            // race trigger (20) is the bugle call, 19 (also "no line") a small chime.
            for (int k = 0; k < kGame04Prizes; ++k) {
                std::function<std::vector<float>()> make;
                if (k == 20) {
                    make = [s] { return Bugle(s, 0.9); };
                } else if (k == 19) {
                    make = [s] { return Chime(s, 0); };
                } else {
                    // Fewer of a kind gives a smaller fanfare, and the icon picks the starting
                    // step. Prize 9 has size 1 and shift 2; prizes 19 and 20 never get here.
                    const int size = k < 7 ? 2 : (k < 14 ? 1 : 0);
                    const int shift = k % 7;
                    make = [s, size, shift] { return Fanfare(s, size, shift); };
                }
                add(p + "sndPrizes" + std::to_string(k), false, make);
            }
            // The clips below belong to the first three styles only.
            continue;
        }
        add(p + "sndRolStop", false, [] { return ReelStop(1.0); });
        add(p + "sndBn1Move", false, [] { return Blip(880, 1100, 0.05, T::Sine, 0.4); });
        add(p + "sndBn1Music", true, [s, seed] { return Music(s, seed + 1, 1.0, false); });
        add(p + "sndBn1Win", false, [s] { return Chime(s, 4); });
        add(p + "sndBn1Lose", false, [s] { return Lose(s); });
        add(p + "sndBn2Music", true, [s, seed] { return Music(s, seed + 2, 0.95, true); });
        add(p + "sndBn2Win", false, [s] { return Chime(s, 2); });
        add(p + "sndBn2Bonus", false, [s] { return Fanfare(s, 1, 2); });
        add(p + "sndBn3Music", true, [s, seed] { return Music(s, seed + 3, 1.05, false); });
        add(p + "sndBn3Win", false, [s] { return Fanfare(s, 1); });
        add(p + "sndBn4Music", true, [s, seed] { return Music(s, seed + 4, 1.1, false); });
        add(p + "sndBn5Music", true, [s, seed] { return Music(s, seed + 5, 1.0, true); });
        add(p + "sndBn6Music", true, [s, seed] { return Music(s, seed + 6, 1.0, true); });
        add(p + "sndBn6Hit1", false, [] { return PoolHit(false); });
        add(p + "sndBn6Hit2", false, [] { return PoolHit(true); });
        add(p + "sndSenaChange", false, [s] { return Chime(s, 0); });
        add(p + "sndSenaWin", false, [s] { return Fanfare(s, 2, 4); });
        // Prizes 0 to 2 use their index as the fanfare size; prize 3 keeps size 2 but starts four
        // steps higher.
        for (int k = 0; k < kGame01Prizes; ++k) {
            add(p + "sndPrizes" + std::to_string(k), false,
                [s, k] { return k == 3 ? Fanfare(s, 2, 4) : Fanfare(s, k); });
        }
    }
    return clips;
}

int SoundCatalog::Write(const std::vector<Clip>& clips, const std::string& outDir,
                        const std::string& overrideDir, unsigned threads) {
    const std::string dir = outDir + "/sounds";
    std::filesystem::create_directories(dir);
    // Shared counter that hands each clip index to exactly one worker, so slow clips don't hold up
    // a fixed share of the list.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t i = next++; i < clips.size(); i = next++) {
            const std::string& name = clips[i].name;
            // A clip lives in one file: drop what an earlier build (WAV clips) or override left.
            std::error_code ec;
            for (const char* ext : {".wav", ".ogg"})
                std::filesystem::remove(dir + "/" + name + ext, ec);
            bool copied = false;
            for (const char* ext : {".wav", ".ogg"}) {
                const std::string hand = overrideDir + "/" + name + ext;
                // The empty test comes first so that no lookup is made at the file system root
                // when there is no override directory. A .wav takes precedence over an .ogg of the
                // same name.
                if (overrideDir.empty() || !std::filesystem::exists(hand)) continue;
                std::filesystem::copy_file(hand, dir + "/" + name + ext,
                                           std::filesystem::copy_options::overwrite_existing, ec);
                // copy_file clears ec on success, so an error left by the removals above isn't
                // counted here. A failed copy counts once and isn't replaced by a synthesised
                // clip.
                if (ec) ++failures;
                copied = true;
                break;
            }
            // The samples are made here, on the worker's thread, and freed once the file is
            // written, so at most one clip per worker is in memory.
            if (!copied && !VorbisFile::Write(dir + "/" + name + ".ogg", clips[i].make())) ++failures;
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: threads = 4 starts three more, and 0 or 1
    // starts none.
    for (unsigned t = 1; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference, so they must all have ended before it
    // returns.
    for (auto& t : pool)
        t.join();
    return failures.load();
}
