/*
 * Keeps two lists of rules, faults and stalls, that a test fills while the server's threads bring
 * their requests to `Intercept`. The ordinary reply comes along as a callable `Answer`, so a
 * `Mischief` can decide whether and when the request takes effect. The rules, the recorded
 * requests and the stalled ones stand beside one mutex and one condition variable.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "support/TestServer.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace test {

// The part of `TestServer` that meets every request on the server's threads, notes it, holds it
// back or spoils it.
class Saboteur {
public:
    using Answer = std::function<void()>;
    using Mischief =
        std::function<void(const httplib::Request&, httplib::Response&, const Answer&)>;

    static Mischief MischiefOf(Fault fault);
    static Mischief Replying(int status, std::string text);

    void Intercept(const httplib::Request& request, httplib::Response& response,
                   const Answer& answer);

    void Spoil(const std::string& match, int times, Mischief mischief);
    void Mend();
    void Stall(const std::string& match, int times);
    void Release(bool newestFirst);

    std::vector<ServerRequest> Requests(const std::string& match);
    bool WaitForRequests(const std::string& match, size_t count);
    void StopRecording();

private:
    struct Rule {
        std::string match;
        int times;
        Mischief mischief;
    };

    struct Stalled {
        bool released = false;
        bool answered = false;
    };

    static const Rule* Spend(std::vector<Rule>& rules, const ServerRequest& request);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Rule> faults_;
    std::vector<Rule> stalls_;
    // Elements of a list keep their addresses while others are added or removed; those of a vector
    // would not.
    std::list<Stalled> stalled_;
    std::vector<ServerRequest> requests_;
    bool recording_ = true;
};

}  // namespace test
