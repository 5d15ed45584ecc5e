#pragma once

// The name of every notification that travels through the notification center.
namespace notification {

// Framework
inline constexpr char kResetShader[] = "ResetShader";
inline constexpr char kResetTextureCache[] = "ShouldResetTextureCacheInNextUpdate";
inline constexpr char kBackButton[] = "TVEScreenManager::HandleBackButtonNotification";
inline constexpr char kEnterBackground[] = "EnterBackground";
inline constexpr char kEnterForeground[] = "EnterForeground";

// Shell

// Social network

// Request channel

// Game configuration and content

// Player profile

// Slot engine

// Machine downloads

// Screens and minigames

}  // namespace notification
