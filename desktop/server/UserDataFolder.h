#pragma once

#include <filesystem>

namespace desktop {

// Where the game and its server keep their data unless they are told otherwise.
std::filesystem::path UserDataFolder();

}  // namespace desktop
