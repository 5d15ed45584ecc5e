/*
 * Posts a text over HTTP, queues the reply as it arrives and adapts a time-out that all clients
 * share. `Send` resets the state of the last exchange, sets the options and blocks in the
 * transfer, during which libcurl calls `StaticRecv` to check, time and queue each piece. `Recv`
 * and `RecvAll` then empty the queue, which a mutex guards together with its piece limit.
 */
#include "framework/transport/HttpClient.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "framework/transport/CurlHandle.h"
#include "framework/transport/Url.h"

namespace Json::Rpc {
namespace {

// In seconds.
constexpr int kConnectTimeOut = 20;
constexpr int kPatientTimeOut = 60;
constexpr int kLongestTransfer = 180;

// After more silent time-outs than this, the patient time-out stays for good.
constexpr int kForgivenTimeOuts = 2;
constexpr useconds_t kOneMillisecond = 1000;

long Milliseconds(int seconds) { return long{seconds} * HttpClient::millisecondsPerSecond; }

}  // namespace

HttpClient::HttpClient() { Initialize(); }

HttpClient::HttpClient(const std::string& address) : Client(address, tolvane::kHttpPort) {
    Initialize();
    // `Initialize` has just emptied the address, so it is set again. The port stays 0 until
    // `ChangePort`, and meanwhile the URL decides it.
    ChangeAddress(address);
}

HttpClient::HttpClient(const std::string& address, uint16_t port) : HttpClient(address) {
    ChangePort(port);
}

HttpClient::~HttpClient() = default;

void HttpClient::Initialize() {
    transfer_ = std::make_unique<tolvane::CurlHandle>();
    transfer_->Set(CURLOPT_WRITEFUNCTION, StaticRecv);
    transfer_->Set(CURLOPT_WRITEDATA, this);
    transfer_->Set(CURLOPT_FAILONERROR, 1L);
    transfer_->AddHeader("Content-Type: application/json-rpc");
    transfer_->AddHeader("Accept: application/json-rpc");
    transfer_->Set(CURLOPT_POST, 1L);
    SetAddress("");
    SetPort(0);
}

int HttpClient::ChangePort(uint16_t port) {
    SetPort(port);
    return transfer_->Set(CURLOPT_PORT, long{port});
}

int HttpClient::Send(const std::string& text) {
    if (GetAddress().empty()) return kNoAddress;

    RecvAll();
    receivedAnything_ = false;
    replyLength_ = 0;
    replyTooLong_ = false;
    startMicroseconds_ = engine::Clock::Microseconds();
    // Other clients may change the shared timer during this exchange, so extensions are reckoned
    // from the value it began with.
    currentTimeOut_ = timeoutTimer;
    if (const int failure = Prepare(text)) return failure;

    const CURLcode code = transfer_->Perform();
    // A reply that outgrows the limit while it arrives sets the flag; one whose declared length is
    // too great gives libcurl's own code.
    if (replyTooLong_ || code == CURLE_FILESIZE_EXCEEDED) {
        engine::LogFailure("The reply from %s is longer than %zu bytes", GetAddress().c_str(),
                           kLongestReply);
        return CURLE_FILESIZE_EXCEEDED;
    }
    // Only a request that received nothing at all makes later ones more patient; one that stalled
    // halfway leaves the timer alone.
    if (code == CURLE_OPERATION_TIMEDOUT && !receivedAnything_) {
        timeoutTimer = kPatientTimeOut;
        ++timeOutCountInASession;
    }
    return code;
}

int HttpClient::Prepare(const std::string& text) {
    // Set for every request, since `ExtendTimeOut` leaves a longer value behind on the handle.
    transfer_->Set(CURLOPT_TIMEOUT_MS, Milliseconds(currentTimeOut_));
    transfer_->Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(kConnectTimeOut));
    transfer_->Set(CURLOPT_TCP_NODELAY, 1L);
    transfer_->Set(CURLOPT_ACCEPT_ENCODING, "gzip");
    // A declared length is refused at once; the decoded bytes are counted as they come.
    transfer_->Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{kLongestReply});
    if (const CURLcode failure = transfer_->SetUrl(GetAddress())) return failure;
    // libcurl does not copy this text. It must stay alive until the transfer ends, which holds
    // because `Send` blocks.
    if (const CURLcode failure = transfer_->Set(CURLOPT_POSTFIELDS, text.data())) return failure;
    // With the size given, libcurl need not look for a terminating zero, so the text may contain
    // zero bytes.
    return transfer_->Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(text.size()));
}

