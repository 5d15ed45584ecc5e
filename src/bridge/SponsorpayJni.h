#pragma once

#include <string>

// The calls into the shell's offer wall.
namespace bridge {

void RegisterJni(const std::string& userId);
void LaunchOfferWallJni();
void FetchCoinsJni();

}  // namespace bridge
