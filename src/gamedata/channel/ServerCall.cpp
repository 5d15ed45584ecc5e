/*
 * Sends a text and turns the channel's notifications into handler calls. OnOutcome ends the call
 * on a reply; on an error it may have ResendLater post a timed notification, whose arrival sends
 * the stored text again. A posted notification is not taken back: resendNumber_ rises instead, so
 * that an old one no longer matches.
 */
#include "gamedata/channel/ServerCall.h"

#include "bridge/MiscAdapter.h"
#include "engine/core/String.h"
#include "framework/services/TVENotificationCenter.h"

namespace slots {
namespace {

std::string ResendName(const std::string& responseName) { return responseName + "/resend"; }

}  // namespace

ServerCall::ServerCall(std::string responseName, Resend resend, ReplyCheck check)
    : responseName_(std::move(responseName)), resend_(resend), channel_(check) {}

void ServerCall::Send(std::string text, ReplyHandler onReply, FailureHandler onFailure) {
    text_ = std::move(text);
    onReply_ = std::move(onReply);
    onFailure_ = std::move(onFailure);
    errorsInARow_ = 0;
    ++resendNumber_;
    Observe(responseName_, &ServerCall::OnOutcome);
    Observe(DataConnection::GaveUpName(responseName_), &ServerCall::OnGaveUp);
    channel_.SendData(text_, responseName_);
}

void ServerCall::Purge() {
    channel_.setIsThreadRunning(false);
    ++resendNumber_;
    observations_.Clear();
}

void ServerCall::Observe(const std::string& name, void (ServerCall::*handler)(const std::string&)) {
    observations_.Add(name, [this, handler](engine::Object* payload) {
        if (channel_.IsLatestOutcome(payload)) (this->*handler)(engine::TextOf(payload));
    });
}

// Handlers are called through copies, since they may send again and so replace themselves.
void ServerCall::OnOutcome(const std::string& text) {
    if (text != DataConnection::kError) {
        // Cleared before the handler runs: a handler that sends again adds new observations, which
        // a later clearing would remove.
        observations_.Clear();
        if (const ReplyHandler onReply = onReply_) onReply(text);
    } else if (ShouldResend()) {
        // Scheduled before the report, so that a handler that purges or sends anew overtakes this
        // resend too.
        ResendLater();
        Report(CallFailure::Resent);
    } else {
        observations_.Clear();
        Report(CallFailure::NotResent);
    }
}

// Ends the call whatever resend_ says; a waiting resend loses its observer here.
void ServerCall::OnGaveUp(const std::string& /*text*/) {
    observations_.Clear();
    Report(CallFailure::GaveUp);
}

void ServerCall::ResendLater() {
    observations_.Add(ResendName(responseName_), [this](engine::Object* due) {
        if (engine::TextOf(due) != std::to_string(resendNumber_)) return;  // Overtaken.
        observations_.Remove(ResendName(responseName_));
        channel_.SendData(text_, responseName_);
    });
    // Example: the first Send makes the number 1 and an error posts "2". Another Send makes it 3,
    // so "2" is ignored when it falls due.
    tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotificationAt(
        tolvane::RetryTime(++errorsInARow_), ResendName(responseName_),
        engine::MakeRef<engine::String>(std::to_string(++resendNumber_)));
}

void ServerCall::Report(CallFailure failure) const {
    if (const FailureHandler onFailure = onFailure_) onFailure(failure);
}

bool ServerCall::ShouldResend() const {
    // The network is looked at when the error arrives, not when the resend goes out.
    return resend_ == Resend::Always ||
           (resend_ == Resend::WhileOnline && tolvane::Misc().IsConnectedToNetwork());
}

}  // namespace slots
