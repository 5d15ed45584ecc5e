#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A target defines these two, and checks what it finds with GoogleTest's EXPECT macros.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Sound inputs to start from, made of the game's own files.
std::vector<std::string> Seeds();

inline std::string Text(const uint8_t* data, size_t size) { return {data, data + size}; }

// A file of the built application package, and one of the built server content.
std::string Packaged(const std::string& name);
std::string Served(const std::string& name);

// Complaints are what hostile input should cause, so they are dropped. An exception that reaches
// the frame loop is a failure.
void WatchLog();

}  // namespace fuzz
