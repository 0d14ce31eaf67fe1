#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A mono mixing buffer with the few instruments the game's sounds are made of. A looping buffer
// wraps every note's tail around to its start, so the clip loops without a seam.
class Synth {
  public:
    enum class Timbre { Sine, Square, Saw, Marimba, Organ, Bell, Brass, Pluck };

    // A buffer of `seconds`; loop = true makes writes past the end wrap to the start.
    Synth(double seconds, bool loop);

    // A note: frequency glides exponentially from freq to freqEnd (0 = no glide); the envelope rises
    // for attack seconds, decays with time constant `decay` (0 = holds) and fades out over the last
    // `release` seconds of dur.
    void Note(double start, double dur, double freq, double amp, Timbre timbre, double attack = 0.005,
              double decay = 0.0, double release = 0.05, double freqEnd = 0.0);
    // Filtered noise (cutoff in Hz: low = rumble, high = hiss), same envelope rules.
    void Noise(double start, double dur, double amp, double cutoff, double attack = 0.002, double decay = 0.0,
               double release = 0.02, uint32_t seed = 1);
    // Percussion built from the above.
    void Kick(double start, double amp);
    void Snare(double start, double amp);
    void Hat(double start, double amp);
    void Click(double start, double amp, double freq = 2500);
    // A feedback echo (wrapping in a loop buffer).
    void Echo(double delay, double feedback, double mix);

    // Scales to the given peak (0..1, below full scale) and, for one-shots, fades the first 2 ms and
    // the last 15 ms so the clip starts and ends in silence.
    std::vector<float> Finish(double peak) const;

    size_t size() const { return buffer_.size(); }
    static double Midi(double note);  // frequency of a MIDI note number

  private:
    void Add(long index, double v);
    std::vector<double> buffer_;
    bool loop_;
};
