#pragma once

#include <set>
#include <string>

namespace drive {

// Where the player has been.
class Tour {
public:
    // After every frame.
    void Watch();

    const std::set<std::string>& screens() const { return screens_; }
    const std::set<int>& popUps() const { return popUps_; }
    const std::set<std::string>& machines() const { return machines_; }
    // Grows whenever the player sees anything for the first time.
    size_t SightCount() const;
    std::string Summary() const;

private:
    std::set<std::string> screens_;
    std::set<int> popUps_;
    std::set<std::string> machines_;
    std::set<std::pair<int, int>> caves_;  // The pick game's chapters and levels.
};

}  // namespace drive
