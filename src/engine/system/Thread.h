#pragma once

#include <functional>

namespace engine {

// The library's detached workers. They are counted, so that the host can let them finish.
class Thread {
public:
    // Runs `work` on a new thread; false, with a log line, when the system has none to give.
    // Whatever the work needs must be captured by value or by `Ref`.
    static bool Detach(std::function<void()> work);

    static int RunningCount();
    // Returns whether every worker had ended within that much real time.
    static bool WaitForAll(int milliseconds);
};

}  // namespace engine
