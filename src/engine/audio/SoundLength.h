#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How many frames a sound file decodes to at `deviceRate` frames a second, read from its headers
// alone, so that a file which would decode to more than anyone could want is refused before it is
// decoded. Never fewer than the decoder makes. Null, with the reason in `why`, when the file is
// neither a wav nor an mp3, or its header is broken.
std::optional<int64_t> DecodedFrames(std::string_view file, int64_t deviceRate, std::string& why);

}  // namespace engine
