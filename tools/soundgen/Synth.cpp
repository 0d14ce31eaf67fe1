/*
 * Renders notes, filtered noise and simple drums into one mono buffer of doubles and turns it into
 * float samples. Note() and Noise() compute a waveform times an envelope and mix it in through
 * Add(), which alone decides whether a position past the end wraps or is dropped. The drums are
 * fixed combinations of those two. Levels may exceed 1 while mixing, since Finish() scales the
 * whole buffer at the end. Echo() works on what has been mixed so far, so it belongs after the
 * notes and before Finish().
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VorbisFile.h"

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// One sample at phase ph in radians; t is the time since the note began and lets upper partials
// fade sooner than the fundamental. Sums may pass 1, which Finish() evens out.
double Wave(Synth::Timbre timbre, double ph, double t) {
    switch (timbre) {
        case Synth::Timbre::Sine:
            return std::sin(ph);
        case Synth::Timbre::Square:  // soft square: odd harmonics
            return (std::sin(ph) + std::sin(3 * ph) / 3 + std::sin(5 * ph) / 5 + std::sin(7 * ph) / 7) * 0.8;
        case Synth::Timbre::Saw:
            return (std::sin(ph) + std::sin(2 * ph) / 2 + std::sin(3 * ph) / 3 + std::sin(4 * ph) / 4 +
                    std::sin(5 * ph) / 5) *
                   0.6;
        case Synth::Timbre::Marimba:
            // The upper partials are only the strike: at a rate of 40 the first falls to 37%
            // within 25 ms, leaving a nearly pure tone.
            return std::sin(ph) + 0.35 * std::sin(4 * ph) * std::exp(-t * 40) +
                   0.1 * std::sin(10 * ph) * std::exp(-t * 90);
        case Synth::Timbre::Organ:
            return (std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.3 * std::sin(3 * ph) +
                    0.15 * std::sin(4 * ph)) *
                   0.6;
        case Synth::Timbre::Bell:
            // Partials at 2.76 and 5.4 times the fundamental aren't whole multiples, which gives
            // the metallic ring.
            return std::sin(ph) + 0.5 * std::sin(2.76 * ph) * std::exp(-t * 6) +
                   0.3 * std::sin(5.4 * ph) * std::exp(-t * 12);
        case Synth::Timbre::Brass: {
            // Brightness grows with the breath: more upper harmonics after the first 60 ms.
            const double b = std::min(1.0, t / 0.06);
            return (std::sin(ph) + 0.6 * b * std::sin(2 * ph) + 0.45 * b * std::sin(3 * ph) +
                    0.3 * b * std::sin(4 * ph) + 0.15 * b * std::sin(5 * ph)) *
                   0.5;
        }
        case Synth::Timbre::Pluck:
            return std::sin(ph) * 0.7 + 0.3 * std::sin(2 * ph) * std::exp(-t * 8) +
                   0.2 * std::sin(3 * ph) * std::exp(-t * 15);
    }
    return 0;
}

// The three stages are multiplied, so they may overlap in short notes. With dur 0.3, attack 0.01,
// decay 0.2 and release 0.08, t = 0.26 gives exp(-1.25) * 0.5, about 0.14.
double Envelope(double t, double dur, double attack, double decay, double release) {
    double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0) e *= std::exp(-std::max(0.0, t - attack) / decay);
    if (release > 0 && t > dur - release) e *= std::max(0.0, (dur - t) / release);
    return e;
}
}  // namespace

Synth::Synth(double seconds, bool loop)
    : buffer_(static_cast<size_t>(std::lround(seconds * VorbisFile::kRate)), 0.0), loop_(loop) {}

// Equal temperament with note 69 at 440 Hz; 12 notes lower, 57 gives 220 Hz.
double Synth::Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void Synth::Add(long index, double v) {
    const long n = static_cast<long>(buffer_.size());
    if (n == 0) return;
    if (loop_) {
        // In C++ the remainder of a negative index is negative, hence the correction below: with n
        // = 100, index -3 becomes 97.
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    buffer_[static_cast<size_t>(index)] += v;
}

void Synth::Note(double start, double dur, double freq, double amp, Timbre timbre, double attack,
                 double decay, double release, double freqEnd) {
    const long first = std::lround(start * VorbisFile::kRate);
    const long count = std::lround(dur * VorbisFile::kRate);
    double ph = 0;
    // The glide is even in pitch, not in Hz: a kick from 120 to 45 Hz passes about 73.5 Hz
    // halfway. It needs a freq above 0.
    const double ratio = freqEnd > 0 ? std::log(freqEnd / freq) : 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / VorbisFile::kRate;
        const double f = freqEnd > 0 ? freq * std::exp(ratio * t / dur) : freq;
        // Adding up the phase sample by sample keeps the wave continuous while the frequency
        // changes; computing it as frequency times time would bend the glide.
        ph += kTwoPi * f / VorbisFile::kRate;
        Add(first + i, amp * Envelope(t, dur, attack, decay, release) * Wave(timbre, ph, t));
    }
}

void Synth::Noise(double start, double dur, double amp, double cutoff, double attack, double decay,
                  double release, uint32_t seed) {
    const long first = std::lround(start * VorbisFile::kRate);
    const long count = std::lround(dur * VorbisFile::kRate);
    // The same seed always gives the same noise. The added constant keeps seed 0 from starting the
    // generator at 0, where it would be stuck.
    uint32_t x = seed * 2654435761u + 12345u;
    // Coefficient of a one-pole low-pass filter, between 0 and 1; a higher cutoff brings it closer
    // to 1 and lets more of the white noise through.
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / VorbisFile::kRate);
    double lp = 0;
    for (long i = 0; i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const double white = static_cast<double>(x) / 2147483648.0 - 1.0;
        lp += a * (white - lp);
        const double t = static_cast<double>(i) / VorbisFile::kRate;
        // Low cutoffs remove most of the noise's energy, so below 3000 Hz the level is tripled;
        // exactly 3000 gets no boost.
        Add(first + i, amp * Envelope(t, dur, attack, decay, release) * lp * (cutoff < 3000 ? 3.0 : 1.0));
    }
}

void Synth::Kick(double start, double amp) {
    Note(start, 0.25, 120, amp, Timbre::Sine, 0.002, 0.08, 0.05, 45);
}
void Synth::Snare(double start, double amp) {
    Noise(start, 0.18, amp * 0.8, 6000, 0.001, 0.05, 0.05, 7);
    Note(start, 0.1, 200, amp * 0.4, Timbre::Sine, 0.001, 0.04, 0.03, 160);
}
void Synth::Hat(double start, double amp) {
    Noise(start, 0.05, amp * 0.5, 12000, 0.001, 0.015, 0.02, 11);
}
void Synth::Click(double start, double amp, double freq) {
    Note(start, 0.03, freq, amp, Timbre::Sine, 0.0005, 0.008, 0.01, freq * 0.6);
    Noise(start, 0.015, amp * 0.4, 8000, 0.0005, 0.004, 0.005, 3);
}

void Synth::Echo(double delay, double feedback, double mix) {
    const long d = std::lround(delay * VorbisFile::kRate);
    const long n = static_cast<long>(buffer_.size());
    // A delay of no samples or one as long as the buffer leaves the sound unchanged.
    if (d <= 0 || d >= n) return;
    std::vector<double> wet(buffer_.size(), 0.0);
    // Two passes in a loop buffer let the echo of the end reach the start.
    for (int pass = 0; pass < (loop_ ? 2 : 1); ++pass) {
        for (long i = 0; i < n; ++i) {
            long j = i - d;
            if (j < 0) {
                if (!loop_) continue;
                j += n;
            }
            // Feeds on its own earlier output, so repeats follow at d, 2d, 3d, each weaker by
            // feedback. With feedback 0.35 and mix 0.5 the first comes back at 0.175 and the
            // second at about 0.061. The dry buffer stays untouched until the end, or the echo
            // would be counted twice.
            wet[static_cast<size_t>(i)] =
                buffer_[static_cast<size_t>(j)] * feedback + wet[static_cast<size_t>(j)] * feedback;
        }
    }
    for (size_t i = 0; i < buffer_.size(); ++i)
        buffer_[i] += mix * wet[i];
}

std::vector<float> Synth::Finish(double peak) const {
    // The tiny start value avoids dividing by zero, so a silent buffer gives silence.
    double m = 1e-9;
    for (double v : buffer_)
        m = std::max(m, std::fabs(v));
    const double gain = peak / m;
    std::vector<float> out(buffer_.size());
    const size_t fadeIn = VorbisFile::kRate / 500, fadeOut = VorbisFile::kRate * 15 / 1000;
    for (size_t i = 0; i < buffer_.size(); ++i) {
        double v = buffer_[i] * gain;
        // Loops are left alone, because a fade would leave a gap at each repeat.
        if (!loop_) {
            if (i < fadeIn) v *= static_cast<double>(i) / static_cast<double>(fadeIn);
            // Samples still to come, so the last one is multiplied by exactly 0.
            const size_t left = buffer_.size() - 1 - i;
            if (left < fadeOut) v *= static_cast<double>(left) / static_cast<double>(fadeOut);
        }
        out[i] = static_cast<float>(v);
    }
    return out;
}
