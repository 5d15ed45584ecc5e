#pragma once

#include <string>
#include <vector>

namespace assets {

// The functions of expressions. Throws on an unknown name or a wrong number of arguments.
std::string CallFunction(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace assets
