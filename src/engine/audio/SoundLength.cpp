#include "engine/audio/SoundLength.h"

#include <array>

namespace engine {
namespace {

// A few frames more than the exact share, for what resampling adds at the ends.
constexpr int64_t kResamplingSlack = 64;

uint32_t Little(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

int64_t AtDeviceRate(int64_t frames, int64_t rate, int64_t deviceRate) {
    return (frames * deviceRate + rate - 1) / rate;
}

// The chunks "fmt " and "data" of a RIFF WAVE file. The data chunk is counted at the length it
// declares, which is what the decoder takes it at.
std::optional<int64_t> WaveFrames(std::string_view file, int64_t deviceRate, std::string& why) {
    int64_t channels = 0, rate = 0, bits = 0, dataBytes = -1;
    for (size_t at = 12; at + 8 <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const uint32_t size = Little(file, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 24 <= file.size()) {
            channels = Little(file, at + 10, 2);
            rate = Little(file, at + 12, 4);
            bits = Little(file, at + 22, 2);
        } else if (id == "data") {
            dataBytes = size;
            break;
        }
        at += 8 + int64_t{size} + (size & 1);
    }
    if (dataBytes < 0 || channels == 0 || rate == 0 || bits == 0) {
        why = "its wave header has no usable format or data";
        return std::nullopt;
    }
    // Compressed samples take at least as many bits as the header gives, so this is an upper bound.
    const int64_t frames = dataBytes * 8 / (channels * bits);
    return AtDeviceRate(frames, rate, deviceRate) + kResamplingSlack;
}

// The samples in one MPEG audio frame that starts at `at`, and their rate; 0 when no frame starts
// there. Every frame the decoder plays starts with such a header.
std::pair<int64_t, int64_t> MpegFrame(std::string_view file, size_t at) {
    constexpr std::array<int64_t, 3> kRates{44100, 48000, 32000};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(file[at + i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) return {0, 0};
    const int version = byte(1) >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = byte(1) >> 1 & 3;    // 1: III, 2: II, 3: I
    const int bitrate = byte(2) >> 4;
    const int rateIndex = byte(2) >> 2 & 3;
    if (version == 1 || layer == 0 || bitrate == 15 || rateIndex == 3) return {0, 0};
    const int64_t rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int64_t samples = layer == 3 ? 384 : layer == 2 || version == 3 ? 1152 : 576;
    return {samples, rate};
}

// Counts a frame at every place a header could start one, even inside another frame: far more than
// the decoder ever finds in a real file, and never fewer.
int64_t MpegFrames(std::string_view file, int64_t deviceRate) {
    int64_t frames = 0;
    for (size_t at = 0; at + 4 <= file.size(); ++at) {
        const auto [samples, rate] = MpegFrame(file, at);
        if (samples > 0) frames += AtDeviceRate(samples, rate, deviceRate);
    }
    return frames + kResamplingSlack;
}

}  // namespace

std::optional<int64_t> DecodedFrames(std::string_view file, int64_t deviceRate, std::string& why) {
    if (file.size() >= 12 && file.substr(0, 4) == "RIFF" && file.substr(8, 4) == "WAVE")
        return WaveFrames(file, deviceRate, why);
    const bool tagged = file.substr(0, 3) == "ID3";
    if (tagged || (file.size() >= 4 && MpegFrame(file, 0).first > 0))
        return MpegFrames(file, deviceRate);
    why = "it is neither a wav nor an mp3";
    return std::nullopt;
}

}  // namespace engine
