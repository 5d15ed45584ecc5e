#include "gamedata/profile/CallQueue.h"

#include <algorithm>

#include "framework/services/TVENotificationCenter.h"

namespace slots {

CallHandlers Announcing(const char* notificationName) {
    return {[notificationName](const std::string&) { tolvane::Post(notificationName); }};
}

bool CallQueue::Call::Replaces(const Call& earlier) const {
    return kind == earlier.kind && kind->effect != CallEffect::Adds && user == earlier.user &&
           !earlier.inFlight;
}

bool CallQueue::Call::Repeats(const Call& earlier) const {
    return kind == earlier.kind && !kind->IsWrite() && text == earlier.text;
}

bool CallQueue::Call::WaitsFor(const Call& earlier) const {
    return kind == earlier.kind || (kind->sections & earlier.kind->sections) != 0;
}

void CallQueue::Call::Save() const {
    if (handlers.save) handlers.save();
}

bool CallQueue::Send(const ProfileCall& kind, RequestParams params, CallHandlers handlers) {
    Call call{&kind, *params.begin(), ProfileRequestText(kind.method, params), std::move(handlers)};
    if (!kind.endsWithLineFeed) std::erase(call.text, '\n');

    // The newest total goes to the back, behind every grant that it holds. A read keeps the writes
    // before it, since they are what it is to find.
    const auto afterRead = std::find_if(calls_.rbegin(), calls_.rend(), [&](const Call& earlier) {
        return !earlier.kind->IsWrite() && call.WaitsFor(earlier);
    });
    for (auto earlier = afterRead.base(); earlier != calls_.end();) {
        earlier = call.Replaces(*earlier) ? calls_.erase(earlier) : std::next(earlier);
    }
    const bool isNew =
        std::ranges::none_of(calls_, [&](const Call& earlier) { return call.Repeats(earlier); });
    if (isNew) calls_.push_back(std::move(call));
    Advance();
    return isNew;
}

void CallQueue::Purge() {
    for (auto& [kind, channel] : channels_) channel.Purge();
    for (const Call& call : calls_) {
        if (call.inFlight) call.Save();
    }
    calls_.remove_if([](const Call& call) { return call.inFlight || !call.kind->IsWrite(); });
    Advance();
}

bool CallQueue::IsWaiting(const ProfileCall& kind) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return call.kind == &kind && !call.inFlight; });
}

bool CallQueue::HasWrites() const {
    return std::ranges::any_of(calls_, &ProfileCall::IsWrite, &Call::kind);
}

void CallQueue::SaveWrites() const { std::ranges::for_each(calls_, &Call::Save); }

void CallQueue::SaveWaitingWrites() const {
    for (const Call& call : calls_) {
        if (!call.inFlight) call.Save();
    }
}

void CallQueue::Advance() {
    for (auto call = calls_.begin(); call != calls_.end(); ++call) {
        const auto holdsItUp = [&](const Call& earlier) { return call->WaitsFor(earlier); };
        if (!call->inFlight && std::none_of(calls_.begin(), call, holdsItUp)) Start(call);
    }
}

void CallQueue::Start(Position call) {
    call->inFlight = true;
    ChannelOf(*call->kind)
        .Send(
            call->text, [this, call](const std::string& reply) { OnReply(call, reply); },
            [this, call](CallFailure failure) { OnFailure(call, failure); });
}

// The call ends only after its handler, which may thus still replace the calls behind it.
void CallQueue::OnReply(Position call, const std::string& reply) {
    if (call->handlers.onReply) call->handlers.onReply(reply);
    End(call);
}

void CallQueue::OnFailure(Position call, CallFailure failure) {
    call->Save();
    if (call->handlers.onFailure) call->handlers.onFailure(failure);
    if (failure != CallFailure::Resent) End(call);
}

void CallQueue::End(Position call) {
    calls_.erase(call);
    Advance();
}

ServerCall& CallQueue::ChannelOf(const ProfileCall& kind) {
    const ReplyCheck check = kind.IsWrite() ? IsAcknowledgement : nullptr;
    return channels_.try_emplace(&kind, kind.responseName, kind.resend, check).first->second;
}

}  // namespace slots
