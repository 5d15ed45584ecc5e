#pragma once

// The methods of the game server, by family. What they are given must outlive the dispatcher.
namespace desktop {

class ContentFolder;
class PlayerStore;
class RpcDispatcher;

// Configuration, content, the machine catalogue and cross promotions: the same for everyone.
void AddContentMethods(RpcDispatcher& dispatcher, const ContentFolder& content);
// Who a player is, and the record of what they have.
void AddPlayerMethods(RpcDispatcher& dispatcher, PlayerStore& players);
// The first visit and the hourly and daily bonuses, which run on the server's clock.
void AddBonusMethods(RpcDispatcher& dispatcher, PlayerStore& players);

// The record's field for the time of the last hourly bonus, in milliseconds since the epoch.
inline constexpr char kLastBonusTimeField[] = "lastBonusTime";

}  // namespace desktop
