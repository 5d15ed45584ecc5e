#pragma once

#include <string>
#include <string_view>

namespace test {

// The text as a gzip stream, such as a server sends with "Content-Encoding: gzip".
std::string Gzipped(std::string_view text);

}  // namespace test
