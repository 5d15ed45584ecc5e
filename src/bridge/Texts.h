#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

// The forms in which the game's values go to the shell.
namespace bridge {

using Texts = std::vector<std::string>;

// A dictionary of strings goes as two lists, both in the dictionary's order.
Texts KeysOf(const engine::Dictionary& dictionary);
Texts ValuesOf(const engine::Dictionary& dictionary);

// A value for an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncoded(std::string_view value);
// "key=value&key=value", percent-encoded.
std::string QueryOf(const engine::Dictionary& dictionary);

}  // namespace bridge
