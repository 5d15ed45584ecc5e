#include "engine/system/Thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/system/Guarded.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct Workers {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;

    void Count(int change) {
        const std::lock_guard lock(mutex);
        running += change;
        changed.notify_all();
    }
};

Workers& TheWorkers() {
    static auto* workers = new Workers;
    return *workers;
}

void Run(std::function<void()> work) {
    Guarded("a worker thread", work);
    work = nullptr;  // What it captured is let go of before the worker counts as ended.
    TheWorkers().Count(-1);
}

}  // namespace

bool Thread::Detach(std::function<void()> work) {
    TheWorkers().Count(+1);
    try {
        std::thread(Run, std::move(work)).detach();
        return true;
    } catch (const std::system_error& error) {
        LogFailure("Cannot start a worker thread: %s", error.what());
        TheWorkers().Count(-1);
        return false;
    }
}

int Thread::RunningCount() {
    const std::lock_guard lock(TheWorkers().mutex);
    return TheWorkers().running;
}

bool Thread::WaitForAll(int milliseconds) {
    Workers& workers = TheWorkers();
    std::unique_lock lock(workers.mutex);
    return workers.changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                    [&] { return workers.running == 0; });
}

}  // namespace engine
