/*
 * Computes the MD5 digest of a file as hexadecimal text, reading it piece by piece. Bytes go one
 * at a time into a 16-word block, which is mixed into the four-word state and cleared as soon as
 * it is full. Finishing pads through that same path, so the object must be initialised again
 * before it takes another message.
 */
#include "slotengine/download/MD5.h"

#include <bit>
#include <cmath>
#include <fstream>

#include "engine/core/Text.h"

namespace {

constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;

// Step i of a round takes word (first + i * stride) of the block.
struct Round {
    int first;
    int stride;
    int rotations[4];
};

constexpr Round kRounds[] = {
    {0, 1, {7, 12, 17, 22}},
    {1, 5, {5, 9, 14, 20}},
    {5, 3, {4, 11, 16, 23}},
    {0, 7, {6, 10, 15, 21}},
};

uint32_t Blend(int round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
        case 0: return (b & c) | (~b & d);
        case 1: return (b & d) | (c & ~d);
        case 2: return b ^ c ^ d;
        default: return c ^ (b | ~d);
    }
}

// Entry i is the whole part of |sin(i + 1)| * 2^32, in radians; the first is 0xd76aa478.
std::array<uint32_t, kSteps> SineTable() {
    std::array<uint32_t, kSteps> sines{};
    for (int step = 0; step < kSteps; ++step) {
        sines[step] = static_cast<uint32_t>(std::abs(std::sin(step + 1)) * 0x1p32);
    }
    return sines;
}

}  // namespace

std::string MD5::digestFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    MD5 md5;
    for (char buffer[16384]; file;) {
        file.read(buffer, sizeof buffer);
        md5.TVEmd5_append({buffer, static_cast<size_t>(file.gcount())});
    }
    // A file that did not open, or broke off midway, never reaches its end and gets no digest.
    if (!file.eof()) return {};

    std::string digits;
    for (const uint8_t byte : md5.TVEmd5_finish()) digits += engine::Format("%02x", byte);
    return digits;
}

void MD5::TVEmd5_init() {
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    block_ = {};
    length_ = 0;
}

void MD5::TVEmd5_append(std::string_view bytes) {
    for (const char byte : bytes) AppendByte(byte);
}

MD5::Digest MD5::TVEmd5_finish() {
    // Taken before the padding, which raises `length_` too. A 3-byte message gets 0x80, 52 zeros
    // and these 8 bytes, which fill the block and so mix it.
    const uint64_t bits = length_ * 8;
    AppendByte(0x80);
    while (length_ % kBlockSize != kBlockSize - sizeof bits) AppendByte(0);
    for (size_t i = 0; i < sizeof bits; ++i) AppendByte(bits >> (8 * i));

    Digest digest;
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = state_[i / 4] >> (8 * (i % 4));
    return digest;
}

// Words are filled from their low byte up.
void MD5::AppendByte(uint8_t byte) {
    block_[length_ % kBlockSize / 4] |= uint32_t{byte} << (8 * (length_ % 4));
    if (++length_ % kBlockSize != 0) return;
    MixBlock();
    // The bytes are ORed in, so leftovers would corrupt the next block.
    block_ = {};
}

void MD5::MixBlock() {
    static const auto kSines = SineTable();
    std::array<uint32_t, 4> mixed = state_;
    for (int step = 0; step < kSteps; ++step) {
        const auto [a, b, c, d] = mixed;
        const int number = step / kStepsPerRound;
        const Round& round = kRounds[number];
        // Step 17 takes word (1 + 17 * 5) % 16 = 6. The step need not be reduced to its round,
        // since 16 strides are a multiple of 16.
        const uint32_t word = block_[(round.first + step * round.stride) % block_.size()];
        const uint32_t sum = a + Blend(number, b, c, d) + word + kSines[step];
        mixed = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (size_t i = 0; i < state_.size(); ++i) state_[i] += mixed[i];
}
