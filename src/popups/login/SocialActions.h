#pragma once

#include <string>

// What the popups' Share and Connect buttons lead to.
namespace slots {

// Publishes that feed story. A guest is invited to log in instead.
void ShareStory(const std::string& feedId);
// Resets the game's data and goes through the loading screen as a social-network player.
void LogInWithSocialNetwork();

}  // namespace slots
