/*
 * Turns float samples into a 16-bit PCM WAV file and reads one back as integers. Write emits a
 * fixed 44-byte header and then the samples, while Read loads the whole file and walks its chunks
 * until it reaches the sample data. Both go through byte helpers that spell out little-endian
 * order, so the result doesn't depend on the host's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(b, 2);
}
uint32_t Get32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Get16(const unsigned char* p) {
    return static_cast<uint16_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8));
}
}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, so 100 samples give 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    std::vector<char> pcm(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float s = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps 1.0 within int16_t; -1.0 becomes -32767, so -32768 is never
        // written.
        const auto v = static_cast<int16_t>(std::lrint(s * 32767.0f));
        const auto u = static_cast<uint16_t>(v);
        pcm[2 * i] = static_cast<char>(u & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((u >> 8) & 0xFF);
    }
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
    return static_cast<bool>(out);
}

bool WavFile::Read(const std::string& path, std::vector<int16_t>& samples, int& rate, int& channels) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    size_t pos = 12;
    int bits = 0;
    channels = 0;
    rate = 0;
    while (pos + 8 <= bytes.size()) {
        const uint32_t size = Get32(bytes.data() + pos + 4);
        const unsigned char* body = bytes.data() + pos + 8;
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(body) != 1) return false;
            channels = Get16(body + 2);
            rate = static_cast<int>(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
            // bits is still 0 until a fmt chunk has been read, so a data chunk that comes first is
            // rejected.
            if (bits != 16 || channels < 1) return false;
            // The declared size is capped at the bytes present, and division drops a partial
            // frame: 10 bytes of stereo give 2 frames.
            const size_t n =
                std::min<size_t>(size, bytes.size() - pos - 8) / (2u * static_cast<size_t>(channels));
            samples.resize(n);
            for (size_t i = 0; i < n; ++i) {
                samples[i] = static_cast<int16_t>(Get16(body + i * 2u * static_cast<size_t>(channels)));
            }
            return true;
        }
        // Chunks are padded to even length, so a size of 5 advances 14 bytes.
        pos += 8 + size + (size & 1u);
    }
    return false;
}
