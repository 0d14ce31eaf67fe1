/*
 * Reads the first 24 bytes, checks them and takes the size from two big-endian numbers; a file
 * shorter than that counts as unreadable.
 */
#include "scene/PngSize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

std::optional<PixelRect> ReadPngSize(const std::filesystem::path& png, std::string& error) {
    std::ifstream in(png, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) {
        error = "cannot read " + png.string();
        return std::nullopt;
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The first chunk's type follows the 8-byte signature and a 4-byte length, hence offset 12.
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin()) || head[12] != 'I' ||
        head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        error = "not a PNG file: " + png.string();
        return std::nullopt;
    }
    // Bytes 00 00 02 80 give 640. Widening to unsigned first keeps the shift by 24 defined; values
    // from 2^31 up turn negative and are refused below.
    auto be32 = [&](std::size_t at) {
        return static_cast<int32_t>(
            (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
            (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]));
    };
    const int32_t width = be32(16);
    const int32_t height = be32(20);
    if (width <= 0 || height <= 0) {
        error = "a PNG without pixels: " + png.string();
        return std::nullopt;
    }
    return PixelRect{0, 0, width, height};
}
