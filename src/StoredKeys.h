#pragma once

// The name of every key in the shell's key-value store.
namespace stored_key {

// Application
inline constexpr char kApplicationStartTime[] = "ApplicationStartTime";
inline constexpr char kApplicationDuration[] = "ApplicationDuration";
inline constexpr char kEnteredBackgroundTime[] = "enteredBackgroundTime";
inline constexpr char kCanTapMoreGamesButton[] = "canTapMoreGamesButton";

// Shell and social network
inline constexpr char kAddCrossPromoCoins[] = "AddCrossPromoCoins";
inline constexpr char kSponsorpayCoins[] = "SponsorpayCoins";

// Game configuration and content
inline constexpr char kAnalyticsKey[] = "gaKey";

// Player profile
inline constexpr char kUniqueGameID[] = "uniqueGameID";
inline constexpr char kPushRegistrationID[] = "PushRegistrationID";
inline constexpr char kNotificationEnabled[] = "notificationEnabled";
// What the server has not been told, each behind the user id and "_".
inline constexpr char kSavedXp[] = "xp";
inline constexpr char kSavedTotalCoins[] = "totalCoins";
inline constexpr char kSavedMaxWin[] = "maxWins";
inline constexpr char kSavedTotalFreeSpins[] = "totalFreeSpins";
inline constexpr char kSavedTotalSpins[] = "totalSpin";
inline constexpr char kSavedBonusRounds[] = "totalBonus";
inline constexpr char kSavedAchievements[] = "achievements";
inline constexpr char kSavedTotalsUnsent[] = "totalsUnsent";
// What the player is owed and has not been paid yet, each behind the user id and "_".
inline constexpr char kOwedHeldWins[] = "owedHeldWins";
inline constexpr char kOwedStake[] = "owedStake";
inline constexpr char kOwedBonusScore[] = "owedBonusScore";
inline constexpr char kOwedLevelRewards[] = "owedLevelRewards";
inline constexpr char kOwedAchievements[] = "owedAchievements";
inline constexpr char kOwedLevelUp[] = "owedLevelUp";
inline constexpr char kOwedUnlockedMachine[] = "owedUnlockedMachine";

// Slot machines; the first two stand between the user id and the machine id
inline constexpr char kBetLinesInfix[] = "_NewBetLines_";
inline constexpr char kBetPerLineInfix[] = "_NewBetAmountPerLine_";
inline constexpr char kOutOfCoinsDuration[] = "Out_Of_coins_Duration";
inline constexpr char kOfferSpinCount[] = "tapjoyTenSpins";
inline constexpr char kDoubleOrNothingStake[] = "DoNLastCoinBalance";

// Loading and lobby
inline constexpr char kFBLogin[] = "FBLogin";
inline constexpr char kClearedNonRetinaFolder[] = "ClearedNonRetinaFolder";
inline constexpr char kAppRunCount[] = "appRunCount";
inline constexpr char kLogSessionCount[] = "logSessionCount";
inline constexpr char kDailyActionTime[] = "timeForAnActionPerDay";
inline constexpr char kArchivesCopiedPrefix[] = "zipFilesCopiedToDocuments";  // And a machine id.

// Options
inline constexpr char kSound[] = "sound";

// Popups
inline constexpr char kPlayerHasRatedGame[] = "playerHasRatedGame";
inline constexpr char kMachineUnlockStatus[] = "getMachineUnlockStatus";
inline constexpr char kShareBigWinInBackground[] = "shareBigWinInBackground";

// Minigames
inline constexpr char kMiniGameChapter[] = "MiniGameChapter";
inline constexpr char kMiniGameLevel[] = "MiniGameLevel";
inline constexpr char kMiniGameScore[] = "MiniGameScore";
inline constexpr char kMiniGameBet[] = "MiniGameBet";

}  // namespace stored_key
