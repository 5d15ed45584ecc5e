#pragma once

#include "Notifications.h"
#include "gamedata/channel/ServerCall.h"

namespace slots {

// What a call does to the server's record, which decides what happens when it has to wait.
enum class CallEffect {
    Reads,     // Only the newest is sent, and not even that while the same question is under way.
    Replaces,  // Only the newest is sent: it says all that the earlier ones said.
    Adds,      // Each is sent in its turn.
};

// The sections of the record. Calls that touch the same one reach the server in the order made.
namespace section {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kTotals = 1 << 0;
inline constexpr unsigned kAchievements = 1 << 1;
inline constexpr unsigned kMachines = 1 << 2;
inline constexpr unsigned kPromotions = 1 << 3;
inline constexpr unsigned kSegmentation = 1 << 4;
inline constexpr unsigned kBonusClock = 1 << 5;
inline constexpr unsigned kAll = ~kNone;
}  // namespace section

// One kind of call about the player. Each kind has a channel of its own.
struct ProfileCall {
    const char* method;
    const char* responseName;
    CallEffect effect;
    Resend resend;
    unsigned sections = section::kNone;
    bool endsWithLineFeed = true;

    bool IsWrite() const { return effect != CallEffect::Reads; }
};

namespace profile_call {

using enum CallEffect;
using enum Resend;

inline constexpr char kSetData[] = "User.setData";
inline constexpr char kUpdateSegmentation[] = "User.updateSegmentation";

// clang-format off
inline constexpr ProfileCall
    kGetRecord        {"User.getData",          notification::kGetUserDataResponse,          Reads,    Always,      section::kAll},
    kUpdateRecord     {kSetData,                notification::kSetUserDataResponse,          Adds,     Always,      section::kAll},
    kLinkAccounts     {"User.syncWithFBNew",    notification::kSyncDataResponse,             Replaces, Always,      section::kAll},
    kReportTotals     {kSetData,                notification::kSpinResultResponse,           Replaces, WhileOnline, section::kTotals},
    kGrantCoins       {"User.addCoin",          notification::kAddCoinsResponse,             Adds,     WhileOnline, section::kTotals},
    kUploadSaved      {kSetData,                notification::kSyncOfflineDataResponse,      Replaces, WhileOnline, section::kTotals | section::kAchievements},
    kSetAchievements  {kSetData,                notification::kAchievementResponse,          Replaces, WhileOnline, section::kAchievements},
    kGetMachines      {"User.getWorlds",        notification::kGetUnlockedMachinesResponse,  Reads,    WhileOnline, section::kMachines},
    kUnlockMachine    {"User.setWorlds",        notification::kUnlockMachineResponse,        Adds,     WhileOnline, section::kMachines | section::kTotals},
    kSetPromotions    {kSetData,                notification::kCrossPromoShownResponse,      Replaces, WhileOnline, section::kPromotions},
    kSetSegmentation  {kSetData,                notification::kSetUserSegmentationResponse,  Replaces, WhileOnline, section::kSegmentation},
    kGetBonusTime     {"User.requestBonusTime", notification::kHourlyBonusDataResponse,      Reads,    Always,      section::kBonusClock},
    kResetBonusTime   {"User.resetBonusTime",   notification::kResetHourlyBonusResponse,     Replaces, Always,      section::kBonusClock},
    kGetGameID        {"User.getGameId",        notification::kGetUniqueUserIDResponse,      Reads,    Always},
    kGetFriends       {"User.getFriendsData",   notification::kGetFriendDataResponse,        Reads,    Never},
    kSetAppUserID     {kSetData,                notification::kSetFBAppUserIDResponse,       Replaces, WhileOnline},
    kSetLastLogin     {kSetData,                notification::kLastLoginResponse,            Replaces, Never},
    kSendFeedback     {"User.sendDebugInfo",    notification::kSupportDetailsResponse,       Adds,     Always},
    kSetPushIDs       {kSetData,                notification::kSetAndroidPushIdResponse,     Replaces, Always,      section::kNone, false},
    kSetPushKeys      {kSetData,                notification::kSetAPNSDataResponse,          Replaces, Always,      section::kNone, false},
    kWeighSpending    {kUpdateSegmentation,     notification::kMonetizeSegmentationResponse, Adds,     WhileOnline},
    kWeighSharing     {kUpdateSegmentation,     notification::kViralSegmentationResponse,    Adds,     WhileOnline},
    kWeighReturning   {kUpdateSegmentation,     notification::kReturnSegmentationResponse,   Adds,     WhileOnline};
// clang-format on

}  // namespace profile_call
}  // namespace slots
