/*
 * Writes real PNG and WAV files into a temporary folder, byte by byte and without an image or
 * sound library. A picture goes from colour bands to pixels, then to filter-prefixed rows, a zlib
 * stream and finally checksummed PNG chunks. Sheets add a text index beside the picture, and clips
 * are a RIFF header followed by a sine wave. PNG numbers are big-endian while WAV and deflate
 * lengths are little-endian, so the byte writers can't be swapped. The folder exists from
 * construction to destruction of the fixture.
 */
#include "scene/AssetFixture.h"

#include <array>
#include <cmath>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {
// The standard reflected CRC-32 that PNG uses, over data from index `from` to the end. The table
// is built once, on the first call.
uint32_t Crc32(const std::vector<uint8_t>& data, std::size_t from) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i)
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG wants; it also turns a 0xRRGGBBAA colour into the bytes R,
// G, B, A.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length field counts the body alone, but the checksum covers type and body. That is why
// `start` is taken after the length is written. An empty body, as in IEND, still gets a checksum
// over its four type bytes.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& body) {
    Put32(png, static_cast<uint32_t>(body.size()));
    const std::size_t start = png.size();
    for (int i = 0; i < 4; ++i)
        png.push_back(static_cast<uint8_t>(type[i]));
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(png, start));
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each colour gets about two bands: w = 40 with two colours gives 40 / 4 = 10 pixels per band, in
// the order 0, 1, 0, 1. A remainder starts a further band, and very narrow pictures fall back to
// bands of one pixel. `bands` must not be empty, as its size is the divisor below.
std::vector<uint32_t> Bands(int32_t w, int32_t h, const std::vector<uint32_t>& bands) {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int32_t bandWidth =
        std::max(1, w / static_cast<int32_t>(std::max<std::size_t>(bands.size() * 2, 1)));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y * w + x)] =
                bands[static_cast<std::size_t>(x / bandWidth) % bands.size()];
    return pixels;
}
}  // namespace

AssetFixture::AssetFixture() {
    std::random_device rd;
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("reelhouse-assets-" + std::to_string(rd()));
    fs::create_directories(dir_ / "sprites");
    fs::create_directories(dir_ / "sounds");
}

AssetFixture::~AssetFixture() {
    // The overload with an error code doesn't throw on a failed removal, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// `pixels` must hold at least w * h entries. A row takes 1 + 4 * w bytes in `raw`.
void AssetFixture::WritePng(const fs::path& file, int32_t w, int32_t h, const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> raw;
    for (int32_t y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int32_t x = 0; x < w; ++x)
            Put32(raw, pixels[static_cast<std::size_t>(y * w + x)]);
    }
    // zlib stream of stored (uncompressed) deflate blocks.
    std::vector<uint8_t> z{0x78, 0x01};
    // A stored block has a 16-bit length, so it holds at most 65535 bytes: a 200 x 100 picture has
    // 80100 raw bytes and becomes blocks of 65535 and 14565. The `at == 0` test lets a picture
    // without rows still produce the one final block that a stream needs.
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        // The lowest bit marks the final block; the two type bits above it are zero for "stored".
        z.push_back(last ? 1 : 0);
        // The length, low byte first, is followed by its complement, which decoders compare: n =
        // 10 gives 0A 00 F5 FF.
        z.push_back(static_cast<uint8_t>(n & 0xFF));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xFF));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (last) break;
    }
    // Adler-32 over the uncompressed bytes, not over the blocks. It closes the zlib stream and is
    // big-endian, unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    WriteFile(file, png);
}

void AssetFixture::Sprite(const std::string& name, int32_t w, int32_t h, std::vector<uint32_t> bands) {
    WritePng(dir_ / "sprites" / (name + ".png"), w, h, Bands(w, h, bands));
}

// The slices are written unchecked, so a test can list rectangles that lie outside the picture.
void AssetFixture::Sheet(const std::string& name, int32_t w, int32_t h, const std::vector<PixelRect>& slices,
                         std::vector<uint32_t> bands) {
    Sprite(name, w, h, std::move(bands));
    std::ofstream out(dir_ / "sprites" / (name + ".slices"));
    out << "# x y w h\n";
    for (const auto& r : slices)
        out << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << '\n';
}

// The contents are WAV whatever `ext` says; only the file name changes. The default 0.1 s gives
// 2205 samples and 4410 data bytes.
void AssetFixture::Clip(const std::string& name, const std::string& ext, float seconds) {
    const uint32_t rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<uint8_t> wav;
    auto put16 = [&](uint16_t v) {
        wav.push_back(static_cast<uint8_t>(v & 0xFF));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(static_cast<uint16_t>(v & 0xFFFF));
        put16(static_cast<uint16_t>(v >> 16));
    };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    put32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate) * 8000.0;
        // The step through int16_t is needed because converting a negative double straight to an
        // unsigned type is undefined.
        put16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    WriteFile(dir_ / "sounds" / (name + "." + ext), wav);
}

void AssetFixture::Raw(const std::string& relative, const std::string& contents) {
    const fs::path file = dir_ / relative;
    fs::create_directories(file.parent_path());
    // Binary mode and the string's own length keep line endings and zero bytes exactly as given.
    std::ofstream(file, std::ios::binary) << contents;
}
