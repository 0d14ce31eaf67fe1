#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 16-bit PCM mono WAV files, the format of every generated clip.
class WavFile {
  public:
    static constexpr int kRate = 44100;

    // Writes samples (nominally -1..1; anything beyond is clamped) as 16-bit PCM at kRate.
    static bool Write(const std::string& path, const std::vector<float>& samples);
    // Reads a 16-bit PCM mono or stereo WAV (the first channel); false when it is not one.
    static bool Read(const std::string& path, std::vector<int16_t>& samples, int& rate, int& channels);
};
