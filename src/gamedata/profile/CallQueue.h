#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/ProfileCall.h"

namespace slots {

struct CallHandlers {
    // For a write, only with a reply that says it was stored.
    ServerCall::ReplyHandler onReply = {};
    ServerCall::FailureHandler onFailure = {};
    // Keeps on the device what the server may never get: after every failure, and on a purge.
    std::function<void()> save = {};
};

// For a call whose reply is only passed on to a waiting screen, under this name.
CallHandlers Announcing(const char* notificationName);

// Sends the player's calls so that the record ends up as if they had been carried out one by one.
// A call waits, with its text already written, until every earlier call that shares its channel
// or a section of the record has ended, in whatever way. So a grant is never added to a total that
// already holds it, and the record is never read from under a write.
class CallQueue {
public:
    // False for a read that asks what a read under way already asks: that one's handlers answer.
    bool Send(const ProfileCall& kind, RequestParams params, CallHandlers handlers = {});
    // Abandons the calls in flight and the reads that wait.
    void Purge();

    bool IsWaiting(const ProfileCall& kind) const;
    bool HasWrites() const;
    void SaveWrites() const;
    void SaveWaitingWrites() const;

private:
    struct Call {
        const ProfileCall* kind;
        Json::Value user;
        std::string text;
        CallHandlers handlers;
        bool inFlight = false;

        bool Replaces(const Call& earlier) const;
        bool Repeats(const Call& earlier) const;
        bool WaitsFor(const Call& earlier) const;
        void Save() const;
    };
    using Position = std::list<Call>::iterator;

    void Advance();
    void Start(Position call);
    void OnReply(Position call, const std::string& reply);
    void OnFailure(Position call, CallFailure failure);
    void End(Position call);
    ServerCall& ChannelOf(const ProfileCall& kind);

    std::list<Call> calls_;
    std::map<const ProfileCall*, ServerCall> channels_;
};

}  // namespace slots
