#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/system/Mutex.h"
#include "framework/transport/Client.h"

namespace tolvane {
class CurlHandle;
}

namespace Json::Rpc {

// Posts one JSON-RPC text at a time over HTTP and keeps the reply as the pieces in which it came.
// One thread at a time drives it: `Send` makes the whole exchange, `Recv` hands out the pieces.
class HttpClient : public Client {
public:
    static constexpr int kNoAddress = -1;
    static constexpr int kNoLimit = -1;
    static constexpr int kUsualTimeOut = 45;
    // Far above any real reply, as decoded; a longer one fails the call.
    static constexpr size_t kLongestReply = 4 << 20;

    // The seconds that the next request is given, by whichever client; more after a silent server.
    inline static std::atomic<int> timeoutTimer = kUsualTimeOut;
    // How many requests have timed out without receiving anything.
    inline static std::atomic<int> timeOutCountInASession = 0;
    // The length of a second in every time-out. Tests shorten it.
    inline static std::atomic<int> millisecondsPerSecond = 1000;

    HttpClient();
    explicit HttpClient(const std::string& address);
    HttpClient(const std::string& address, uint16_t port);
    ~HttpClient() override;

    // The address is the whole URL. The port holds over one that the URL names.
    void ChangeAddress(const std::string& address) { SetAddress(address); }
    int ChangePort(uint16_t port);

    // Returns 0, `kNoAddress` or libcurl's error code. A status of 400 or more is a failure, and so
    // is a reply longer than `kLongestReply`, of which nothing is kept. Pieces that are still
    // queued from an earlier request are dropped.
    int Send(const std::string& text);
    // Moves the oldest piece into `out`; 0, with `out` left alone, when there is none.
    size_t Recv(std::string& out) override;
    // Every queued piece, joined.
    std::string RecvAll();
    // These wait until `out` is not empty, and return its length.
    size_t WaitRecv(std::string& out);
    size_t WaitRecv(std::string& out, int seconds);

    // Beyond this many pieces the oldest are dropped.
    void SetRecvListSize(int size);
    int GetRecvListSize() const;
    std::string GetIPAddress() const;

    // libcurl keeps the connection to itself.
    bool Connect() override { return false; }
    void Close() override {}

private:
    static size_t StaticRecv(char* data, size_t size, size_t count, void* client);

    void Initialize();
    int Prepare(const std::string& text);
    // False, with every piece dropped, once the reply would pass its limit.
    bool MayReceive(size_t length);
    void StoreRecv(std::string piece);
    void ExtendTimeOut();

    std::unique_ptr<tolvane::CurlHandle> transfer_;
    int currentTimeOut_ = kUsualTimeOut;
    int64_t startMicroseconds_ = 0;
    bool receivedAnything_ = false;
    size_t replyLength_ = 0;
    bool replyTooLong_ = false;

    mutable engine::Mutex piecesMutex_;
    std::deque<std::string> pieces_;
    int pieceLimit_ = kNoLimit;
};

}  // namespace Json::Rpc
