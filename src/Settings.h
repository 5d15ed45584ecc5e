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

// Social network

// Player profile

}  // namespace settings
