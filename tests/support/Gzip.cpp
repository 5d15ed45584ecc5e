/*
 * Compresses a text in memory with a single deflate call, into a buffer sized for the worst case.
 */
#include "support/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace test {
namespace {

// Of deflate's window bits, this asks for a gzip header and trailer.
constexpr int kGzipWindow = 15 + 16;
constexpr int kMemoryLevel = 8;

}  // namespace

std::string Gzipped(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflate will not start");
    }
    // The bound depends on the settings given to `deflateInit2`, so it is asked for afterwards.
    // With this much room, Z_FINISH can end in one call.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int outcome = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after `deflateEnd`, so that a failure does not leak zlib's state.
    if (outcome != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return packed;
}

}  // namespace test
