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

// Player profile

// Slot machines

// Loading and lobby

// Options

// Popups

// Minigames

}  // namespace stored_key
