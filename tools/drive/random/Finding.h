#pragma once

#include <stdexcept>

namespace drive {

// Something that the random player found wrong with the game.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace drive
