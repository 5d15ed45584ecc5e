#pragma once

#include <iterator>

namespace slots {

// The dots that grow behind a text such as "Loading", and then start again.
class WaitingDots {
public:
    void Update() {
        if (counter_ > kCycle) {
            counter_ = 0;
        } else {
            text_ = kTexts[(counter_++ - 1) / kFramesPerDot];
        }
    }
    const char* text() const { return text_; }

private:
    static constexpr const char* kTexts[] = {"", ".", ". .", ". . ."};
    static constexpr int kFramesPerDot = 10;
    static constexpr int kCycle = kFramesPerDot * std::size(kTexts);

    int counter_ = 0;
    const char* text_ = "";
};

}  // namespace slots
