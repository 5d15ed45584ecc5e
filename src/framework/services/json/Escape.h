#pragma once

#include <string>
#include <string_view>

namespace TVEJson {

// The text as it stands between the quotes of a JSON string. Bytes beyond ASCII stay as they are.
std::string Escape(std::string_view text);

}  // namespace TVEJson
