#pragma once

#include <string>

#include "sound/Instrument.h"

namespace assets {

// Both in mono.
std::string EncodeWav(const Samples& samples);
std::string EncodeMp3(const Samples& samples);

}  // namespace assets
