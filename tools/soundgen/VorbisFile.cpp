/*
 * Writes mono float samples as an Ogg Vorbis file and reads such files back as 16-bit samples.
 * Write() opens the file and hands it to an Encoder, which emits the three header packets, feeds
 * the samples in chunks and drains finished packets into Ogg pages after each chunk. Read() uses
 * libvorbisfile, which does the page and packet work itself. An Encoder serves one file only,
 * because Encode() ends its stream.
 */
#include "VorbisFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace {
// Quality 0.5 (about 80 kbit/s for mono): transparent for synthesised effects and music.
constexpr float kQuality = 0.5f;
constexpr int kSerial = 0x5265656C;  // fixed so a build is reproducible
// Samples handed to the encoder at a time, and the number of frames the decode buffer in Read()
// has room for.
constexpr int kChunk = 4096;

// The libvorbis encoder state of one file, released in reverse order of creation.
class Encoder {
  public:
    Encoder() {
        // These two are set up before anything can fail, so the destructor may clear them in every
        // case.
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
        ok_ = vorbis_encode_init_vbr(&info_, 1, VorbisFile::kRate, kQuality) == 0;
        if (!ok_) return;
        vorbis_comment_add_tag(&comment_, "ENCODER", "reelhouse soundgen");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
    }
    ~Encoder() {
        // The other states exist only if the encoder accepted its settings; clearing them
        // otherwise would touch states that were never initialised.
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Encode(const std::vector<float>& samples, std::ofstream& out) {
        if (!ok_) return false;
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // Flush forces the headers out even though they don't fill a page, because Vorbis in Ogg
        // requires audio to begin on a fresh page.
        while (ogg_stream_flush(&stream_, &page) != 0)
            WritePage(page, out);
        // The last chunk takes what is left: 9000 samples go in as 4096, 4096 and 808. n is never
        // 0 here, which matters because 0 means end of stream.
        for (size_t at = 0; at < samples.size(); at += kChunk) {
            const size_t n = std::min<size_t>(kChunk, samples.size() - at);
            // The memory belongs to libvorbis and holds the n samples only until they are reported
            // with vorbis_analysis_wrote.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            Drain(out);
        }
        // A count of 0 marks the end, so the following Drain() gets the remaining blocks and the
        // last page. Without it the end of the clip would be missing.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain(out);
        // A write that failed earlier leaves the stream in a failed state, so one test here covers
        // the pages written so far.
        return static_cast<bool>(out);
    }

  private:
    static void WritePage(const ogg_page& page, std::ofstream& out) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    // Turns what the analysis has buffered into packets and writes the finished pages.
    void Drain(std::ofstream& out) {
        ogg_packet packet;
        ogg_page page;
        // Each block passes through analysis and the bitrate manager before it yields packets. An
        // inner loop may produce nothing, since blocks and pages are released only when complete;
        // the rest waits for a later call.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    WritePage(page, out);
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool ok_ = false;
};
}  // namespace

bool VorbisFile::Write(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    Encoder encoder;
    return encoder.Encode(samples, out);
}

// Decodes the file and keeps only the first channel, while rate and channels describe the source.
// If it can't be opened, the output arguments stay as they were; after a decoding error the
// samples read so far remain and the result is false.
bool VorbisFile::Read(const std::string& path, std::vector<int16_t>& samples, int& rate, int& channels) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    const vorbis_info* info = ov_info(&file, -1);
    rate = static_cast<int>(info->rate);
    channels = info->channels;
    samples.clear();
    std::vector<char> pcm(kChunk * 2 * static_cast<size_t>(channels));
    bool ok = true;
    for (;;) {
        int section = 0;
        // Asks for little-endian, 2-byte, signed samples. The call may return fewer bytes than the
        // buffer holds, so the loop runs until it gets 0.
        const long got = ov_read(&file, pcm.data(), static_cast<int>(pcm.size()), 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            ok = false;
            break;
        }
        // Bytes to frames: 4096 bytes of stereo are 1024 frames.
        const size_t frames = static_cast<size_t>(got) / (2u * static_cast<size_t>(channels));
        for (size_t i = 0; i < frames; ++i) {
            const size_t at = i * 2u * static_cast<size_t>(channels);
            // Going through unsigned char stops a byte of 0x80 or more from being sign-extended
            // into the high bits. Bytes 0x34 and 0x12 become 0x1234 on any host.
            const auto lo = static_cast<uint32_t>(static_cast<unsigned char>(pcm[at]));
            const auto hi = static_cast<uint32_t>(static_cast<unsigned char>(pcm[at + 1]));
            samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8))));
        }
    }
    // Also closes the file that ov_fopen opened, and is reached after an error as well.
    ov_clear(&file);
    return ok;
}
