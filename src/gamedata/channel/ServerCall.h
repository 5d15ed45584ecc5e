#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/services/Observations.h"
#include "gamedata/channel/DataConnection.h"

namespace slots {

// When a call that came back as "ERROR" is sent again.
enum class Resend { Always, WhileOnline, Never };

// What became of a call after an "ERROR".
enum class CallFailure {
    Resent,
    NotResent,  // The device is offline, or the call is never resent.
    GaveUp,     // The channel's sixth failure in a row.
};

// One kind of call to the game server, on a channel of its own. It keeps the request text, observes
// the response name until the call has ended, ignores "SKIP" and resends after "ERROR": after a
// second, then after twice as long each time, up to half a minute, so that a server in trouble is
// not flooded. A call that is sent, as on the player's asking, goes at once. Handlers run on the
// main thread, and never after the call is destroyed.
//
//     ServerCall content_{notification::kGetGameData};
//     content_.Send(RequestText("GameData.getGameData", {Json::nullValue}),
//                   [this](const std::string& reply) { ... });
class ServerCall {
public:
    using ReplyHandler = std::function<void(const std::string& reply)>;
    using FailureHandler = std::function<void(CallFailure failure)>;

    explicit ServerCall(std::string responseName, Resend resend = Resend::Always,
                        ReplyCheck check = nullptr);

    // On a busy channel nothing goes out: the reply under way comes to the new handler, and a
    // resend carries the new text. A resend that is waiting is not needed any more.
    void Send(std::string text, ReplyHandler onReply = {}, FailureHandler onFailure = {});
    // Abandons the call under way; neither handler hears of it again.
    void Purge();

private:
    void Observe(const std::string& name, void (ServerCall::*handler)(const std::string&));
    void OnOutcome(const std::string& text);
    void OnGaveUp(const std::string& text);
    void ResendLater();
    void Report(CallFailure failure) const;
    bool ShouldResend() const;

    const std::string responseName_;
    const Resend resend_;
    DataConnection channel_;
    std::string text_;
    ReplyHandler onReply_;
    FailureHandler onFailure_;
    int errorsInARow_ = 0;
    int64_t resendNumber_ = 0;  // Of the resend that may go out; the others have been overtaken.
    tolvane::Observations observations_;
};

}  // namespace slots
