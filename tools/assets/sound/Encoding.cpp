/*
 * Encodes mono float samples as the bytes of a WAV or MP3 file. The WAV side nests length-prefixed
 * chunks of little-endian numbers, and the MP3 side drives LAME through setup, encoding and flush,
 * in that order.
 */
#include "sound/Encoding.h"

#include <lame/lame.h>

#include <cmath>
#include <stdexcept>

#include "support/Handle.h"

namespace assets {
namespace {

// Puts the lowest byte first: 44100 is AC44 in hexadecimal, so four bytes give 44 AC 00 00. `size`
// may be at most 4, the width of the number.
std::string LittleEndian(uint32_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

// The length counts the body without the tag and the length field. No padding byte is added, as
// the bodies built here all have even lengths.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

int Checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return result;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    constexpr int kPcm = 1, kChannels = 1, kSampleSize = 2;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * kSampleSize, 4) +
                               LittleEndian(kSampleSize, 2) + LittleEndian(kSampleSize * 8, 2);
    std::string data;
    // A negative sample wraps to its two's complement on the way to uint32_t: -1.0 becomes -32767,
    // stored as 01 80.
    for (const float sample : samples)
        data += LittleEndian(std::lround(sample * 32767), kSampleSize);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::string EncodeMp3(const Samples& samples) {
    const Handle<lame_global_flags, lame_close> encoder(lame_init());
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 112);
    // Applies the settings above, so it has to follow them and precede the first samples.
    Checked(lame_init_params(lame));

    // The encoder's documented worst case.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 2 * 7200);
    int size = Checked(lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, samples.size(),
                                                     mp3.data(), mp3.size()));
    // Writes the frames still held inside the encoder behind the bytes already there.
    size += Checked(lame_encode_flush(lame, mp3.data() + size, mp3.size() - size));
    // The tag in the first frame tells players how much padding to skip, so that loops have no gap.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    // The tag took the place of the first frame's bytes and added none, so `size` is still the
    // full length.
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace assets
