#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ogg Vorbis mono files at 44.1 kHz, the format of every generated clip (small, and the mixer
// decodes it on every platform the game ships to).
class VorbisFile {
  public:
    static constexpr int kRate = 44100;

    // Encodes samples (nominally -1..1; anything beyond is clamped) at kRate. The encoder is
    // deterministic, so the same samples give the same bytes.
    static bool Write(const std::string& path, const std::vector<float>& samples);
    // Decodes an Ogg Vorbis file (the first channel) as 16-bit samples; false when it is not one.
    static bool Read(const std::string& path, std::vector<int16_t>& samples, int& rate, int& channels);
};
