/*
 * Encodes a mono clip in memory to an Ogg Vorbis file. Samples pass through libvorbis analysis in
 * chunks, the resulting packets go into one Ogg stream, and each finished page is written to disk
 * at once. One Encoder object holds the library state for the whole call, so every return path
 * releases it.
 */
#include "tools/art/VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace art {
namespace {

// The encoder's state, torn down in the reverse order of its making.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised; until then the destructor clears only
    // comment and info.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library structs own heap memory through raw pointers, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// The page points into the stream's own buffers, so it must be written before the next call on
// that stream.
void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::vector<float>& samples, int rate, const std::string& path, float quality) {
    Encoder e;
    // Refused settings return before the output file is opened, so an existing file keeps its
    // contents.
    if (vorbis_encode_init_vbr(&e.info, 1, rate, quality) != 0) return false;
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);  // a fixed serial keeps the built file the same from build to build
    e.analysing = true;

    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);  // audio starts on a page of its own

    constexpr std::size_t Chunk = 1024;
    // 2500 samples go in as 1024, 1024, 452 and then 0; an empty clip goes straight to the 0.
    for (std::size_t at = 0;; at += Chunk) {
        const std::size_t n = at < samples.size() ? std::min(Chunk, samples.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));  // 0: the end of the clip
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            // No packet is taken here because the bitrate calls below hand it out.
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) WritePage(out, page);
            }
        }
        // Leaving only after the drain above lets the clip's last blocks reach the stream.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
    return static_cast<bool>(out);
}

}  // namespace art
