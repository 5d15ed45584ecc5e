#include "drive/random/GrowthWatch.h"

#include <utility>

#include "drive/random/Finding.h"

namespace drive {

void GrowthWatch::Note(int count, size_t sightCount) {
    const bool explained = std::exchange(sightCount_, sightCount) != sightCount;
    if (count <= peak_) return;
    if (!explained && tolerance_-- == 0) {
        throw Finding(what_ + " grow from one lobby visit to the next: " + std::to_string(peak_) +
                      ", then " + std::to_string(count));
    }
    peak_ = count;
}

}  // namespace drive
