#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "engine/system/Mutex.h"

namespace test {

// Answers each connection with the bytes it was given, whatever the request, and closes it: a
// server whose replies need not be HTTP at all.
class WireServer {
public:
    WireServer();
    ~WireServer();
    WireServer(const WireServer&) = delete;
    WireServer& operator=(const WireServer&) = delete;

    const std::string& url() const { return url_; }

    void Answer(std::string reply);

private:
    void Serve();
    std::string Reply();

    int listener_ = -1;
    std::string url_;
    engine::Mutex mutex_;
    std::string reply_;
    std::atomic<bool> stopping_ = false;
    std::thread serving_;
};

}  // namespace test
