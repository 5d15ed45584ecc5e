#pragma once

#include <string>

// The settings of the build. The defaults use reserved example domains and empty keys.
namespace settings {

// Game server
inline constexpr char kDefaultServerUrl[] = "http://game.example.com";
inline constexpr char kServerRpcPath[] = "/server.php";
inline constexpr char kServerAssetsPath[] = "/assets";

// The server's base URL, without a closing slash. The host may replace it before the game starts.
const std::string& ServerUrl();
void SetServerUrl(std::string url);

// Support and store
inline constexpr char kApplicationId[] = "virod";
inline constexpr char kSupportFormUrl[] = "https://support.example.com/open.php";
inline constexpr char kStorePageUrl[] = "https://store.example.com/virod-of-brimhaul";

// Social network
inline constexpr char kSocialPageId[] = "";
inline constexpr char kSocialPageUrl[] = "https://social.example.com/virod-of-brimhaul";

// Analytics
inline constexpr char kPlaynomicsKeyIPhone[] = "";
inline constexpr char kPlaynomicsKeyAndroid[] = "";
inline constexpr char kInHouseAnalyticsKey[] = "";

// Player profile
inline constexpr char kGuestEmail[] = "guest@example.com";

}  // namespace settings
