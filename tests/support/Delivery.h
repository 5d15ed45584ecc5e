#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/services/Observations.h"

// Stands in for the frame loop in tests of requests that need no screen.
namespace test {

// Delivers notifications until no worker is left and nothing more is queued. One held for later is
// delivered in its time, for which a clock that has been set is moved on, as it would be by play.
void Settle();
// The same without moving the clock.
void SettleNow();
// Delivers notifications until the condition holds, also while workers wait on a stalled server.
// The test fails when it never does.
void DeliverUntil(const std::function<bool()>& condition);

// The texts that are delivered under one name, an empty one for a notification without text.
class Inbox {
public:
    explicit Inbox(const std::string& name);

    std::vector<std::string> texts;

private:
    tolvane::Observations observations_;
};

}  // namespace test
