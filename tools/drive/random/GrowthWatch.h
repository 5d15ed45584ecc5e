#pragma once

#include <cstddef>
#include <string>

namespace drive {

// Follows one count, such as that of the live objects, from one lobby visit to the next. Caches
// fill when something is seen for the first time, so only growth with nothing new in sight counts.
class GrowthWatch {
public:
    // `tolerance` is how many unexplained peaks may pass.
    GrowthWatch(std::string what, int tolerance) : what_(std::move(what)), tolerance_(tolerance) {}

    // Once a visit. Throws a `Finding`.
    void Note(int count, size_t sightCount);

private:
    std::string what_;
    int tolerance_;
    int peak_ = 0;
    size_t sightCount_ = 0;
};

}  // namespace drive
