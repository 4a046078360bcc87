/*
 * Writes audio to disk through libsndfile, with the codec chosen by the file's extension. An Ogg
 * file is then read back whole, patched page by page and written again. That second step needs a
 * finished file, which it gets because compress closes its handle on returning.
 */
#include "bake/sound/Encode.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sndfile.hh>

#include "bake/core/Source.h"

namespace bake::sound {
namespace {

void compress(const Audio& audio, const std::filesystem::path& file, int format, double quality) {
    SndfileHandle out(file.c_str(), SFM_WRITE, format, audio.channels.size(), sampleRate);
    if (out.error()) throw BakeError({file}, out.strError());
    out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // In pieces, because the Vorbis encoder copies all that it is given onto the stack.
    constexpr size_t piece = 4096;
    for (size_t start = 0; start < audio.frames(); start += piece) {
        Samples woven;
        for (size_t i = start; i < std::min(start + piece, audio.frames()); ++i) {
            // Frames go out interleaved, two channels as a0 b0 a1 b1, and the write counts
            // samples, not frames: a full stereo piece is 8192.
            for (const Samples& channel : audio.channels) woven.push_back(channel[i]);
        }
        if (out.write(woven.data(), woven.size()) != std::ssize(woven))
            throw BakeError({file}, out.strError());
    }
}

/// libsndfile stamps every page of a stream with a number taken from the clock.
void clearSerialNumber(const std::filesystem::path& file) {
    constexpr size_t serialAt = 14;
    constexpr size_t segmentsAt = 27;
    std::string bytes = readText(file);
    auto* const begin = reinterpret_cast<unsigned char*>(bytes.data());
    for (unsigned char* at = begin; at + segmentsAt <= begin + bytes.size();) {
        // The last fixed byte of a page header counts the segments, and a table of their lengths
        // follows. With lengths 255 and 10, the body starts 29 bytes in and is 265 long.
        unsigned char* const body = at + segmentsAt + at[segmentsAt - 1];
        ogg_page page{.header = at,
                      .header_len = body - at,
                      .body = body,
                      .body_len = std::accumulate(at + segmentsAt, body, 0L)};
        std::fill_n(at + serialAt, 4, 0);
        // The checksum covers the header as well, so it must be set after the serial number is
        // cleared.
        ogg_page_checksum_set(&page);
        at = body + page.body_len;
    }
    if (!(std::ofstream(file, std::ios::binary) << bytes).flush())
        throw BakeError({file}, "cannot be written");
}

}  // namespace

void encode(const Audio& audio, const std::filesystem::path& file) {
    if (file.extension() == ".mp3") {
        compress(audio, file, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.8);
    } else {
        compress(audio, file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.5);
        clearSerialNumber(file);
    }
}

}  // namespace bake::sound
