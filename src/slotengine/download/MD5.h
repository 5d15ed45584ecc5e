#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 digest of RFC 1321. It tells a damaged download from a good one, and is no defence
// against a forged one.
class MD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    // 32 lower-case hexadecimal digits; empty when the file cannot be read.
    static std::string digestFile(const std::string& path);

    MD5() { TVEmd5_init(); }

    void TVEmd5_init();
    void TVEmd5_append(std::string_view bytes);
    Digest TVEmd5_finish();

private:
    static constexpr int kBlockSize = 64;

    void AppendByte(uint8_t byte);
    void MixBlock();

    std::array<uint32_t, 4> state_;
    std::array<uint32_t, kBlockSize / 4> block_;
    uint64_t length_;
};