size_t HttpClient::StaticRecv(char* data, size_t size, size_t count, void* client) {
    auto* self = static_cast<HttpClient*>(client);
    // Returning anything but the full length makes libcurl abort the transfer.
    if (!self->MayReceive(size * count)) return CURL_WRITEFUNC_ERROR;
    self->StoreRecv(std::string(data, size * count));
    return size * count;
}

bool HttpClient::MayReceive(size_t length) {
    // `replyLength_` never passes the limit, so the subtraction cannot wrap. After 4194300 of the
    // 4194304 bytes, a piece of 4 still fits and one of 5 does not.
    if (length <= kLongestReply - replyLength_) {
        replyLength_ += length;
        return true;
    }
    replyTooLong_ = true;
    RecvAll();
    return false;
}

void HttpClient::StoreRecv(std::string piece) {
    // `RecvAll` stops at a length of 0, so a queued empty piece would hide those behind it.
    if (piece.empty()) return;

    ExtendTimeOut();
    receivedAnything_ = true;
    // After one or two silent time-outs, arriving data brings the timer back from 60 to 45
    // seconds. From the third on it does not.
    if (timeOutCountInASession <= kForgivenTimeOuts) timeoutTimer = kUsualTimeOut;

    const engine::Lock lock(piecesMutex_);
    pieces_.push_back(std::move(piece));
    // With a limit of 2, the third piece pushes out the first, and with 0 nothing is kept.
    if (pieceLimit_ != kNoLimit && std::ssize(pieces_) > pieceLimit_) pieces_.pop_front();
}

// A reply that keeps coming gets a whole time-out from its latest piece on.
void HttpClient::ExtendTimeOut() {
    // libcurl counts the time-out from the start of the transfer, so the elapsed time is added. At
    // 45 seconds, a piece after 30 moves the end to 75, and from 135 on the cap of 180 holds.
    // `max` covers a clock that was set back.
    const long elapsed = std::max(0L, (engine::Clock::Microseconds() - startMicroseconds_) / 1000);
    transfer_->Set(CURLOPT_TIMEOUT_MS, std::min(elapsed + Milliseconds(currentTimeOut_),
                                                Milliseconds(kLongestTransfer)));
}

size_t HttpClient::Recv(std::string& out) {
    const engine::Lock lock(piecesMutex_);
    if (pieces_.empty()) return 0;

    out = std::move(pieces_.front());
    pieces_.pop_front();
    return out.size();
}

std::string HttpClient::RecvAll() {
    std::string whole;
    // `Recv` takes the lock anew for each piece.
    for (std::string piece; Recv(piece) > 0;) whole += piece;
    return whole;
}

size_t HttpClient::WaitRecv(std::string& out) { return WaitRecv(out, INT_MAX); }

size_t HttpClient::WaitRecv(std::string& out, int seconds) {
    // Text already in `out` ends the wait at once, and even 0 seconds allows one try. Sleeps are
    // counted rather than clock time, so the real wait can be longer.
    for (long waited = 0; out.empty() && Recv(out) == 0 && waited < Milliseconds(seconds);
         ++waited) {
        usleep(kOneMillisecond);
    }
    return out.size();
}

void HttpClient::SetRecvListSize(int size) {
    const engine::Lock lock(piecesMutex_);
    // Any negative size means no limit. Pieces already queued are not trimmed here.
    pieceLimit_ = std::max(size, kNoLimit);
}

int HttpClient::GetRecvListSize() const {
    const engine::Lock lock(piecesMutex_);
    return pieceLimit_;
}

std::string HttpClient::GetIPAddress() const {
    const char* address = transfer_->Info<char*>(CURLINFO_PRIMARY_IP);
    // The characters belong to libcurl, so the caller gets a copy.
    return address ? address : "";
}

}  // namespace Json::Rpc
